/*
 * Starts the program, wires its windows together and takes them apart again. The start checks for
 * a display, sets up the Qt application with its dispatcher and dialogs, builds the main window,
 * attaches the other windows to their entries in the window register and runs the event loop. The
 * register and the hooks are shared by the whole process, so what ErzeugeProgrammfenster sets up,
 * GibProgrammfensterFrei has to clear while the application object still exists. An exception from
 * an event handler ends in a message box, and the loop goes on.
 */
#include "rahmex/shell/gui/Programm.h"

#include <cstdlib>
#include <exception>
#include <iostream>

#include "platform/core/Dialoge.h"
#include "platform/core/Dispatcher.h"
#include "platform/qt/CursorTabelle.h"
#include "platform/qt/QtDialoge.h"
#include "platform/qt/QtDispatcher.h"
#include "platform/qt/QtSprache.h"
#include "rahmex/input/gui/Assistentenfenster.h"
#include "rahmex/input/gui/Eigenschaftsfenster.h"
#include "rahmex/input/gui/Lastfenster.h"
#include "rahmex/input/gui/TFrmImport.h"
#include "rahmex/input/gui/TImportDXF.h"
#include "rahmex/input/gui/Transformfenster.h"
#include "rahmex/input/gui/TLFKombiFrm.h"
#include "rahmex/input/gui/TLastfallFrm.h"
#include "rahmex/input/gui/TNeuKnoten.h"
#include "rahmex/input/gui/Federfenster.h"
#include "rahmex/input/gui/TNeuStab.h"
#include "rahmex/model/Globals.h"
#include "rahmex/sections/gui/Materialfenster.h"
#include "rahmex/sections/gui/Querschnittsfenster.h"
#include "rahmex/shell/gui/TBerechnungskriterien.h"
#include "rahmex/shell/gui/TBeschriftungEGFrm.h"
#include "rahmex/shell/gui/TBeschriftungFrm.h"
#include "rahmex/shell/gui/TGespeicherteErg.h"
#include "rahmex/shell/gui/TLastInkrementFrm.h"
#include "sektra2/engine/Gastsprache.h"
#include "rahmex/output/gui/TDrucken.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/output/gui/TextDrucken.h"
#include "tavolo/gui/TPVWDruckFrm.h"
#include "rahmex/output/gui/TFrmFortschritt.h"
#include "rahmex/output/gui/TGrafErgFrm.h"
#include "rahmex/output/gui/TLastWegDiagramm.h"
#include "rahmex/output/gui/TNumErg.h"
#include "rahmex/output/gui/TTextausgabe.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "rahmex/shell/gui/Hauptfensterdialoge.h"
#include "rahmex/shell/SektraEditor.h"
#include "sektra2/editor/Fensterexporte.h"

namespace rahmex {

// QApplication keeps the reference to `argc`, so the variable has to outlive this object; a copy
// by value here would leave it dangling.
TRahmexAnwendung::TRahmexAnwendung(int& argc, char** argv) : QApplication(argc, argv) {}

// Qt passes its events through here, which makes it the one place to stop exceptions: they must
// not travel through Qt's event loop.
bool TRahmexAnwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception& e) {
        platform::MessageDlg(e.what(), platform::MsgTyp::Fehler, platform::Knopf::OK);
    } catch (...) {
        platform::MessageDlg("Unbekannter Fehler", platform::MsgTyp::Fehler, platform::Knopf::OK);
    }
    // Reached after an exception only, and tells Qt that the event was not handled.
    return false;
}

std::unique_ptr<TGraphEingabe> ErzeugeProgrammfenster(const std::vector<std::string>& argumente)
{
    // Starts from an empty register, so that the windows can be built a second time in the same
    // process.
    Formulare().Leeren();
    platform::Formular& eintrag = Formulare().Erzeuge("TGraphEingabe");
    auto hauptfenster = std::make_unique<TGraphEingabe>(argumente);
    // The raw pointer is captured by several callbacks below. It stays right when the unique_ptr
    // is moved, since the window itself keeps its address, and it is good until
    // GibProgrammfensterFrei destroys the window.
    TGraphEingabe* h = hauptfenster.get();
    eintrag.SetzeFenster(h, false);
    eintrag.Sprache = [h] { h->SetzeSpracheHauptfenster(); };
    ErzeugeFenster();
    // From here on entries are looked up and dereferenced unchecked, so they have to exist once
    // ErzeugeFenster has run. The callbacks without a capture ask the accessor anew at each call
    // and hold no pointer to their window.
    platform::Formular& kriterien = *Formulare().Suche("TBerechnungskriterien");
    kriterien.SetzeFenster(&Berechnungskriterien(), false);
    kriterien.Sprache = [] { Berechnungskriterien().WechselSprache(); };
    platform::Formular& laststufen = *Formulare().Suche("TLastInkrementFrm");
    laststufen.SetzeFenster(&LastInkrementFrm(), false);
    laststufen.Sprache = [] { LastInkrementFrm().WechselSprache(); };
    platform::Formular& fortschritt = *Formulare().Suche("TFrmFortschritt");
    fortschritt.SetzeFenster(&FrmFortschritt(), false);
    fortschritt.Sprache = [] { FrmFortschritt().WechselSprache(); };
    platform::Formular& numErg = *Formulare().Suche("TNumErg");
    numErg.SetzeFenster(&NumErg(), false);
    // Hands over the main window's pointer, so the numerical results must not use it once that
    // window is gone.
    NumErg().SetzeBezug(h);
    numErg.Sprache = [] { NumErg().WechselSprache(); };
    platform::Formular& grafErg = *Formulare().Suche("TGrafErgFrm");
    grafErg.SetzeFenster(&GrafErgFrm(), false);
    grafErg.Sprache = [] { GrafErgFrm().WechselSprache(); };
    platform::Formular& lastWeg = *Formulare().Suche("TLastWegDiagramm");
    lastWeg.SetzeFenster(&LastWegDiagramm(), false);
    lastWeg.Sprache = [] { LastWegDiagramm().WechselSprache(); };
    platform::Formular& text = *Formulare().Suche("TTextausgabe");
    text.SetzeFenster(&Textausgabe(), false);
    text.Sprache = [] { Textausgabe().ChangeSprache_Textausgabe(); };
    platform::Formular& ergebnisse = *Formulare().Suche("TErgGlobalFrm");
    ergebnisse.SetzeFenster(&ErgGlobalFrm(), false);
    ergebnisse.Sprache = [] { ErgGlobalFrm().WechselSprache(); };
    // The window keeps its open flag and redraws itself when shown and closed.
    ergebnisse.BeimZeigen = nullptr;
    ergebnisse.BeimSchliessen = nullptr;
    platform::Formular& gespeichert = *Formulare().Suche("TGespeicherteErg");
    gespeichert.SetzeFenster(&GespeicherteErg(), false);
    gespeichert.Sprache = [] { GespeicherteErg().WechselSprache(); };
    Formulare().Suche("TFrmImport")->SetzeFenster(&FrmImport(), false);
    platform::Formular& dxf = *Formulare().Suche("TImportDXF");
    dxf.SetzeFenster(&ImportDXF(), false);
    dxf.Sprache = [] { ImportDXF().WechselSprache(); };
    RegistriereTransformfenster();
    // The section library's editor, opened modally in this process.
    SektraMODAL() = [] { ::SektraMODAL(); };
    // One language for the whole run: the editor opens in the program's language, and a switch
    // in the editor switches the program too.
    sektra2::Gastsprache().Englisch = [] { return SpracheEnglisch; };
    // BtnSpracheClick switches to the other language, hence the comparison: if the editor reports
    // English while the program is already English, a click would turn it back to German.
    sektra2::Gastsprache().Gewechselt = [h](bool englisch) {
        if (englisch != SpracheEnglisch) h->BtnSpracheClick();
    };
    Formulare().Suche("TBeschriftungFrm")->SetzeFenster(&BeschriftungFrm(*h), false);
    Formulare().Suche("TBeschriftungEGFrm")->SetzeFenster(&BeschriftungEGFrm(), false);
    ErzeugeQuerschnittsfenster(Formulare());
    platform::Formular& lastfaelle = *Formulare().Suche("TLastfallFrm");
    lastfaelle.SetzeFenster(&LastfallFrm(), false);
    lastfaelle.Sprache = [] { LastfallFrm().WechselSprache(); };
    platform::Formular& kombis = *Formulare().Suche("TLFKombiFrm");
    kombis.SetzeFenster(&LFKombiFrm(), false);
    kombis.Sprache = [] { LFKombiFrm().WechselSprache(); };
    platform::Formular& knoten = *Formulare().Suche("TNeuKnoten");
    knoten.SetzeFenster(&NeuKnoten(), false);
    knoten.Sprache = [] { NeuKnoten().WechselSprache(); };
    platform::Formular& stab = *Formulare().Suche("TNeuStab");
    stab.SetzeFenster(&NeuStab(), false);
    stab.Sprache = [] { NeuStab().WechselSprache(); };
    RegistriereLastfenster();
    RegistriereEigenschaftsfenster();
    RegistriereFederfenster();
    RegistriereAssistentenfenster();
    // The entries of the print windows may be missing, and then the window is left out; the
    // lookups above rely on theirs.
    if (platform::Formular* f = Formulare().Suche("TDrucken1")) {
        f->SetzeFenster(&Drucken1(*h), false);
        f->Sprache = [h] { Drucken1(*h).WechselSprache(); };
    }
    if (platform::Formular* f = Formulare().Suche("TDrucken2")) {
        f->SetzeFenster(&Drucken2(), false);
        f->Sprache = [] { Drucken2().WechselSprache(); };
    }
    if (platform::Formular* f = Formulare().Suche("TPVWDruckFrm")) f->SetzeFenster(&PVWDruckFrm(), false);
    ErzeugeMaterialfenster(Formulare());
    RegistriereHauptfensterdialoge();
    // Sends value tables to the text output window. The hook is cleared on release, as it would
    // otherwise reach for a window that has been removed.
    WertetabellenAusgabe() = [](const std::string& titel, const std::string& text) { Textausgabe().ShowNewText(titel, text); };
    // Commands whose windows now exist become available.
    h->AktualisiereBefehle();

    // The windows are built in German.
    platform::SetzeQtSprache(false);
    // The click switches from the language the flag names, so the flag is first set to German,
    // which is what the windows show now. With the flag true at the start it goes to false, and
    // the click brings both the flag and the texts to English.
    if (SpracheEnglisch) {
        SpracheEnglisch = false;
        h->BtnSpracheClick();
    }
    return hauptfenster;
}

// Empty until BeendeMitHauptfenster fills it, so test it before calling. The static is built at
// the first call and handed out by reference, which lets callers assign to it.
std::function<void()>& ProgrammendeBeimSchliessen()
{
    static std::function<void()> f;
    return f;
}

void BeendeMitHauptfenster(std::function<void()> ende)
{
    ProgrammendeBeimSchliessen() = [ende = std::move(ende)] {
        // By default Qt leaves its event loop when the last visible window closes, so one that
        // stayed open would keep the program running. Hidden windows don't count and are skipped.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        // Runs after the windows were told to close; RahmexMain passes nothing and relies on Qt's
        // own end of the loop.
        if (ende) ende();
    };
}

// Takes ownership, so the main window is destroyed in here, at a fixed point between the windows
// that refer to it and the rest.
void GibProgrammfensterFrei(std::unique_ptr<TGraphEingabe> hauptfenster)
{
    // Detaches the window first, so that the register holds no pointer to it while it is being
    // destroyed.
    if (platform::Formular* f = Formulare().Suche("TGraphEingabe")) f->SetzeFenster(nullptr, false);
    // The caption window and a print window were given a reference to the main window, so they go
    // while it still exists.
    EntferneBeschriftungFrm();
    EntferneDruckfenster();
    hauptfenster.reset();
    // Emptied before the remaining windows are removed, so that no entry or language callback
    // leads to one of them.
    Formulare().Leeren();
    SektraMODAL() = nullptr;
    sektra2::Gastsprache() = {};
    ProgrammendeBeimSchliessen() = nullptr;
    EntferneFrmFortschritt();
    EntferneNumErg();
    EntferneGrafErgFrm();
    EntferneLastWegDiagramm();
    EntferneTextausgabe();
    EntferneGespeicherteErg();
    EntferneBerechnungskriterien();
    EntferneLastInkrementFrm();
    EntferneFrmImport();
    EntferneImportDXF();
    EntferneTransformfenster();
    EntferneLastfallFrm();
    EntferneLFKombiFrm();
    EntferneNeuKnoten();
    EntferneNeuStab();
    EntferneLastfenster();
    EntferneEigenschaftsfenster();
    EntferneFederfenster();
    EntferneAssistentenfenster();
    EntferneErgGlobalFrm();
    EntferneBeschriftungEGFrm();
    EntferneQuerschnittsfenster();
    EntfernePVWDruckFrm();
    EntferneMaterialfenster();
    EntferneHauptfensterdialoge();
    WertetabellenAusgabe() = nullptr;
    platform::Cursors().Leeren();
    platform::SetzeQtSprache(true);
}

// Returns an empty text if a display can be expected, else the message for the user. It looks at
// environment variables only and opens no connection.
std::string FehlendeAnzeige()
{
    // A variable that is set but empty counts as not set: DISPLAY="" alone still gives the
    // message.
    auto gesetzt = [](const char* name) {
        const char* w = std::getenv(name);
        return w && *w;
    };
    // A platform named in QT_QPA_PLATFORM is enough by itself, so "offscreen" starts without any
    // display.
    if (gesetzt("QT_QPA_PLATFORM") || gesetzt("DISPLAY") || gesetzt("WAYLAND_DISPLAY")) return {};
    return "Rahmex needs a graphical display, and none is available here (DISPLAY and WAYLAND_DISPLAY are not "
           "set). Start it in a desktop session or over ssh -X.";
}

int RahmexMain(int argc, char** argv)
{
    // Has to come before the application object, because Qt aborts the process in its constructor
    // if it finds no usable display. Here the user gets a readable message and exit code 2.
    if (const std::string fehlt = FehlendeAnzeige(); !fehlt.empty()) {
        std::cerr << fehlt << '\n';
        return 2;
    }
    TRahmexAnwendung anwendung(argc, argv);
    // Only the name: a display name would be appended to every window title (" — Rahmex").
    QApplication::setApplicationName("Rahmex");

    platform::QtDispatcher dispatcher;
    platform::QtDialoge dialoge(dispatcher);
    // The previous dispatcher and dialogs are kept and put back at the end, since the new ones are
    // local objects that vanish with this function.
    platform::Dispatcher* vorherDispatcher = platform::SetzeHauptThread(&dispatcher);
    platform::DialogSink* vorherDialoge = platform::SetzeDialoge(&dialoge);

    std::vector<std::string> argumente;
    // Read after the application object was built, because Qt takes the options it knows, such as
    // -style, out of `argv` and lowers `argc`. Index 0 is the program's name.
    for (int i = 1; i < argc; ++i) argumente.emplace_back(argv[i]);
    auto hauptfenster = ErzeugeProgrammfenster(argumente);
    BeendeMitHauptfenster();
    hauptfenster->show();
    const int ergebnis = QApplication::exec();

    // Widgets have to be destroyed before the application object, which goes at the end of this
    // function. The dialogs and the dispatcher are still in place meanwhile.
    GibProgrammfensterFrei(std::move(hauptfenster));
    platform::SetzeDialoge(vorherDialoge);
    platform::SetzeHauptThread(vorherDispatcher);
    return ergebnis;
}

} // namespace rahmex
