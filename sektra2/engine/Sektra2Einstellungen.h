#pragma once

#include "sektra2/engine/Sektra2Export.h"

#include <string>
#include <vector>

namespace sektra2 {

// Number of lines of the settings file "Sektra2.INI".
inline constexpr int EinstellungsZeilen = 65;

// Where "Sektra2.INI" lives: ProgrammPfad when that folder is writable, else
// $XDG_CONFIG_HOME/rahmex/ (default ~/.config/rahmex/).
std::string EinstellungsDateiName();

// Editor start: reads the settings file; any fault gives the standard settings and no recent
// files. Then the repairs and clamps of PruefeEinstellungen and the file menu.
void LeseEinstellungen();
// LoadIniShort for the current ProgrammPfad: without a settings file only NettoBetonflaeche := 1;
// otherwise the file as far as it can be read, the seven limits when all lines were read, then
// the same repairs and clamps as the editor's reader.
void LeseEinstellungenKurz();
// Writes the settings file (an existing one is replaced); a failure is swallowed.
void SchreibeEinstellungen();
// Clamps the pick distance, picture size and font size, puts the standard value into every other
// setting outside its range (switches 0..1, colours, line widths, sizes, the strain-line distance,
// the grid step, the delete options) and repairs the active limits. Returns one note per value
// replaced (file line, name, value, range, what is used), in the current language.
std::vector<std::string> PruefeEinstellungen();
// The notes of the last LeseEinstellungen or LeseEinstellungenKurz (also written to the
// standard log stream).
const std::vector<std::string>& EinstellungsHinweise();

// The settings as text: the 65 lines of the file.
std::string EinstellungsText();

} // namespace sektra2

// Frame program: ProgrammPfad := folder of the running program, then LeseEinstellungenKurz.
extern "C" SEKTRA2_EXPORT void LoadIniShort();
