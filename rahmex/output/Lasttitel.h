#pragma once

#include <string>
#include <utility>
#include <vector>

// Load captions of a calculation run: BelastungsTitel, LFKombiTitel and BelastungKurz.
namespace rahmex {

// What a caption is built from: the computed load cases with their factors, the name of the last
// one, and the computed combination (number from 1, 0 for none) with its name.
struct TLastangabe {
    std::vector<std::pair<int, double>> Faelle;
    std::string Name;
    int KombiNr = 0;
    std::string KombiName;
};

// The parts of the last run's captions and the texts made of them, so that a language switch
// writes the captions anew.
struct TLasttitelTeile {
    TLastangabe Titel, Kurz;
    std::string Belastung, Kombi, BelastungKurz;
};
extern TLasttitelTeile LetzteLasttitel;

// Load list of the last run from LastfallListe ("1,5*LF1 + LF2"); name: trimmed name of the
// last computed load case; anzahl: number of computed load cases.
std::string Lastliste(std::string& name, int& anzahl);

// Sets BelastungsTitel and LFKombiTitel after a run. LFKombiTitel is the caption of the named
// combination that the run computed ("LFK 1: Name"), empty when it computed none: taken from
// the run, not from the load-case window, whose label may belong to a model opened before.
void LastTitelRechnung();

// Sets BelastungKurz after a successful run (call after LastTitelRechnung).
void LastTitelKurz();

// After a language switch: the captions of the last run in the new language, from the same
// load cases, factors and names; a caption put in their place since (a stored set's
// description, an emptied combination label) stays.
void LastTitelInSprache();

} // namespace rahmex
