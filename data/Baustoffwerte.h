#pragma once

#include <array>

// Published values of the materials of the libraries (EN 1992-1-1 Table 3.1, EN 10080,
// EN 10138, EN 10025); strengths and moduli in N/mm², strains in mm/m.
namespace programmdaten {

struct Betonklasse {
    const char* Name;
    double fck, fcm, fctm;
    double Ecm;     // GPa
    double epsC1;   // strain at the peak of the mean-value law
    double epsC2;   // strain at the peak of the parabola-rectangle law
    double epsCu2;  // ultimate strain of the parabola-rectangle law
    double n;       // exponent of the parabola
};

inline constexpr std::array<Betonklasse, 15> Betonklassen{{
    {"C12/15", 12, 20, 1.6, 27, 1.8, 2.0, 3.5, 2.0},
    {"C16/20", 16, 24, 1.9, 29, 1.9, 2.0, 3.5, 2.0},
    {"C20/25", 20, 28, 2.2, 30, 2.0, 2.0, 3.5, 2.0},
    {"C25/30", 25, 33, 2.6, 31, 2.1, 2.0, 3.5, 2.0},
    {"C30/37", 30, 38, 2.9, 33, 2.2, 2.0, 3.5, 2.0},
    {"C35/45", 35, 43, 3.2, 34, 2.25, 2.0, 3.5, 2.0},
    {"C40/50", 40, 48, 3.5, 35, 2.3, 2.0, 3.5, 2.0},
    {"C45/55", 45, 53, 3.8, 36, 2.4, 2.0, 3.5, 2.0},
    {"C50/60", 50, 58, 4.1, 37, 2.45, 2.0, 3.5, 2.0},
    {"C55/67", 55, 63, 4.2, 38, 2.5, 2.2, 3.1, 1.75},
    {"C60/75", 60, 68, 4.4, 39, 2.6, 2.3, 2.9, 1.6},
    {"C70/85", 70, 78, 4.6, 41, 2.7, 2.4, 2.7, 1.45},
    {"C80/95", 80, 88, 4.8, 42, 2.8, 2.5, 2.6, 1.4},
    {"C90/105", 90, 98, 5.0, 44, 2.8, 2.6, 2.6, 1.4},
    {"C100/115", 100, 108, 5.2, 45, 2.8, 2.7, 2.6, 1.4},
}};

inline constexpr double AlphaCC = 0.85;  // long-term effects on the compressive strength
inline constexpr double GammaC = 1.5;

// A steel as a bilinear law: yield (or 0.1 %-proof) stress, modulus, stress and strain at
// the end of the second branch (equal stresses: a plateau).
struct Stahlsorte {
    const char* Name;
    double f;
    double E;
    double fEnde;
    double epsEnde;
};

inline constexpr double EpsUd = 25.0;  // strain limit of the design laws

inline constexpr std::array<Stahlsorte, 5> Stahlsorten{{
    {"B500 Bemessungswerte", 435.0, 200000.0, 435.0, EpsUd},        // fyk 500 / 1.15
    {"B500 Mittel f Verformung", 550.0, 200000.0, 594.0, EpsUd},    // fym, ftm = 1.08 fym
    {"Y1770 Bemessungswerte", 1322.0, 195000.0, 1322.0, EpsUd},     // fp0.1k 1520 / 1.15
    {"S235 Bemessungswerte", 235.0, 210000.0, 235.0, EpsUd},        // gamma M0 = 1.0
    {"S355 Bemessungswerte", 355.0, 210000.0, 355.0, EpsUd},
}};

} // namespace programmdaten
