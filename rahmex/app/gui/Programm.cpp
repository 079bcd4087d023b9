/*
 * Starts the program, connects its parts and takes them down again. RahmexMain checks for a
 * display, creates the application, installs dispatcher and dialogs, has ErzeugeProgrammfenster
 * build the main window and then the others, and runs the message loop. Other layers reach the
 * windows through global callback slots that are filled here. GibProgrammfensterFrei empties those
 * slots and frees the windows in a fixed order, because some windows and callbacks refer to the
 * main window.
 */
#include "rahmex/app/gui/Programm.h"

#include <cstdlib>
#include <exception>
#include <iostream>

#include "platform/core/Dialoge.h"
#include "platform/core/Dispatcher.h"
#include "platform/qt/CursorTabelle.h"
#include "platform/qt/QtDialoge.h"
#include "platform/qt/QtDispatcher.h"
#include "platform/qt/QtSprache.h"
#include "platform/qt/Fenstermanager.h"
#include "rahmex/app/gui/Fenstertabelle.h"
#include "rahmex/input/gui/TLastfallFrm.h"
#include "rahmex/input/Federplatzierung.h"
#include "rahmex/input/PlatzierMaus.h"
#include "rahmex/input/TransformMaus.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/Eingabedaten.h"
#include "rahmex/output/Lasttitel.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "rahmex/output/gui/TDrucken.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/output/gui/TFrmFortschritt.h"
#include "rahmex/output/gui/TNumErg.h"
#include "rahmex/sections/gui/Materialfenster.h"
#include "rahmex/shell/SektraEditor.h"
#include "rahmex/shell/gui/Ausgabeaufrufe.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/GraphEingabe.h"
#include "rahmex/shell/gui/TBeschriftungFrm.h"
#include "sektra2/editor/Sektra2Fensterexporte.h"
#include "sektra2/engine/Gastsprache.h"

namespace rahmex {
namespace {

bool fortschrittOffen = false;   // the progress window belongs to a running calculation

template <typename Fenster>
Fenster* Gebaut(const char* name)
{
    // Asks the register and not the accessor, since the accessor would build the window. A missing
    // entry, an entry without a window and a window of another class all give nullptr.
    platform::Formular* f = Formulare().Suche(name);
    return f ? dynamic_cast<Fenster*>(f->Fenster()) : nullptr;
}

// The main window's calls into the output room and the windows above the shell.
void SchliesseAusgabeAn()
{
    Ausgabeaufrufe& a = AusgabeAufrufe();
    // Shown once the window manager has withdrawn it from the run before (closed just before),
    // unless this run has ended meanwhile.
    a.FortschrittZeigen = []() -> Laufanzeige* {
        TFrmFortschritt& f = FrmFortschritt();
        fortschrittOffen = true;
        platform::NachRueckzug({&f}, f, [&f] {
            if (fortschrittOffen) f.show();
        });
        return &f;
    };
    a.FortschrittSchliessen = [] {
        TFrmFortschritt& f = FrmFortschritt();
        // Cleared before close(), so a show still waiting in NachRueckzug finds false and does not
        // bring the window back after the run.
        fortschrittOffen = false;
        f.Aktualisiere();
        f.close();
    };
    a.Textausgabe = [](const std::string& titel, const std::string& text) { Textausgabe().ShowNewText(titel, text); };
    a.LasttitelRechnung = [] { LastTitelRechnung(); };
    a.LasttitelKurz = [] { LastTitelKurz(); };
    a.LasttitelSprache = [] { LastTitelInSprache(); };
    a.NumerischeErgebnisse = [] { NumErgebnisListe(); };
    a.Eingabedaten = [](std::string& titel, std::string& text) {
        titel = EingabedatenTitel();
        text = EingabedatenListe(platform::DatumText(QDate::currentDate(), SpracheEnglisch));
    };
    a.LastfallFensterAktualisieren = [] {
        if (auto* w = Gebaut<TLastfallFrm>("TLastfallFrm")) w->AktualisiereLastfallFenster();
    };
    a.ErgebnisfensterZuruecksetzen = [] {
        auto* w = Gebaut<TErgGlobalFrm>("TErgGlobalFrm");
        if (w) w->ErgebnisfensterZuruecksetzen();
        // Tells the caller whether a window did the reset; on false the caller still has to see to
        // the filter itself.
        return w != nullptr;
    };
}

} // namespace

TRahmexAnwendung::TRahmexAnwendung(int& argc, char** argv) : QApplication(argc, argv) {}

bool TRahmexAnwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception& e) {
        platform::MessageDlg(e.what(), platform::MsgTyp::Fehler, platform::Knopf::OK);
    } catch (...) {
        platform::MessageDlg("Unbekannter Fehler", platform::MsgTyp::Fehler, platform::Knopf::OK);
    }
    // Reached only after an exception; false reports the event as not handled.
    return false;
}

std::unique_ptr<TGraphEingabe> ErzeugeProgrammfenster(const std::vector<std::string>& argumente)
{
    Formulare().Leeren();
    // The entry is made before the main window is constructed, and ErzeugeFenster later relies on
    // finding it.
    Formulare().Erzeuge(Fenstertabelle().front().name);
    auto hauptfenster = std::make_unique<TGraphEingabe>(argumente);
    TGraphEingabe* h = hauptfenster.get();
    // The mouse modes of the rooms above the shell, after the shell's own.
    SetzeTransformModi(h->Mausbearbeitung());
    SetzePlatzierModi(h->Mausbearbeitung());
    SetzeFederModi(h->Mausbearbeitung());
    // The section library's editor, opened modally in this process.
    SektraMODAL() = [] { ::SektraMODAL(); };
    // One language for the whole run: the editor opens in the program's language, and a switch
    // in the editor switches the program too.
    sektra2::Gastsprache().Englisch = [] { return SpracheEnglisch; };
    // The callback keeps the raw pointer `h`, so it must be dropped when the main window goes.
    // BtnSpracheClick switches to the other language, hence the comparison: a report of the
    // language already in use would otherwise turn it back.
    sektra2::Gastsprache().Gewechselt = [h](bool englisch) {
        if (englisch != SpracheEnglisch) h->BtnSpracheClick();
    };
    WertetabellenAusgabe() = [](const std::string& titel, const std::string& text) { Textausgabe().ShowNewText(titel, text); };
    SchliesseAusgabeAn();
    ErzeugeFenster(*h);
    // Commands whose windows now exist become available.
    h->AktualisiereBefehle();

    // The windows are built in German.
    platform::SetzeQtSprache(false);
    if (SpracheEnglisch) {
        // The click toggles, so the flag first goes back to German to match the windows; the click
        // then sets it to English and translates them. Without this step a stored English would
        // end up as German.
        SpracheEnglisch = false;
        h->BtnSpracheClick();
    }
    return hauptfenster;
}

void BeendeMitHauptfenster(std::function<void()> ende)
{
    // The stored handler takes `ende` over by move and may hold an empty one, in which case the
    // windows close but no message loop is ended. Windows that were built but are not visible get
    // no close().
    ProgrammendeBeimSchliessen() = [ende = std::move(ende)] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        if (ende) ende();
    };
}

void GibProgrammfensterFrei(std::unique_ptr<TGraphEingabe> hauptfenster)
{
    // The register lets go of the main window first, because the unique_ptr deletes it below and
    // the entry would point to a dead object.
    if (platform::Formular* f = Formulare().Suche("TGraphEingabe")) f->SetzeFenster(nullptr, false);
    // The windows that hold the main window go before it.
    EntferneBeschriftungFrm();
    EntferneDruckfenster();
    hauptfenster.reset();
    Formulare().Leeren();
    Sprachreihenfolge().clear();
    SektraMODAL() = nullptr;
    // Drops the Gewechselt callback, whose captured pointer refers to the main window deleted
    // above.
    sektra2::Gastsprache() = {};
    ProgrammendeBeimSchliessen() = nullptr;
    EntferneFenster();
    WertetabellenAusgabe() = nullptr;
    AusgabeAufrufe() = {};
    platform::Cursors().Leeren();
    platform::SetzeQtSprache(true);
}

std::string FehlendeAnzeige()
{
    auto gesetzt = [](const char* name) {
        const char* w = std::getenv(name);
        // A variable that is set but empty counts as not set.
        return w && *w;
    };
    // One of the three is enough: QT_QPA_PLATFORM=offscreen starts without any DISPLAY. Only the
    // setting is tested, not whether the display answers.
    if (gesetzt("QT_QPA_PLATFORM") || gesetzt("DISPLAY") || gesetzt("WAYLAND_DISPLAY")) return {};
    return "Rahmex needs a graphical display, and none is available here (DISPLAY and WAYLAND_DISPLAY are not "
           "set). Start it in a desktop session or over ssh -X.";
}

int RahmexMain(int argc, char** argv)
{
    // Has to come before the QApplication, whose constructor aborts the process when no platform
    // plugin can start; this way the user gets a message and exit code 2.
    if (const std::string fehlt = FehlendeAnzeige(); !fehlt.empty()) {
        std::cerr << fehlt << '\n';
        return 2;
    }
    TRahmexAnwendung anwendung(argc, argv);
    // Only the name: a display name would be appended to every window title (" — Rahmex").
    QApplication::setApplicationName("Rahmex");

    platform::QtDispatcher dispatcher;
    platform::QtDialoge dialoge(dispatcher);
    platform::Dispatcher* vorherDispatcher = platform::SetzeHauptThread(&dispatcher);
    platform::DialogSink* vorherDialoge = platform::SetzeDialoge(&dialoge);

    std::vector<std::string> argumente;
    for (int i = 1; i < argc; ++i) argumente.emplace_back(argv[i]);
    auto hauptfenster = ErzeugeProgrammfenster(argumente);
    BeendeMitHauptfenster();
    hauptfenster->show();
    const int ergebnis = QApplication::exec();

    // The windows go while the application, dispatcher and dialogs still exist, since Qt widgets
    // must not outlive the QApplication. The previous dialogs and dispatcher are then put back,
    // because the current ones are locals that end with this function.
    GibProgrammfensterFrei(std::move(hauptfenster));
    platform::SetzeDialoge(vorherDialoge);
    platform::SetzeHauptThread(vorherDispatcher);
    return ergebnis;
}

} // namespace rahmex
