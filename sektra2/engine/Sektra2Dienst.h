#pragma once

#include <cstdint>

#include "sektra2/engine/Sektra2Export.h"

// Calculation service of the cross-section library for the frame program: the exports that
// the bar element and its results call. Booleans are one byte (1 = True); a pointer argument
// is written by the call (or read and written where noted).
extern "C" {

// Makes loaded section Index the working section and applies the factors of shrinkage,
// prestress and creep.
SEKTRA2_EXPORT std::uint8_t Copy_KSektra2_to_RTemp(std::int32_t Index, double fEpsS, double fVordehnung,
                                                   double fZeit);

// Tangent values for the forces N, M (read and written) from the start plane Eps0, Kz (read
// and written; mm/m, mm/m per m); Index1 = Index2 for a prismatic bar, else the section is
// interpolated at xL with the 40 haunch coefficients of Voute.
SEKTRA2_EXPORT std::uint8_t GetStiffnessSektra2(std::int32_t Index1, std::int32_t Index2, double* N, double* M,
                                                double* Eps0, double* Kz, double* EI, double* k0, double* deps_dM,
                                                double* EA, double* eps0, double* dkz_dN, double xL, double fEpsS,
                                                double fVordehnung, double fZeit, const double* Voute);

// Safety factor of the force vector (N, My, Mz) and its ultimate strain plane; DKZ is read
// (start value when > 0) and written.
SEKTRA2_EXPORT std::uint8_t GetGammaSektra2(std::int32_t Index, double N, double My, double Mz, double* Gamma,
                                            double* Eps0, double* Ky, double* Kz, double* DKZ);

// Extreme concrete (S1 top, S2 bottom) and steel (S3 top, S4 bottom) stresses in N/mm² for
// the forces N, M or the plane Eps0, Kz.
SEKTRA2_EXPORT std::uint8_t GetSpannungSektra2(std::int32_t Index, double N, double M, double Eps0, double Kz,
                                               double* S1, double* S2, double* S3, double* S4, std::int32_t Modus);

// Reinforcement design of group 1 for N, M at the relative position xRel: area As (cm²),
// factor (read and written), safety factor and the three DKZ start values (read and written).
SEKTRA2_EXPORT std::uint8_t GetBemessungSektra2(std::int32_t Index1, std::int32_t Index2, double N, double M,
                                                double xRel, double RhoMin, double RhoMax, double Ac, double* As,
                                                double* Faktor, double* Gamma, double* DKZ1, double* DKZ2,
                                                double* DKZ3);

}
