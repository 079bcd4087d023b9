/*
 * Fills the fields of the project title dialog from the global section lists and takes an edited
 * title back. SystemInfoZeigen collects counts, file name, folder and change state in a plain
 * struct, with the state put into words by SystemStatusText. SystemInfoUebernehmen is the way
 * back: it cleans the typed text before that becomes Systemtitel.
 */
#include "sektra2/editor/Sektra2SystemInfo.h"

#include "platform/core/Dateipfade.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <filesystem>

namespace sektra2 {

namespace {

std::string Getrimmt(const std::string& s)
{
    const auto anfang = s.find_first_not_of(" \t\r\n");
    if (anfang == std::string::npos) return {};
    const auto ende = s.find_last_not_of(" \t\r\n");
    return s.substr(anfang, ende - anfang + 1);
}

// The first n characters (code points) of a UTF-8 text.
std::string Zeichen(const std::string& s, int n)
{
    std::size_t i = 0;
    // Each pass takes one lead byte and then its continuation bytes (10xxxxxx), so the cut falls
    // between characters: with n = 2 all three bytes of "aä" stay.
    for (int k = 0; k < n && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return s.substr(0, i);
}

} // namespace

std::string SystemStatusText(int aenderungsStatus)
{
    switch (aenderungsStatus) {
    case platform::Aenderung::Gespeichert: return SprachText("Status :  Datei gespeichert", "Status: File saved, no changes");
    case platform::Aenderung::Geaendert: return SprachText("Status :  Dateiname vergeben, System geändert", "Status:  File name assigned, system changed");
    case platform::Aenderung::Neu: return SprachText("Status :  kein Dateiname", "Status:  no file name");
    case platform::Aenderung::NeuGeaendert: return SprachText("Status :  kein Dateiname, System geändert", "Status: no file name, system changed");
    default: return {};
    }
}

SystemInfoAnzeige SystemInfoZeigen()
{
    SystemInfoAnzeige a;
    a.Titel = Systemtitel;
    a.Polygone = GruppenListe.Count();
    a.Materialien = BaustoffListe.Count();
    a.Punkte = PktListe.Count();
    a.Bewehrungsgruppen = BewGrListe.Count();
    a.Datei = SprachText("Datei:  ", "File:  ") + platform::DateiNameOhneOrdner(QuerschnittDateiName);
    std::filesystem::path pfad(QuerschnittDateiName);
    if (!pfad.has_parent_path()) {
        // With an error_code the call does not throw; on failure it gives an empty path, and Pfad
        // then ends up empty.
        std::error_code fehler;
        pfad = std::filesystem::current_path(fehler) / pfad;
    }
    a.Pfad = pfad.parent_path().string();
    a.Status = SystemStatusText(AenderungsStatus);
    return a;
}

void SystemInfoUebernehmen(const std::string& titel)
{
    QuerschnittGeaendert();
    // Trimmed before the cut, so that leading blanks do not use up the 65 characters.
    Systemtitel = Zeichen(Getrimmt(titel), TitelLaenge);
}

} // namespace sektra2
