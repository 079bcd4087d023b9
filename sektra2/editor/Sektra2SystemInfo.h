#pragma once

#include <string>

// The project title dialog without widgets: what it shows and how OK takes the title over.
namespace sektra2 {

// Longest project title in characters.
inline constexpr int TitelLaenge = 65;

struct SystemInfoAnzeige {
    std::string Titel;
    int Polygone = 0;
    int Materialien = 0;
    int Punkte = 0;
    int Bewehrungsgruppen = 0;
    std::string Datei;    // "Datei:  " + file name without folder
    std::string Pfad;     // its folder without trailing separator
    std::string Status;   // by AenderungsStatus
};

// The status line for the change state 0 .. 3 in the current language.
std::string SystemStatusText(int aenderungsStatus);
// The dialog's fields from the edited section.
SystemInfoAnzeige SystemInfoZeigen();
// OK: records the change (also for an unchanged title), then Systemtitel := the text trimmed
// and cut to 65 characters.
void SystemInfoUebernehmen(const std::string& titel);

} // namespace sektra2
