/*
 * Gathers bar type, end hinges and two cross-sections in widgets and condenses them into one
 * StabEingabe, which both the mouse chain and the node list receive. Each time the dialog opens in
 * selection mode, the section boxes are refilled from QSListe, so a box index is also an index
 * into that list. Changes in the boxes lead to a compatibility check that writes a hint and may
 * lock both creating buttons. Closing the dialog while a bar chain is active copies the choices to
 * StabketteFelder, so handlers must have the mode settled before they call close(). One instance
 * lives on between openings and keeps its entries.
 */
#include "rahmex/input/gui/TNeuStab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QHideEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "platform/qt/Steuerelemente.h"
#include "rahmex/input/gui/Hauptfensterhilfe.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

using platform::Benannt;
using platform::Schaltknopf;

// The dialog has no Qt parent that would delete it, so this pointer is its sole owner. Widgets
// must not outlive the QApplication, so EntferneNeuStab has to run before that object goes.
std::unique_ptr<TNeuStab> instanzNeuStab;

} // namespace

TNeuStab::TNeuStab(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("NeuStab");
    auto* links = new QWidget(this);
    // The 12 pixels are the left and right margins of 6 set on the outer layout: 300 - 12 = 288.
    // The fixed width keeps this column unchanged when the dialog widens for the list.
    links->setFixedWidth(BreiteOhneListe - 12);

    gruppeTyp_ = Benannt(new QGroupBox(links), "GroupBoxTyp");
    biegung_ = Benannt(new QRadioButton(gruppeTyp_), "CheckTypBiegung");
    zug_ = Benannt(new QRadioButton(gruppeTyp_), "CheckTypZug");
    druck_ = Benannt(new QRadioButton(gruppeTyp_), "CheckTypDruck");
    biegung_->setChecked(true);
    auto* typen = new QHBoxLayout(gruppeTyp_);
    // The three buttons exclude each other because they share a parent. clicked does not fire on
    // setChecked, so code that changes the type must call StabtypClick itself.
    for (QRadioButton* r : {biegung_, zug_, druck_}) {
        typen->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this] { StabtypClick(); });
    }

    gruppeGelenke_ = Benannt(new QGroupBox(links), "GroupBoxGelenke");
    checkRa_ = Benannt(new QCheckBox(gruppeGelenke_), "CheckRa");
    checkRe_ = Benannt(new QCheckBox(gruppeGelenke_), "CheckRe");
    gelenkLinks_ = Benannt(new QLabel("o", gruppeGelenke_), "GelenkLinks");
    gelenkRechts_ = Benannt(new QLabel("o", gruppeGelenke_), "GelenkRechts");
    auto* stab = Benannt(new QLabel(gruppeGelenke_), "Stabskizze");
    stab->setFrameStyle(QFrame::HLine);
    auto* g = new QGridLayout(gruppeGelenke_);
    g->addWidget(checkRa_, 0, 0, 1, 3);
    g->addWidget(checkRe_, 1, 0, 1, 3);
    g->addWidget(gelenkLinks_, 2, 0);
    g->addWidget(stab, 2, 1);
    g->addWidget(gelenkRechts_, 2, 2);
    // Hidden to match the unticked boxes. The connections use toggled, which also fires when
    // StabtypClick ticks the boxes in code, so the circles follow in that case too.
    gelenkLinks_->hide();
    gelenkRechts_->hide();
    connect(checkRa_, &QCheckBox::toggled, gelenkLinks_, &QLabel::setVisible);
    connect(checkRe_, &QCheckBox::toggled, gelenkRechts_, &QLabel::setVisible);

    gruppeQuerschnitt_ = Benannt(new QGroupBox(links), "GroupBoxQuerschnitt");
    labelAnfang_ = new QLabel(gruppeQuerschnitt_);
    labelEnde_ = new QLabel(gruppeQuerschnitt_);
    querAnfang_ = Benannt(new QComboBox(gruppeQuerschnitt_), "QuerAnfang");
    querEnde_ = Benannt(new QComboBox(gruppeQuerschnitt_), "QuerEnde");
    checkBalkenEnde_ = Benannt(new QCheckBox(gruppeQuerschnitt_), "CheckBalkenEnde");
    checkBalkenEnde_->setChecked(true);
    labelVoute_ = Benannt(new QLabel(gruppeQuerschnitt_), "LabelVoute");
    labelVoute_->setWordWrap(true);
    btnVor_ = Benannt(new QToolButton(gruppeQuerschnitt_), "BtnVor");
    btnVor_->setText("<");
    btnNext_ = Benannt(new QToolButton(gruppeQuerschnitt_), "BtnNext");
    btnNext_->setText(">");
    auto* q = new QGridLayout(gruppeQuerschnitt_);
    q->addWidget(labelAnfang_, 0, 0);
    q->addWidget(querAnfang_, 0, 1);
    q->addWidget(btnVor_, 0, 2);
    q->addWidget(labelEnde_, 1, 0);
    q->addWidget(querEnde_, 1, 1);
    q->addWidget(btnNext_, 1, 2);
    q->addWidget(checkBalkenEnde_, 2, 0, 1, 3);
    q->addWidget(labelVoute_, 3, 0, 1, 3);
    // Matches the ticked checkBalkenEnde_ above, whose handler is not connected yet and would not
    // react to setChecked anyway.
    querEnde_->setEnabled(false);
    labelEnde_->setEnabled(false);
    // currentIndexChanged also fires for changes made in code, so one box setting the other runs
    // the handlers again. Refilling therefore needs signal blockers.
    connect(querAnfang_, &QComboBox::currentIndexChanged, this, [this] { QuerAnfangChange(); });
    connect(querEnde_, &QComboBox::currentIndexChanged, this, [this] { QuerEndeChange(); });
    connect(checkBalkenEnde_, &QCheckBox::clicked, this, [this] { CheckBalkenEndeClick(); });
    connect(btnVor_, &QToolButton::clicked, this, [this] { BtnVorClick(); });
    connect(btnNext_, &QToolButton::clicked, this, [this] { BtnNextClick(); });

    btnMaus_ = Schaltknopf("BtnMaus", links);
    btnMaus_->setDefault(true);
    btnEsc_ = Schaltknopf("BtnEsc", links);
    btnListe_ = Schaltknopf("BtnListe", links);
    btnListe_->setCheckable(true);
    auto* lv = new QVBoxLayout(links);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->addWidget(gruppeTyp_);
    lv->addWidget(gruppeGelenke_);
    lv->addWidget(gruppeQuerschnitt_);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnMaus_);
    knoepfe->addWidget(btnEsc_);
    lv->addLayout(knoepfe);
    lv->addWidget(btnListe_);
    lv->addStretch(1);
    connect(btnMaus_, &QPushButton::clicked, this, [this] { BtnMausClick(); });
    connect(btnEsc_, &QPushButton::clicked, this, [this] { BtnEscClick(); });
    connect(btnListe_, &QPushButton::clicked, this, [this] { BtnListeClick(); });

    listenTeil_ = Benannt(new QWidget(this), "ListenTeil");
    labelListe_ = new QLabel(listenTeil_);
    memo_ = Benannt(new QPlainTextEdit(listenTeil_), "MemoKnoten");
    memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    btnOK_ = Schaltknopf("BtnOK", listenTeil_);
    btnEsc2_ = Schaltknopf("BtnEsc2", listenTeil_);
    auto* rv = new QVBoxLayout(listenTeil_);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->addWidget(labelListe_);
    rv->addWidget(memo_, 1);
    auto* knoepfe2 = new QHBoxLayout;
    knoepfe2->addWidget(btnOK_);
    knoepfe2->addWidget(btnEsc2_);
    rv->addLayout(knoepfe2);
    // The hidden list, the unticked btnListe_ and the narrow width form one state; BtnListeClick
    // changes all three together.
    listenTeil_->hide();
    connect(btnOK_, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(btnEsc2_, &QPushButton::clicked, this, [this] { BtnEscClick(); });

    auto* aussen = new QHBoxLayout(this);
    aussen->setContentsMargins(6, 6, 6, 6);
    aussen->addWidget(links);
    aussen->addWidget(listenTeil_, 1);
    setFixedWidth(BreiteOhneListe);
    // Must come after all widgets exist, since it dereferences them; most of them have been
    // created without text.
    WechselSprache();
}

// Can be called again at any time to switch language, as it only replaces texts and leaves
// selections and ticks alone.
void TNeuStab::WechselSprache()
{
    auto T = [](const char* de, const char* en) { return Q(SprachText(de, en)); };
    setWindowTitle(T("Stab / Stabzug erzeugen", "Create Beam"));
    gruppeTyp_->setTitle(T(" Stabtyp ", " Type of beam "));
    biegung_->setText(T("Biegestab", "Bending"));
    zug_->setText(T("Zugstab", "Tension"));
    druck_->setText(T("Druckstab", "Compression"));
    gruppeGelenke_->setTitle(T(" Gelenke am Stabanfang / Stabende  ", " Hinges at beginning / end of beam  "));
    checkRa_->setText(T("Gelenk am Anfang", "Hinge at beginning"));
    checkRe_->setText(T("Gelenk am Ende", "Hinge at end"));
    gruppeQuerschnitt_->setTitle(T(" Querschnitt ", " Cross-section "));
    labelAnfang_->setText(T("Anfang", "Start"));
    labelEnde_->setText(T("Ende", "End"));
    checkBalkenEnde_->setText(T("Endquerschnitt wie Anfangsquerschnitt", "Constant section for the beam"));
    btnVor_->setToolTip(T("Vorheriger Querschnitt", "Previous cross-section"));
    btnNext_->setToolTip(T("Nächster Querschnitt", "Next cross-section"));
    btnMaus_->setText(T("Stab mit Maus erzeugen", "Create beam with mouse"));
    for (QPushButton* b : {btnEsc_, btnEsc2_}) b->setText(T("Abbrechen", "Cancel"));
    btnListe_->setText(T("Liste >>", "Table >>"));
    labelListe_->setText(T("Knoten-Nr Anfang / Ende", "Node-No. start / end"));
    btnOK_->setText("OK");
}

// Bending is the fallback when neither of the other two types is chosen. The section numbers are
// zero-based box indices: the first entry gives 0, and an empty selection gives -1.
StabEingabe TNeuStab::Eingabe() const
{
    StabEingabe e;
    e.StabTyp = zug_->isChecked() ? StabArt::NurZug : druck_->isChecked() ? StabArt::NurDruck : StabArt::Normal;
    e.GelenkAnfang = checkRa_->isChecked();
    e.GelenkEnde = checkRe_->isChecked();
    e.QNrA = querAnfang_->currentIndex();
    e.QNrE = querEnde_->currentIndex();
    return e;
}

// Tension and compression bars get hinges at both ends, so the boxes are ticked and locked. A
// disabled box still reports its tick, which is how Eingabe() picks the hinges up. Going back to
// bending only unlocks the boxes; the ticks remain until the user removes them.
void TNeuStab::StabtypClick()
{
    const bool fachwerk = !biegung_->isChecked();
    if (fachwerk) {
        checkRa_->setChecked(true);
        checkRe_->setChecked(true);
    }
    checkRa_->setEnabled(!fachwerk);
    checkRe_->setEnabled(!fachwerk);
}

void TNeuStab::QuerAnfangChange()
{
    if (checkBalkenEnde_->isChecked()) querEnde_->setCurrentIndex(querAnfang_->currentIndex());
    // Called directly because the end box emits nothing if its index stays the same, for instance
    // when the sections are not coupled. If the line above did change the index, the check runs
    // twice.
    QuerEndeChange();
}

void TNeuStab::QuerEndeChange()
{
    btnMaus_->setEnabled(true);
    btnOK_->setEnabled(true);
    querAnfang_->setToolTip(querAnfang_->currentText());
    querEnde_->setToolTip(querEnde_->currentText());
    const int a = querAnfang_->currentIndex();
    const int b = querEnde_->currentIndex();
    // Starts from the text already shown, with neither red nor lock set. If one of the indices is
    // invalid, such as -1 for no selection, that text stays, turns blue and the buttons are
    // usable.
    VoutenHinweis h{labelVoute_->text().toStdString(), false, false};
    if (QSListe.Gueltig(a) && QSListe.Gueltig(b))
        h = Kompatibilitaet(QSListe[a], QSListe[b], a == b, h.Text);
    labelVoute_->setText(Q(h.Text));
    labelVoute_->setStyleSheet(h.Rot ? "color: red;" : "color: blue;");
    // Both ways of creating bars are locked together, because both use the same pair of sections.
    btnMaus_->setEnabled(!h.Sperren);
    btnOK_->setEnabled(!h.Sperren);
}

// Ticking copies the start index to the end box, and QuerEndeChange follows by signal if the index
// differs. Unticking only releases the box and keeps its selection, so the hint does not change.
void TNeuStab::CheckBalkenEndeClick()
{
    const bool gleich = checkBalkenEnde_->isChecked();
    querEnde_->setEnabled(!gleich);
    labelEnde_->setEnabled(!gleich);
    if (gleich) querEnde_->setCurrentIndex(querAnfang_->currentIndex());
}

void TNeuStab::BtnVorClick()
{
    for (QComboBox* c : {querAnfang_, querEnde_})
        if (c->currentIndex() > 0) c->setCurrentIndex(c->currentIndex() - 1);
}

void TNeuStab::BtnNextClick()
{
    for (QComboBox* c : {querAnfang_, querEnde_})
        if (c->currentIndex() < c->count() - 1) c->setCurrentIndex(c->currentIndex() + 1);
}

// The list part has its own OK and cancel buttons, so the mouse pair is hidden while it is open.
// The width goes from 300 to 501 and back.
void TNeuStab::BtnListeClick()
{
    const bool liste = btnListe_->isChecked();
    listenTeil_->setVisible(liste);
    btnMaus_->setVisible(!liste);
    btnEsc_->setVisible(!liste);
    setFixedWidth(liste ? BreiteMitListe : BreiteOhneListe);
}

// If the chain cannot start, the dialog stays open with its entries. close() runs hideEvent before
// it returns, and that looks at the mode as StarteStabkette left it.
void TNeuStab::BtnMausClick()
{
    if (!StarteStabkette(Eingabe())) return;
    close();
    SetzeHauptCursor(28);
}

void TNeuStab::BtnOKClick()
{
    std::vector<std::string> zeilen;
    // Blank lines are kept as empty strings, so positions in the vector match the lines of the
    // memo. An empty memo yields one empty string, not an empty vector.
    for (const QString& z : memo_->toPlainText().split('\n')) zeilen.push_back(z.toStdString());
    // On failure the dialog and the typed list stay as they are, so the user can correct the
    // entry.
    if (!ErzeugeStaebeAusListe(zeilen, Eingabe())) return;
    close();
    // Screen coordinates are recalculated before the redraw, which would otherwise run before the
    // new bars were taken into account.
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
    BeendeWerkzeug();
}

// Creates nothing, so a redraw without new coordinates is enough. close() comes before
// BeendeWerkzeug, so hideEvent still sees the mode that was active when the user cancelled.
void TNeuStab::BtnEscClick()
{
    close();
    Fenster().NeuZeichnen();
    BeendeWerkzeug();
}

void TNeuStab::keyPressEvent(QKeyEvent* e)
{
    // QDialog would by itself only hide the window on Escape; going through BtnEscClick also
    // redraws and ends the tool.
    if (e->key() == Qt::Key_Escape) {
        BtnEscClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TNeuStab::FuelleQuerschnitte()
{
    // Remembered before clear() drops the selection. On the first opening both boxes report -1,
    // which becomes 0, the first section.
    const int a = std::max(querAnfang_->currentIndex(), 0);
    const int b = std::max(querEnde_->currentIndex(), 0);
    for (QComboBox* c : {querAnfang_, querEnde_}) {
        // clear() and the first addItem both change the current index; unblocked, the change
        // handlers would run on half-filled boxes.
        const QSignalBlocker sperre(c);
        c->clear();
        for (int i = 0; i < QSListe.Count(); ++i) c->addItem(Q(QuerschnittEintrag(i + 1, QSListe[i])));
        c->setCurrentIndex(-1);
    }
    // AktQuerschnittNr only decides whether anything is selected; its value is not the selection.
    // Without a valid current section both boxes stay at -1.
    if (QSListe.Gueltig(AktQuerschnittNr)) {
        const int letzter = QSListe.Count() - 1;
        {
            const QSignalBlocker sperre(querEnde_);
            querEnde_->setCurrentIndex(std::min(b, letzter));
        }
        const QSignalBlocker sperre(querAnfang_);
        // Clamps to a list that may have shrunk: with a = 4 and three sections left, min(4, 2)
        // selects index 2.
        querAnfang_->setCurrentIndex(std::min(a, letzter));
    }
    checkBalkenEnde_->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand. It sets the end box to
    // the start index, overriding the end selection restored above.
    CheckBalkenEndeClick();
    // Comes last because the handler above may have written a hint through QuerEndeChange.
    labelVoute_->clear();
}

void TNeuStab::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for example on restoring a minimised window;
    // position and selections must then stay.
    if (e->spontaneous()) return;
    PlatziereAmHauptfenster(*this);
    // During a running chain the boxes are not refilled, so the dialog reopens with the choices
    // made for it.
    if (Bearbeitungsmodus != Modus::Auswahl) return;
    FuelleQuerschnitte();
}

void TNeuStab::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // Reopened during the chain, the dialog's choices hold for the next bars.
    if (Bearbeitungsmodus == Modus::Stabkette || Bearbeitungsmodus == Modus::StabketteLaeuft)
        StabketteFelder.Eingabe = Eingabe();
}

// Created on first use, so the QApplication must already exist. References become invalid after
// EntferneNeuStab; a later call builds a new dialog with default entries.
TNeuStab& NeuStab()
{
    if (!instanzNeuStab) instanzNeuStab = std::make_unique<TNeuStab>();
    return *instanzNeuStab;
}

void EntferneNeuStab() { instanzNeuStab.reset(); }

} // namespace rahmex
