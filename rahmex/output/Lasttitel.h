#pragma once

#include <string>

// Load captions of a calculation run: BelastungsTitel, LFKombiTitel and BelastungKurz.
namespace rahmex {

// Load list of the last run from LastfallListe ("1,5*LF1 + LF2"); name: trimmed name of the
// last computed load case; anzahl: number of computed load cases.
std::string Lastliste(std::string& name, int& anzahl);

// Sets BelastungsTitel and LFKombiTitel after a run. labelLFK is the caption of the load-case
// window's combination label; it becomes LFKombiTitel when it begins with "LFK"/"LCC".
void LastTitelRechnung(const std::string& labelLFK);

// Sets BelastungKurz after a successful run (call after LastTitelRechnung).
void LastTitelKurz();

} // namespace rahmex
