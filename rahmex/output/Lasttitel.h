#pragma once

#include <string>

// Load captions of a calculation run: BelastungsTitel, LFKombiTitel and BelastungKurz.
namespace rahmex {

// Load list of the last run from LastfallListe ("1,5*LF1 + LF2"); name: trimmed name of the
// last computed load case; anzahl: number of computed load cases.
std::string Lastliste(std::string& name, int& anzahl);

// Sets BelastungsTitel and LFKombiTitel after a run. LFKombiTitel is the caption of the named
// combination that the run computed ("LFK 1: Name"), empty when it computed none: taken from
// the run, not from the load-case window, whose label may belong to a model opened before.
void LastTitelRechnung();

// Sets BelastungKurz after a successful run (call after LastTitelRechnung).
void LastTitelKurz();

} // namespace rahmex
