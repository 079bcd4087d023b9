/*
 * Completes the window that BaueBefehle began: it adds the Edit menu and the dialog entries,
 * arranges the tool bar and connects the context menu. The tool buttons form one radio group, and
 * hooks called by the mouse tools keep the checked button in step with the active tool. Whether a
 * command is enabled follows from the selection and from whether its dialog is built; menus check
 * this when they open, the buttons in ZeigeWerkzeugknoepfe. Actions are found by object name
 * throughout, so names in the tables, build code and update methods must agree.
 */
#include "sektra2/editor/gui/TGraphEingabe.h"

#include "platform/core/Dialoge.h"
#include "platform/qt/PaintSurface.h"
#include "sektra2/editor/Sektra2Auswahl.h"
#include "sektra2/editor/Befehle.h"
#include "sektra2/editor/Dateibefehle.h"
#include "sektra2/analyses/gui/TDrucken.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/editor/Werkzeugbefehle.h"
#include "sektra2/editor/Werkzeugdialoge.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/Sektra2Werkzeugsymbole.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2LetzteDateien.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

#include <vector>

namespace sektra2 {

namespace {

// Same layout as Menuetexte. mn_Schieben and the recent files have no row, because their texts
// change with the state and are set in AktualisiereBearbeiten and ZeigeDateiMenue.
constexpr Aktionstext Werkzeugtexte[] = {
    {"mn_Ende", "&Ende", "&Exit"},
    {"mn_GraphikDrucken", "Querschnitt Drucken", "Print Cross-section"},
    {"ImportDXF_m", "Import DXF (Polylinie)", "Import DXF (Polylinie)"},
    {"Bearbeiten1", "&Bearbeiten", "&Edit"},
    {"Selektieren1", "Selektieren", "Select"},
    {"mn_Eigen", "&Eigenschaften", "&Properties"},
    {"mn_Spiegeln", "S&piegeln", "&Flip"},
    {"mn_Rotate", "&Rotieren", "&Rotate"},
    {"mn_Delete", "&Löschen", "&Delete"},
    {"mn_Knoten", "P&unkt", "&Point"},
    {"mn_KnotenListe", "Punkte als Liste", "Point-list"},
    {"mn_Polygon", "&Polygon", "Polygon"},
    {"mn_Rechteck", "&Rechteck", "Rectangle"},
    {"mn_Kreis", "&Kreis", "Circle"},
    {"mn_IProfile", "Komplette Querschnitte", "Assistant for cross-sections"},
    {"mn_Schleuderbeton", "Schleuderbetonstützen", "Spun concrete columns"},
    {"mn_Material", "&Baustoffe", "Materials"},
    {"Belastung1", "&Einwirkungen", "Loads"},
    {"Parameter1", "Grenzdehnung / Parameter", "Ultimate strain / Parameter"},
    {"Ansicht1", "&Einstellungen", "Settings"},
    {"BtnNeu", "Neues System", "New system"},
    {"BtnOpen", "Öffnen", "Open file"},
    {"BtnDruck", "Grafik drucken", "Print graphic"},
    {"BtnSelect", "Selektieren", "Select items"},
    {"BtnPunkt", "Neuer Punkt", "Create new point"},
    {"BtnPunktListe", "Punkte als Liste", "Create several points"},
    {"BtnPolygon", "Polygon erzeugen", "Create Polygon"},
    {"BtnRechteck", "Rechteck erzeugen", "Create rectangle"},
    {"BtnKreis", "Kreis erzeugen", "Create circle"},
    {"BtnSchieben2", "Schieben (einzeln)", "Move (single)"},
    {"BtnSchieben", "Schieben", "Move, double-click for copy-move"},
    {"BtnSpiegeln", "Spiegeln", "Flip, double-click for copy-flip"},
    {"BtnRotate", "Rotieren", "Rotate, double-click for copy-rotate"},
    {"BtnEigen", "Eigenschaften", "Properties"},
};

// Menu items and buttons that show one of the library's dialogs (enabled while it is built).
struct Dialogbefehl {
    // Object name of the action; in Eingabebefehle an empty name stands for a separator.
    const char* name;
    // Name under which DialogGebaut and ZeigeDialogModal find the dialog.
    const char* fenster;
};

// The order here is the order in the Input menu.
constexpr Dialogbefehl Eingabebefehle[] = {
    {"mn_Knoten", "TNeuKnoten"},       {"mn_KnotenListe", "TNeuKnotenListe"},
    {"mn_Polygon", "TPolyNeu"},        {"mn_Rechteck", "TRechteck"},
    {"mn_Kreis", "TKreisNeu"},         {"", ""},
    {"mn_IProfile", "TProfile"},       {"mn_Schleuderbeton", "TfrmSchleuderbeton"},
    {"", ""},                          {"mn_Material", "TAuswahlMat"},
    {"Belastung1", "TBelastung"},      {"Parameter1", "TParameter"},
};

// Must not contain an empty row: the loops over this table have no separator check, unlike those
// over Eingabebefehle.
constexpr Dialogbefehl Dialogknoepfe[] = {
    {"BtnPunkt", "TNeuKnoten"}, {"BtnPunktListe", "TNeuKnotenListe"}, {"BtnPolygon", "TPolyNeu"},
    {"BtnRechteck", "TRechteck"}, {"BtnKreis", "TKreisNeu"},
};

// The button of a tool of the radio group.
const char* KnopfVon(int werkzeug)
{
    // Used by the WerkzeugKnopf hook to check the button of the active tool.
    switch (werkzeug) {
    case Werkzeuge::Auswahl: return "BtnSelect";
    case Werkzeuge::ZoomFenster: return "BtnZoom";
    case Werkzeuge::Schieben: return "BtnSchieben";
    case Werkzeuge::Spiegeln: return "BtnSpiegeln";
    case Werkzeuge::Drehen: return "BtnRotate";
    case Werkzeuge::NeuesPolygon:
    // The second step of drawing a polygon has its own tool number but keeps the same button
    // pressed.
    case Werkzeuge::NeuesPolygon + Werkzeuge::ZweiterSchritt: return "BtnPolygon";
    case Werkzeuge::NeuerPunkt: return "BtnPunkt";
    case Werkzeuge::AnsichtSchieben: return "BtnZoomMove";
    case Werkzeuge::PunkteSchieben: return "BtnSchieben2";
    case Werkzeuge::Kreis: return "BtnKreis";
    case Werkzeuge::Rechteck: return "BtnRechteck";
    case Werkzeuge::Bildausschnitt: return "BtnScreenshot";
    // Tools without a button give null, and the caller then leaves the radio group unchanged.
    default: return nullptr;
    }
}

// False for an empty group list. Commands test this together with SelPunkte, because marked
// polygons and selected points are kept separately.
bool Markiert()
{
    for (const auto& g : GruppenListe)
        if (g->QueMark) return true;
    return false;
}

} // namespace

// Needs the menus and actions from BaueBefehle as well as the Input menu with its title entry;
// several are used without a null check.
void TGraphEingabe::BaueWerkzeuge()
{
    auto neu = [this](QWidget* ziel, const char* name, QKeySequence taste, auto&& f) {
        // Reuses an action that already exists under the name. The handler is then connected in
        // addition to earlier ones, so calling this twice for one name would run both.
        QAction* a = Aktion(name) ? Aktion(name) : NeueAktion(name, ziel);
        if (ziel && !ziel->actions().contains(a)) ziel->addAction(a);
        if (!taste.isEmpty()) {
            a->setShortcut(taste);
            a->setShortcutContext(Qt::WindowShortcut);
            addAction(a);
        }
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    auto zeichne = [this] { Paint1->NeuZeichnen(); };

    // File menu: print, DXF import, exit and the four recent files.
    QMenu* datei = menuBar()->actions().value(0)->menu();
    QAction* druck = neu(nullptr, "mn_GraphikDrucken", QKeySequence(Qt::CTRL | Qt::Key_P), [this] { DruckeQuerschnittClick(); });
    // Created without a target so that it can be put in front of the clipboard entry instead of at
    // the end.
    datei->insertAction(Aktion("ExportiereGrafik1"), druck);
    neu(datei, "ImportDXF_m", {}, [] { ImportiereDXF(); });
    datei->addSeparator();
    neu(datei, "mn_Ende", {}, [this] { close(); });
    QAction* trenner = datei->addSeparator();
    trenner->setObjectName("N_Dateien");
    // The separator and the four entries stay hidden until ZeigeDateiMenue knows which recent
    // files there are.
    trenner->setVisible(false);
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "mn_Dat" + std::to_string(n);
        // n is captured by value, so each entry keeps its own number from 1 to 4.
        QAction* a = neu(datei, name.c_str(), {}, [this, n] {
            BefehlZuletztGeoeffnet(n, *SaveDlg, std::max(1, Paint1->width()), std::max(1, Paint1->height()));
        });
        a->setText(Q("Datei" + std::to_string(n)));
        a->setVisible(false);
    }
    connect(datei, &QMenu::aboutToShow, this, [] { AktualisiereDateiMenue(); });
    // The passed menu is ignored, because ZeigeDateiMenue works it out again from the directory of
    // the save dialog.
    EditorRueckrufe.ZeigeDateiMenue = [this](const DateiMenue&) { ZeigeDateiMenue(); };

    // Edit menu.
    QMenu* bearbeiten = new QMenu(this);
    // Position 1 puts Edit directly behind File and moves the former second menu to the right.
    menuBar()->insertMenu(menuBar()->actions().value(1), bearbeiten);
    bearbeiten->menuAction()->setObjectName("Bearbeiten1");
    neu(bearbeiten, "Selektieren1", {}, [] { ZeigeDialogModal("TSelektieren"); });
    neu(bearbeiten, "mn_Eigen", {}, [] { Eigenschaften(false); });
    bearbeiten->addSeparator();
    neu(bearbeiten, "mn_Schieben", {}, [] { MenueTransformation(Werkzeuge::Schieben); });
    neu(bearbeiten, "mn_Spiegeln", {}, [] { MenueTransformation(Werkzeuge::Spiegeln); });
    neu(bearbeiten, "mn_Rotate", {}, [] { MenueTransformation(Werkzeuge::Drehen); });
    bearbeiten->addSeparator();
    neu(bearbeiten, "mn_Delete", {}, [zeichne] {
        // Without selected points or marked polygons the command only redraws.
        if (!SelPunkte.empty() || Markiert()) LoescheAuswahl();
        zeichne();
    });
    connect(bearbeiten, &QMenu::aboutToShow, this, [this] { AktualisiereBearbeiten(); });

    // Input menu: the dialogs before the existing title item.
    QMenu* eingabe = nullptr;
    for (QAction* m : menuBar()->actions())
        if (m->objectName() == "Eingabe1") eingabe = m->menu();
    QAction* titel = Aktion("Systemtitel1");
    for (const Dialogbefehl& b : Eingabebefehle) {
        if (!*b.name) {
            // Everything is inserted before the same title entry, so the rows appear in table
            // order with the title behind them.
            eingabe->insertSeparator(titel);
            continue;
        }
        const std::string fenster = b.fenster;
        // Only the loads entry gets a shortcut, F7.
        QKeySequence taste = std::string(b.name) == "Belastung1" ? QKeySequence(Qt::Key_F7) : QKeySequence();
        QAction* a = neu(nullptr, b.name, taste, [this, fenster] {
            ZeigeDialogModal(fenster);
            // The dialog is modal, so this runs after it has closed and takes over changed load
            // cases.
            if (fenster == "TBelastung") SetzeLastfaelle();
        });
        eingabe->insertAction(titel, a);
    }
    connect(eingabe, &QMenu::aboutToShow, this, [this] {
        for (const Dialogbefehl& b : Eingabebefehle)
            if (*b.name) Aktion(b.name)->setEnabled(DialogGebaut(b.fenster));
        // Must follow the loop, which looks only at the dialog; this entry also needs the profiles
        // to be loaded.
        Aktion("mn_IProfile")->setEnabled(ProfileGeladen && DialogGebaut("TProfile"));
    });
    for (QAction* m : menuBar()->actions())
        if (m->objectName() == "Extras1") {
            QAction* a = neu(nullptr, "Ansicht1", QKeySequence(Qt::CTRL | Qt::Key_E), [] { ZeigeDialogModal("TAnsicht"); });
            m->menu()->insertAction(m->menu()->actions().value(0), a);
            // After the insertion above, index 0 is Ansicht1 and index 1 the former first entry,
            // so the separator falls between them.
            m->menu()->insertSeparator(m->menu()->actions().value(1));
            connect(m->menu(), &QMenu::aboutToShow, this, [this] { Aktion("Ansicht1")->setEnabled(DialogGebaut("TAnsicht")); });
        }

    // Help is the last menu.
    for (QAction* m : menuBar()->actions())
        if (m->objectName() == "Hilfe1") {
            // Removing and adding again moves the menu to the end of the bar.
            menuBar()->removeAction(m);
            menuBar()->addAction(m);
            break;
        }

    // Tool bar in its order; the tool buttons form one radio group.
    auto knopf = [&](const char* name, auto&& f) { return neu(nullptr, name, {}, f); };
    // Triggers the menu action instead of repeating its handler, so button and menu entry cannot
    // drift apart.
    knopf("BtnNeu", [this] { Aktion("mn_Neu")->trigger(); });
    knopf("BtnOpen", [this] { Aktion("Oeffnen")->trigger(); });
    knopf("BtnDruck", [this] { DruckeQuerschnittClick(); });
    knopf("BtnSelect", [this] {
        SetzeWerkzeug(Werkzeuge::Auswahl);
        Paint1->unsetCursor();
    });
    for (const Dialogbefehl& b : Dialogknoepfe) {
        const std::string fenster = b.fenster;
        knopf(b.name, [fenster] { ZeigeDialogModal(fenster); });
    }
    knopf("BtnSchieben2", [] { StarteEinzelnSchieben(); });
    knopf("BtnSchieben", [] { StarteTransformation(Werkzeuge::Schieben); });
    knopf("BtnSpiegeln", [] { StarteTransformation(Werkzeuge::Spiegeln); });
    knopf("BtnRotate", [] { StarteTransformation(Werkzeuge::Drehen); });
    knopf("BtnEigen", [] { Eigenschaften(false); });
    // Marks the place on the bar: the tool buttons are inserted before this action in list order.
    QAction* vor = Aktion("BtnWechselMaterial");
    ButtonLeiste->insertAction(Aktion("BtnSave"), Aktion("BtnNeu"));
    ButtonLeiste->insertAction(Aktion("BtnSave"), Aktion("BtnOpen"));
    ButtonLeiste->insertAction(Aktion("BtnReload"), Aktion("BtnDruck"));
    auto* gruppe = new QActionGroup(this);
    // Checking one button of the group releases the one checked before.
    gruppe->setExclusive(true);
    for (const char* n : {"BtnSelect", "BtnZoomMove", "BtnZoomAll", "BtnZoomIn", "BtnZoomOut", "BtnZoom", "BtnScreenshot",
                          "BtnPunkt", "BtnPunktListe", "BtnPolygon", "BtnRechteck", "BtnKreis", "BtnSchieben2",
                          "BtnSchieben", "BtnSpiegeln", "BtnRotate", "BtnEigen"}) {
        QAction* a = Aktion(n);
        ButtonLeiste->insertAction(vor, a);
        // Zoom all, in and out act once and have no lasting state, so they stay outside the group
        // and cannot remain pressed. The test takes names that start with BtnZoom, such as
        // BtnZoomAll, but exempts BtnZoom and BtnZoomMove, which are real tools.
        if (std::string(n).rfind("BtnZoom", 0) == 0 && std::string(n) != "BtnZoom" && std::string(n) != "BtnZoomMove")
            continue;
        a->setCheckable(true);
        gruppe->addAction(a);
    }
    Aktion("BtnSelect")->setChecked(true);
    for (const char* n : {"BtnSchieben", "BtnSpiegeln", "BtnRotate"})
        if (QWidget* w = ButtonLeiste->widgetForAction(Aktion(n))) w->installEventFilter(this);

    // Only changes the look of the button: setChecked does not emit triggered, so the tools can
    // call this without starting the select command again.
    MausHaken.AuswahlKnopf = [this] { Aktion("BtnSelect")->setChecked(true); };
    EditorHaken.AuswahlWerkzeug = MausHaken.AuswahlKnopf;
    MausHaken.WerkzeugKnopf = [this](int w) {
        if (const char* n = KnopfVon(w)) Aktion(n)->setChecked(true);
    };

    // Context menu entries that start tools or open dialogs.
    BaueKontextmenue();
    connect(Aktion("PM_Eigen"), &QAction::triggered, this, [] { Eigenschaften(false); });
    connect(Aktion("PM_Schieben"), &QAction::triggered, this, [] { KontextSchieben(); });
    connect(Aktion("PM_Spiegeln"), &QAction::triggered, this, [this] {
        // The command comes from the menu and not from the button, so the button is checked by
        // hand.
        Aktion("BtnSpiegeln")->setChecked(true);
        StarteTransformation(Werkzeuge::Spiegeln);
    });
    connect(Aktion("PM_Rotate"), &QAction::triggered, this, [this] {
        Aktion("BtnRotate")->setChecked(true);
        StarteTransformation(Werkzeuge::Drehen);
    });
    BeschrifteWerkzeuge();
    // Glyphs on the buttons, the captions in their tooltips: the bar fits the window.
    SetzeWerkzeugsymbole(*ButtonLeiste);
}

// Called at the end of BaueWerkzeuge and again by BeschrifteBefehle. Rows without a matching
// action or menu are passed over.
void TGraphEingabe::BeschrifteWerkzeuge()
{
    for (const Aktionstext& b : Werkzeugtexte) {
        const QString s = Q(SprachText(b.de, b.en));
        if (QAction* a = Aktion(b.name)) a->setText(s);
        for (QAction* m : menuBar()->actions())
            if (m->objectName() == b.name) m->setText(s);
    }
}

void TGraphEingabe::AktualisiereBearbeiten()
{
    // The points of selected polygons count for the decision only.
    PolygonpunkteAuswaehlen();
    const bool punkte = !SelPunkte.empty();
    // Undoes the extension of the selection made above; without this, opening the Edit menu would
    // change what later commands act on.
    SelPunkte = SelPunkteAlt;
    for (const char* n : {"mn_Delete", "mn_Spiegeln", "mn_Rotate", "mn_Eigen"}) Aktion(n)->setEnabled(punkte);
    // Remains available without a selection if there are points or groups to move one by one, and
    // the caption below says so.
    Aktion("mn_Schieben")->setEnabled(punkte || !PktListe.Leer() || !GruppenListe.Leer());
    Aktion("mn_Schieben")->setText(Q(punkte ? SprachText("&Schieben", "&Move") : SprachText("&Schieben (einzeln)", "&Move (single)")));
    // Dialogs that do not exist yet stay disabled.
    Aktion("Selektieren1")->setEnabled(DialogGebaut("TSelektieren"));
    // Narrows the state the loop above has set, so these two lines must stay after it.
    Aktion("mn_Spiegeln")->setEnabled(punkte && DialogGebaut("TSpiegeln"));
    Aktion("mn_Rotate")->setEnabled(punkte && DialogGebaut("TRotieren"));
}

void TGraphEingabe::ZeigeDateiMenue()
{
    // Without a save dialog an empty directory is used.
    const DateiMenue m = DateiMenueFuer(SaveDlg ? SaveDlg->InitialDir : std::string());
    for (int n = 1; n <= 4; ++n)
        if (QAction* a = Aktion("mn_Dat" + std::to_string(n))) {
            // Indexed with 1 to 4 directly; entry 0 is not used here.
            a->setVisible(m.Sichtbar[static_cast<std::size_t>(n)]);
            a->setText(Q(m.Beschriftung[static_cast<std::size_t>(n)]));
        }
    if (QAction* t = findChild<QAction*>("N_Dateien")) t->setVisible(m.TrennerSichtbar);
}

// A button needs both a fitting selection state from AktualisiereSchalter and a built dialog.
// Properties is content with either of its two dialogs.
void TGraphEingabe::ZeigeWerkzeugknoepfe()
{
    const Knopfzustand k = AktualisiereSchalter();
    Aktion("BtnSchieben")->setEnabled(k.Schieben && DialogGebaut("TSchieben"));
    Aktion("BtnSpiegeln")->setEnabled(k.Spiegeln && DialogGebaut("TSpiegeln"));
    Aktion("BtnRotate")->setEnabled(k.Rotate && DialogGebaut("TRotieren"));
    Aktion("BtnSchieben2")->setEnabled(k.Schieben2 && DialogGebaut("TSchieben"));
    Aktion("BtnEigen")->setEnabled(k.Eigen && (DialogGebaut("TQueEigen") || DialogGebaut("TKnKoord")));
    Aktion("BtnDruck")->setEnabled(k.Druck);
    for (const Dialogbefehl& b : Dialogknoepfe) Aktion(b.name)->setEnabled(DialogGebaut(b.fenster));
}

// A double click on move, flip or rotate opens the dialog of that tool. The first click has
// already started the tool through the normal handler.
bool TGraphEingabe::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick) {
        const std::pair<const char*, int> knoepfe[] = {
            {"BtnSchieben", Werkzeuge::Schieben}, {"BtnSpiegeln", Werkzeuge::Spiegeln}, {"BtnRotate", Werkzeuge::Drehen}};
        for (const auto& [name, werkzeug] : knoepfe)
            if (o == ButtonLeiste->widgetForAction(Aktion(name))) {
                TransformationsdialogBeiAuswahl(werkzeug);
                // Consumes the event, so the button does not treat the second press as another
                // click.
                return true;
            }
    }
    return QMainWindow::eventFilter(o, e);
}

// Shared by the print entry in the File menu and the BtnDruck button.
void TGraphEingabe::DruckeQuerschnittClick() { DruckeQuerschnitt(); }

} // namespace sektra2
