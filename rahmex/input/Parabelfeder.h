#pragma once

#include <array>
#include <string>

#include "rahmex/input/Federkennlinie.h"

// Parabolic load-deflection laws: F = Fmax·(1 − (1 − w/wmax)^n) up to wmax, then Fmax;
// compression as the point mirror. The coupling of wmax and the initial stiffness.
namespace rahmex {

struct ParabelAst {
    double F = 0;   // maximum force, kN
    double W = 0;   // deformation at the maximum force, m
    double N = 0;   // exponent
};

inline constexpr int ParabelTeilung = 23;
inline constexpr int ParabelPunkte = 49;

// The computed one of w and C = n·F/w as text (8 decimals, trimmed); empty when the given
// one is 0. `gegeben` is |w| when w is given, else |C|.
std::string ParabelGekoppelt(double f, double n, double gegeben);

// "Erzeugen" of the editor page: the table cleared, rows 1–24 the compression branch, rows
// 25–48 the tension branch (6 decimals), rows 49 and 50 empty. False (table empty) when both
// branches have a zero product F·w·n.
bool ErzeugeParabelTabelle(FederTabelle& t, ParabelAst druck, ParabelAst zug);

// The 49 ascending points of a family law from its two branches (wmax given).
void ParabelPunkteBerechnen(ParabelAst druck, ParabelAst zug, std::array<double, ParabelPunkte>& w,
                            std::array<double, ParabelPunkte>& f);

} // namespace rahmex
