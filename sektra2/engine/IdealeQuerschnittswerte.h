#pragma once

#include "sektra2/engine/Rechenkontext.h"

#include <array>
#include <vector>

namespace sektra2 {

// Ideal values of the working section and the elastic plane (eps0, ky, kz) for the forces
// N, My, Mz about the origin. ys, zs receive the reference point: the ideal centroid, or for
// Faktor ≠ 0 (clamped to [−1, 1]) the point of the resultant of the uniform strain
// |Faktor|·EpsStahlZug (Faktor > 0) or |Faktor|·EpsBetonZentrisch (Faktor < 0). False, plane
// unchanged, when the ideal area is not above 1e-6 or no modulus is positive. The values go to
// IdealeWerte of the context's state (of the library for the form without a context).
bool BerechneIdealeQuerschnittswerte(Rechenkontext& k, double& eps0, double& ky, double& kz, double N, double My,
                                     double Mz, double& ys, double& zs, double Faktor, const std::vector<int>& Stahl,
                                     int AnzStahl);
// The same, on a working section copied by the calculation service, with the section part kept
// in the context's state from call to call (computed anew after any change of the section or
// its factors, and for another reference); elsewhere as BerechneIdealeQuerschnittswerte.
bool IdealeQuerschnittswerteGemerkt(Rechenkontext& k, double& eps0, double& ky, double& kz, double N, double My,
                                    double Mz, double& ys, double& zs, double Faktor, const std::vector<int>& Stahl,
                                    int AnzStahl);
bool BerechneIdealeQuerschnittswerte(double& eps0, double& ky, double& kz, double N, double My, double Mz,
                                     double& ys, double& zs, double Faktor, const std::vector<int>& Stahl,
                                     int AnzStahl);

} // namespace sektra2
