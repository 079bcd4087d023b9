// The tables of the frame sweep tool's load sweep: runs by kind, fraction and step count, and
// the displacement per unit load at light loads against 10 %.
#pragma once

#include <string>
#include <vector>

namespace bench {

// One run as the table reads it back from a line.
struct Ergebniszeile {
    int nr = 0;
    std::string rahmen; // the frame's fields up to its loads
    double anteil = 0.0, u100 = 0.0, u = 0.0, dF = 0.0, cpu = 0.0, unbalanced = 0.0;
    double uEnde = 0.0; // utilisation at the loads of the step in which the run ended
    double wProProzent = 0.0; // largest displacement per percent of the loads, mm
    int schritte = 0, w = 0, sw = 0, schritt = 0;
    std::string ende;
    std::string art; // "tapered" (columns), "haunch" (beams only), "twin" or empty
};

// The table of the runs, then the frames with a run not clean and the displacement table.
void Tabelle(const std::vector<Ergebniszeile>& zeilen);

} // namespace bench
