/*
 * Moves the editor's section between memory and a section file, and asks the user about unsaved
 * changes and existing files. Both directions go through the transfer lists: opening creates them,
 * reads and tests the file, hands the data to the editor and frees them, while saving fills them
 * from the editor first. EinAusgabeDatei names the file of the current transfer,
 * QuerschnittDateiName the one the editor's section belongs to. AenderungsStatus turns to
 * Gespeichert after a finished open or save, and FrageAenderungenSpeichern relies on it to decide
 * whether to ask.
 */
#include "sektra2/engine/EditorDateien.h"

#include "platform/core/DateiDialog.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/Dialoge.h"
#include "sektra2/engine/DateiUebernahme.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/TextAusgabe.h"
#include "sektra2/engine/Sektra2LetzteDateien.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cctype>

namespace sektra2 {

namespace {

void Rufe(const std::function<void()>& f)
{
    // Calling an empty std::function throws std::bad_function_call, so the test keeps the routines
    // usable where no window has set the callbacks.
    if (f) f();
}

void SetzeTitel()
{
    if (EditorRueckrufe.SetzeTitel) EditorRueckrufe.SetzeTitel(EditorTitel(QuerschnittDateiName));
}

// True when the name ends in ".qsk" in any case.
bool HatQskEndung(const std::string& name)
{
    // The folder is cut off first, so that a dot in a folder name is not taken for the start of
    // the ending: in "a.qsk/plan" the file name itself has no dot.
    const std::string datei = platform::DateiNameOhneOrdner(name);
    const auto punkt = datei.find_last_of('.');
    if (punkt == std::string::npos) return false;
    std::string endung = datei.substr(punkt);
    // toupper is undefined for negative values other than EOF, hence the parameter of type
    // unsigned char for bytes above 127.
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return endung == ".QSK";
}

} // namespace

std::string EditorTitel(const std::string& dateiName)
{
    std::string name = platform::DateiNameOhneOrdner(dateiName);
    if (name.empty() || name == "noname.qsk") name = "noname";
    return SprachText("Sektra 2 - Querschnitts-Editor [" + name + "]", "Sektra 2 - Cross-section-editor [" + name + "]");
}

namespace {

// Reads EinAusgabeDatei into the transfer lists; a file that cannot be read, or whose points the
// view cannot draw, is refused with its message.
bool LiesOeffenbar()
{
    return LeseQuerschnittsdatei() && QuerschnittDarstellbar(DateiQuerschnitt, EinAusgabeDatei);
}

bool Existiert(const std::string& name)
{
    if (platform::DateiExistiert(name)) return true;
    platform::MessageDlg(SprachText("Die Datei " + name + " existiert nicht!", "The file " + name + " does not exist!"),
                         platform::MsgTyp::Fehler, platform::Knopf::OK);
    return false;
}

} // namespace

bool QuerschnittsdateiLesbar(const std::string& name)
{
    if (!Existiert(name)) return false;
    // EinAusgabeDatei is only borrowed for the trial read and gets its old value back whether the
    // file passes or not.
    const std::string vorher = EinAusgabeDatei;
    EinAusgabeDatei = name;
    ErzeugeDateiListen();
    const bool ok = LiesOeffenbar();
    GibDateiListenFrei();
    EinAusgabeDatei = vorher;
    return ok;
}

bool OeffneQuerschnitt()
{
    EinAusgabeDatei = QuerschnittDateiName;
    if (!Existiert(EinAusgabeDatei)) return false;
    ErzeugeDateiListen();
    if (!LiesOeffenbar()) {
        GibDateiListenFrei();
        return false;
    }
    // Values no analysis can calculate with are named; the file opens so that they can be corrected.
    QuerschnittBerechenbar(DateiQuerschnitt, EinAusgabeDatei, Maengelfolge::Geoeffnet);
    SetzeTitel();
    // The editor takes its data from the transfer lists, so they are freed only after this step.
    UebernehmeDateiDaten();
    BereiteMaterialienVor();
    GibDateiListenFrei();
    MerkeLetzteDatei();
    Rufe(EditorRueckrufe.SetzeLastfaelle);
    AenderungsStatus = platform::Aenderung::Gespeichert;
    Rufe(EditorRueckrufe.AktualisiereSchalter);
    Rufe(EditorRueckrufe.SchleuderbetonMaterialVeraltet);
    return true;
}

// ziel then refers to QuerschnittDateiName itself, which makes the later assignment of the name a
// self-assignment without effect.
bool SpeichereQuerschnitt() { return SpeichereQuerschnittUnter(QuerschnittDateiName); }

bool SpeichereQuerschnittUnter(const std::string& ziel)
{
    ErzeugeDateiListen();
    UebergebeDateiDaten();
    EinAusgabeDatei = ziel;
    std::string fehler;
    const bool ok = SchreibeQuerschnittsdatei(&fehler);
    // Freed before the result is looked at, so that a failed write leaves no lists behind either.
    GibDateiListenFrei();
    if (!ok) {
        const std::string name = platform::DateiNameOhneOrdner(ziel);
        platform::MessageDlg(SprachText("Die Datei " + name + " konnte nicht gespeichert werden." + CRLF + fehler,
                                        "The file " + name + " could not be saved." + CRLF + fehler),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    QuerschnittDateiName = ziel;
    SetzeTitel();
    AenderungsStatus = platform::Aenderung::Gespeichert;
    Rufe(EditorRueckrufe.AktualisiereSchalter);
    return true;
}

bool FrageAenderungenSpeichern(const SpeicherDialog& dialog)
{
    if (!platform::Aenderung::IstGeaendert(AenderungsStatus)) return true;
    // Only the state Geaendert saves under the present file name without asking for one; any other
    // changed state goes through the dialog loop below.
    const bool mitName = AenderungsStatus == platform::Aenderung::Geaendert;
    const std::string text =
        SprachText((mitName ? "Die Sektra2-Datei " + QuerschnittDateiName + " wurde geändert !" + CRLF : "") +
                       "Soll der geänderte Datensatz gespeichert werden?",
                   (mitName ? "The Sektra2-file " + QuerschnittDateiName + " was changed !" + CRLF : "") +
                       "Save the changed file?");
    const int antwort = platform::MessageDlg(text, platform::MsgTyp::Bestaetigung, platform::Knopf::JaNeinAbbrechen);
    if (antwort == platform::mrNo) return true;
    // Every answer but yes and no stops the caller.
    if (antwort != platform::mrYes) return false;
    if (mitName) return SpeichereQuerschnitt();
    for (;;) {
        std::string name;
        if (!dialog || !dialog(name)) return false;
        // Completed before the overwrite question, so that this asks about the file really
        // written: "plan.v2" becomes "plan.v2.qsk".
        if (!HatQskEndung(name)) name += ".qsk";
        const int wahl = FrageUeberschreiben(name);
        if (wahl == 1) return false;
        if (wahl == 2) continue;
        // After a failed save the caller must not go on, since the changes are still unsaved.
        if (!SpeichereQuerschnittUnter(name)) return false;
        MerkeLetzteDatei();
        return true;
    }
}

bool FrageAenderungenSpeichern(platform::DateiDialog& dialog)
{
    return FrageAenderungenSpeichern([&dialog](std::string& name) {
        if (!dialog.Execute()) return false;
        name = dialog.FileName;
        return true;
    });
}

int FrageUeberschreiben(const std::string& dateiName)
{
    if (!platform::DateiExistiert(dateiName)) return 0;
    const int antwort = platform::MessageDlg(
        SprachText("Die Datei " + dateiName + " existiert bereits !" + CRLF + "Soll sie überschrieben werden ?",
                   "The file " + dateiName + " already exists !" + CRLF + "Overwrite existing file ?"),
        platform::MsgTyp::Warnung, platform::Knopf::JaNeinAbbrechen);
    if (antwort == platform::mrYes) return 0;
    // Reached for no and for cancel alike; yes has already given the same 0 as a file that does
    // not exist.
    Rufe(EditorRueckrufe.LoescheBildDateiname);
    return antwort == platform::mrNo ? 2 : 1;
}

} // namespace sektra2
