#pragma once

#include "sektra2/engine/Rechenkontext.h"
#include "sektra2/engine/Rechenwerte.h"

#include <vector>

// Safety factor γ = |R|/|S| of the working section under the forces S by proportional loading:
// a Newton iteration over the zero-line angle α and the strain index DKZ for the ultimate
// plane whose resultant R points in the direction of S.
namespace sektra2 {

// Direction angles of a force triple: θ = atan2(N, |M|), ψ = atan2(Mz, My) (0 for |M| < 1e-6).
double KraftwinkelTheta(double N, double My, double Mz);
double KraftwinkelPsi(double My, double Mz);
// An angle brought into (−π, π].
double WinkelNormiert(double w);

// For the given forces of Werte; on success the record receives the found forces, the
// zero-line angle, the intercepts, the plane and the extreme strains. Writes a protocol, shown
// when the context asks for it (the setting IterationsProtokolle odd); message boxes for zero forces and a
// singular matrix.
bool IteriereSicherheit(Rechenkontext& k, TRechenwerte& Werte, double& Gamma);
bool IteriereSicherheit(TRechenwerte& Werte, double& Gamma);

// The same for forces given as arguments, without record, protocol or messages. On success
// NR, MyR, MzR and the plane about the initial origin; on failure Gamma = 0, the forces
// unchanged and the last trial plane about the reference point. All-zero forces give False.
bool IteriereSicherheitKraefte(Rechenkontext& k, double& NR, double& MyR, double& MzR, double N, double My,
                               double Mz, double& eps0, double& ky, double& kz, double& Gamma,
                               const std::vector<int>& Beton, const std::vector<int>& Stahl, int AnzBeton,
                               int AnzStahl);
bool IteriereSicherheitKraefte(double& NR, double& MyR, double& MzR, double N, double My, double Mz,
                               double& eps0, double& ky, double& kz, double& Gamma, const std::vector<int>& Beton,
                               const std::vector<int>& Stahl, int AnzBeton, int AnzStahl);

} // namespace sektra2
