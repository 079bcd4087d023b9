#pragma once

#include "sektra2/engine/KurvenAusgabe.h"

#include <cstdint>
#include <vector>

// Biaxial moment interaction lines (M.y-M.z) of the working section for given normal forces.
namespace sektra2 {

// Colour of line j of a set (colour reference, red in the lowest byte).
std::int32_t MyMzFarbe(int j);

// One line of Anzahl points (closed by a repetition of the first) for N.
void BerechneMyMzLinie(int Anzahl, double N, const Fortschritt& fortschritt = {});
// The lines for the normal forces NWerte in one chart with a legend.
void BerechneMyMzLinienSchar(const std::vector<double>& NWerte, int Anzahl, const Fortschritt& fortschritt = {});

} // namespace sektra2
