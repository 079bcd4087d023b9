#pragma once

#include "sektra2/engine/Rechenkontext.h"
#include "sektra2/engine/TSektra2Querschnitt.h"

#include <cstdint>

namespace sektra2 {

// Result of the service's safety iteration. The plane refers to the origin moved by zs in z.
struct DienstGamma {
    double Gamma = 0.0;
    double Eps0 = 0.0;
    double Ky = 0.0;
    double Kz = 0.0;
    double DKZ = 0.0;
    double Alpha = 0.0;     // zero-line angle of the failure state; in: start angle when MitAlpha
    bool MitAlpha = false;  // Alpha on entry is the start angle of the first run (with a start DKZ)
    double zs = 0.0;
    bool NurGamma = false;  // only Gamma is an answer (zero forces, singular matrix)
};

// GetGammaSektra2 on the working section with the lists of q: the factor by which (N, My, Mz)
// can grow until an ultimate strain plane is reached. r holds the start DKZ on entry (used
// when > 0) and, with MitAlpha, a start angle: the first run starts from it instead of the
// angle of the ideal plane when its plane lies nearer the direction of the forces. On failure Gamma = 0. The iteration runs with at most 50 steps per run.
bool SicherheitsfaktorDienst(const Rechenkontext& k, const TSektra2Querschnitt& q, double N, double My, double Mz,
                             DienstGamma& r);

// GetGammaSektra2 in the context k for the loaded section q (nullptr for a bad index); with
// Alpha, GetGammaStartSektra2.
std::uint8_t SicherheitsfaktorGeladen(const Rechenkontext& k, const TSektra2Querschnitt* q, double N, double My,
                                      double Mz, double* Gamma, double* Eps0, double* Ky, double* Kz, double* DKZ,
                                      double* Alpha = nullptr);

} // namespace sektra2
