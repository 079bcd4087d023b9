#pragma once

#include "sektra2/engine/Rechenkontext.h"

#include <vector>

// Root searches for a plane with a given normal force, for the curve routines.
namespace sektra2 {

// A strain plane with its resultants.
struct EbeneMitKraeften {
    double eps0 = 0.0;
    double ky = 0.0;
    double kz = 0.0;
    double N = 0.0;
    double My = 0.0;
    double Mz = 0.0;
};

// The ultimate plane for the zero-line angle alpha whose normal force is N; Nd < 0 and Nz > 0
// are the centric capacities (they set the tolerance). N need not be monotone in DKZ: the range
// is searched, and of several roots the one whose plane is turned furthest is taken (the end of
// the moment-curvature line at N). DKZ receives the result (the value handed in is not needed;
// 0 on failure, after a message with the values tried). Returns the number of evaluations + 2.
int IteriereDKZ(Rechenkontext& k, double& DKZ, EbeneMitKraeften& Ergebnis, const std::vector<int>& Beton, double N,
                double Nd, double Nz, double alpha, const std::vector<int>& Stahl, int AnzBeton, int AnzStahl);
int IteriereDKZ(double& DKZ, EbeneMitKraeften& Ergebnis, const std::vector<int>& Beton, double N, double Nd,
                double Nz, double alpha, const std::vector<int>& Stahl, int AnzBeton, int AnzStahl);

// eps0 of the plane with fixed ky, kz whose normal force is N, from the start in Ebene.
// Returns the number of evaluations with the sign of the search direction, 0 on failure
// (Ebene then all 0).
int IteriereEps0(Rechenkontext& k, EbeneMitKraeften& Ebene, const std::vector<int>& Beton,
                 const std::vector<int>& Stahl, double N, int AnzBeton, int AnzStahl);
int IteriereEps0(EbeneMitKraeften& Ebene, const std::vector<int>& Beton, const std::vector<int>& Stahl, double N,
                 int AnzBeton, int AnzStahl);

} // namespace sektra2
