#pragma once

#include <string>
#include <vector>

#include "rahmex/model/ModellBezug.h"

namespace rahmex {

// Checks that every node, section, material, spring-law, load-case and load-history
// reference of the model lies within its list, that counts and table sizes keep their
// bounds, that every kind code is known, every load position is a number, every criterion lies
// in its range and every point table of a material is usable. A position off the bar or an end
// before the start is no fault of the file (the bar's length follows its nodes, older versions
// stored positions as typed; Lastpositionshinweise names such loads, and the calculation's check,
// PruefUmfang::Rechenwerte, refuses an end before the start). Returns one text per fault in the
// current language; empty when the model is sound.
// Nodes and bars are named by their position, sections, materials, spring laws, load
// histories, combinations, nodal loads, loads of a bar and annotations from 1, load cases
// by their position (load case 0 first).
std::vector<std::string> PruefeModell(const ModellBezug& m);

// What PruefeModell looks at; everything unless switched off.
struct PruefUmfang {
    bool StabQuerschnitte = true; // start and end sections of the bars
    // The values a calculation needs (the system check; a file with them still opens), as
    // PruefeRechenwerte lists them.
    bool Rechenwerte = false;
};
// The same check within the given scope (the system check reports bars without a section itself).
std::vector<std::string> PruefeModell(const ModellBezug& m, const PruefUmfang& umfang);

// Only the values of the calculation criteria: what a reader that stopped at them can report.
std::vector<std::string> PruefeKriterien(const ModellBezug& m);

// The loads whose positions the calculation does not take as stored, one text each in the current
// language with what it does: a point load or spring before the bar's start or beyond its end acts
// at that end, a line load or prestrain is taken from the start and up to the end, one that starts
// beyond the end is left out, and one whose end lies before its start makes the calculation refuse
// the model. Bars and loads numbered as PruefeModell numbers them; empty when every load lies on
// its bar.
std::vector<std::string> Lastpositionshinweise(const ModellBezug& m);

// The annotations alone (their point counts), as PruefeModell checks them.
std::vector<std::string> PruefeBeschriftungen(const platform::Sammlung<TBeschriftung>& b);

// The faults as lines for a message: three blanks in front, CR LF after each, at most 20 and
// then how many more.
std::string PruefZeilen(const std::vector<std::string>& fehler);

} // namespace rahmex
