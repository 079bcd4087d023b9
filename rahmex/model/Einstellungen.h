#pragma once

#include <span>
#include <string>
#include <vector>

#include "rahmex/model/EinstellungsPositionen.h"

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
// Replaces values below their lower limit (or not a number) by their replacement, then every
// value the program reads that lies outside its range by its default (the criteria defaults
// by the ranges of their criteria); NurAusgewaehlteStaebe becomes 0. Returns one note per
// value replaced (file line, position, value, range, what is used), in the current language.
std::vector<std::string> PruefeEinstellungen();
// Puts the default into each given position of IntEinstellungen whose value lies outside its
// range (the fields of the view dialog); positions without a range are left alone.
void BegrenzeIntEinstellungen(std::span<const int> positionen);
// The notes of the last LeseEinstellungen (also written to the standard log stream).
const std::vector<std::string>& EinstellungsHinweise();
// Copies the default calculation criteria from the settings into Berechnungsparameter
// (the load-history fields are not touched).
void UebernehmeBerechnungskriterien();

} // namespace rahmex
