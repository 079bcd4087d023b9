#pragma once

namespace rahmex {

// Settings file "Rahmex.ini" in the writable program folder (else the user's configuration
// folder): 307 lines — six recent files, IntEinstellungen[1..200], RealEinstellungen[1..100]
// with up to eight decimals in the separator of the language that wrote them, the language flag.

// Reads the settings file; a missing or damaged file gives the defaults and no recent files.
// Then the lower limits, the criteria defaults into Berechnungsparameter and the File menu
// (which writes the file).
void LeseEinstellungen();
// Writes the 307 lines; a file that cannot be written is not reported.
void SchreibeEinstellungen();
// Sets the default of every listed position, then UebernehmeBerechnungskriterien.
void StandardEinstellungen();
// Replaces values below their lower limit (or not a number); position 37 becomes 0.
void PruefeEinstellungen();
// Copies the default calculation criteria from the settings into Berechnungsparameter
// (the load-history fields are not touched).
void UebernehmeBerechnungskriterien();

// Positions of the settings used by the model operations.
namespace EinstPos {
inline constexpr int NurAusgewaehlteStaebe = 37;  // results window shows the selected bars only
inline constexpr int LastenKopieren = 40;         // 1: copies of nodes and bars carry all their loads, else the selected ones
inline constexpr int QuerschnittsbildGroesse = 104; // percent
inline constexpr int BeschriftungenSichtbar = 112;
} // namespace EinstPos

} // namespace rahmex
