#pragma once

#include "sektra2/engine/Rechenkontext.h"

#include <array>
#include <vector>

namespace sektra2 {

using Vektor3 = std::array<double, 3>;
using Matrix3 = std::array<Vektor3, 3>;  // [row][column]

// Determinant by the rule of Sarrus.
double Determinante3(const Matrix3& A);

// Solves A·x = b by elimination without pivot search; b receives x. A zero pivot takes the
// next row (for the first pivot the third when the second is 0 there too) added to its row.
void LoeseGleichungssystem3(const Matrix3& A, Vektor3& b);

// Resultants F = (N, M.y, M.z) of the working section at the plane and J[r][c] = dF_r/dplane_c
// by backward differences with h = 1e-6 (columns eps0, ky, kz).
void BerechneJacobimatrix(Rechenkontext& k, const Vektor3& Ebene, const std::vector<int>& Stahl, int AnzStahl,
                          Vektor3& F, Matrix3& J);
void BerechneJacobimatrix(const Vektor3& Ebene, const std::vector<int>& Stahl, int AnzStahl, Vektor3& F,
                          Matrix3& J);

} // namespace sektra2
