/*
 * Runs the dialog that chooses load cases and reinforcement groups for the design and then starts
 * it. Each showing prepares the design, refills the load case list and returns the group choice to
 * all groups. An event filter and the edit signals keep the radio buttons in step with the label
 * or field the user turns to. On OK the choices are gathered in a BemessungsEingabe for
 * FuehreBemessungAus, whose result decides whether the dialog closes.
 */
#include "sektra2/analyses/gui/TBemessung.h"

#include "platform/qt/Zahlfelder.h"
#include "sektra2/analyses/Bemessungsdialog.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>


namespace sektra2 {

// Builds the list, the box with the three ways to choose groups, the options and the buttons, then
// connects them and fills in the texts.
TBemessung::TBemessung(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Bemessung");
    auto* layout = new QVBoxLayout(this);
    Label4 = new QLabel(this);
    Label4->setObjectName("Label4");
    layout->addWidget(Label4);
    ListeLF = new QListWidget(this);
    ListeLF->setObjectName("ListeLF");
    // Each click switches one row on or off without a modifier key, so several load cases can be
    // chosen.
    ListeLF->setSelectionMode(QAbstractItemView::MultiSelection);
    // A fixed-pitch font, so that columns made with blanks in the rows line up.
    ListeLF->setFont(QFont("Courier New", 8));
    layout->addWidget(ListeLF);

    gruppe_ = new QGroupBox(this);
    gruppe_->setObjectName("GroupBox1");
    auto* g = new QGridLayout(gruppe_);
    // The three radio buttons share gruppe_ as parent, which makes Qt treat them as exclusive:
    // checking one clears the others. The setChecked calls in this class rely on that.
    CheckAlle = new QRadioButton(gruppe_);
    CheckAlle->setObjectName("CheckAlle");
    Label1 = new QLabel(gruppe_);
    Label1->setObjectName("Label1");
    CheckVonBis = new QRadioButton(gruppe_);
    CheckVonBis->setObjectName("CheckVonBis");
    Label2 = new QLabel(gruppe_);
    Label2->setObjectName("Label2");
    VonTxt = new QLineEdit("1", gruppe_);
    VonTxt->setObjectName("VonTxt");
    BisTxt = new QLineEdit("1", gruppe_);
    BisTxt->setObjectName("BisTxt");
    // Only the two bounds become number fields. GruppenTxt stays a plain field, since its text may
    // name several groups.
    platform::AlsZahlfeld(*VonTxt);
    platform::AlsZahlfeld(*BisTxt);
    Von = new QSpinBox(gruppe_);
    Von->setObjectName("Von");
    Bis = new QSpinBox(gruppe_);
    Bis->setObjectName("Bis");
    // At 18 pixels wide just the arrows of the spin boxes are left to see; the number itself is
    // shown in the text field beside them.
    for (QSpinBox* s : {Von, Bis}) {
        s->setRange(1, 9999);
        s->setValue(1);
        s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        s->setFixedWidth(18);
    }
    // Connected after the start values are set, so building the dialog does not write into the
    // fields. BtnOK2Click reads the text fields, not the spin boxes.
    connect(Von, &QSpinBox::valueChanged, this, [this](int v) { VonTxt->setText(QString::number(v)); });
    connect(Bis, &QSpinBox::valueChanged, this, [this](int v) { BisTxt->setText(QString::number(v)); });
    CheckGruppen = new QRadioButton(gruppe_);
    CheckGruppen->setObjectName("CheckGruppen");
    Label3 = new QLabel(gruppe_);
    Label3->setObjectName("Label3");
    GruppenTxt = new QLineEdit(gruppe_);
    GruppenTxt->setObjectName("GruppenTxt");
    g->addWidget(CheckAlle, 0, 0);
    g->addWidget(Label1, 0, 1, 1, 5);
    g->addWidget(CheckVonBis, 1, 0);
    g->addWidget(Label2, 1, 1);
    g->addWidget(VonTxt, 1, 2);
    g->addWidget(Von, 1, 3);
    g->addWidget(BisTxt, 1, 4);
    g->addWidget(Bis, 1, 5);
    g->addWidget(CheckGruppen, 2, 0);
    g->addWidget(Label3, 2, 1);
    g->addWidget(GruppenTxt, 2, 2, 1, 4);
    layout->addWidget(gruppe_);

    CheckBemessung = new QCheckBox(this);
    CheckBemessung->setObjectName("CheckBemessung");
    CheckBemessung->setChecked(true);
    Label5 = new QLabel(this);
    Label5->setObjectName("Label5");
    CheckNumErg = new QCheckBox(this);
    CheckNumErg->setObjectName("CheckNumErg");
    CheckNumErg->setChecked(true);
    layout->addWidget(CheckBemessung);
    layout->addWidget(Label5);
    layout->addWidget(CheckNumErg);
    auto* knoepfe = new QHBoxLayout;
    BtnOK2 = new QPushButton("OK", this);
    BtnOK2->setObjectName("BtnOK2");
    BtnOK2->setDefault(true);
    BtnEsc = new QPushButton(this);
    BtnEsc->setObjectName("BtnEsc");
    knoepfe->addStretch();
    knoepfe->addWidget(BtnOK2);
    knoepfe->addWidget(BtnEsc);
    layout->addLayout(knoepfe);

    // Clicking a label or entering a field checks its radio button.
    for (QObject* o : {static_cast<QObject*>(Label1), static_cast<QObject*>(Label2), static_cast<QObject*>(Label3),
                       static_cast<QObject*>(VonTxt), static_cast<QObject*>(BisTxt), static_cast<QObject*>(GruppenTxt)})
        o->installEventFilter(this);
    // The event filter acts when a field gains the focus. This also covers typing in a field that
    // already has it while another radio button is checked.
    connect(VonTxt, &QLineEdit::textEdited, this, [this] { CheckVonBis->setChecked(true); });
    connect(BisTxt, &QLineEdit::textEdited, this, [this] { CheckVonBis->setChecked(true); });
    connect(BtnOK2, &QPushButton::clicked, this, &TBemessung::BtnOK2Click);
    connect(BtnEsc, &QPushButton::clicked, this, &QDialog::reject);
    WechselSprache();
}

// Checks the radio button that belongs to the label clicked or the field entered. The event is
// only watched: it goes on to the base class, so a field still gets its click and its focus.
bool TBemessung::eventFilter(QObject* o, QEvent* e)
{
    const bool klick = e->type() == QEvent::MouseButtonPress;
    // Fields are recognised by the focus, which covers the Tab key as well as the mouse; the
    // labels react to the mouse press.
    const bool fokus = e->type() == QEvent::FocusIn;
    if ((klick && o == Label1)) CheckAlle->setChecked(true);
    if ((klick && o == Label2) || (fokus && (o == VonTxt || o == BisTxt))) CheckVonBis->setChecked(true);
    if ((klick && o == Label3) || (fokus && o == GruppenTxt)) CheckGruppen->setChecked(true);
    return QDialog::eventFilter(o, e);
}

// BemessungVorbereiten runs before the rows and the start row are fetched. The group choice goes
// back to all groups, while the texts of the fields and the two check boxes keep their last state.
void TBemessung::showEvent(QShowEvent* e)
{
    PlatziereAmEditor(*this);
    BemessungVorbereiten();
    CheckAlle->setChecked(true);
    // The dialog can be shown repeatedly; without clearing, the rows would be added to those of
    // the last showing.
    ListeLF->clear();
    for (const std::string& z : BemessungLastfallZeilen()) ListeLF->addItem(Q(z));
    // An empty list has no item to select, and item() would return null. The start row counts from
    // 0, as item() does.
    if (ListeLF->count() > 0) ListeLF->item(BemessungStartzeile())->setSelected(true);
    QDialog::showEvent(e);
}

// Gathers the choices and runs the design from within the click handler. Nothing is passed on when
// a number field fails its check.
void TBemessung::BtnOK2Click()
{
    if (!platform::PruefeZahlfelder(*this, SpracheEnglisch)) return;
    BemessungsEingabe e;
    // The radio buttons are exclusive, so the order of the tests does not matter; all groups is
    // what remains when neither of the other two is checked.
    e.Wahl = CheckVonBis->isChecked()    ? BemessungsEingabe::Gruppenwahl::VonBis
             : CheckGruppen->isChecked() ? BemessungsEingabe::Gruppenwahl::Liste
                                         : BemessungsEingabe::Gruppenwahl::Alle;
    // All three texts are passed on as typed, whatever the choice; Wahl tells which way was
    // checked.
    e.Von = VonTxt->text().toStdString();
    e.Bis = BisTxt->text().toStdString();
    e.Gruppen = GruppenTxt->text().toStdString();
    // Load cases are numbered from 1 and rows from 0: with the first and third rows selected the
    // list holds 1 and 3. Without a selection it stays empty.
    for (int i = 0; i < ListeLF->count(); ++i)
        if (ListeLF->item(i)->isSelected()) e.Lastfaelle.push_back(i + 1);
    e.FlaecheAendern = CheckBemessung->isChecked();
    e.NumErg = CheckNumErg->isChecked();
    // The dialog closes before the design unless the group choice is wrong.
    const BemessungsAusgang a = FuehreBemessungAus(e);
    // Any other outcome closes the dialog. After a wrong group choice it stays open with its
    // entries, so they can be corrected.
    if (a != BemessungsAusgang::EingabeFalsch) accept();
}

// Changes only the texts, not the choices; the rows of the list are fetched in showEvent instead.
void TBemessung::WechselSprache()
{
    setWindowTitle(Q(SprachText("Bemessung", "Design of reinforcement")));
    Label4->setText(Q(SprachText("Zu bemessende Lastfälle    (N / My / Mz)", "Chose load cases for the design")));
    gruppe_->setTitle(Q(SprachText(" Zu bemessende Bewehrungsgruppen ", " Reinforcement groups for design ")));
    Label1->setText(Q(SprachText("alle Bewehrungsgruppen", "all reinforcement groups")));
    Label2->setText(Q(SprachText("von                      bis", "from                      to")));
    Label3->setText(Q(SprachText("Gruppen", "Groups")));
    // This text and that of Label5 below it form one sentence over two lines, so they have to be
    // changed together.
    CheckBemessung->setText(Q(SprachText("Fläche der Bewehrungsgruppen", "Change area of reinforcement")));
    Label5->setText(Q(SprachText("entsprechend ändern", "bars accordingly")));
    CheckNumErg->setText(Q(SprachText("Ausgabe der numerischen Ergebnisse", "Open numerical results")));
    BtnEsc->setText(Q(SprachText("Abbrechen", "Cancel")));
}

} // namespace sektra2
