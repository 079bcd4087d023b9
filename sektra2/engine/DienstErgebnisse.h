#pragma once

#include "sektra2/engine/Rechenkontext.h"

#include <cstdint>

// The stress and design services on a given working section (the exports use the library's).
namespace sektra2 {

// GetSpannungSektra2 in the context k; the tension factor of k is kept.
std::uint8_t SpannungenGeladen(Rechenkontext& k, std::int32_t Index, double N, double M, double Eps0, double Kz,
                               double* S1, double* S2, double* S3, double* S4, std::int32_t Modus);
// The iteration limit in force after a stress call on section Index: 30 when it iterates a
// plane, else `grenze`.
int SpannungsGrenze(std::int32_t Index, double Eps0, double Kz, std::int32_t Modus, int grenze);

// GetBemessungSektra2 in the context k.
std::uint8_t BemessungGeladen(Rechenkontext& k, std::int32_t Index1, std::int32_t Index2, double N, double M,
                              double xRel, double RhoMin, double RhoMax, double Ac, double* As, double* Faktor,
                              double* Gamma, double* DKZ1, double* DKZ2, double* DKZ3);

} // namespace sektra2
