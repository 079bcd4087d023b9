#pragma once

#include "sektra2/engine/TSektra2Querschnitt.h"

namespace sektra2 {

// Result of the service's safety iteration. The plane refers to the origin moved by zs in z.
struct DienstGamma {
    double Gamma = 0.0;
    double Eps0 = 0.0;
    double Ky = 0.0;
    double Kz = 0.0;
    double DKZ = 0.0;
    double zs = 0.0;
    bool NurGamma = false;  // only Gamma is an answer (zero forces, singular matrix)
};

// GetGammaSektra2 on the working section with the lists of q: the factor by which (N, My, Mz)
// can grow until an ultimate strain plane is reached. r holds the start DKZ on entry (used
// when > 0). On failure Gamma = 0.
bool SicherheitsfaktorDienst(const TSektra2Querschnitt& q, double N, double My, double Mz, DienstGamma& r);

} // namespace sektra2
