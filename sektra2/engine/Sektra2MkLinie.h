#pragma once

#include "sektra2/engine/KurvenAusgabe.h"

#include <string>
#include <vector>

// Moment-curvature lines of the working section for a constant normal force N and a fixed
// zero-line angle alpha (radians, alpha = −atan2(ky, kz) of the planes).
namespace sektra2 {

// A strain plane with its resultants and, for the two extreme states, its DKZ.
struct MkZustand {
    double eps0 = 0.0, ky = 0.0, kz = 0.0, N = 0.0, My = 0.0, Mz = 0.0, DKZ = 0.0;
};

// The point series: index 0 the largest negative curvature, H = Anzahl div 2 zero curvature,
// 2H the largest positive curvature.
struct MkPunkte {
    std::vector<MkZustand> Zustand;
    std::vector<int> Integrationen;      // stress integrations of the eps0 search (signed)
    std::vector<double> My, Mz, Mges, kges, eps0;
};

// Normal forces of the centric planes at the compression limit (N_D) and the tension limit (N_Z).
struct ZentrischeKraefte {
    double ND = 0.0;
    double NZ = 0.0;
};
ZentrischeKraefte ZentrischeGrenzen(const std::vector<int>& Stahl, int AnzStahl);

// The series of Anzahl (odd, ≥ 3) points for N and alpha. With Text, its two tables are
// appended; Weiter is called once per point of the two branches.
MkPunkte MkLinienPunkte(int Anzahl, double N, double alpha, const ZentrischeKraefte& Grenzen,
                        const std::vector<int>& Beton, const std::vector<int>& Stahl, int AnzBeton, int AnzStahl,
                        std::string* Text, const std::function<void()>& Weiter = {});

// Tangent bending stiffness (kNm²) per point; 0 across two points of equal curvature.
std::vector<double> TangentenSteifigkeit(const std::vector<double>& Mges, const std::vector<double>& kges);

// Indices of the vertices of the reduced line (tolerance t as a fraction). MomentDehnung: equal x
// at both ends of a segment counts as a failure.
std::vector<int> ReduziereLinie(const std::vector<double>& x, const std::vector<double>& y, double t,
                                bool MomentDehnung);

enum class Monotonie { Steigend, Konstant, Fallend };
Monotonie PruefeMonotonie(const std::vector<double>& M);

// The editor's moment-curvature line: texts to the text window, charts to the curve receiver;
// N outside the centric range or fewer than 3 points are refused with a message.
void BerechneMkLinie(int Anzahl, double N, double alpha, double MaxFehler, bool MitSteifigkeit,
                     const Fortschritt& fortschritt = {});

} // namespace sektra2
