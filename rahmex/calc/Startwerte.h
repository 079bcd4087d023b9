#pragma once

#include <string>

namespace rahmex {

struct Rechenmodell;

// Start values of load step j ≥ 2 (on the calculation thread, after the step's load factors):
// the node displacements and bar start values of the last steps extrapolated by the load
// ratio or by a parabola through the last three steps, the prescribed displacements of step j
// and the support-width items. False when the extrapolation failed (an exception or a value
// that is not finite): the values of the last converged step then stand, with the prescribed
// displacements of step j; the caller reports it.
bool IncreaseStartingValues(int j, Rechenmodell& m);

// Sets every prescribed displacement of the active load cases to its full value of the step.
void SetzeVorgabewege(Rechenmodell& m);

// Log of the extrapolated node displacements and bar start values (settings 60 and 101).
std::string StartwerteProtokoll(const Rechenmodell& m);

// One line of a node vector in the log: node i and three values.
std::string KnotenZeile(int i, double a, double b, double c);

} // namespace rahmex
