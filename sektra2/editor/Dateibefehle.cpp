/*
 * Carries out the file commands of the editor: new, open, save, save as, reload and the recently
 * opened files. Commands that replace the section first ask about unsaved changes and stop if that
 * is declined; reload instead asks whether to discard them. The section itself lives in global
 * lists, its file name in QuerschnittDateiName and its saving state in AenderungsStatus.
 * ErgebnisseZu withdraws results that no longer fit, and Anpassen refits the view and informs the
 * user interface through hooks.
 */
#include "sektra2/editor/Dateibefehle.h"

#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Pruefung.h"
#include "sektra2/engine/Baustoffbibliothek.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2LetzteDateien.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace sektra2 {

namespace {

// A hook that has not been set is skipped, so the commands also work without a user interface
// attached.
void Aufruf(const std::function<void()>& f)
{
    if (f) f();
}

std::string MitEndung(std::string name)
{
    std::string e = std::filesystem::path(name).extension().string();
    // std::toupper is undefined for negative values, hence the unsigned char. The comparison
    // ignores case: "a.Qsk" stays, "a.txt" becomes "a.txt.qsk".
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    if (e != ".QSK") name += ".qsk";
    return name;
}

void ErgebnisseZu()
{
    // The interactive strain mode is ended before the result flags are cleared.
    if (DehnungInteraktiv) InteraktivAusschalten();
    ErgebnisVorhanden = false;
    ErgebnisAktuell = false;
    Aufruf(EditorHaken.NumErgSchliessen);
}

void Anpassen(int breite, int hoehe)
{
    // Releases the fixed view so that ZoomAlles can fit the whole section. Anpassen runs last in
    // each command, once the new section is in place.
    Ansicht.AusschnittFixiert = 0;
    ZoomAlles(breite, hoehe);
    RasterRechnen();
    PixelRechnen();
    Aufruf(EditorRueckrufe.SetzeLastfaelle);
    Aufruf(EditorHaken.NeuZeichnen);
    // Print, reload and the tools follow the new section at once.
    Aufruf(EditorHaken.SchalterGeaendert);
}

} // namespace

void BefehlNeu(platform::DateiDialog& speichern, int breite, int hoehe)
{
    if (!FrageAenderungenSpeichern(speichern)) return;
    ErgebnisseZu();
    NeuerQuerschnitt();
    // Must follow NeuerQuerschnitt, so that the standard materials join the fresh section.
    LeseStandardBaustoffe();
    Anpassen(breite, hoehe);
}

void BefehlOeffnen(platform::DateiDialog& oeffnen, platform::DateiDialog& speichern, int breite, int hoehe)
{
    // Both the question and the file choice can still end the command here with nothing replaced.
    if (!FrageAenderungenSpeichern(speichern)) return;
    if (!oeffnen.Execute()) return;
    const std::string name = MitEndung(oeffnen.FileName);
    // A file that cannot be read leaves the present section as it is.
    if (!QuerschnittsdateiLesbar(name)) return;
    NeuerQuerschnitt();
    // OeffneQuerschnitt takes no argument and relies on this name, so it is set just before, and
    // after NeuerQuerschnitt.
    QuerschnittDateiName = name;
    OeffneQuerschnitt();
    speichern.InitialDir = oeffnen.InitialDir;
    ErgebnisseZu();
    Anpassen(breite, hoehe);
}

void BefehlSpeichernAls(platform::DateiDialog& speichern)
{
    // A section that already has a file proposes its name, without the folder; a new one leaves
    // the dialog's name alone.
    if (!platform::Aenderung::IstNeu(AenderungsStatus)) speichern.FileName = std::filesystem::path(QuerschnittDateiName).filename().string();
    for (;;) {
        if (!speichern.Execute()) return;
        const std::string name = MitEndung(speichern.FileName);
        const int antwort = FrageUeberschreiben(name);
        // Answer 1 gives up saving, 2 shows the dialog again for another name, and any other
        // answer saves.
        if (antwort == 1) return;
        if (antwort == 2) continue;
        // The new name only once the section is saved under it.
        if (SpeichereQuerschnittUnter(name)) MerkeLetzteDatei();
        return;
    }
}

void BefehlSpeichern(platform::DateiDialog& speichern)
{
    // A section that is neither changed nor new needs no saving, so nothing happens.
    if (AenderungsStatus == platform::Aenderung::Geaendert) SpeichereQuerschnitt();
    else if (platform::Aenderung::IstNeu(AenderungsStatus)) BefehlSpeichernAls(speichern);
}

void BefehlNeuLaden(int breite, int hoehe)
{
    // Only a section read from its file can go back to it.
    if (platform::Aenderung::IstNeu(AenderungsStatus)) return;
    const int antwort =
        platform::MessageDlg(SprachText("Änderungen verwerfen und Datei mit\r\ndem alten Zustand wieder laden ?",
                                        "Discard changes and reload the existing\r\nfile with the old state ?"),
                             platform::MsgTyp::Bestaetigung, platform::Knopf::JaNein);
    if (antwort != platform::mrYes) return;
    Aufruf(EditorHaken.NumErgSchliessen);
    OeffneQuerschnitt();
    // While the interactive strain mode is on, the result flag is left as it is; the result still
    // counts as out of date.
    if (!DehnungInteraktiv) ErgebnisVorhanden = false;
    ErgebnisAktuell = false;
    // The selection refers to the section before the reload, so it is dropped together with the
    // group marks.
    SelPunkte.clear();
    for (auto& g : GruppenListe) g->QueMark = false;
    Anpassen(breite, hoehe);
}

void BefehlZuletztGeoeffnet(int n, platform::DateiDialog& speichern, int breite, int hoehe)
{
    // Entries 1 to 4 are used; an empty one has no file behind it.
    if (n < 1 || n > 4 || ZuletztGeoeffnet[static_cast<std::size_t>(n)].empty()) return;
    if (FrageAenderungenSpeichern(speichern)) {
        ErgebnisseZu();
        const std::string name = ZuletztGeoeffnet[static_cast<std::size_t>(n)];
        if (!QuerschnittsdateiLesbar(name)) return;
        NeuerQuerschnitt();
        QuerschnittDateiName = name;
        OeffneQuerschnitt();
        Anpassen(breite, hoehe);
    }
    // Also reached when the question was declined; the folder is then that of the section still
    // open.
    speichern.InitialDir = std::filesystem::path(QuerschnittDateiName).parent_path().string();
    Aufruf(EditorRueckrufe.SetzeLastfaelle);
}

} // namespace sektra2
