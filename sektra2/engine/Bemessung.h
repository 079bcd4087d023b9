#pragma once

#include "sektra2/engine/Rechenkontext.h"
#include "sektra2/engine/Rechenwerte.h"

#include <vector>

// Reinforcement design of the editor's section for one load case.
namespace sektra2 {

// Safety factor reported when the load case has no forces at all.
inline constexpr double GammaOhneLast = 100000.0;

// Scales the bars of the chosen groups (the first Anzahl entries of Gruppen, indices of
// RBewGrF from 1) by a common factor so that the load case (Werte.N, My, Mz) has the safety
// factor 1, within the factors of the ratios BewehrungMin and BewehrungMax of the whole steel
// area to the concrete area (never below 0). True when a result was stored: Faktor, Gamma and
// the failure state in Werte; a message tells when the minimum governs, when even the maximum
// does not suffice, when the forces are all zero and when the design stops. The editor's
// section is made the working section first.
bool Bemesse(TRechenwerte& Werte, double& Faktor, double& Gamma, int Anzahl, const std::vector<int>& Gruppen);
// The same on the prepared working section of k.
bool Bemesse(Rechenkontext& k, TRechenwerte& Werte, double& Faktor, double& Gamma, int Anzahl,
             const std::vector<int>& Gruppen);

} // namespace sektra2
