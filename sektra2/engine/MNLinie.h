#pragma once

#include "sektra2/engine/KurvenAusgabe.h"

#include <vector>

// Axial-force-moment interaction lines of the working section.
namespace sektra2 {

// Upper end u of the DKZ range: 33, or with Optimierung the DKZ where the state of 33 begins,
// searched below the first DKZ (stepping down from 32.5 by 0.5, not below 16) whose state differs
// from it, to 1e-6; 16.5 when none differs.
double ObereDkzGrenze(bool Optimierung, const std::vector<int>& Beton, const std::vector<int>& Stahl, int AnzBeton,
                      int AnzStahl, double alpha);

// The line for the zero-line angle alpha (radians) from DKZ 0 to u; PosNeg adds the other side.
void BerechneMNLinie(int Anzahl, bool Optimierung, bool PosNeg, double alpha);
// AnzL (≥ 2) lines with the counted reinforcement scaled from von to bis, with a legend of areas.
void BerechneMNLinienSchar(int Anzahl, int AnzL, bool PosNeg, double alpha, double von, double bis);
// The line for the moment direction alphaM (radians) by load rays; a ray whose safety
// iteration fails is marked in the listing and left out of the line.
void BerechneMNLinieMomentenwinkel(int Anzahl, bool PosNeg, double alphaM);

} // namespace sektra2
