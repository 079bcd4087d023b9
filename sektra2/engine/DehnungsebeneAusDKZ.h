#pragma once

#include "sektra2/engine/Rechenkontext.h"

#include <vector>

// Ultimate strain planes of the working section: a plane that exhausts at least one strain
// limit, chosen by the zero-line angle alpha and the strain index DKZ (0 centric compression,
// 16 a tension and a compression limit together, 33 centric tension).
namespace sektra2 {

// Depth of a point for the zero-line angle alpha: −sin α·y + cos α·z (strain grows with it).
double Tiefe(double alpha, double y, double z);

// Point indices of smallest and largest depth among the concrete and the steel points (first
// found wins ties). Without concrete points the concrete results are the steel ones, and
// without steel points the steel results the concrete ones; −1 when both lists are empty.
void SucheRandpunkte(const Rechenkontext& k, const std::vector<int>& Beton, const std::vector<int>& Stahl,
                     int AnzBeton, double alpha, int AnzStahl, int& StahlMax, int& StahlMin, int& BetonMax,
                     int& BetonMin);

// The ultimate plane (mm/m) for DKZ (clamped to [0, 33]) and alpha (radians), with the strain
// limits of the context (of the library for the form without it).
void DehnungsebeneAusDKZ(const Rechenkontext& k, const std::vector<int>& Beton, const std::vector<int>& Stahl,
                         int AnzBeton, double DKZ, double alpha, int AnzStahl, double& eps0, double& ky, double& kz);
void DehnungsebeneAusDKZ(const std::vector<int>& Beton, const std::vector<int>& Stahl, int AnzBeton, double DKZ,
                         double alpha, int AnzStahl, double& eps0, double& ky, double& kz);

} // namespace sektra2
