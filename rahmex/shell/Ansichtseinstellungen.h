#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

// Values of the view settings dialog, by their positions in IntEinstellungen and
// RealEinstellungen: the dialog copies its controls into this struct, these functions fill,
// reset, check and store it.
namespace rahmex {

struct TAnsichtWerte {
    std::map<int, std::string> I;   // IntEinstellungen[k] as the control shows it
    std::string R1;                 // RealEinstellungen[1], the raster size
    bool Federn = true;             // FedernAnzeigen
};

// Positions of IntEinstellungen that the dialog edits, in the order OK reads them.
std::span<const int> AnsichtPositionen();

// The current settings.
TAnsichtWerte AnsichtAusEinstellungen();
// The reset values; fields that the reset leaves keep the values of `jetzt`.
TAnsichtWerte AnsichtStandard(const TAnsichtWerte& jetzt);
// Checks every integer field in the order of OK; the message of the first one that is no
// whole number, else nothing.
std::optional<std::string> PruefeAnsicht(const TAnsichtWerte& w);
// Writes the checked values into the settings (spacing below 5 becomes 5, a negative raster
// size 1) and the settings file.
void UebernehmeAnsicht(const TAnsichtWerte& w);

} // namespace rahmex
