/*
 * Builds the main window's controls from tables and connects them to their commands.
 * BaueOberflaeche runs the steps in a fixed order: the drawing area, then menus, tool bar, status
 * bar and file dialogs, then their texts, then the wiring in VerbindeBefehle. NeueAktion files an
 * action in aktionen_ under its table name and later steps fetch it again with Aktion, so a name
 * has to be spelled alike in tables, texts and wiring. New actions start disabled; wiring records
 * a target in ziele_, and Freigabe then applies the rule kept in regeln_.
 */
#include "rahmex/shell/gui/GraphEingabe.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <array>

#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtDateiDialog.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/gui/GraphEingabeTexte.h"
#include "rahmex/shell/gui/Werkzeugsymbole.h"
#include "rahmex/shell/ZeichneSystem.h"

// Construction of the main window's controls: menus, tool bar, drawing area, status bar and
// file dialogs, with their design texts.
namespace rahmex {

namespace {

// A menu: its name and its items in order; "-" is a separator, a name ending in ">" opens a
// submenu given by the next entry of the table.
struct TMenueAufbau {
    const char* name;
    // An entry must not be empty, because BaueMenues looks at its last character. "Export1>" loses
    // its ">" and is then looked up in menues_ as "Export1", so the submenu is found by name and
    // not by its place in the table.
    std::vector<const char*> eintraege;
};

// Item names must differ from those of the popup menu and the tool bar: all three go through
// NeueAktion into one map, where a second use of a name would replace the first action.
const std::array<TMenueAufbau, 10> menueAufbau{{
    {"Datei1",
     {"mn_Neu", "Oeffnen", "Speichern", "SpeichernAls", "-", "ImportiereDatensatz1", "ImportDXF1", "-",
      "mn_GraphikDrucken", "Export1>", "mn_Eingabedaten", "-", "mn_Ende"}},
    {"Export1", {"inZwischenablage1", "mn_BildMetafile", "mn_BildexportalsBMP1"}},
    {"Bearbeiten1", {"Selektieren1", "mn_Eigen", "mn_Schieben", "mn_Spiegeln", "mn_Rotate", "-", "mn_Delete"}},
    {"Eingabe1",
     {"mn_Knoten", "mn_Stabzug", "mn_FederAufStab", "mn_Knotenlast", "mn_Einzellast", "mn_Linienlast", "-",
      "ParabelErzeugen", "mn_AssistentLinienlasten", "mn_AssistentEigengewicht", "mn_AssistentErddruck"}},
    {"Definition1",
     {"mn_LFKombi", "mn_Baustoffe", "mn_Querschnitte", "mn_NichtlineareFedern", "-", "mn_Parameter", "Laststufen1",
      "-", "mn_Systeminfo"}},
    {"Ansicht2", {"mn_AnzeigeLF", "Einstellungen1", "MiniCAD1"}},
    {"Ergebnisse21",
     {"BerechnungKMatrix1", "mn_DelErgebnis", "-", "mn_ErgNum", "mn_ErgGrafEinzel", "mn_LastWegDiag",
      "LadenSpeichernlschen1", "mn_ErgGrafGesamt", "TestIterationsgebiet1"}},
    {"Extras1", {"Ansicht1", "Abstand1", "Winkel1", "-", "Sektra2starten1", "BackupDateiffnen1"}},
    {"Hilfe1", {"Hilfethemen1", "mn_Info"}},
    {"Aussortiert1", {}},
}};

// These are actions of their own even where the command is shared: PM_Delete and mn_Delete run the
// same method but are enabled separately, by name.
constexpr std::array<const char*, 10> popupAufbau{"PM_Eigen",     "PM_StabErg",  "PM_FlipStab", "PM_InsKnoten",
                                                  "pm_Schnittpunkt", "PM_Schieben", "PM_Spiegeln", "PM_Rotate",
                                                  "PM_CopyLoad", "PM_Delete"};

// The array size must match the number of names. With fewer names the rest would be null pointers,
// and building a std::string from one is undefined behaviour.
constexpr std::array<const char*, 26> werkzeugleiste{
    "BtnNeu",        "BtnOpen",       "BtnSave",         "BtnDruck",   "BtnSelect",       "BtnRueckgaengig",
    "BtnWiederherstellen", "BtnZoomMove", "BtnZoomAll",  "BtnZoomIn",  "BtnZoomOut",      "BtnZoom",
    "BtnScreenshot", "BtnBeschriftung", "BtnPunkt",      "BtnStabzug", "BtnKnotenlast",   "BtnBelastung",
    "BtnLinienlast", "BtnFeder",      "BtnSchieben",     "BtnSpiegeln", "BtnRotate",      "BtnEigen",
    "BtnSprache",    "BtnSektra2"};

// Speed buttons of group 1: pressing one releases the others.
constexpr std::array<const char*, 15> gruppe1{
    "BtnSelect",     "BtnZoomMove",  "BtnZoom",       "BtnScreenshot", "BtnBeschriftung",
    "BtnPunkt",      "BtnStabzug",   "BtnKnotenlast", "BtnBelastung",  "BtnLinienlast",
    "BtnFeder",      "BtnSchieben",  "BtnSpiegeln",   "BtnRotate",     "BtnEigen"};

struct TKuerzel {
    // Must be an item of menueAufbau: BaueMenues uses the action found for it without a null
    // check, before popup and tool bar exist.
    const char* name;
    QKeySequence taste;
};

// The key sequences must stay distinct. Qt treats one shared by two enabled actions as ambiguous
// and triggers neither.
const std::array<TKuerzel, 17> kuerzel{{
    {"mn_Neu", QKeySequence(Qt::CTRL | Qt::Key_N)},
    {"Oeffnen", QKeySequence(Qt::CTRL | Qt::Key_O)},
    {"Speichern", QKeySequence(Qt::CTRL | Qt::Key_S)},
    {"mn_GraphikDrucken", QKeySequence(Qt::CTRL | Qt::Key_P)},
    {"inZwischenablage1", QKeySequence(Qt::CTRL | Qt::Key_C)},
    {"mn_Eigen", QKeySequence(Qt::ALT | Qt::Key_Return)},
    {"mn_Delete", QKeySequence(Qt::Key_Delete)},
    {"mn_Querschnitte", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    {"mn_AnzeigeLF", QKeySequence(Qt::Key_F7)},
    {"MiniCAD1", QKeySequence(Qt::Key_F12)},
    {"BerechnungKMatrix1", QKeySequence(Qt::Key_F9)},
    {"LadenSpeichernlschen1", QKeySequence(Qt::Key_F5)},
    {"mn_ErgGrafGesamt", QKeySequence(Qt::Key_F8)},
    {"Abstand1", QKeySequence(Qt::CTRL | Qt::Key_A)},
    {"Winkel1", QKeySequence(Qt::CTRL | Qt::Key_W)},
    {"Sektra2starten1", QKeySequence(Qt::CTRL | Qt::Key_I)},
    {"Hilfethemen1", QKeySequence(Qt::Key_F1)},
}};

} // namespace

// Searches with find, so an unknown name gives null and leaves no empty entry in the map.
// SetzeTexte relies on the null to try the menus next; the wiring uses the pointer unchecked.
QAction* TGraphEingabe::Aktion(const std::string& name) const
{
    const auto i = aktionen_.find(name);
    return i == aktionen_.end() ? nullptr : i->second;
}

QMenu* TGraphEingabe::Menue(const std::string& name) const
{
    const auto i = menues_.find(name);
    return i == menues_.end() ? nullptr : i->second;
}

QAction* TGraphEingabe::NeueAktion(const std::string& name)
{
    // The window is the parent and deletes the action; the map holds a plain pointer.
    auto* a = new QAction(this);
    a->setObjectName(QString::fromStdString(name));
    a->setEnabled(false);   // commands are enabled once they are wired
    aktionen_[name] = a;
    return a;
}

// Needs an action already made by NeueAktion. Call it once per name: a second call would add a
// second connection, and one click would then run both commands.
void TGraphEingabe::Verbinde(const std::string& name, void (TGraphEingabe::*befehl)(), Ziel ziel,
                             const std::string& fenster)
{
    QAction* a = Aktion(name);
    // Has to be stored before Freigabe below, since Verfuegbar reports a name without a target as
    // not available.
    ziele_[name] = {ziel, fenster};
    connect(a, &QAction::triggered, this, [this, befehl] { (this->*befehl)(); });
    // A rule entered in regeln_ beforehand is kept; without one the command counts as allowed. So
    // mn_DelErgebnis, whose rule is set first, starts disabled while there are no results.
    Freigabe(name, regeln_.count(name) ? regeln_[name] : true);
}

// Like Verbinde, but the click goes straight to ZeigeFenster and the target is the window itself,
// so the command stays disabled until that window is built.
void TGraphEingabe::VerbindeFenster(const std::string& name, const std::string& fenster, bool modal)
{
    QAction* a = Aktion(name);
    ziele_[name] = {Ziel::Fenster, fenster};
    connect(a, &QAction::triggered, this, [this, fenster, modal] { ZeigeFenster(fenster, modal); });
    Freigabe(name, regeln_.count(name) ? regeln_[name] : true);
}

void TGraphEingabe::BaueOberflaeche()
{
    Paint = new platform::PaintSurface(this);
    Paint->setObjectName("Paint");
    // Selected objects are redrawn in place, red and back: their texts must cover the same pixels.
    Paint->TextUngeglaettet();
    // The size is asked for at each paint, so the view follows a resized window.
    Paint->OnPaint = [this](platform::Canvas& c) { ZeichneHauptansicht(c, 0, 0, PaintBreite(), PaintHoehe()); };
    // Opening a model, resizes and showing the window draw the model once.
    Paint->ZeichnenAufschieben = true;
    Paint->installEventFilter(this);
    setCentralWidget(Paint);

    // A child of the drawing area, so it lies above the picture and its position counts from the
    // corner of Paint.
    EditBeschriftung = new QLineEdit(Paint);
    EditBeschriftung->setObjectName("EditBeschriftung");
    EditBeschriftung->hide();
    // Four red marks of 2 by 2 pixels, hidden at first. Object names count from 1 and the array
    // from 0: PanelDrucken1 is PanelDrucken[0].
    for (int i = 0; i < 4; ++i) {
        auto* p = new QFrame(Paint);
        p->setObjectName(QString("PanelDrucken%1").arg(i + 1));
        p->setStyleSheet("background-color: rgb(255, 0, 0);");
        p->setFixedSize(2, 2);
        p->hide();
        PanelDrucken[i] = p;
    }

    // SetzeTexte needs the actions, menus and dialogs made here, and VerbindeBefehle needs the
    // actions, the tool bar and its button group, so both come after these calls.
    BaueMenues();
    BaueWerkzeugleiste();
    BaueStatuszeile();
    BaueDateiDialoge();
    SetzeTexte(true);

    VerbindeBefehle();
    // These entries are enabled directly and have no target in ziele_, so AktualisiereBefehle
    // leaves them alone. The number is captured by value; a reference would outlive the loop
    // variable.
    for (int n = 1; n <= 6; ++n) {
        QAction* a = Aktion("mn_Dat" + std::to_string(n));
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, n] { mn_DatClick(n); });
    }
    connect(Menue("Datei1"), &QMenu::aboutToShow, this, [this] { Datei1Click(); });
    connect(Menue("Eingabe1"), &QMenu::aboutToShow, this, [this] { Eingabe1Click(); });
    // Comes after the wiring, so that the toggled signal also records BtnSelect in letzterKnopf_
    // as the first tool.
    Aktion("BtnSelect")->setChecked(true);
}

void TGraphEingabe::BaueMenues()
{
    // Menus are created in a pass of their own because Datei1 refers to Export1, which stands
    // later in the table.
    for (const TMenueAufbau& m : menueAufbau) {
        auto* menue = new QMenu(this);
        menue->setObjectName(m.name);
        menues_[m.name] = menue;
    }
    for (const TMenueAufbau& m : menueAufbau) {
        QMenu* menue = menues_[m.name];
        for (const std::string e : m.eintraege) {
            if (e == "-") {
                menue->addSeparator();
            } else if (e.back() == '>') {
                menue->addMenu(menues_[e.substr(0, e.size() - 1)]);
            } else {
                menue->addAction(NeueAktion(e));
            }
        }
        // Export1 hangs in the Datei1 menu. A further submenu would need the same exception, or it
        // would also appear in the menu bar.
        if (std::string(m.name) != "Export1") menuBar()->addMenu(menue);
    }
    QMenu* datei = menues_["Datei1"];
    // The separator and the six entries after it stay hidden here; they close the Datei1 menu,
    // below mn_Ende.
    trennlinieDateien_ = datei->addSeparator();
    trennlinieDateien_->setVisible(false);
    for (int n = 1; n <= 6; ++n) {
        QAction* a = NeueAktion("mn_Dat" + std::to_string(n));
        a->setVisible(false);
        datei->addAction(a);
    }
    // A menu is hidden through its menuAction, the entry that stands for it in the menu bar.
    menues_["Aussortiert1"]->menuAction()->setVisible(false);
    Aktion("TestIterationsgebiet1")->setVisible(false);
    for (const TKuerzel& k : kuerzel) Aktion(k.name)->setShortcut(k.taste);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    for (const char* e : popupAufbau) PopupMenu1->addAction(NeueAktion(e));
    Aktion("PM_CopyLoad")->setVisible(false);
}

void TGraphEingabe::BaueWerkzeugleiste()
{
    auto* leiste = addToolBar("Werkzeuge");
    leiste_ = leiste;
    leiste->setObjectName("Werkzeugleiste");
    leiste->setMovable(false);
    leiste->setIconSize(QSize(24, 24));
    // Pictures only; the hints name the commands.
    leiste->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The exclusive group keeps one tool pressed. Clicking the pressed tool again does not release
    // it but still triggers its command, which BtnZoomMoveClick uses to switch panning off.
    gruppe1_ = new QActionGroup(this);
    gruppe1_->setExclusive(true);
    for (const char* name : werkzeugleiste) {
        QAction* a = NeueAktion(name);
        a->setIcon(Werkzeugsymbol(name));
        leiste->addAction(a);
    }
    for (const char* name : gruppe1) {
        QAction* a = Aktion(name);
        // Must be set for Druecke to work, as an action that is not checkable cannot be shown
        // pressed.
        a->setCheckable(true);
        gruppe1_->addAction(a);
    }
}

void TGraphEingabe::BaueStatuszeile()
{
    QStatusBar* zeile = statusBar();
    zeile->setObjectName("StatusZeile");
    zeile->setSizeGripEnabled(false);
    const int breiten[4] = {130, 130, 250, 50};
    const char* texte[4] = {" Abs = ( 0.000 / 0.000 )", " Rel = ( 0.000 / 0.000 )", " Wertebereich", ""};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(texte[i], zeile);
        l->setObjectName(QString("StatusPanel%1").arg(i));
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(breiten[i]);   // wider where the font needs it
        // The last panel has stretch 1 and takes the width left over; the other three have stretch
        // 0.
        zeile->addWidget(l, i == 3 ? 1 : 0);
        status_[i] = l;
    }
}

void TGraphEingabe::BaueDateiDialoge()
{
    using platform::DateiDialogArt;
    OpenDlg = std::make_unique<platform::QtDateiDialog>(DateiDialogArt::Oeffnen, this);
    SaveDlg = std::make_unique<platform::QtDateiDialog>(DateiDialogArt::Speichern, this);
    SaveDlgQSK = std::make_unique<platform::QtDateiDialog>(DateiDialogArt::Speichern, this);
    SaveDialogBMP = std::make_unique<platform::QtDateiDialog>(DateiDialogArt::Speichern, this);
}

// With entwurf true it writes the design text of each entry; with false it changes the entries
// that have an English text and takes the German or English wording from SprachText. A missing
// German text falls back to the design text.
void TGraphEingabe::SetzeTexte(bool entwurf)
{
    for (const THauptfensterText& t : HauptfensterTexte()) {
        if (!entwurf && !t.englisch) continue;   // not changed by the language method
        const std::string text = entwurf ? t.entwurf : SprachText(t.deutsch ? t.deutsch : t.entwurf, t.englisch);
        const QString q = QString::fromStdString(text);
        // Actions are tried before menus; a name that is neither is skipped silently.
        if (QAction* a = Aktion(t.name)) {
            // The same action can have two entries, one for its caption and one marked hinweis for
            // its tool tip.
            if (t.hinweis)
                a->setToolTip(q);
            else
                a->setText(q);
        } else if (QMenu* m = Menue(t.name)) {
            m->setTitle(q);
        }
    }
    // The order must match the rows of DateiDialogTexte, which are assigned by position; more than
    // four rows would run past the array.
    platform::DateiDialog* dialoge[4] = {OpenDlg.get(), SaveDlg.get(), SaveDlgQSK.get(), SaveDialogBMP.get()};
    int i = 0;
    for (const TDialogText& d : DateiDialogTexte()) {
        platform::DateiDialog& dlg = *dialoge[i++];
        dlg.Titel = entwurf ? d.titelEntwurf : SprachText(d.titelDeutsch, d.titelEnglisch);
        dlg.Filter = entwurf ? d.filterDeutsch : SprachText(d.filterDeutsch, d.filterEnglisch);
        // The default extension does not depend on the language, so it is set once with the design
        // texts.
        if (entwurf) dlg.DefaultExt = d.standardEndung;
    }
}

} // namespace rahmex
