/*
 * Runs the section editor's main window and links its controls with the editor's shared state.
 * BaueFenster creates the widgets, then FormCreate installs the hooks, loads the stored data and
 * sets the first view. User actions call editor functions such as Rueckgaengig or WaehleLastfall;
 * the editor answers through EditorHaken and EditorRueckrufe, which redraw, retitle, refill the
 * load cases or refresh the buttons. Actions are found by object name, so these names link the
 * construction, the caption table and the enabled states. Closing first settles unsaved changes.
 */
#include "sektra2/editor/gui/TGraphEingabe.h"

#include "platform/qt/CursorTabelle.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtDateiDialog.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Analysen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Befehle.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Lastfallbox.h"
#include "sektra2/editor/Startdatei.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TFrmTitel.h"
#include "sektra2/editor/gui/TInfoFrm.h"
#include "sektra2/engine/Baustoffbibliothek.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/Sektra2Einstellungen.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/ProfilTabelle.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/UndoSpeicher.h"
#include "sektra2/editor/gui/QtTexte.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

namespace sektra2 {

namespace {

// Captions and hints of the window's actions.
constexpr Aktionstext Fenstertexte[] = {
    {"BtnSave", "Speichern", "Save file"},
    {"BtnReload", "Reload, Datei zurücksetzen", "Reload existing file"},
    {"Eingabe1", "E&ingabe", "&Data Input"},
    {"Systemtitel1", "System - &Info", "System - Info"},
    {"Hilfe1", "&Hilfe", "Help"},
    {"mn_Info", "&Info ...", "Info ..."},
};

} // namespace

TGraphEingabe::TGraphEingabe(QWidget* eltern) : QMainWindow(eltern)
{
    // Has to come first: FormCreate uses the drawing area, the status labels, the file dialogs and
    // the named actions.
    BaueFenster();
    FormCreate();
}

// The hooks are shared objects holding lambdas that capture this window. Clearing them here keeps
// the editor from calling into a destroyed window, and it also means that only one such window can
// use them at a time.
TGraphEingabe::~TGraphEingabe()
{
    EditorHaken = {};
    EditorRueckrufe = {};
    MausHaken = {};
}

// The window is the parent, so Aktion can find the action by name even if ziel is null and it sits
// in no menu or bar. Names must be unique, since the lookup returns a single match.
QAction* TGraphEingabe::NeueAktion(const char* name, QWidget* ziel)
{
    auto* a = new QAction(this);
    a->setObjectName(name);
    if (ziel) ziel->addAction(a);
    return a;
}

// Searches the window's children at each call and gives null for an unknown name.
QAction* TGraphEingabe::Aktion(const std::string& name) const { return findChild<QAction*>(Q(name)); }

// Panels are numbered 0 to 2; any other number gives an empty string.
std::string TGraphEingabe::Statustext(int panel) const
{
    return panel >= 0 && panel < 3 ? status_[panel]->text().toStdString() : std::string();
}

void TGraphEingabe::BaueFenster()
{
    setObjectName("GraphEingabe");
    resize(872, 422);
    setMinimumSize(610, 200);

    // Menus start without a title. The name set on the menu action is the key by which
    // WechselSprache finds the caption in Fenstertexte.
    QMenu* eingabe = menuBar()->addMenu(QString());
    eingabe->menuAction()->setObjectName("Eingabe1");
    QAction* titel = NeueAktion("Systemtitel1", eingabe);
    connect(titel, &QAction::triggered, this, [] {
        // The dialog is looked up at the click and not while the window is built; without one the
        // command does nothing.
        if (TFrmTitel* t = FrmTitel()) t->exec();
    });
    QMenu* hilfe = menuBar()->addMenu(QString());
    hilfe->menuAction()->setObjectName("Hilfe1");
    QAction* info = NeueAktion("mn_Info", hilfe);
    connect(info, &QAction::triggered, this, [] {
        if (TInfoFrm* i = InfoFrm()) i->exec();
    });

    ButtonLeiste = addToolBar("ButtonLeiste");
    ButtonLeiste->setObjectName("ButtonLeiste");
    ButtonLeiste->setMovable(false);
    QAction* speichern = NeueAktion("BtnSave", ButtonLeiste);
    speichern->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    // Save and reload stay disabled until ZeigeSchalter takes their state from Schalter.
    speichern->setEnabled(false);
    QAction* neuLaden = NeueAktion("BtnReload", ButtonLeiste);
    neuLaden->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    neuLaden->setEnabled(false);
    QAction* zurueck = NeueAktion("BtnRueckgaengig", ButtonLeiste);
    zurueck->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    connect(zurueck, &QAction::triggered, this, &TGraphEingabe::BtnRueckgaengigClick);
    QAction* vor = NeueAktion("BtnWiederherstellen", ButtonLeiste);
    vor->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    connect(vor, &QAction::triggered, this, &TGraphEingabe::BtnWiederherstellenClick);
    QAction* wechsel = NeueAktion("BtnWechselMaterial", ButtonLeiste);
    wechsel->setText("M");
    connect(wechsel, &QAction::triggered, this, [] { WechselBaustoffe(); });
    ComboLF = new QComboBox(ButtonLeiste);
    ComboLF->setObjectName("ComboLF");
    ComboLF->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboLF->setToolTip("F7");
    ButtonLeiste->addWidget(ComboLF);
    // activated fires only for a user's choice, so refilling the box in SetzeLastfaelle does not
    // select a load case.
    connect(ComboLF, &QComboBox::activated, this, [this](int i) {
        WaehleLastfall(i);
        // Takes the keyboard focus off the box, so that the next key presses do not change the
        // load case.
        statusBar()->setFocus();
    });
    // This empty widget takes up the free width and pushes the language button to the right edge.
    // PasseLastfallBreite measures the room for the load-case box up to that button.
    auto* luecke = new QWidget(ButtonLeiste);
    luecke->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ButtonLeiste->addWidget(luecke);
    sprache_ = NeueAktion("BtnSprache", ButtonLeiste);
    sprache_->setText("EN");
    connect(sprache_, &QAction::triggered, this, &TGraphEingabe::BtnSpracheClick);

    BaueBefehle();

    Paint1 = new platform::PaintSurface(this);
    Paint1->setObjectName("Paint1");
    setCentralWidget(Paint1);
    Paint1->OnPaint = [](platform::Canvas& c) { ZeichneQuerschnitt(c); };
    VerbindeMaus();
    BaueWerkzeuge();

    QStatusBar* zeile = statusBar();
    zeile->setObjectName("StatusZeile");
    // These are minimum widths; the third label alone has a stretch factor and takes the rest of
    // the bar.
    const int breiten[3] = {130, 130, 50};
    const char* texte[3] = {"Abs = ( 0.000 / 0.000 )", "Rel = ( 0.000 / 0.000 )", "Wertebereich"};
    for (int i = 0; i < 3; ++i) {
        status_[i] = new QLabel(texte[i], zeile);
        status_[i]->setMinimumWidth(breiten[i]);
        zeile->addWidget(status_[i], i == 2 ? 1 : 0);
    }

    // Filters and titles are still missing here; WechselSprache sets them in the current language.
    OpenDlg = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Oeffnen, this);
    SaveDlg = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Speichern, this);
    SaveDialogBMP = std::make_unique<platform::QtDateiDialog>(platform::DateiDialogArt::Speichern, this);
    // Every picture saved through it gets the extension, also from the 3-D views.
    SaveDialogBMP->DefaultExt = "bmp";
    SaveDlg->DefaultExt = "qsk";
}

void TGraphEingabe::FormCreate()
{
    // The start value is German. Captions are written only near the end, after the settings have
    // been read, so a language set in between takes effect.
    SpracheEnglisch = false;
    ErzeugeUndoSpeicher();
    // The loaded sections of the calculation service and the working section stay as they are
    // (a host keeps their indices across editor runs); the text window's lists start empty.
    TextListe.Clear();
    MetaFileListe.Clear();

    // The hooks are installed before NeuerQuerschnitt and OeffneStartQuerschnitt run, so whatever
    // these report through them already reaches the window.
    EditorRueckrufe.SetzeTitel = [this](const std::string& t) { setWindowTitle(Q(t)); };
    EditorRueckrufe.SetzeLastfaelle = [this] { SetzeLastfaelle(); };
    EditorHaken.NeuZeichnen = [this] {
        // A stale interactive strain state is computed here, after the change, not in the paint.
        AktualisiereInteraktiv();
        Paint1->NeuZeichnen();
    };
    EditorHaken.InteraktivAus = [this] {
        if (QAction* a = Aktion("mn_Interaktiv")) a->setChecked(false);
    };
    EditorHaken.SchalterGeaendert = [this] { ZeigeSchalter(); };
    EditorHaken.ZeigeBereich = [this](const std::string& t) { status_[2]->setText(Q(t)); };

    setWindowState(Qt::WindowMaximized);
    if (const QScreen* s = screen()) {
        const QRect r = s->geometry();
        move((r.width() - width()) / 2, (r.height() - height()) / 2);
    }
    NeuerQuerschnitt();

    ProgrammPfad = ProgrammOrdner();
    // File names are appended without a separator, so ProgrammOrdner has to return one at the end:
    // /a/b/ gives /a/b/Sektra2.INI.
    IniDateiName = ProgrammPfad + "Sektra2.INI";
    const QFileInfo bibliothek(Q(ProgrammPfad + "libsektra2.so"));
    // The date is the library file's last modification time and stays empty if the file does not
    // exist.
    DllDatum = bibliothek.exists() ? bibliothek.lastModified().toString("dd.MM.yyyy hh:mm:ss").toStdString() : "";
    if (TInfoFrm* info = InfoFrm()) info->LabelDatum->setText(Q(DllDatum));

    LeseEinstellungen();
    LeseProfile();
    LeseBenutzerBaustoffe();
    TempPfad = QDir::tempPath().trimmed().toStdString();

    std::vector<std::string> argumente;
    // mid(1) drops the program name, so a call with one file name passes on a list holding just
    // that name.
    for (const QString& a : QCoreApplication::arguments().mid(1)) argumente.push_back(a.toStdString());
    if (OeffneStartQuerschnitt(argumente))
        SaveDlg->InitialDir = QFileInfo(Q(QuerschnittDateiName)).absolutePath().toStdString();
    SetzeLastfaelle();
    // The lower limit of 1 keeps a drawing area without width or height from giving the zoom a
    // zero size.
    ZoomAlles(std::max(1, Paint1->width()), std::max(1, Paint1->height()));

    const char* cursor[] = {"ROTWINK", "ZOOMIN",  "SPIEGELN", "SCHIEBVO", "SCHIEBNA", "ROTMITT", "RECHTECK", "PUNKT",
                            "POLYGON", "KREIS",   "MOVE",     "SCHIEBEN", "ABSTAND",  "WINKEL",  "SCREENSHOT"};
    // The number follows from the place in the list: ROTWINK becomes 20, ZOOMIN 21 and SCREENSHOT
    // 34. A new name belongs at the end, together with a higher loop limit, or the later numbers
    // shift.
    for (int i = 0; i < 15; ++i) platform::Cursors().Lade(20 + i, cursor[i]);
    ProfilGruppenStart = {0, 1, 19, 32, 37, 61, 85, 109};
    WechselSprache();
    // The caption stored in the window; the language method writes "Querschnitt Drucken".
    if (QAction* a = Aktion("mn_GraphikDrucken"); a && !SpracheEnglisch) a->setText("Querschnitt drucken");
    // WechselSprache has just set this to 1, so the reset must come after it.
    Ansicht.AusschnittFixiert = 0;
    ZeigeSchalter();
}

void TGraphEingabe::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // The view gets the size of the drawing area, not that of the window, again with at least 1 in
    // each direction.
    AnsichtGroesseGeaendert(std::max(1, Paint1->width()), std::max(1, Paint1->height()));
    PasseLastfallBreite();
    Paint1->NeuZeichnen();
}

void TGraphEingabe::PasseLastfallBreite()
{
    QWidget* knopf = ButtonLeiste->widgetForAction(sprache_);
    if (!knopf) return;
    // The room runs from the left edge of the box to the language button, less 10. With the box at
    // 180 and the button at 700 it is 510: a size hint of 260 then gives a width of 300, a hint of
    // 420 gives 420. With the button at 220 only 30 remain, and the box keeps its minimum of 50.
    // The upper limit is at least 300, so it cannot fall below the lower one, which std::clamp
    // requires.
    const int luecke = knopf->x() - ComboLF->x() - 10;
    // Wide enough for the longest load case where the tool bar has room for it.
    ComboLF->setFixedWidth(std::clamp(luecke, 50, std::max(300, ComboLF->sizeHint().width())));
}

void TGraphEingabe::closeEvent(QCloseEvent* e)
{
    // A false result means that closing is called off: the event is ignored, the window stays open
    // and no settings are written.
    if (!FrageAenderungenSpeichern(*SaveDlg)) {
        e->ignore();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SchreibeEinstellungen();
    QApplication::restoreOverrideCursor();
    e->accept();
    // FormClose.
    SchreibeEinstellungen();
}

void TGraphEingabe::SetzeLastfaelle()
{
    const QSignalBlocker sperre(ComboLF);
    ComboLF->clear();
    for (const std::string& z : LastfallZeilen()) ComboLF->addItem(Q(z));
    // The row number equals the index that WaehleLastfall receives, so the order of LastfallZeilen
    // must be kept. An empty list leaves the box without a selection.
    if (ComboLF->count() > 0) ComboLF->setCurrentIndex(GewaehlterLastfall());
    // New rows can change the size hint, so the width is fitted again.
    PasseLastfallBreite();
}

// The actions are used without a null check, so this may run only after BaueFenster has created
// them under exactly these names. The undo and redo hints come from Schalter along with the
// enabled states.
void TGraphEingabe::ZeigeSchalter()
{
    ZeigeWerkzeugknoepfe();
    Aktion("BtnSave")->setEnabled(Schalter.Speichern);
    Aktion("BtnReload")->setEnabled(Schalter.NeuLaden);
    QAction* zurueck = Aktion("BtnRueckgaengig");
    zurueck->setEnabled(Schalter.Rueckgaengig);
    zurueck->setToolTip(Q(Schalter.HinweisRueckgaengig));
    QAction* vor = Aktion("BtnWiederherstellen");
    vor->setEnabled(Schalter.Wiederherstellen);
    vor->setToolTip(Q(Schalter.HinweisWiederherstellen));
}

// The buttons are not refreshed here; that happens when the editor calls SchalterGeaendert.
void TGraphEingabe::BtnRueckgaengigClick() { Rueckgaengig(); }
void TGraphEingabe::BtnWiederherstellenClick() { Wiederherstellen(); }

// This calls the editor's function WechsleSprache, not the window's own WechselSprache, which
// differs by only one letter.
void TGraphEingabe::BtnSpracheClick() { WechsleSprache(); }

void TGraphEingabe::WechselSprache()
{
    setWindowTitle(Q(EditorTitel(QuerschnittDateiName)));
    // Entries whose action is not found are skipped, so the table may also hold the names of
    // menus.
    for (const Aktionstext& t : Fenstertexte) {
        const QString s = Q(SprachText(t.de, t.en));
        if (QAction* a = Aktion(t.name)) {
            a->setText(s);
            a->setToolTip(s);
        }
    }
    // The top-level menus are matched through the object name of their menu action; a menu without
    // an entry in the table is left as it is by this loop.
    for (QAction* m : menuBar()->actions()) {
        for (const Aktionstext& t : Fenstertexte)
            if (m->objectName() == t.name) m->setText(Q(SprachText(t.de, t.en)));
    }
    // The texts are swapped on purpose: the German window offers "Change to English", so the hint
    // is readable for whoever needs the other language. The button caption likewise names the
    // language a click leads to.
    sprache_->setToolTip(Q(SprachText("Change to English", "Zu Deutsch wechseln")));
    sprache_->setText(SpracheEnglisch ? "DE" : "EN");
    // Caption and pattern alternate, separated by bars. A translation may change the captions but
    // must keep the pairs and the patterns.
    const std::string filter =
        SprachText("Sektra2-Dateien (*.qsk)|*.qsk|Alle Dateien (*.*)|*.*", "Sektra2 files (*.qsk)|*.qsk|All files (*.*)|*.*");
    OpenDlg->Filter = SaveDlg->Filter = filter;
    OpenDlg->Titel = SprachText("Querschnitt öffnen", "Open cross section");
    SaveDlg->Titel = SprachText("Querschnitt speichern", "Save cross section");
    SaveDialogBMP->Filter = SprachText("Bitmap (*.bmp)|*.bmp", "Bitmap (*.bmp)|*.bmp");
    SaveDialogBMP->Titel = SprachText("Grafik speichern", "Save graphic");
    UebersetzeHinweise();
    BeschrifteBefehle();
    SetzeLastfaelle();
    Ansicht.AusschnittFixiert = 1;
    ZoomFaktor(1.0);
}

} // namespace sektra2
