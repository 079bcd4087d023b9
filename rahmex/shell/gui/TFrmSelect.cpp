/*
 * Lets the user select and deselect nodes, beams, their loads and beams by section in a non-modal
 * dialog with five tabs. BaueSeite creates each page and stores its controls in members, which the
 * constructor then connects, so the pages have to exist first. A handler reads its controls, calls
 * one of the Markiere functions and ends in Fertig, which refreshes the main window. FormShow
 * refills the boxes from the model on each show, and PgCChange updates the title and the ranges.
 */
#include "rahmex/shell/gui/TFrmSelect.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "platform/qt/Begleitfenster.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/Platzregel.h"
#include "platform/qt/Steuerelemente.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/shell/Selektieren.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "rahmex/shell/gui/QtTexte.h"

namespace rahmex {

namespace {

// Owns the one dialog; references from FrmSelect() are dangling after EntferneFrmSelect.
std::unique_ptr<TFrmSelect> instanzFrmSelect;

// The text of a list edit, when it holds more than blanks.
bool HatText(const QLineEdit* e) { return !e->text().trimmed().isEmpty(); }

// Two grouped buttons: add (pressed at start) and subtract.
void Gruppe(QToolButton* plus, QToolButton* minus, QWidget* eltern)
{
    // A QButtonGroup is exclusive by default: pressing one button releases the other, and the
    // pressed one cannot be clicked off. Handlers therefore need to ask only the plus button; if
    // it is not checked, minus is.
    auto* g = new QButtonGroup(eltern);
    for (QToolButton* b : {plus, minus}) {
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        g->addButton(b);
    }
    // A new group starts with nothing pressed, which the handlers would read as subtract.
    plus->setChecked(true);
}

} // namespace

TFrmSelect::TFrmSelect(QWidget* eltern) : QDialog(eltern, Qt::Tool)
{
    setObjectName("FrmSelect");
    setModal(false);
    PgC = platform::NeuBenannt<QTabWidget>("PgC", this);
    // Adding the first tab already emits currentChanged. The signal is connected after the loop,
    // because PgCChange writes to the labels of pages 0 and 1, and page 1 does not exist at that
    // moment.
    for (int s = 0; s < 5; ++s) PgC->addTab(BaueSeite(s), QString());
    connect(PgC, &QTabWidget::currentChanged, this, [this] { PgCChange(); });

    BtnClose = platform::NeuBenannt<QPushButton>("BtnClose", this);
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::close);
    const char* ecken[] = {"BtnLinksOben", "BtnRechtsOben", "BtnLinksUnten", "BtnRechtsUnten"};
    const char* pfeile[] = {"\u2196", "\u2197", "\u2199", "\u2198"};
    // Addresses of the members, so the loop can create and store all four buttons. The three
    // arrays share one order, and its index is the corner number InEcke expects.
    QToolButton** knoepfe[] = {&BtnLinksOben, &BtnRechtsOben, &BtnLinksUnten, &BtnRechtsUnten};
    auto* unten = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        *knoepfe[i] = platform::NeuBenannt<QToolButton>(ecken[i], this);
        (*knoepfe[i])->setText(QString::fromUtf8(pfeile[i]));
        connect(*knoepfe[i], &QToolButton::clicked, this, [this, i] { InEcke(i); });
        unten->addWidget(*knoepfe[i]);
    }
    unten->addStretch(1);
    unten->addWidget(BtnClose);
    auto* v = new QVBoxLayout(this);
    v->addWidget(PgC);
    v->addLayout(unten);

    // Enter in a list edit applies the list of that page in the direction set by its add and
    // subtract buttons.
    connect(EditKnoten, &QLineEdit::returnPressed, this, [this] { EditKnotenEnter(); });
    connect(EditStab, &QLineEdit::returnPressed, this, [this] { EditStabEnter(); });
    connect(EditKnLast, &QLineEdit::returnPressed, this, [this] { EditKnLastEnter(); });
    connect(EditStabLast, &QLineEdit::returnPressed, this, [this] { EditStabLastEnter(); });
    // A click on an add or subtract button applies the list as Enter does.
    for (QToolButton* b : {BtnKnP, BtnKnM}) connect(b, &QToolButton::clicked, this, [this] { EditKnotenEnter(); });
    // clicked also fires when the button is already pressed, so a second click on the same one
    // applies a newly typed list.
    for (QToolButton* b : {BtnStabP, BtnStabM}) connect(b, &QToolButton::clicked, this, [this] { EditStabEnter(); });
    for (QToolButton* b : {BtnKnLastP, BtnKnLastM})
        connect(b, &QToolButton::clicked, this, [this] { EditKnLastEnter(); });
    for (QToolButton* b : {BtnStabLastP, BtnStabLastM})
        connect(b, &QToolButton::clicked, this, [this] { EditStabLastEnter(); });

    // Connects a button that needs no further input: tu is called with the fixed flag an, true to
    // select and false to deselect.
    auto alle = [this](QPushButton* b, void (*tu)(bool), bool an) {
        connect(b, &QPushButton::clicked, this, [this, tu, an] {
            tu(an);
            Fertig();
        });
    };
    alle(BtnKnAllesP, &MarkiereAlleKnoten, true);
    alle(BtnKnAllesM, &MarkiereAlleKnoten, false);
    alle(BtnStabAllesP, &MarkiereAlleStaebe, true);
    alle(BtnStabAllesM, &MarkiereAlleStaebe, false);
    // Same for the loads of the load case chosen in box. Boxes count from 0 and load cases from 1,
    // so the first entry passes 1. The null pointer means that no list restricts the loads; with
    // an empty box nothing happens.
    auto lasten = [this](QPushButton* b, QComboBox* box, void (*tu)(int, const std::string*, bool), bool an) {
        connect(b, &QPushButton::clicked, this, [this, box, tu, an] {
            if (box->currentIndex() < 0) return;
            tu(box->currentIndex() + 1, nullptr, an);
            Fertig();
        });
    };
    lasten(BtnKnotenLAllesP, LFBox1, &MarkiereKnotenlasten, true);
    lasten(BtnKnotenLAllesM, LFBox1, &MarkiereKnotenlasten, false);
    lasten(BtnStabLAllesP, LFBox2, &MarkiereStablasten, true);
    lasten(BtnStabLAllesM, LFBox2, &MarkiereStablasten, false);
    for (QPushButton* b : {BtnQuerschnittP, BtnQuerschnittM}) {
        connect(b, &QPushButton::clicked, this, [this, b] {
            if (QuerschnittBox->currentIndex() < 0) return;
            // The section is passed as the box index counted from 0, without the + 1 used for load
            // cases. Both buttons share this handler, and b tells select from deselect.
            MarkiereNachQuerschnitt(QuerschnittBox->currentIndex(), b == BtnQuerschnittP);
            Fertig();
        });
    }
    // Enter belongs to the list edits: no button of the dialog is a default button.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    // Sets text on controls of all pages, so it has to follow their creation.
    WechselSprache();
}

// Builds page 0 to 4. Pages 0 and 1, and likewise 2 and 3, share one layout and differ in object
// names and in the members they fill. The page is returned without a parent; addTab hands it to
// the tab widget.
QWidget* TFrmSelect::BaueSeite(int seite)
{
    const char* namen[] = {"TS1", "TS2", "TS3", "TS4", "TS5"};
    auto* w = new QWidget;
    w->setObjectName(namen[seite]);
    auto* g = new QGridLayout(w);
    switch (seite) {
    case 0:
    case 1: {
        const bool kn = seite == 0;
        auto* p = platform::NeuBenannt<QPushButton>(kn ? "BtnKnAllesP" : "BtnStabAllesP", w);
        auto* m = platform::NeuBenannt<QPushButton>(kn ? "BtnKnAllesM" : "BtnStabAllesM", w);
        auto* anzahl = platform::NeuBenannt<QLabel>(kn ? "AnzahlKn" : "AnzahlStab", w);
        auto* edit = platform::NeuBenannt<QLineEdit>(kn ? "EditKnoten" : "EditStab", w);
        auto* plus = platform::NeuBenannt<QToolButton>(kn ? "BtnKnP" : "BtnStabP", w);
        auto* minus = platform::NeuBenannt<QToolButton>(kn ? "BtnKnM" : "BtnStabM", w);
        Gruppe(plus, minus, w);
        g->addWidget(p, 0, 0);
        g->addWidget(m, 0, 1);
        g->addWidget(anzahl, 1, 0, 1, 2);
        g->addWidget(edit, 2, 0, 1, 2);
        g->addWidget(plus, 3, 0);
        g->addWidget(minus, 3, 1);
        // The members must be set here: the constructor's connections, WechselSprache and the
        // Enter handlers all reach the controls through them.
        if (kn) {
            BtnKnAllesP = p, BtnKnAllesM = m, AnzahlKn = anzahl, EditKnoten = edit, BtnKnP = plus, BtnKnM = minus;
        } else {
            BtnStabAllesP = p, BtnStabAllesM = m, AnzahlStab = anzahl, EditStab = edit, BtnStabP = plus,
            BtnStabM = minus;
        }
        break;
    }
    case 2:
    case 3: {
        // Page 2 is for nodal loads, page 3 for beam loads; both add a load case box above the
        // buttons.
        const bool kn = seite == 2;
        auto* box = platform::NeuBenannt<QComboBox>(kn ? "LFBox1" : "LFBox2", w);
        auto* p = platform::NeuBenannt<QPushButton>(kn ? "BtnKnotenLAllesP" : "BtnStabLAllesP", w);
        auto* m = platform::NeuBenannt<QPushButton>(kn ? "BtnKnotenLAllesM" : "BtnStabLAllesM", w);
        auto* edit = platform::NeuBenannt<QLineEdit>(kn ? "EditKnLast" : "EditStabLast", w);
        auto* plus = platform::NeuBenannt<QToolButton>(kn ? "BtnKnLastP" : "BtnStabLastP", w);
        auto* minus = platform::NeuBenannt<QToolButton>(kn ? "BtnKnLastM" : "BtnStabLastM", w);
        Gruppe(plus, minus, w);
        g->addWidget(box, 0, 0, 1, 2);
        g->addWidget(p, 1, 0);
        g->addWidget(m, 1, 1);
        g->addWidget(edit, 2, 0, 1, 2);
        g->addWidget(plus, 3, 0);
        g->addWidget(minus, 3, 1);
        if (kn) {
            LFBox1 = box, BtnKnotenLAllesP = p, BtnKnotenLAllesM = m, EditKnLast = edit, BtnKnLastP = plus,
            BtnKnLastM = minus;
        } else {
            LFBox2 = box, BtnStabLAllesP = p, BtnStabLAllesM = m, EditStabLast = edit, BtnStabLastP = plus,
            BtnStabLastM = minus;
        }
        break;
    }
    default:
        QuerschnittBox = platform::NeuBenannt<QComboBox>("QuerschnittBox", w);
        BtnQuerschnittP = platform::NeuBenannt<QPushButton>("BtnQuerschnittP", w);
        BtnQuerschnittM = platform::NeuBenannt<QPushButton>("BtnQuerschnittM", w);
        g->addWidget(QuerschnittBox, 0, 0, 1, 2);
        g->addWidget(BtnQuerschnittP, 1, 0);
        g->addWidget(BtnQuerschnittM, 1, 1);
        break;
    }
    // rowCount() is the index of the first unused row. Giving that empty row the stretch keeps the
    // controls together at the top when the page grows.
    g->setRowStretch(g->rowCount(), 1);
    return w;
}

void TFrmSelect::WechselSprache()
{
    // The order of the titles has to match the page numbers in BaueSeite.
    const char* seiten[][2] = {{"Knoten", "Node"}, {"Stäbe", "Beams"}, {"Knotenlast", "Nodal force"},
                               {"Stablast", "Load at beam"}, {"Querschnitt", "Section"}};
    for (int s = 0; s < 5; ++s) PgC->setTabText(s, Q(SprachText(seiten[s][0], seiten[s][1])));
    const QString allesP = Q(SprachText("alles markieren", "select all"));
    const QString allesM = Q(SprachText("alles demarkieren", "deselect all"));
    for (QPushButton* b : {BtnKnAllesP, BtnStabAllesP, BtnKnotenLAllesP, BtnStabLAllesP}) b->setText(allesP);
    for (QPushButton* b : {BtnKnAllesM, BtnStabAllesM, BtnKnotenLAllesM, BtnStabLAllesM}) b->setText(allesM);
    BtnKnP->setText(Q(SprachText("Knoten addieren", "add nodes")));
    BtnKnM->setText(Q(SprachText("Knoten subtrahieren", "subtract nodes")));
    BtnStabP->setText(Q(SprachText("Stäbe addieren", "add beams")));
    BtnStabM->setText(Q(SprachText("Stäbe subtrahieren", "subtract beams")));
    BtnKnLastP->setText(Q(SprachText("Knotenlasten addieren", "add nodal forces")));
    BtnKnLastM->setText(Q(SprachText("Knotenlasten subtrahieren", "subtract nodal forces")));
    BtnStabLastP->setText(Q(SprachText("Stablasten addieren", "add beam-loads")));
    BtnStabLastM->setText(Q(SprachText("Stablasten subtrahieren", "subtract beam-loads")));
    BtnQuerschnittP->setText(Q(SprachText("markieren", "select")));
    BtnQuerschnittM->setText(Q(SprachText("demarkieren", "deselect")));
    BtnClose->setText(Q(SprachText("Schließen", "Close")));
    // Fills in a title only while there is none; one that PgCChange has set for the current page
    // is kept.
    if (windowTitle().isEmpty()) setWindowTitle(Q(SprachText("Selektieren", "Select")));
}

void TFrmSelect::showEvent(QShowEvent* e)
{
    // A tool window in front of the main window only, not over every window of the desktop.
    if (!e->spontaneous()) platform::UeberHauptfenster(*this, GraphEingabe);
    // Runs on each show, so load cases and sections changed since the last time appear, and the
    // earlier choice in the boxes is replaced.
    FormShow();
    QDialog::showEvent(e);
}

// At the main window's working area, its menu and tool bars uncovered, beside the results window;
// there again whenever the main window moves or its bars change, till the user moves it.
void TFrmSelect::Platziere()
{
    // Without a main window the dialog goes to the origin, and there is nothing to follow.
    // Otherwise the callback runs this method again with the main window's new position.
    platform::PlatziereFenster(*this, GraphEingabe ? NebenDenErgebnissen(*GraphEingabe) : QPoint(0, 0));
    if (GraphEingabe) platform::Begleite(*this, {GraphEingabe}, [this] { Platziere(); });
}

void TFrmSelect::FormShow()
{
    resize(PgC->sizeHint() + QSize(36, 36));
    platform::PlatziereNachRegel(*this, [this] { Platziere(); });
    const std::vector<std::string> lf = AuswahlLastfaelle();
    const int vorwahl = AuswahlLastfallVorwahl();
    for (QComboBox* box : {LFBox1, LFBox2}) {
        // Cleared first, or each show would append the load cases once more.
        box->clear();
        for (const std::string& e : lf) box->addItem(Q(e));
        // An index of -1 leaves the box without a choice; the load handlers then return without
        // doing anything.
        box->setCurrentIndex(vorwahl);
    }
    // After clear(), the first item added becomes the current one, so the first section is
    // preselected whenever there is one.
    QuerschnittBox->clear();
    for (const std::string& e : AuswahlQuerschnitte()) QuerschnittBox->addItem(Q(e));
    // Called directly, because showing the dialog again on the same tab emits no currentChanged.
    PgCChange();
}

void TFrmSelect::PgCChange()
{
    // currentIndex() is -1 for a tab widget without pages; the maximum turns that into the first
    // page before the cast.
    setWindowTitle(Q(AuswahlTitel(static_cast<AuswahlSeite>(std::max(PgC->currentIndex(), 0)))));
    // Both ranges are refreshed whichever page is open, so they follow the current counts on each
    // tab change.
    AnzahlKn->setText(Q(AuswahlBereich(KnotenListe.Count())));
    AnzahlStab->setText(Q(AuswahlBereich(StabListe.Count())));
}

// Corner numbers run 0 top left, 1 top right, 2 bottom left, 3 bottom right: odd means right, and
// 2 or more means bottom.
void TFrmSelect::InEcke(int ecke)
{
    const QRect bereich = platform::VerfuegbarerBereich(*this);
    const QRect rahmen = platform::Rahmen(*this);
    // With an area from 0 of width 1920 and a frame 300 wide, the right corners give x = 1620. The
    // frame size is used, so the title bar and borders stay inside the area too.
    const int x = ecke % 2 ? bereich.left() + bereich.width() - rahmen.width() : bereich.left();
    const int y = ecke / 2 ? bereich.top() + bereich.height() - rahmen.height() : bereich.top();
    platform::PlatziereFenster(*this, {x, y});
}

// Serves Enter and both buttons. A button's checked state changes before clicked is emitted, so
// isChecked() already reflects the button just pressed. An edit with only blanks leaves the
// selection alone.
void TFrmSelect::EditKnotenEnter()
{
    if (!HatText(EditKnoten)) return;
    MarkiereKnoten(EditKnoten->text().toStdString(), BtnKnP->isChecked());
    EditKnoten->clear();
    Fertig();
}

// Works as EditKnotenEnter does, for beams. The edit is cleared after use, so the next click on
// add or subtract does not apply the same list twice.
void TFrmSelect::EditStabEnter()
{
    if (!HatText(EditStab)) return;
    MarkiereStaebe(EditStab->text().toStdString(), BtnStabP->isChecked());
    EditStab->clear();
    Fertig();
}

void TFrmSelect::EditKnLastEnter()
{
    // Without a chosen load case the typed list stays in the edit and can be applied later.
    if (!HatText(EditKnLast) || LFBox1->currentIndex() < 0) return;
    // A named string, because the function takes the list by pointer; the null pointer is what the
    // select-all buttons pass.
    const std::string liste = EditKnLast->text().toStdString();
    // The third entry has index 2 and is passed as load case 3.
    MarkiereKnotenlasten(LFBox1->currentIndex() + 1, &liste, BtnKnLastP->isChecked());
    EditKnLast->clear();
    Fertig();
}

void TFrmSelect::EditStabLastEnter()
{
    // Uses the box of its own page; the load cases chosen for nodal and beam loads are independent
    // of each other.
    if (!HatText(EditStabLast) || LFBox2->currentIndex() < 0) return;
    const std::string liste = EditStabLast->text().toStdString();
    MarkiereStablasten(LFBox2->currentIndex() + 1, &liste, BtnStabLastP->isChecked());
    EditStabLast->clear();
    Fertig();
}

// Last step of each handler that has changed the selection: redraws the model and updates the
// menus that depend on what is selected. Handlers that return early skip it.
void TFrmSelect::Fertig()
{
    Fenster().NeuZeichnen();
    Fenster().AktualisiereAuswahlMenues();
}

// Creates the dialog on the first call; later calls return the same one, with its open tab and any
// text left in the edits.
TFrmSelect& FrmSelect()
{
    if (!instanzFrmSelect) instanzFrmSelect = std::make_unique<TFrmSelect>();
    return *instanzFrmSelect;
}

// Does nothing if the dialog was not created; a later FrmSelect() builds a new one.
void EntferneFrmSelect() { instanzFrmSelect.reset(); }

} // namespace rahmex
