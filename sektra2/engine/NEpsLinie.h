#pragma once

#include "sektra2/engine/KurvenAusgabe.h"

// Axial-force-strain line of the working section under a constant resultant moment M (kNm) for
// the zero-line angle alpha (radians).
namespace sektra2 {

// Rounds of a regula-falsi search for the plane of a given moment before it gives up.
inline constexpr int NEpsSuchrunden = 200;

// Lists the points (text window) and draws N-eps0, N-k.res and D.II-N (curve receiver).
// Refuses with a message: fewer than 2 points, M above the capacity or below the moments at
// DKZ 0 and 33, and a plane search that does not converge. MaxFehler is not used.
void BerechneNEpsLinie(int Anzahl, double M, double alpha, double MaxFehler, const Fortschritt& fortschritt = {});

} // namespace sektra2
