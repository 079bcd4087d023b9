#pragma once

#include <array>
#include <vector>

namespace sektra2 {

// Modulus-weighted section values of the last call of BerechneIdealeQuerschnittswerte:
// 0 Iy, 1 Iz, 2 Iyz (about the reference point, m⁴), 3 I1, 4 I2, 5 area of the polygons,
// 6 area of polygons and bars (m²), 7/8 centroid of the polygons, 9/10 ideal centroid,
// 11 principal angle φ (rad). Areas are weighted by E/Emax.
extern std::array<double, 12> IdealeWerte;

// Ideal values of the working section and the elastic plane (eps0, ky, kz) for the forces
// N, My, Mz about the origin. ys, zs receive the reference point: the ideal centroid, or for
// Faktor ≠ 0 (clamped to [−1, 1]) the point of the resultant of the uniform strain
// |Faktor|·EpsStahlZug (Faktor > 0) or |Faktor|·EpsBetonZentrisch (Faktor < 0). False, plane
// unchanged, when the ideal area is not above 1e-6 or no modulus is positive.
bool BerechneIdealeQuerschnittswerte(double& eps0, double& ky, double& kz, double N, double My, double Mz,
                                     double& ys, double& zs, double Faktor, const std::vector<int>& Stahl,
                                     int AnzStahl);

} // namespace sektra2
