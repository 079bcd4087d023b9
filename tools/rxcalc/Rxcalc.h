#pragma once

#include <ostream>
#include <string>

namespace rxcalc {

// Runs the driver on one model file: check and calculation of the global model with the
// default answer to every message (texts to `meldungen`), results to `aus`: the status line,
// then, when the run left results, node displacements (mm, mrad), support reactions (kN, kNm)
// and the forces at every result point of every bar (m, kN, kNm). Returns the exit code:
// 0 converged, 1 otherwise.
int Rechne(const std::string& modelldatei, bool englisch, std::ostream& aus, std::ostream& meldungen);
// The same; with `bericht` a successful run is followed by the numeric results report with the
// choice of the settings.
int Rechne(const std::string& modelldatei, bool englisch, bool bericht, std::ostream& aus, std::ostream& meldungen);

// Writes the results of the last run in the globals as `Rechne` prints them.
void SchreibeErgebnisse(std::ostream& aus);

// A number with a decimal point and 10 significant digits.
std::string Zahl(double wert);

} // namespace rxcalc
