/*
 * Starts, serves and closes the main window. The constructor builds the widgets, registers the
 * window as the model's window and as the view, and then runs FormCreate, which fills the model
 * lists, reads materials and settings and may open a file. Afterwards the model and the view call
 * back through the overridden methods, which mostly pass on to the drawing area, the actions or
 * the form register. Zooming, resizing and loading share AusschnittFest: at 0 the view is fitted
 * to the whole system again, at 1 the user's section is kept.
 */
#include "rahmex/shell/gui/GraphEingabe.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>

#include <filesystem>

#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Programmordner.h"
#include "platform/qt/CursorTabelle.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtSprache.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lebenszyklus.h"
#include "rahmex/model/LetzteDateien.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/StandardBaustoffe.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Ansichtsbefehle.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/Objektinfo.h"
#include "rahmex/shell/gui/Ausgabeaufrufe.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/Hauptfensterzug.h"
#include "rahmex/shell/ShellZustand.h"
#include "tavolo/gui/Fenster.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "sektra2/engine/Baustoffbibliothek.h"
#include "sektra2/engine/Gastsprache.h"

namespace rahmex {

TGraphEingabe* GraphEingabe = nullptr;

namespace {

// Pairs the number by which the tools ask for a cursor with the name of its resource;
// SetzePaintCursor looks the number up after LadeCursors has registered it.
struct TCursorEintrag {
    int nummer;
    const char* ressource;
};

// The numbers are keys, not positions, and may have gaps: 26 is not loaded here, and neither is 0,
// the arrow.
constexpr TCursorEintrag werkzeugCursor[] = {
    {20, "ROTWINK"},   {21, "ZOOMIN"},    {22, "SPIEGELN"},   {23, "SCHIEBVO"},  {24, "SCHIEBNA"},
    {25, "ROTMITT"},   {27, "PUNKT"},     {28, "STAB"},       {29, "EINZELLA"},  {30, "MOVE"},
    {31, "SCHIEBEN"},  {32, "ABSTAND"},   {33, "WINKEL"},     {34, "LINIENLA"},  {35, "LASTINKR"},
    {36, "EPS0"},      {37, "KNOTENLA"},  {38, "FEDER"},      {39, "KNOTENLX"},  {40, "KNOTENLP"},
    {41, "SCREENSHOT"}, {42, "TEXT"},     {43, "HOEHENN"},    {44, "Schicht"},   {45, "POLYGON"},
    {46, "MASSKETTE"}, {47, "MASSKETTE2"},
};

// Modification time of the program file without the seconds, in the form of the about box's
// design text whatever the system's language.
std::string ProgrammDatumText()
{
    const QDateTime t = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    return t.toString("dd.MM.yyyy HH:mm").toStdString() + " Uhr";
}

} // namespace

TGraphEingabe::TGraphEingabe(const std::vector<std::string>& argumente)
{
    // Set before the remaining steps, since Arbeitsecke's companions and the cascade callback
    // below find the window through this pointer.
    GraphEingabe = this;
    setObjectName("GraphEingabe");
    setWindowTitle("Rahmex - [noname]");
    setMinimumSize(800, 400);
    resize(1000, 700);
    BaueOberflaeche();
    zug_ = new THauptfensterzug(*this, [this] { DeckfensterGeaendert(); });   // owned by the window
    // The windows of reports and pictures cascade beside the results window, not over it.
    tavolo::SetzeKaskadenanfang([](const QWidget& haupt) -> std::optional<QPoint> {
        // The callback captures nothing and reads the global at each call. Other windows get no
        // position, and after the destructor has cleared the pointer no window matches.
        if (&haupt != GraphEingabe) return std::nullopt;
        return NebenDenErgebnissen(*GraphEingabe);
    });
    VerbindeMaus();
    // The previous holders are kept so that the destructor can put them back.
    vorherFenster_ = SetzeFenster(this);
    vorherAnsicht_ = SetzeHauptAnsicht(this);
    OeffneDokument = [](const std::string& datei) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(datei)));
    };
    Paint->OnDblClick = [this](const platform::MausEreignis&) { PaintDblClick(); };
    EditBeschriftung->installEventFilter(this);
    // Key preview and the mouse wheel over the whole window.
    qApp->installEventFilter(this);
    // Needs the widgets and registrations from above: it measures the drawing area, switches
    // buttons and sets the save dialog's folder. The commands' enabled states are worked out after
    // it, on the finished start state.
    FormCreate(argumente);
    AktualisiereBefehle();
}

TGraphEingabe::~TGraphEingabe()
{
    SetzeFenster(vorherFenster_);
    SetzeHauptAnsicht(vorherAnsicht_);
    // Cleared only if it still points here, so that a window created later keeps its entry.
    if (GraphEingabe == this) GraphEingabe = nullptr;
}

// The order matters: the lists exist before anything is added to them, the data folder is known
// before the materials are read, and the defaults for display and language are set before
// LeseEinstellungen, so that they do not overwrite what it reads.
void TGraphEingabe::FormCreate(const std::vector<std::string>& argumente)
{
    ProgrammDatum = ProgrammDatumText();
    ErzeugeModellListen();
    ProgrammVerzeichnis = platform::ProgrammOrdner();
    DatenVerzeichnis = ProgrammVerzeichnis;
    SystemDateiName.clear();
    FedernAnzeigen = true;
    LastenAnzeigen = true;
    SpracheEnglisch = true;   // a first start without settings file runs in English
    LeseBaustoffDateien();
    LeseEinstellungen();
    LadeCursors();
    LastfallFensterOffen = false;
    ErgebnisFensterOffen = false;

    // Two load cases are added: the first is not displayed, the second is displayed and becomes
    // the current one under number 1. AktLastfall points at the list's own entry, so that entry
    // must stay in place while it is current.
    LastfallListe.Add().Anzeige = false;
    TLastfall& lf1 = LastfallListe.Add();
    lf1.Anzeige = true;
    AktLastfall = &lf1;
    AktLastfallNr = 1;
    TLastverlauf& verlauf = LastverlaufListe.Add();
    StandardLastverlauf(verlauf, Berechnungsparameter.AnzLastschritte);
    AktLastverlauf = &verlauf;

    AktualisiereAuswahlMenues();
    // The bars would be prepared here; the list is still empty.
    SetzeStandardFarben();
    AusschnittFest = 0;
    rahmex::ZoomeGesamtsystem(0, 0, PaintBreite(), PaintHoehe());
    // Only the first argument is used as a file name; further ones are ignored.
    if (!argumente.empty()) OeffneBeimStart(argumente.front());

    // Reset after a file may have been opened, so that the program starts with nothing to undo or
    // redo, and after the settings, which decide the language of the hints.
    UndoAnzahl = 0;
    RedoAnzahl = 0;
    UndoPosition = UndoSlots - 1;
    RueckgaengigKnopf(false, SprachText("0 x Rückgängig", "0 x Undo"));
    WiederherstellenKnopf(false, SprachText("0 x Wiederherstellen", "0 x Cancel Undo"));

    const QScreen* schirm = QGuiApplication::primaryScreen();
    const QSize s = schirm ? schirm->size() : QSize(1024, 768);
    // The picture for panning is allocated once, larger than the screen by 2000 by 1000 pixels: a
    // 1920 x 1080 screen gives 3920 x 2080, at 4 bytes a pixel about 31 MiB. Without a screen,
    // 1024 x 768 is assumed. Its pixels are undefined until something is drawn into it.
    PB2 = QImage(s.width() + 2000, s.height() + 1000, QImage::Format_RGB32);
}

// Fills two lists: BaustoffBibliothek takes over the entries of its file, while BaustoffListe,
// which belongs to the model, gets copies.
void TGraphEingabe::LeseBaustoffDateien()
{
    // New models read their default materials through the cross-section library as well.
    SetzeBaustoffLeser([](const std::string& datei) { return sektra2::LeseBaustoffe(datei); });
    // The library becomes the materials read; the model's materials are copies.
    BaustoffBibliothek.Clear();
    // The folder and the file name are joined without a separator, so DatenVerzeichnis has to end
    // with one. If the file cannot be read, the loop does not run and the library stays empty
    // after the Clear.
    auto bibliothek = sektra2::LeseBaustoffe(DatenVerzeichnis + "Baustoffe.qsk");
    while (bibliothek && !bibliothek->Leer()) BaustoffBibliothek.Add(bibliothek->Entnehmen(0));

    // Copied because the list read here ends with this method. AktMaterial follows each copy and
    // so ends on the last: with three entries it points at the third. Without the file both the
    // list and AktMaterial stay as they were.
    const auto standard = sektra2::LeseBaustoffe(DatenVerzeichnis + "Rahmex-Baustoffe.qsk");
    if (!standard) return;
    for (const auto& m : *standard) {
        sektra2::TMaterial& neu = BaustoffListe.Add();
        neu = *m;
        AktMaterial = &neu;
    }
}

void TGraphEingabe::LadeCursors()
{
    for (const TCursorEintrag& c : werkzeugCursor) platform::Cursors().Lade(c.nummer, c.ressource);
}

// The path is made absolute and tidied by its text alone: started in /home/work, "a/../halle"
// becomes "/home/work/halle". The data folder and the save dialog follow only after the read, so a
// read that throws leaves them unchanged.
void TGraphEingabe::OeffneBeimStart(const std::string& datei)
{
    // Whatever goes wrong here, the program starts with the model as the reader left it.
    try {
        InitSystem();
        // A name relative to the current folder is kept with its full path (recent files, working folder).
        SystemDateiName = std::filesystem::absolute(datei).lexically_normal().string();
        LeseSystemDatei(SystemDateiName);
        DatenVerzeichnis = platform::OrdnerVon(SystemDateiName);
        SaveDlg->InitialDir = DatenVerzeichnis;
        AktualisiereAuswahlMenues();
        AusschnittFest = 0;
        rahmex::ZoomeGesamtsystem(0, 0, PaintBreite(), PaintHoehe());
        // The zoom sets the view, the pixel positions are computed for it, and the drawing works
        // from those stored positions; hence this order.
        rahmex::BerechneBildschirmKoordinaten();
        NeuZeichnen();
    } catch (...) {
    }
}

// Spontaneous events come from the window system, such as restoring a minimised window, and change
// nothing here. Each show by the program itself renews the watch over the windows, but centring
// and maximising happen just once, so a window hidden during a calculation is not moved when it
// returns. Centring comes before maximising, so it applies to the normal size.
void TGraphEingabe::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (e->spontaneous()) return;
    BeobachteDeckfenster();
    if (gezeigt_) return;
    gezeigt_ = true;
    platform::ZentriereFenster(*this);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// With AusschnittFest 0 the whole system is fitted to the new size; otherwise the section chosen
// by the user is adapted to it. The raster follows last because it depends on the view.
void TGraphEingabe::FormResize()
{
    if (AusschnittFest == 0)
        rahmex::ZoomeGesamtsystem(0, 0, PaintBreite(), PaintHoehe());
    else
        PasseAusschnittAn(0, 0, PaintBreite(), PaintHoehe());
    BerechneRasterweite();
}

// Installed on the application, so it sees the events of all widgets before they do. At a resize
// event the drawing area already has its new size, and the event still goes on to it. A key used
// by Tastenvorschau ends here.
bool TGraphEingabe::eventFilter(QObject* o, QEvent* e)
{
    // Before the drawing area repaints itself for its new size.
    if (o == Paint && e->type() == QEvent::Resize) FormResize();
    if (Tastenvorschau(o, e)) return true;
    return QMainWindow::eventFilter(o, e);
}

// The static lives inside the function, so it is created at the first call and can be set before
// any window exists.
std::function<void()>& ProgrammendeBeimSchliessen()
{
    static std::function<void()> f;
    return f;
}

void TGraphEingabe::closeEvent(QCloseEvent* e)
{
    // The answer 1 keeps the window open, and then neither the settings are written nor the hook
    // for the program's end is run.
    if (FrageAenderungenSpeichern() == 1) {
        e->ignore();
        return;
    }
    SchreibeEinstellungen();
    e->accept();
    if (ProgrammendeBeimSchliessen()) ProgrammendeBeimSchliessen()();
}

void TGraphEingabe::SetzePaintCursor(int nummer)
{
    paintCursor_ = nummer;
    Paint->setCursor(platform::Cursors().Cursor(nummer));
}

void TGraphEingabe::StelleModusWiederHer()
{
    Bearbeitungsmodus = VorigerModus;
    SetzePaintCursor(VorigerCursor);
    // Shifting the pointer by one pixel produces a mouse move, so the widget under it reacts to
    // the restored mode without the user moving the mouse.
    QCursor::setPos(QCursor::pos() + QPoint(1, 1));
    // Modes not listed here have no button to press in, and the checked button stays as it is.
    // setChecked does not emit triggered.
    const char* knopf = VorigerModus == Modus::Auswahl    ? "BtnSelect"
                        : VorigerModus == Modus::Schieben ? "BtnSchieben"
                        : VorigerModus == Modus::Spiegeln ? "BtnSpiegeln"
                        : VorigerModus == Modus::Rotieren ? "BtnRotate"
                        : VorigerModus == Modus::Knoten   ? "BtnPunkt"
                                                          : nullptr;
    if (knopf) Aktion(knopf)->setChecked(true);
}

// --- ModellFenster -------------------------------------------------------------------------

void TGraphEingabe::SetzeTitel(const std::string& titel)
{
    setWindowTitle(QString::fromStdString(titel));
}

void TGraphEingabe::SpeichernAktiv(bool aktiv)
{
    Freigabe("BtnSave", aktiv);
    Freigabe("Speichern", aktiv);
}

void TGraphEingabe::RueckgaengigKnopf(bool aktiv, const std::string& hinweis)
{
    Freigabe("BtnRueckgaengig", aktiv);
    Aktion("BtnRueckgaengig")->setToolTip(QString::fromStdString(hinweis));
}

void TGraphEingabe::WiederherstellenKnopf(bool aktiv, const std::string& hinweis)
{
    Freigabe("BtnWiederherstellen", aktiv);
    Aktion("BtnWiederherstellen")->setToolTip(QString::fromStdString(hinweis));
}

void TGraphEingabe::ErgebnisMenuesAus()
{
    for (const char* n : {"mn_DelErgebnis", "mn_ErgNum", "mn_ErgGrafEinzel", "mn_ErgGrafGesamt", "mn_LastWegDiag"})
        Freigabe(n, false);
}

// The global results window is closed only while its flag says it is open, the other three
// regardless. Names without an entry in the register are passed over.
void TGraphEingabe::SchliesseModellFenster()
{
    if (ErgebnisFensterOffen)
        if (platform::Formular* f = Formulare().Suche("TErgGlobalFrm")) f->Schliesse();
    for (const char* n : {"TGrafErgFrm", "TGespeicherteErg", "TLastfallFrm"})
        if (platform::Formular* f = Formulare().Suche(n)) f->Schliesse();
    // The stored sets of the old model are not shown again after the next calculation.
    GespeicherteErgZustand = ErgSpeicherFenster::Geschlossen;
    // The object information named an item of the old model.
    LeereObjektInfo();
}

void TGraphEingabe::ZoomeGesamtsystem()
{
    rahmex::ZoomeGesamtsystem(0, 0, PaintBreite(), PaintHoehe());
}

void TGraphEingabe::BerechneBildschirmKoordinaten()
{
    // The qualifier is essential: without rahmex:: the name would find this method and call itself
    // without end.
    rahmex::BerechneBildschirmKoordinaten();
}

void TGraphEingabe::NeuZeichnen()
{
    // The model changed: the object information follows it.
    AktualisiereObjektInfo();
    Paint->NeuZeichnen();
}

void TGraphEingabe::SetzeLastMaxima(double einzellast, double linienlast)
{
    Zeichenparameter.MaxEinzelkraft = einzellast;
    Zeichenparameter.MaxLinienlast = linienlast;
}

void TGraphEingabe::ZeigeLetzteDateien(const std::array<DateiMenueEintrag, 6>& eintraege, bool trennlinie)
{
    // Menu names count from 1, the array from 0: entry 0 goes to mn_Dat1, entry 5 to mn_Dat6.
    // Hidden items get their text as well.
    for (int i = 0; i < 6; ++i) {
        QAction* a = Aktion("mn_Dat" + std::to_string(i + 1));
        a->setVisible(eintraege[static_cast<std::size_t>(i)].Sichtbar);
        a->setText(QString::fromStdString(eintraege[static_cast<std::size_t>(i)].Titel));
    }
    trennlinieDateien_->setVisible(trennlinie);
}

// --- THauptAnsicht -------------------------------------------------------------------------

void TGraphEingabe::StatusText(int panel, const std::string& text)
{
    // Panel numbers outside 0 to 3 are ignored.
    if (panel >= 0 && panel < 4) status_[panel]->setText(QString::fromStdString(text));
}

int TGraphEingabe::PaintBreite() const { return Paint->width(); }

int TGraphEingabe::PaintHoehe() const { return Paint->height(); }

platform::Groesse TGraphEingabe::TextGroesse(const platform::Schrift& s, std::string_view text) const
{
    // Measured on an image as the drawing area's buffer, which the drawing writes on.
    return platform::BildTextGroesse(s, text);
}

// Adds the drawing area's offset within the window to the corner of the window's client area: a
// client area at (100, 130) with the drawing area at (0, 70) gives (100, 200). Other windows, or a
// main window whose drawing area does not exist yet, give their frame's corner.
QPoint Arbeitsecke(const QWidget& haupt)
{
    // By the widget's geometry, whose move events tell each change, not by the window system's
    // (mapToGlobal), which runs ahead of those events while the window manager frames the window.
    if (const auto* g = dynamic_cast<const TGraphEingabe*>(&haupt); g && g->Paint)
        return g->geometry().topLeft() + g->Paint->mapTo(g, QPoint(0, 0));
    return haupt.frameGeometry().topLeft();
}

QPoint NebenDenErgebnissen(const TGraphEingabe& haupt)
{
    QPoint p = platform::UnterDenLeisten(haupt);
    // Gebaut is asked first because a registered form need not have a window yet. right() is the
    // last pixel covered, so 1 is added: a results window from 0 to 299 moves the corner to 300.
    // The maximum keeps the main window's left edge when the results window ends left of it.
    if (const platform::Formular* f = Formulare().Suche("TErgGlobalFrm"); f && f->Gebaut() && f->Fenster()->isVisible())
        p.setX(std::max(p.x(), platform::Rahmen(*f->Fenster()).right() + 1));
    return p;
}

// --- Commands -------------------------------------------------------------------------------

void TGraphEingabe::mn_NeuClick() { BefehlNeu(); }

void TGraphEingabe::OeffnenClick() { BefehlOeffnen(); }

void TGraphEingabe::SpeichernClick() { BefehlSpeichern(); }

void TGraphEingabe::SpeichernAlsClick() { BefehlSpeichernUnter(); }

void TGraphEingabe::mn_DatClick(int n)
{
    OeffneLetzteDatei(n);
    // Set after the opening, so that a data folder changed by it reaches the save dialog.
    SaveDlg->InitialDir = DatenVerzeichnis;
}

// Renews the recent files and the save item from the current state at each call; the star stands
// for unsaved changes.
void TGraphEingabe::Datei1Click()
{
    AktualisiereDateiMenue();
    const bool geaendert = platform::Aenderung::IstGeaendert(AenderungsStatus);
    Aktion("Speichern")->setText(QString::fromStdString(
        geaendert ? SprachText("&Speichern (*)", "&Save (*)") : SprachText("&Speichern", "&Save")));
}

// Goes through closeEvent, so the question about unsaved changes and the writing of the settings
// apply here too.
void TGraphEingabe::mn_EndeClick() { close(); }

void TGraphEingabe::BtnSelectClick()
{
    Bearbeitungsmodus = Modus::Auswahl;
    SetzePaintCursor(0);
}

// Also ends a view fixed by zooming: from here on a resize fits the whole system again.
void TGraphEingabe::BtnZoomAllClick()
{
    AusschnittFest = 0;
    rahmex::ZoomeGesamtsystem(0, 0, PaintBreite(), PaintHoehe());
    NeuZeichnen();
}

void TGraphEingabe::BtnZoomInClick()
{
    // Tested before AusschnittFest is set, so a refused step leaves a view that follows the window
    // as it was.
    if (MaximalerZoomX(Ausschnitt)) {
        MeldeMaximalenZoom();
        return;
    }
    AusschnittFest = 1;
    ZoomeMitFaktor(Paint->Leinwand(), 0, 0, 0.8, PaintBreite(), PaintHoehe());
}

void TGraphEingabe::BtnZoomOutClick()
{
    AusschnittFest = 1;
    // The reciprocal of the step in BtnZoomInClick: 0.8 times 1.25 is 1, so one step in and one
    // step out cancel out in scale.
    ZoomeMitFaktor(Paint->Leinwand(), 0, 0, 1.25, PaintBreite(), PaintHoehe());
}

void TGraphEingabe::BtnRueckgaengigClick() { Rueckgaengig(); }

void TGraphEingabe::BtnWiederherstellenClick() { Wiederherstellen(); }

// --- Language --------------------------------------------------------------------------------

void TGraphEingabe::SetzeSpracheHauptfenster() { SetzeTexte(false); }

// The flag is switched first because the later steps take the language from it. The windows are
// then changed in the registered order, and the redraw comes last, when the load titles are
// already renewed; through NeuZeichnen it updates the object information too.
void TGraphEingabe::BtnSpracheClick()
{
    SpracheEnglisch = !SpracheEnglisch;
    // The section library's messages (its files read for the sections) in the program's language.
    sektra2::SetzeBibliothekssprache(SpracheEnglisch);
    platform::SetzeQtSprache(SpracheEnglisch);
    Formulare().WechsleSprache(Sprachreihenfolge());
    // The texts of the drawing (legends, text block, the run's load captions) in the new
    // language at once.
    if (const auto& titel = AusgabeAufrufe().LasttitelSprache) titel();
    NeuZeichnen();
}

} // namespace rahmex
