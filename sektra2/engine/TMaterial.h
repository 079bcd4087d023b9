#pragma once

#include <array>
#include <string>

#include "sektra2/engine/Sektra2Export.h"

namespace sektra2 {

// Types of a material law (TMaterial::Typ); stored in section, model and library files.
namespace Materialgesetz {
inline constexpr int Keines = 0;           // a new material before its law is chosen
inline constexpr int Linear = 1;
inline constexpr int ParabelRechteck = 2;  // parameters in PRL
inline constexpr int Tabelle = 4;          // point table px, py
inline constexpr int Polynom = 8;          // named by the dialogs, no law
inline constexpr int BetonEC2 = 16;        // non-linear concrete law, parameters in PEC2
} // namespace Materialgesetz

// The three non-linear laws (2, 4, 16).
inline bool IstNichtlinearesGesetz(int typ)
{
    return typ == Materialgesetz::ParabelRechteck || typ == Materialgesetz::Tabelle || typ == Materialgesetz::BetonEC2;
}

// Number of entries of the point table of a type 4 law.
inline constexpr int MaxTabellenPunkte = 101;

// One material of a cross section: a stress-strain law, its parameters and derived values.
// Strains in mm/m (compression negative), stresses in kN/m².
//
// Indexing: the parameter blocks k, PRL, MWB, PEC2 and EpsU are numbered from 1, as the
// material dialogs and reports name them (element 0 is unused and stays 0). The point table
// px, py and its derived arrays pb, pc, pd, Area, AreaS are 0-based: point i is (px[i], py[i])
// for i = 0..pAnz−1, and segment i runs from point i to point i+1. Files store the points in
// this order; where a text or a dialog row counts the points from 1, it adds 1.
struct TMaterial {
    std::string Name;        // up to 40 characters
    int Typ = Materialgesetz::Keines;
    bool Beton = false;      // concrete: tension scaled by ZugAbminderung, concrete strain limits
    double EModul = 0.0;     // initial modulus (input for type 1, derived otherwise)
    std::array<double, 8> k{};      // k[1..7], carried unread
    std::array<double, 21> PRL{};   // PRL[1..20]: type 2, compression 1..10, tension 11..20
    std::array<double, 11> MWB{};   // MWB[1..10]: tension stiffening
    std::array<double, 21> PEC2{};  // PEC2[1..20]: type 16
    std::array<double, MaxTabellenPunkte> px{};  // table strains, ascending (0-based)
    std::array<double, MaxTabellenPunkte> py{};  // table stresses (0-based)
    std::array<double, MaxTabellenPunkte> pb{};  // segment coefficients (derived)
    std::array<double, MaxTabellenPunkte> pc{};
    std::array<double, MaxTabellenPunkte> pd{};
    std::array<double, MaxTabellenPunkte> AreaS{};  // centroid strains of the cumulated integrals
    std::array<double, MaxTabellenPunkte> Area{};   // cumulated stress integrals (derived)
    int pAnz = 0;            // number of table points, 2..101
    int Spline = 0;          // 1 = natural cubic spline through the table, else straight segments
    double EpsV = 0.0;       // carried unread
    std::array<double, 21> EpsU{};  // EpsU[1..AnzahlU]: characteristic strains, ascending (derived)
    int AnzahlU = 0;         // number of characteristic strains (derived)
    int AnzahlLG = 0;        // Gauss–Legendre points per polygon edge (derived)

    // Stress in kN/m² at the strain eps in mm/m; the tension of concrete is scaled by Zug
    // (the forms without it take the library's ZugAbminderung).
    SEKTRA2_EXPORT double Sigma(double eps, double Zug) const;
    double Sigma(double eps) const;
    // dσ/dε at eps (kN/m² per mm/m), on the side of the branch Sigma takes there.
    double Tangentenmodul(double eps, double Zug) const;
    // Type 2: stress of the second branch (b = 0 compression, 10 tension) at eps; a plateau at
    // the peak stress when |ε2| ≥ |end-point strain|. The branch never changes the sign of the
    // peak stress: beyond the strain where its line reaches 0 the stress is 0.
    double GeradenSpannung(int b, double eps) const;
    // Type 2: the strain at which the second branch of side b reaches 0, ±infinity when it
    // does not (plateau, rising or level branch).
    double GeradenNulldehnung(int b) const;
    // Type 16: the compression formula PEC2[1]·(k·η − η²)/(1 + (k − 2)·η), η = eps/PEC2[2],
    // k = PEC2[4], without the limit; the stress, the end stress PEC2[6] and the checks of
    // the compression range all take it.
    double EC2Druckspannung(double eps) const
    {
        const double eta = eps / PEC2[2];
        const double k = PEC2[4];
        return PEC2[1] * (k * eta - eta * eta) / (1.0 + (k - 2.0) * eta);
    }
    // Strip from strain 0 at xIB1 to strain eps at xIB2: resultant R per unit width and its position s.
    void ResultanteDNL(double eps, double xIB1, double xIB2, double Zug, double& R, double& s) const;
    void ResultanteDNL(double eps, double xIB1, double xIB2, double& R, double& s) const;
    // Strip from strain eps1 at x1 to eps2 at x2: resultant R per unit width and its position s.
    void ResultanteYAchse(double eps1, double eps2, double x1, double x2, double Zug, double& R, double& s) const;
    void ResultanteYAchse(double eps1, double eps2, double x1, double x2, double& R, double& s) const;
};

} // namespace sektra2
