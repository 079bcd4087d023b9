/*
 * Turns input in the main window into editor commands: it builds the File, Results and Extras
 * menus, wires mouse and keyboard, and exports the drawing as text, picture or bitmap. Actions are
 * created without text under an object name; BeschrifteBefehle later finds that name in a table
 * and sets the caption, while AktualisiereMenues sets what is enabled when one of these menus
 * opens. The handlers mostly call free functions that work on shared editor state such as the
 * point list, the group list and the view. BaueBefehle has to run before BaueWerkzeuge, which
 * finds menus and actions by position and name.
 */
#include "sektra2/editor/gui/TGraphEingabe.h"

#include "platform/qt/BildSpeichern.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Picture.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/Zwischenablage.h"
#include "sektra2/analyses/gui/AnalysenFenster.h"
#include "sektra2/editor/Analysen.h"
#include "sektra2/editor/AusgabeEingabedaten.h"
#include "sektra2/editor/AusgabeErgebnis.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Befehle.h"
#include "sektra2/editor/Dateibefehle.h"
#include "sektra2/editor/Sektra2Auswahl.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/editor/Pruefung.h"
#include "sektra2/editor/Werkzeugbefehle.h"
#include "sektra2/editor/Werkzeugdialoge.h"
#include "platform/qt/CursorTabelle.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Querschnittsbild.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TNumErg.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"
#include "tavolo/Fensterexporte.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QAction>
#include <QLabel>
#include <QClipboard>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <filesystem>

namespace sektra2 {

namespace {

// Rows hold object name, German text and English text. The name must match an action or a menu
// exactly, because BeschrifteBefehle silently passes over a row without a match. An ampersand
// marks the mnemonic letter.
constexpr Aktionstext Menuetexte[] = {
    {"Datei1", "&Datei", "&File"},
    {"mn_Neu", "&Neu", "&New"},
    {"Oeffnen", "Öffnen", "&Open"},
    {"Speichern", "&Speichern", "&Save"},
    {"SpeichernAls", "Speichern Als", "Save &as"},
    {"PM_Eigen", "Eigenschaften", "Properties"},
    {"PM_neuerPunkt", "Punkt einfügen", "Insert point"},
    {"PM_Spiegeln", "Spiegeln", "Flip"},
    {"PM_Rotate", "Rotieren", "Rotate"},
    {"PM_Delete", "Löschen", "Delete"},
    {"BtnZoomAll", "Zoom Alles", "Zoom all"},
    {"BtnZoomIn", "Vergrößern", "Zoom in"},
    {"BtnZoomOut", "Verkleinern", "Zoom out"},
    {"ExportiereGrafik1", "Aktuelle Grafik in Zwischenablage", "Copy current graphic to clipboard"},
    {"BildexportalsBMP1", "Aktuelle Grafik als BMP speichern", "Save current graphic as bmp-file"},
    {"mn_GrafikZwischenablage2", "Eingabedaten Grafik in Zwischenablage", "Copy graphic with input data to clipboard"},
    {"Eingabedaten1", "Eingabedaten (numerisch + Grafik)", "Input data (numeric and graphic)"},
    {"Ergebnisse21", "Ergebnisse", "Results"},
    {"mn_Dehnungszustand", "Dehnungszustand", "Strain distribution"},
    {"mn_DehnungszustandAlleLF", "Dehnung - Alle Lastfälle", "Strain distr. - All loadcases"},
    {"mn_Interaktiv", "Dehnung - Interaktiv", "Strain distribution - Interactive"},
    {"mn_NumErg", "Numerische Ergebnisse", "Numerical results"},
    {"mn_NumErgDetail", "Num. Erg. detailliert", "Detailed numerical results"},
    {"mn_Sicherheit", "Sicherheitsnachweis", "Safety factor"},
    {"mn_Sicherheit2", "Sicherheitsnachweis - Alle Lastfälle", "Safety factor - all load cases"},
    {"mn_DelErgebnis", "Ergebnisse Löschen", "Delete results"},
    {"Extras1", "E&xtras", "Extra"},
    {"Modellsttzenverfahren1", "Modellstützenverfahren", "Modellstützenverfahren"},
    {"Abstand1", "&Abstand zw. 2 Pkt. messen", "Distance between 2 points"},
    {"Winkel1", "&Winkel mit 3 Pkt. messen", "Angle with 3 points"},
    {"Hilfethemen1", "&Hilfethemen", "Open help-file"},
    {"BtnWechselMaterial", "Baustoffe wechseln", "Change materials"},
    {"BtnZoom", "Zoom Fenster", "Zoom window"},
    {"BtnZoomMove", "Bildausschnitt schieben", "Shift window-view"},
    {"BtnScreenshot", "Screenshot (Strg+F)", "Screenshot (Strg+F)"},
};

} // namespace

// Expects the drawing surface, the tool bar and the actions BtnRueckgaengig, BtnSave and BtnReload
// to exist already, since they are used without a null check. Captions are not set here.
void TGraphEingabe::BaueBefehle()
{
    // Creates a named action, gives it an optional shortcut and connects its handler. With a null
    // target the caller places the action itself, as the zoom buttons below show.
    auto neu = [this](QWidget* ziel, const char* name, QKeySequence taste, auto&& f) {
        QAction* a = NeueAktion(name, ziel);
        if (!taste.isEmpty()) {
            a->setShortcut(taste);
            a->setShortcutContext(Qt::WindowShortcut);
            // Qt only delivers a shortcut for an action that belongs to a widget, so the action is
            // also added to the window. This keeps the key working for actions that sit in no
            // menu.
            addAction(a);
        }
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    QMenu* datei = new QMenu(this);
    // Inserted before the first entry, so File becomes menu number 0. BaueWerkzeuge relies on that
    // position. On an empty bar value(0) is null and the menu is simply appended.
    menuBar()->insertMenu(menuBar()->actions().value(0), datei);
    datei->menuAction()->setObjectName("Datei1");
    // Read when a command runs, not when the menu is built, so the size follows the window. The
    // lower limit of 1 keeps a collapsed drawing area from passing on a zero size.
    auto breite = [this] { return std::max(1, Paint1->width()); };
    auto hoehe = [this] { return std::max(1, Paint1->height()); };
    // The size functions are captured by copy because they are locals of BaueBefehle and the
    // handler outlives them.
    neu(datei, "mn_Neu", QKeySequence(Qt::CTRL | Qt::Key_N), [=, this] { BefehlNeu(*SaveDlg, breite(), hoehe()); });
    neu(datei, "Oeffnen", QKeySequence(Qt::CTRL | Qt::Key_O),
        [=, this] { BefehlOeffnen(*OpenDlg, *SaveDlg, breite(), hoehe()); });
    datei->addSeparator();
    neu(datei, "Speichern", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { BefehlSpeichern(*SaveDlg); });
    neu(datei, "SpeichernAls", {}, [this] { BefehlSpeichernAls(*SaveDlg); });
    datei->addSeparator();
    // Ctrl+Z works while the undo button is enabled.
    Aktion("BtnRueckgaengig")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Aktion("BtnRueckgaengig")->setShortcutContext(Qt::WindowShortcut);
    connect(Aktion("BtnSave"), &QAction::triggered, this, [this] { BefehlSpeichern(*SaveDlg); });
    connect(Aktion("BtnReload"), &QAction::triggered, this, [=] { BefehlNeuLaden(breite(), hoehe()); });
    neu(nullptr, "BtnZoomAll", {}, [=, this] {
        // Zoom all releases the fixed view, while zooming in or out sets this flag to 1.
        Ansicht.AusschnittFixiert = 0;
        ZoomAlles(breite(), hoehe());
        Paint1->NeuZeichnen();
    });
    neu(nullptr, "BtnZoomIn", {}, [] {
        // The limit is tested before the step: an extent of exactly 0.05 may still be zoomed once
        // more, one of 0.049 is refused with a message and leaves the view as it is.
        if (Ansicht.BereichYMax - Ansicht.BereichYMin < 0.05) {
            platform::Dialoge().MessageBox(SprachText("Maximaler Zoom erreicht!", "Maximum zoom reached!"),
                                           SprachText("Abbruch", "Cancel"), platform::MB::ICONERROR);
            return;
        }
        Ansicht.AusschnittFixiert = 1;
        ZoomFaktor(0.8);
    });
    neu(nullptr, "BtnZoomOut", {}, [] {
        Ansicht.AusschnittFixiert = 1;
        // 1.25 is the reciprocal of 0.8, so one step out cancels one step in: 0.8 * 1.25 = 1.
        ZoomFaktor(1.25);
    });
    // Appended for now; BaueWerkzeuge inserts these actions again, which in Qt moves them to their
    // final place instead of doubling them.
    for (const char* n : {"BtnZoomAll", "BtnZoomIn", "BtnZoomOut"}) ButtonLeiste->addAction(Aktion(n));
    neu(datei, "ExportiereGrafik1", QKeySequence(Qt::CTRL | Qt::Key_C), [this] { KopiereGrafik(); });
    neu(datei, "BildexportalsBMP1", {}, [this] { BildexportalsBMP1Click(); });
    neu(datei, "mn_GrafikZwischenablage2", QKeySequence(Qt::CTRL | Qt::Key_D), [this] { EingabedatenGrafikKopieren(); });
    neu(datei, "Eingabedaten1", {}, [this] { Eingabedaten1Click(); });

    // The title stays empty until BeschrifteBefehle finds the menu through the object name of its
    // menu action.
    QMenu* erg = menuBar()->addMenu(QString());
    erg->menuAction()->setObjectName("Ergebnisse21");
    neu(erg, "mn_Dehnungszustand", QKeySequence(Qt::Key_F9), [] { RechneDehnungszustand(); });
    neu(erg, "mn_DehnungszustandAlleLF", QKeySequence(Qt::CTRL | Qt::Key_F9), [this] {
        // The conditions are checked again here because the enabled state is refreshed when a menu
        // opens, and the shortcut can be pressed long after that.
        if (!GruppenListe.Leer() && WerteBerechenbar()) DehnungszustandAlleLFClick();
    });
    QAction* inter = neu(erg, "mn_Interaktiv", {}, [] { InteraktivUmschalten(); });
    inter->setCheckable(true);
    // Qt flips the check mark of a checkable action by itself on a click. This second handler runs
    // after the first, in order of connection, and sets the mark to the real state in case the
    // switch was not made. setChecked does not emit triggered, so there is no loop.
    connect(inter, &QAction::triggered, this, [inter] { inter->setChecked(DehnungInteraktiv); });
    erg->addSeparator();
    neu(erg, "mn_NumErg", QKeySequence(Qt::Key_N), [] {
        // NumErg may return null; the command then does nothing.
        if (TNumErg* n = NumErg()) n->show();
    });
    neu(erg, "mn_NumErgDetail", {}, [this] {
        if (WerteBerechenbar()) NumErgDetailClick();
    });
    neu(erg, "mn_Sicherheit", QKeySequence(Qt::Key_S), [] { RechneSicherheit(); });
    neu(erg, "mn_Sicherheit2", {}, [] { RechneSicherheitAlleLF(); });
    neu(erg, "mn_DelErgebnis", QKeySequence(Qt::CTRL | Qt::Key_L), [] { LoescheErgebnisse(); });
    VerbindeAnalysenBefehle(*this, erg);

    QMenu* extras = menuBar()->addMenu(QString());
    extras->menuAction()->setObjectName("Extras1");
    neu(extras, "Abstand1", QKeySequence(Qt::CTRL | Qt::Key_A), [] { StarteAbstand(); });
    neu(extras, "Winkel1", QKeySequence(Qt::CTRL | Qt::Key_W), [] { StarteWinkel(); });
    // The model-column method: stored invisible, reached through the window register.
    QAction* n13 = extras->addSeparator();
    n13->setObjectName("N13");
    n13->setVisible(false);
    neu(extras, "Modellsttzenverfahren1", {}, [] {
        if (!WerteBerechenbar()) return;
        // Does nothing when the form is not registered or not built yet.
        if (platform::Formular* f = Formulare().Suche("TModellstuetze"); f && f->Gebaut()) f->ZeigeModal();
    })->setVisible(false);
    // Also added to the window by its shortcut, so F1 does not depend on the Help menu being found
    // below.
    QAction* hilfethemen = neu(this, "Hilfethemen1", QKeySequence(Qt::Key_F1), [this] { HilfethemenClick(); });
    // The first item of the Help menu.
    for (QAction* m : menuBar()->actions())
        if (m->objectName() == "Hilfe1" && m->menu()) m->menu()->insertAction(m->menu()->actions().value(0), hilfethemen);
    // The handlers only start the tool. BaueWerkzeuge later makes these three buttons checkable
    // and puts them into the radio group.
    neu(nullptr, "BtnZoom", {}, [] { StarteZoomFenster(); });
    neu(nullptr, "BtnZoomMove", {}, [] { StarteAnsichtSchieben(); });
    neu(nullptr, "BtnScreenshot", QKeySequence(Qt::CTRL | Qt::Key_F), [] { StarteScreenshot(); });
    for (const char* n : {"BtnZoom", "BtnZoomMove", "BtnScreenshot"}) ButtonLeiste->addAction(Aktion(n));
    // AktualisiereMenues also uses mn_GraphikDrucken, which BaueWerkzeuge creates, so both build
    // methods must have run before one of these menus can open.
    for (QMenu* m : {datei, erg, extras}) connect(m, &QMenu::aboutToShow, this, [this] { AktualisiereMenues(); });
    BaueEingabebefehle(extras);
}

// Called from BaueWerkzeuge, which then connects the entries for properties, move, flip and
// rotate. Only insert and delete get their handlers here.
void TGraphEingabe::BaueKontextmenue()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // An empty name stands for a separator; the order of the list is the order in the menu.
    for (const char* n : {"PM_Eigen", "PM_neuerPunkt", "", "PM_Schieben", "PM_Spiegeln", "PM_Rotate", "", "PM_Delete"}) {
        if (!*n) {
            PopupMenu1->addSeparator();
            continue;
        }
        NeueAktion(n, PopupMenu1);
    }
    connect(Aktion("PM_neuerPunkt"), &QAction::triggered, this, [] {
        // Uses the position stored by ZeigeKontextmenue, so the point lands where the menu was
        // opened and not where the mouse is when the entry is chosen.
        FuegePolygonpunktEin(WeltY(Ansicht, MausX2), WeltZ(Ansicht, MausY2));
    });
    connect(Aktion("PM_Delete"), &QAction::triggered, this, [this] {
        bool markiert = false;
        // A selection can consist of points or of marked polygons, so both are checked before
        // anything is deleted.
        for (const auto& g : GruppenListe) markiert = markiert || g->QueMark;
        if (!SelPunkte.empty() || markiert) LoescheAuswahl();
        Paint1->NeuZeichnen();
    });
}

// Sets the state of the entries from the present selection just before the menu appears. x and y
// are pixels relative to the drawing surface.
void TGraphEingabe::ZeigeKontextmenue(int x, int y)
{
    // Insert needs exactly one selected polygon with room for a point.
    int markiert = 0;
    // Set when a marked polygon already has MaxEcken corners. One marked polygon below that limit
    // allows inserting; none, two or a full one does not.
    bool voll = false;
    for (const auto& g : GruppenListe)
        if (g->QueMark) {
            ++markiert;
            voll = voll || g->AnzahlEcken() >= MaxEcken;
        }
    // PolygonpunkteAuswaehlen changes SelPunkte so that the points of marked polygons count too.
    // The list is put back from SelPunkteAlt straight afterwards, so that opening the menu does
    // not alter the user's selection.
    const bool punkte = [] {
        PolygonpunkteAuswaehlen();
        const bool da = !SelPunkte.empty();
        SelPunkte = SelPunkteAlt;
        return da;
    }();
    Aktion("PM_neuerPunkt")->setEnabled(markiert == 1 && !voll);
    Aktion("PM_Delete")->setEnabled(punkte);
    // Entries whose dialog does not exist yet stay disabled.
    Aktion("PM_Eigen")->setEnabled(punkte && (DialogGebaut("TQueEigen") || DialogGebaut("TKnKoord")));
    // Moving is also offered without a selection as long as there are points or groups; the
    // caption below then switches to moving single items.
    Aktion("PM_Schieben")->setEnabled((punkte || !PktListe.Leer() || !GruppenListe.Leer()) && DialogGebaut("TSchieben"));
    Aktion("PM_Spiegeln")->setEnabled(punkte && DialogGebaut("TSpiegeln"));
    Aktion("PM_Rotate")->setEnabled(punkte && DialogGebaut("TRotieren"));
    Aktion("PM_Schieben")->setText(Q(punkte ? SprachText("Schieben", "Move") : SprachText("Schieben (einzeln)", "Move (single)")));
    // popup returns at once, so the position has to be kept in shared state until an entry is
    // chosen.
    MausX2 = x;
    MausY2 = y;
    PopupMenu1->popup(Paint1->mapToGlobal(QPoint(x, y)));
}

// Connects both directions: events of the drawing surface go to the mouse tools, and the tools
// report back through the functions in MausHaken. These functions hold a pointer to the window, so
// they must not be called after it is destroyed.
void TGraphEingabe::VerbindeMaus()
{
    MausHaken.Kontextmenue = [this](int x, int y) { ZeigeKontextmenue(x, y); };
    Paint1->OnMouseDown = [this](const platform::MausEreignis& e) { MausRunter(Paint1->Leinwand(), e); };
    Paint1->OnMouseMove = [this](const platform::MausEreignis& e) { MausBewegt(Paint1->Leinwand(), e); };
    Paint1->OnMouseUp = [this](const platform::MausEreignis& e) {
        MausHoch(Paint1->Leinwand(), e);
        // Releasing the mouse can change the selection, and the tool buttons depend on it.
        ZeigeWerkzeugknoepfe();
    };
    Paint1->OnDblClick = [](const platform::MausEreignis&) { DoppelklickZeichenflaeche(); };
    Paint1->OnMouseWheel = [this](const platform::RadEreignis& e) {
        statusBar()->setFocus();
        const double w = std::max(1, Paint1->width()), h = std::max(1, Paint1->height());
        // Passes the cursor offset from the centre, scaled by half the size: 0 in the middle, 1 at
        // the left or top edge, -1 at the right or bottom. With a width of 800 and e.x = 200 the
        // value is (400 - 200) / 800 * 2 = 0.5.
        MausRad(Paint1->Leinwand(), e, (w / 2.0 - e.x) / w * 2.0, (h / 2.0 - e.y) / h * 2.0);
    };
    MausHaken.Panel0 = [this](const std::string& t) { status_[0]->setText(Q(t)); };
    MausHaken.Panel1 = [this](const std::string& t) { status_[1]->setText(Q(t)); };
    MausHaken.Cursor = [this](int n) {
        // Number 0 and cursors that are not loaded fall back to the default cursor.
        if (n != 0 && platform::Cursors().Geladen(n)) Paint1->setCursor(platform::Cursors().Cursor(n));
        else Paint1->unsetCursor();
    };
    MausHaken.KopiereAusschnitt = [this](int x1, int y1, int x2, int y2) {
        // The user may drag in any direction, so the corners are sorted first. This QRect
        // constructor counts both corner pixels: x from 10 to 20 gives a width of 11.
        const QRect r = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
        if (r.width() < 2 || r.height() < 2) return;
        // Drops the last column and row, so a drag from 10 to 20 copies 10 pixels. The check above
        // guarantees that at least one pixel is left.
        QGuiApplication::clipboard()->setImage(Grafik().copy(r.adjusted(0, 0, -1, -1)));
    };
}

// Keys handled in the switch end in the common redraw and button update at the bottom; other keys
// go to QMainWindow.
void TGraphEingabe::keyPressEvent(QKeyEvent* e)
{
    const int w = std::max(1, Paint1->width()), h = std::max(1, Paint1->height());
    // Escape is consumed only while a tool beyond plain selection is active; otherwise it reaches
    // the default branch.
    if (e->key() == Qt::Key_Escape && Werkzeug > Werkzeuge::Auswahl) {
        WerkzeugAbbrechen();
        // setChecked changes the button without emitting triggered, so the handler of BtnSelect
        // does not run and the cursor is reset here.
        Aktion("BtnSelect")->setChecked(true);
        Paint1->unsetCursor();
        return;
    }
    const bool ziffernblock = e->modifiers() & Qt::KeypadModifier;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
        Aktion("BtnEigen")->setChecked(true);
        Eigenschaften(false);
        ZeigeWerkzeugknoepfe();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Left: Pfeiltaste(-1, 0); break;
    case Qt::Key_Right: Pfeiltaste(1, 0); break;
    // Up is -1 in the second argument, as rows are counted downwards.
    case Qt::Key_Up: Pfeiltaste(0, -1); break;
    case Qt::Key_Down: Pfeiltaste(0, 1); break;
    case Qt::Key_Asterisk:
        // The zoom keys act only on the number pad; the same characters from the main keyboard are
        // passed on.
        if (!ziffernblock) return QMainWindow::keyPressEvent(e);
        Ansicht.AusschnittFixiert = 0;
        ZoomAlles(w, h);
        break;
    case Qt::Key_Plus:
        if (!ziffernblock) return QMainWindow::keyPressEvent(e);
        Ansicht.AusschnittFixiert = 1;
        ZoomFaktor(0.8);
        break;
    case Qt::Key_Minus:
        if (!ziffernblock) return QMainWindow::keyPressEvent(e);
        Ansicht.AusschnittFixiert = 1;
        ZoomFaktor(1.25);
        break;
    case Qt::Key_Delete: {
        bool markiert = false;
        for (const auto& g : GruppenListe) markiert = markiert || g->QueMark;
        // With nothing selected the key is swallowed without a redraw.
        if (SelPunkte.empty() && !markiert) return;
        LoescheAuswahl();
        break;
    }
    default: return QMainWindow::keyPressEvent(e);
    }
    Paint1->NeuZeichnen();
    ZeigeWerkzeugknoepfe();
}

// Copies one snapshot of the editor state into the actions. The names are used without a null
// check, so renaming an action means changing it here too.
void TGraphEingabe::AktualisiereMenues()
{
    const MenueZustand z = AktuellerMenueZustand();
    for (const char* n : {"mn_Dehnungszustand", "mn_DehnungszustandAlleLF", "mn_Interaktiv", "mn_Sicherheit",
                          "mn_Sicherheit2"})
        Aktion(n)->setEnabled(z.Ergebnisbefehle);
    // Deleting needs both conditions: result commands allowed in general and results that can be
    // deleted.
    Aktion("mn_DelErgebnis")->setEnabled(z.Ergebnisbefehle && z.ErgebnisseLoeschen);
    Aktion("mn_NumErgDetail")->setEnabled(z.Ergebnisbefehle && z.NumErgDetail);
    Aktion("mn_NumErg")->setEnabled(z.NumErg);
    Aktion("BildexportalsBMP1")->setEnabled(z.BildExport);
    Aktion("mn_GraphikDrucken")->setEnabled(z.BildExport);
    Aktion("Abstand1")->setEnabled(z.Abstand);
    Aktion("Winkel1")->setEnabled(z.Winkel);
    // The interactive mode can change without a click on this entry, so the mark is brought in
    // line with the flag here.
    Aktion("mn_Interaktiv")->setChecked(DehnungInteraktiv);
    // This caption depends on the state and replaces the one from Menuetexte.
    Aktion("Speichern")->setText(Q(z.Speichern));
}

// Can be called again after a language change, since it only overwrites texts. It also labels the
// analysis, input and tool commands.
void TGraphEingabe::BeschrifteBefehle()
{
    BeschrifteAnalysenBefehle(*this);
    BeschrifteEingabebefehle();
    for (const Aktionstext& b : Menuetexte) {
        const QString s = Q(SprachText(b.de, b.en));
        if (QAction* a = Aktion(b.name)) a->setText(s);
        // Menus are compared by the object name of their menu action, because their titles were
        // created empty.
        for (QAction* m : menuBar()->actions())
            if (m->objectName() == b.name) m->setText(s);
    }
    BeschrifteWerkzeuge();
}

QImage TGraphEingabe::Grafik()
{
    // Redraws first so that the buffer shows the current state. The result is a copy with its own
    // pixels and does not change with later drawing.
    Paint1->NeuZeichnen();
    return Paint1->Puffer().copy(0, 0, Paint1->width(), Paint1->height());
}

// Copies the part of the drawing around the points, not the whole surface. Without points nothing
// happens and the clipboard keeps its content.
void TGraphEingabe::KopiereGrafik()
{
    if (PktListe.Leer()) return;
    // Left and top start at the far edges and right and bottom at 0, so that points inside the
    // window pull the limits into place.
    int l = Paint1->width(), o = Paint1->height(), r = 0, u = 0;
    for (const auto& p : PktListe) {
        l = std::min(l, p->yPix);
        o = std::min(o, p->zPix);
        r = std::max(r, p->yPix);
        u = std::max(u, p->zPix);
    }
    // The margin is wider when results are drawn. Points from pixel 100 to 300 give 85 to 315 with
    // results and 98 to 302 without.
    const int rand = ErgebnisVorhanden ? 15 : 2;
    l = std::max(0, l - rand);
    o = std::max(0, o - rand);
    r = std::min(Paint1->width(), r + rand);
    u = std::min(Paint1->height(), u + rand);
    // When this setting is 1, the box is stretched to the left and bottom edges of the drawing
    // surface.
    if (Einstellungen[EditorPos::MaterialListe] == 1) {
        l = 0;
        u = Paint1->height();
    }
    // A section wholly outside the visible window leaves an empty box.
    if (r <= l || u <= o) {
        platform::MessageDlg(SprachText("Im sichtbaren Ausschnitt liegt nichts, das kopiert werden kann.",
                                        "There is nothing in the visible window to copy."),
                             platform::MsgTyp::Information, platform::Knopf::OK);
        return;
    }
    platform::Picture voll(Paint1->width(), Paint1->height());
    ZeichneQuerschnitt(voll);
    platform::Picture ausschnitt(r - l, u - o);
    // The section is drawn at full size and then played back shifted, so the corner of the box
    // lands at 0, 0. With l = 85 a point at pixel 100 ends up at 15.
    voll.Abspielen(ausschnitt, 1.0, -l, -o);
    platform::KopiereBild(ausschnitt);
}

bool TGraphEingabe::SpeichereGrafikBMP(const std::string& datei)
{
    // Written beside the old file and renamed over it: a failed write keeps the old picture.
    return platform::SpeichereBild(Grafik(), datei, "BMP");
}

void TGraphEingabe::BildexportalsBMP1Click()
{
    SaveDialogBMP->Filter = SprachText("BMP-Grafik-Dateien (*.bmp)|*.bmp|alle Dateien (*.*)|*.*",
                                       "BMP-files (*.bmp)|*.bmp|all files (*.*)|*.*");
    SaveDialogBMP->Titel = SprachText("Grafik als Bitmap speichern", "Save graphic as Bitmap");
    SaveDialogBMP->DefaultExt = "bmp";
    // Only answer 2 to the overwrite question asks for a file name again. Answer 1 gives up, and
    // other values go on to save; a cancelled dialog or an empty name also ends the loop.
    for (;;) {
        if (!SaveDialogBMP->Execute() || SaveDialogBMP->FileName.empty()) return;
        const std::string name = SaveDialogBMP->FileName;
        const int a = FrageUeberschreiben(name);
        if (a == 1) return;
        if (a == 2) continue;
        // Stored before writing, so the name is remembered even when saving fails.
        BMPDateiName = name;
        if (SpeichereGrafikBMP(name))
            platform::MessageDlg(SprachText("Die Grafik wurde als BMP-Datei gespeichert:", "The graphic was saved as a BMP file:") +
                                     CRLF + CRLF + name,
                                 platform::MsgTyp::Information, platform::Knopf::OK);
        else
            platform::MessageDlg(SprachText("Beim Speichern der Grafik als BMP-Datei\r\nist ein Fehler aufgetreten.",
                                            "An error occurred while saving the graphic\r\nas a BMP-file."),
                                 platform::MsgTyp::Fehler, platform::Knopf::OK);
        return;
    }
}

// Draws the section with its input data at the size and font size from the settings, independent
// of the window, and copies it only if drawing succeeded.
void TGraphEingabe::EingabedatenGrafikKopieren()
{
    platform::Picture bild;
    double flaeche = 0.0;
    if (ZeichneQuerschnittMetafile(bild, Einstellungen[EditorPos::BildBreite], Einstellungen[EditorPos::BildHoehe],
                                   Einstellungen[EditorPos::Schriftgroesse], true, EditorQuerschnitt, flaeche))
        platform::KopiereBild(bild);
    // Stays outside the condition so that it runs after a failed drawing as well.
    PixelRechnen();
}

void TGraphEingabe::Eingabedaten1Click()
{
    std::string text;
    AusgabeEingabedaten(text);
    // The title shows only the last part of the path: "ordner/platte.txt" becomes "platte.txt".
    const std::string datei = std::filesystem::path(QuerschnittDateiName).filename().string();
    // The title is handed over as a function instead of a finished string, so it can be formed
    // once for each language.
    Textausgabe().ShowNewText(InBeidenSprachen([&] { return SprachText("Eingabedaten", "Input data") + " - " + datei; }), text);
    platform::Picture bild;
    double flaeche = 0.0;
    if (ZeichneQuerschnittMetafile(bild, Einstellungen[EditorPos::BildBreite], Einstellungen[EditorPos::BildHoehe],
                                   Einstellungen[EditorPos::Schriftgroesse], true, EditorQuerschnitt, flaeche))
        ShowMetaFile("Querschnitt", &bild);
    PixelRechnen();
}

void TGraphEingabe::DehnungszustandAlleLFClick()
{
    // One time stamp is taken before the calculation, and one calculation delivers both texts, so
    // the detailed and the short output belong together.
    const Zeitstempel jetzt = JetztZeitstempel();
    const AlleLastfaelleTexte t = RechneDehnungszustandAlleLF(jetzt.Datum, jetzt.Zeit);
    Textausgabe().ShowNewText(InBeidenSprachen(DetailTitel), t.Detail);
    Textausgabe().ShowNewText(InBeidenSprachen([] { return KurzTitel(); }), t.Kurz);
}

void TGraphEingabe::NumErgDetailClick()
{
    const Zeitstempel jetzt = JetztZeitstempel();
    Textausgabe().ShowNewText(InBeidenSprachen(DetailTitel), DetailErgebnisText(jetzt.Datum, jetzt.Zeit));
}

void TGraphEingabe::HilfethemenClick()
{
    // The previous help context is passed in along with the tool, and the result is kept for the
    // next call.
    HilfeKontext = HilfeKontextFuerWerkzeug(Werkzeug, HilfeKontext);
    // An opener set in OeffneDokument takes precedence; otherwise the desktop's default program
    // opens the file.
    OeffneHilfe(OeffneDokument ? OeffneDokument : [](const std::string& datei) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(datei)));
    });
}

} // namespace sektra2
