/*
 * Handles the dialog for moving, where the shift is entered on one of three tab pages: as dx and
 * dy, as a start and an end point, or as a length and an angle. The shared record SchiebenEingabe
 * keeps the texts of all pages and the open page; showEvent loads it, after taking over values
 * waiting in SchiebenVorgabe, and Lies stores it. OK leaves the evaluation to SchiebenOK, while
 * the mouse button sets mode, cursor and copy count for the tool. Lies has to run before either of
 * them reads the record.
 */
#include "rahmex/input/gui/Transformfenster.h"
#include "rahmex/input/gui/TransformfensterHilfen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Dialoge.h"
#include "platform/qt/Fensterplatz.h"
#include "rahmex/input/Transformdialoge.h"
#include "rahmex/shell/gui/RahmexZahlfelder.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Messen.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/GraphEingabe.h"

namespace rahmex {

using namespace transformfenster;

// --- Move -------------------------------------------------------------------------------------

TSchieben::TSchieben(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("Schieben");
    setModal(true);
    PageControlSchieben = new QTabWidget(this);
    PageControlSchieben->setObjectName("PageControlSchieben");
    EditDx = Feld(this, "EditDx", 16);
    EditDy = Feld(this, "EditDy", 16);
    VonX = Feld(this, "VonX", 16);
    VonY = Feld(this, "VonY", 16);
    NachX = Feld(this, "NachX", 16);
    NachY = Feld(this, "NachY", 16);
    EditLaenge = Feld(this, "EditLaenge", 16);
    EditAlpha = Feld(this, "EditAlpha", 16);
    AnzKopien = Feld(this, "AnzKopien", 10);
    BtnDel1 = Knopf(this, "BtnDel1", "X");
    BtnDel2 = Knopf(this, "BtnDel2", "X");
    BtnDel3 = Knopf(this, "BtnDel3", "X");
    von_ = new QLabel(this);
    nach_ = new QLabel(this);
    laenge_ = new QLabel(this);
    alpha_ = new QLabel(this);

    // The pages start without a parent; addTab hands them to the tab widget, which then owns them.
    // Likewise each field moves from the dialog to its page when the page's layout takes it in.
    auto* relativ = new QWidget;
    auto* g1 = new QGridLayout(relativ);
    g1->addWidget(new QLabel("dx =", relativ), 0, 0);
    g1->addWidget(EditDx, 0, 1);
    g1->addWidget(new QLabel("[ m ]", relativ), 0, 2);
    g1->addWidget(new QLabel("dy =", relativ), 1, 0);
    g1->addWidget(EditDy, 1, 1);
    g1->addWidget(new QLabel("[ m ]", relativ), 1, 2);
    g1->addWidget(BtnDel1, 0, 3);
    auto* pkt = new QWidget;
    auto* g2 = new QGridLayout(pkt);
    g2->addWidget(von_, 0, 0, 1, 2);
    g2->addWidget(VonX, 1, 0);
    g2->addWidget(VonY, 1, 1);
    g2->addWidget(nach_, 2, 0, 1, 2);
    g2->addWidget(NachX, 3, 0);
    g2->addWidget(NachY, 3, 1);
    g2->addWidget(BtnDel2, 0, 2);
    auto* winkel = new QWidget;
    auto* g3 = new QGridLayout(winkel);
    g3->addWidget(laenge_, 0, 0);
    g3->addWidget(EditLaenge, 0, 1);
    g3->addWidget(new QLabel("[m]", winkel), 0, 2);
    g3->addWidget(alpha_, 1, 0);
    g3->addWidget(EditAlpha, 1, 1);
    g3->addWidget(new QLabel("[ ° ]", winkel), 1, 2);
    g3->addWidget(BtnDel3, 0, 3);
    relativ->setObjectName("PageRelativ");
    pkt->setObjectName("PagePkt");
    winkel->setObjectName("PageWinkel");
    // The order of the tabs is fixed: the index is cast to and from SchiebenSeite, picks the first
    // field in showEvent and the title in WechselSprache. A new page has to be added at all these
    // places.
    PageControlSchieben->addTab(relativ, "Relativ");
    PageControlSchieben->addTab(pkt, "Pkt. - Pkt.");
    PageControlSchieben->addTab(winkel, "Winkel");

    CheckKopieren = new QCheckBox(this);
    CheckKopieren->setObjectName("CheckKopieren");
    Label3 = new QLabel(this);
    UpDown1 = Zaehler(this, "UpDown1", AnzKopien);
    auto* kopien = new QHBoxLayout;
    kopien->addWidget(CheckKopieren);
    kopien->addWidget(Label3);
    kopien->addWidget(AnzKopien);
    kopien->addWidget(UpDown1);
    BtnOK = Knopf(this, "BtnOK", "OK");
    BtnOK->setDefault(true);
    BtnESC = Knopf(this, "BtnESC", "Abbrechen");
    BtnSchieben = Knopf(this, "BtnSchieben", "Schieben mit der Maus");
    auto* v = new QVBoxLayout(this);
    v->addWidget(PageControlSchieben);
    v->addLayout(kopien);
    v->addLayout(Knopfzeile(BtnOK, BtnESC, BtnSchieben));

    // Empties the fields of one page and puts the focus in the first one, so the list must not be
    // empty. The connections below capture the lambda by copy because this local one ends with the
    // constructor.
    const auto leere = [](std::initializer_list<QLineEdit*> felder) {
        for (QLineEdit* f : felder) f->clear();
        (*felder.begin())->setFocus();
    };
    connect(BtnDel1, &QPushButton::clicked, this, [this, leere] { leere({EditDx, EditDy}); });
    connect(BtnDel2, &QPushButton::clicked, this, [this, leere] { leere({VonX, VonY, NachX, NachY}); });
    connect(BtnDel3, &QPushButton::clicked, this, [this, leere] { leere({EditLaenge, EditAlpha}); });
    connect(CheckKopieren, &QCheckBox::clicked, this, &TSchieben::CheckKopierenClick);
    connect(BtnOK, &QPushButton::clicked, this, &TSchieben::BtnOKClick);
    connect(BtnESC, &QPushButton::clicked, this, &TSchieben::BtnESCClick);
    connect(BtnSchieben, &QPushButton::clicked, this, &TSchieben::BtnSchiebenClick);
    // An empty field keeps its meaning; letters are refused. The number of copies has its own message.
    MarkiereAlleZahlfelder(*this, true, {AnzKopien});
    WechselSprache();
}

void TSchieben::WechselSprache()
{
    setWindowTitle(T("Verschieben", "Move Objects"));
    PageControlSchieben->setTabText(0, T("Relativ", "Related"));
    PageControlSchieben->setTabText(1, T("Pkt. - Pkt.", "Point-Point"));
    PageControlSchieben->setTabText(2, T("Winkel", "Angle"));
    von_->setText(T("Von Punkt ( x / y )", "From point (x / y)"));
    nach_->setText(T("Nach Punkt (x / y )", "To point (x / y)"));
    laenge_->setText(T("Länge =", "Length ="));
    alpha_->setText(T("Winkel =", "Angle ="));
    Label3->setText(T("Anzahl", "Number"));
    CheckKopieren->setText(T("Kopieren", "Copy"));
    BtnESC->setText(T("Abbrechen", "Cancel"));
    BtnSchieben->setText(T("Schieben mit der Maus", "Move with mouse"));
    BtnDel1->setToolTip(T("Eingabefelder löschen", "Delete textboxes"));
    BtnDel2->setToolTip(T("Eingabefelder löschen", "Delete Textboxes"));
    BtnDel3->setToolTip(T("Eingabefelder löschen", "Delete Textboxes"));
}

void TSchieben::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // When the window system alone brings the window back, the typed text stays and the mode does
    // not change.
    if (e->spontaneous()) return;
    // Ends a mouse tool that is still active; BtnSchiebenClick sets the mode anew if the mouse is
    // to be used.
    Bearbeitungsmodus = Modus::Auswahl;
    TSchiebenEingabe& z = SchiebenEingabe;
    // What the distance tool measured comes in once.
    if (SchiebenVorgabe != TSchiebenFelder{}) {
        // The measured values replace the entries of the first and third page; the points of the
        // second page stay as they were.
        z.EditDx = SchiebenVorgabe.EditDx;
        z.EditDy = SchiebenVorgabe.EditDy;
        z.EditLaenge = SchiebenVorgabe.EditLaenge;
        z.EditAlpha = SchiebenVorgabe.EditAlpha;
        // Emptied so that the next show keeps the user's own entries and does not bring the
        // measurement back.
        SchiebenVorgabe = {};
    }
    // The pairs hold pointers, so a copy of a pair still leads to the real field and text. Lies
    // has the same table, and both must list the same fields.
    for (auto [feld, text] : {std::pair{EditDx, &z.EditDx}, {EditDy, &z.EditDy}, {VonX, &z.VonX}, {VonY, &z.VonY},
                              {NachX, &z.NachX}, {NachY, &z.NachY}, {EditLaenge, &z.EditLaenge},
                              {EditAlpha, &z.EditAlpha}, {AnzKopien, &z.AnzKopien}})
        feld->setText(Q(*text));
    PageControlSchieben->setCurrentIndex(static_cast<int>(z.Seite));
    CheckKopieren->setChecked(z.Kopieren);
    // Needed here because setChecked does not emit clicked.
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, AnzKopien, UpDown1}) w->setVisible(z.Kopieren);
    Stelle(UpDown1, z.AnzKopien);
    Platziere(*this);
    // One entry per tab, in tab order: index 1 gives VonX.
    QLineEdit* erstes[] = {EditDx, VonX, EditLaenge};
    erstes[PageControlSchieben->currentIndex()]->setFocus();
}

// Shows or hides the count with the check box. A count of 0 becomes 1 when copying is switched on,
// while 3, say, stays.
void TSchieben::CheckKopierenClick()
{
    const bool an = CheckKopieren->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, AnzKopien, UpDown1}) w->setVisible(an);
    if (!an) return;
    AnzKopien->setFocus();
    try {
        if (TextZuInt(S(AnzKopien)) == 0) AnzKopien->setText("1");
    } catch (const KonvertierungsFehler&) {
        // Reported when the count is used.
    }
}

void TSchieben::Lies()
{
    TSchiebenEingabe& z = SchiebenEingabe;
    for (auto [feld, text] : {std::pair{EditDx, &z.EditDx}, {EditDy, &z.EditDy}, {VonX, &z.VonX}, {VonY, &z.VonY},
                              {NachX, &z.NachX}, {NachY, &z.NachY}, {EditLaenge, &z.EditLaenge},
                              {EditAlpha, &z.EditAlpha}, {AnzKopien, &z.AnzKopien}})
        *text = S(feld);
    z.Seite = static_cast<SchiebenSeite>(PageControlSchieben->currentIndex());
    z.Kopieren = CheckKopieren->isChecked();
}

void TSchieben::BtnOKClick()
{
    if (!ZahlfelderPruefen(*this)) return;
    Lies();
    // A false result keeps the dialog open with the entries in place.
    if (!SchiebenOK()) return;
    accept();
    Waehlen();
}

// Stores the entries without a check, then clears the copy flag; the other way round Lies would
// bring it back from the check box.
void TSchieben::BtnESCClick()
{
    Lies();
    SchiebenEingabe.Kopieren = false;
    Bearbeitungsmodus = Modus::Auswahl;
    Waehlen();
    reject();
}

void TSchieben::BtnSchiebenClick()
{
    if (!ZahlfelderPruefen(*this)) return;
    Lies();
    // Read while the dialog is still open, so a message about a bad count appears before it
    // closes; the tool then starts with one copy.
    AnzahlKopien = MausKopien(SchiebenEingabe.AnzKopien, SchiebenEingabe.Kopieren);
    Bearbeitungsmodus = Modus::Schieben;
    Cursor(31);
    accept();
}

} // namespace rahmex
