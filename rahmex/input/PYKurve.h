#pragma once

#include <array>
#include <string>

// p-y curves of a laterally loaded pile in sand or clay, static or cyclic (DNV-OS-J101,
// appendix F), with their input checks and protocol texts. Arithmetic in long double.
namespace rahmex {

inline constexpr int PYPunkte = 24;          // points of the positive branch
inline constexpr int PYPunkteSymmetrisch = 49;

struct PYEingabe {
    bool Sand = true;
    bool UnterWasser = true;   // sand only
    bool Zyklisch = false;
    double D = 0;              // pile diameter, m
    double Phi = 0;            // friction angle (sand, degrees) or cu (clay, kN/m²)
    double Gamma = 0;          // unit weight, kN/m³
    double Z = 0;              // depth, m
    double YMax = 0;           // displacement of the last point, m
};

struct PYKurve {
    double C1 = 0, C2 = 0, C3 = 0, K = 0, A = 0;   // sand
    double Eps50 = 0, Yc = 0;                      // clay
    double Pus = 0, Pud = 0, Pu = 0, ZR = 0;
    std::array<double, PYPunkte> Y{}, P{};         // positive branch, ascending
};

// The curve; `schar` applies the family's guards of the sand branch (z and pu bounded below)
// and computes the sand transition depth.
PYKurve BerechnePYKurve(const PYEingabe& e, bool schar);
// The 49 points: index 24 the origin, 24 ± i for ±y_i.
void PYSymmetrisch(const PYKurve& k, std::array<double, PYPunkteSymmetrisch>& y,
                   std::array<double, PYPunkteSymmetrisch>& p);

// Fault lines of a single curve, each ending in a line break; empty when it may be computed.
std::string PruefePYEinzel(const PYEingabe& e);
// Fault lines of a family from its start and end values.
std::string PruefePYSchar(const PYEingabe& anfang, const PYEingabe& ende);

// Protocol of the single curve (editor page).
std::string PYProtokollEinzel(const PYEingabe& e, const PYKurve& k);
// Header of the family protocol for the soil and loading of `e`.
std::string PYScharKopf(const PYEingabe& e);
// Block of curve j (from 1) of the family protocol.
std::string PYScharBlock(int j, const PYEingabe& e, const PYKurve& k);

// Name proposed by the editor page from the fields as typed.
std::string PYNameEinzel(bool sand, const std::string& phi, const std::string& d, const std::string& z);
// Name of a family law (cut to 40 characters).
std::string PYNameSchar(const PYEingabe& e);

} // namespace rahmex
