#pragma once

#include <string>

#include "rahmex/model/Bewehrungsstab.h"

// Material values of steel and concrete at elevated temperature (EN 1992-1-2 where it gives a
// rule). Temperatures in °C; strains in mm/m, compression negative; thermal strains are returned
// negated, so an expansion is a negative imposed strain. No state.
namespace rahmex {

// The steel kind of a layer (stahltyp) is that of its bars: StabArt::Betonstahl (0) reinforcing
// steel, any other value (StabArt::Litze) prestressing steel.

// −ε_th of reinforcing or prestressing steel; exactly 0 at 20 °C. Reinforcing steel holds −11
// between 750 and 860 °C; above 1200 °C its last branch goes on.
double ThermischeDehnungStahl(int stahltyp, double T);
// −ε_th of concrete: the siliceous law for any class other than 0 (at most 14 in magnitude), a
// cubic law for class 0 (at most 9.2); exactly 0 at 20 °C.
double ThermischeDehnungBeton(int klasse, double T);
// Concrete stress at eps (unit of fc) by the curve 3·q·fc / (2 + q³), q = eps/epsC1, for
// epsCU ≤ eps < 0; 0 elsewhere.
double SpannungBetonT(double eps, double fc, double epsC1, double epsCU);

// Strength values of steel at T (clamped to 20 … 1200 °C).
struct Stahlkennwerte {
    double fy = 0.0;  // yield strength, N/mm²
    double fp = 0.0;  // proportional limit, N/mm²
    double Es = 0.0;  // modulus, kN/mm²
    std::string Name; // "Betonstahl BSt 500 S (w), T = 550 °C" and the like
};
// Reinforcing steel B500 (kaltWarm 0 hot-rolled, else cold-worked) or prestressing steel
// S 1660/1860 (kaltWarm 0 class A, else class B).
Stahlkennwerte StahlkennwerteT(int stahltyp, int kaltWarm, double T);

// Factor on the compressive strength of concrete for the aggregate class 0 … 3 (classes
// outside are taken as the nearest of them): 1 below 20 °C, 0 above 1200 °C.
double FestigkeitsfaktorBetonT(int klasse, double T);
// Strain at peak stress, negative: class 0 its own table, any other class the siliceous table.
double EpsC1BetonT(int klasse, double T);
// Ultimate compressive strain, negative: −20 up to 20 °C, −(20 + 2.5·T/100) above.
double GrenzdehnungBetonT(double T);
// Compressive strength of spun-concrete class 0 … 6 ("C 70/85" … "C 175/180 UHPC"), negative,
// N/mm²; 0 for any other index.
double BetonfestigkeitSB(int index);

} // namespace rahmex
