/*
 * Gives the temperature-dependent properties of steel and concrete that the fire laws are built
 * from: thermal strain, strength, stiffness and limit strains. Concrete values come from point
 * tables read through ImIntervall or from closed formulas, steel values from base values times the
 * factors of StahlReduktion. Temperatures are in °C and strains in mm/m. Concrete strengths and
 * strains are negative in compression, and thermal expansion is returned negative too, while steel
 * strengths come out positive.
 */
#include "rahmex/model/Brandkennwerte.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/StahlBrandtabelle.h"

namespace rahmex {

namespace {

struct Punkt {
    double T, w;
};

// Linear in the first interval with T ≤ T[i+1]; the caller keeps T inside the table.
double ImIntervall(std::span<const Punkt> t, double T)
{
    // Stops at the last interval, so t[i + 1] stays inside the table; the points must rise in T.
    // For Festigkeit1 at 700 the interval is 400 to 800, giving 0.75 − 0.6 · 0.75 = 0.30. A
    // temperature exactly on a point takes the interval that ends there.
    std::size_t i = 0;
    while (i + 2 < t.size() && T > t[i + 1].T) ++i;
    return Interpoliere(t[i].T, t[i].w, t[i + 1].T, t[i + 1].w, T);
}

// Strength reduction of concrete by aggregate class.
constexpr std::array<Punkt, 13> Festigkeit0{{{20, 1},
                                              {100, 0.95},
                                              {150, 0.6},
                                              {200, 0.6},
                                              {300, 0.6},
                                              {400, 0.6},
                                              {500, 0.5},
                                              {600, 0.35},
                                              {750, 0.225},
                                              {900, 0.08},
                                              {1000, 0.04},
                                              {1100, 0.01},
                                              {1200, 0}}};
constexpr std::array<Punkt, 11> Festigkeit1{{{20, 1},
                                              {50, 1},
                                              {100, 0.9},
                                              {250, 0.9},
                                              {300, 0.85},
                                              {400, 0.75},
                                              {800, 0.15},
                                              {900, 0.08},
                                              {1000, 0.04},
                                              {1100, 0.01},
                                              {1200, 0}}};
constexpr std::array<Punkt, 6> Festigkeit2{{{20, 1}, {50, 1}, {100, 0.75}, {400, 0.75}, {800, 0.15}, {1200, 0}}};
constexpr std::array<Punkt, 13> Festigkeit3{{{20, 1},
                                              {50, 1},
                                              {100, 0.75},
                                              {200, 0.7},
                                              {300, 0.65},
                                              {400, 0.45},
                                              {500, 0.3},
                                              {600, 0.25},
                                              {800, 0.15},
                                              {900, 0.08},
                                              {1000, 0.04},
                                              {1100, 0.01},
                                              {1200, 0}}};

// Strain at peak stress (magnitude), siliceous (EN 1992-1-2 Table 3.1) and class 0.
constexpr std::array<Punkt, 8> EpsC1Quarz{
    {{20, 2.5}, {100, 4.0}, {200, 5.5}, {300, 7.0}, {400, 10}, {500, 15}, {600, 25}, {1100, 25}}};
// Stored as magnitudes; EpsC1BetonT puts the minus sign on. Both strain tables end at 1100, while
// the strength tables run to 1200.
constexpr std::array<Punkt, 12> EpsC1Klasse0{{{20, 3.25},
                                               {100, 4.25},
                                               {150, 5.0},
                                               {200, 5.75},
                                               {300, 7.0},
                                               {400, 8.5},
                                               {500, 10.75},
                                               {600, 13},
                                               {750, 14},
                                               {900, 15},
                                               {1000, 15},
                                               {1100, 15}}};

// In N/mm², negative as compression, which is the sign BerechneMaterialgesetzBeton expects for
// fcd.
constexpr std::array<double, 7> SBFestigkeiten{-70, -80, -90, -100, -130, -150, -175};

// Base values: B500 (fyk, Es) and S 1660/1860 (0.9·fpk, Ep).
constexpr double Fyk = 500.0, EsBeton = 200.0, FpSpann = 0.9 * 1860.0, EpSpann = 195.0;

} // namespace

double ThermischeDehnungStahl(int stahltyp, double T)
{
    if (T == 20.0) return 0.0;
    if (stahltyp != StabArt::Betonstahl) return -(-0.2016 + 0.01 * T + 4e-6 * T * T);
    // At 500 this gives −(−0.2416 + 6 + 1) = −6.76 mm/m.
    if (T <= 750.0) return -(-0.2416 + 0.012 * T + 4e-6 * T * T);
    // Constant while the steel changes its structure and takes up heat without expanding. The last
    // branch joins without a jump: 0.02 · 860 − 6.2 = 11.
    if (T < 860.0) return -11.0;
    return -(0.02 * T - 6.2);
}

double ThermischeDehnungBeton(int klasse, double T)
{
    // The cubic below does not vanish exactly at 20, it leaves 0.000184, so the reference
    // temperature is caught here.
    if (T == 20.0) return 0.0;
    if (klasse != 0) {
        const double e = -0.18 + 0.009 * T + 2.3e-8 * T * T * T;
        // Expansion ends at 14 mm/m; the formula reaches this just below 700, where it gives
        // 14.009.
        return -std::min(e, 14.0);
    }
    const double e = -0.124375 + 0.0059982 * T + 1.1031e-5 * T * T - 1.692e-10 * T * T * T;
    return -std::min(e, 9.2);
}

double SpannungBetonT(double eps, double fc, double epsC1, double epsCU)
{
    // Zero at the origin, in tension and beyond the ultimate strain. Written as a negation so that
    // a strain that is not a number also gives 0.
    if (!(epsCU <= eps && eps < 0.0)) return 0.0;
    // Both strains are negative, so q is positive. At q = 1 the stress is 3 · fc / 3 = fc, the
    // peak; at q = 2 it has dropped to 6 · fc / 10.
    const double q = eps / epsC1;
    return 3.0 * q * fc / (2.0 + q * q * q);
}

Stahlkennwerte StahlkennwerteT(int stahltyp, int kaltWarm, double T)
{
    // Also fixes the temperature shown in the name, so a call with 1300 is labelled 1200.
    T = std::clamp(T, 20.0, 1200.0);
    const bool kalt = kaltWarm != 0;
    Stahlkennwerte s;
    std::string name;
    if (stahltyp == StabArt::Betonstahl) {
        s.fy = Fyk * StahlReduktion(kalt ? StahlSpalte::FsyKalt : StahlSpalte::FsyWarm, T);
        s.fp = Fyk * StahlReduktion(kalt ? StahlSpalte::FspKalt : StahlSpalte::FspWarm, T);
        s.Es = EsBeton * StahlReduktion(kalt ? StahlSpalte::EsKalt : StahlSpalte::EsWarm, T);
        name = kalt ? "Betonstahl BSt 500 S (k), T =" : "Betonstahl BSt 500 S (w), T =";
    } else {
        // For prestressing steel kaltWarm selects only the column of fy; fp and Es use the same
        // columns for both classes.
        s.fy = FpSpann * StahlReduktion(kalt ? StahlSpalte::FpyKlasseB : StahlSpalte::FpyKlasseA, T);
        s.fp = FpSpann * StahlReduktion(StahlSpalte::Fpp, T);
        s.Es = EpSpann * StahlReduktion(StahlSpalte::Ep, T);
        name = kalt ? "Spannstahl S 1660/1860 (kgz,B), T =" : "Spannstahl S 1660/1860 (kgz,A), T =";
    }
    s.Name = name + ZahlZuText(0, 0, T) + " °C";
    return s;
}

double FestigkeitsfaktorBetonT(int klasse, double T)
{
    // Outside the tables the end values apply, which also keeps the precondition of ImIntervall.
    if (T < 20.0) return 1.0;
    if (T > 1200.0) return 0.0;
    // Class numbers outside 0 to 3 take the nearest class: 7 reads the table of class 3, −1 that
    // of class 0.
    switch (std::clamp(klasse, 0, 3)) {
    case 0: return ImIntervall(Festigkeit0, T);
    case 1: return ImIntervall(Festigkeit1, T);
    case 2: return ImIntervall(Festigkeit2, T);
    default: return ImIntervall(Festigkeit3, T);
    }
}

double EpsC1BetonT(int klasse, double T)
{
    // Only zero or nonzero matters here: classes 1 to 3 share the siliceous table. At 550 they
    // give −20, class 0 gives −11.875.
    const std::span<const Punkt> t = klasse != 0 ? std::span<const Punkt>(EpsC1Quarz) : std::span<const Punkt>(EpsC1Klasse0);
    if (T < 20.0) return -t.front().w;
    if (T > 1100.0) return -t.back().w;
    return -ImIntervall(t, T);
}

double GrenzdehnungBetonT(double T)
{
    if (T <= 20.0) return -20.0;
    // Grows by 2.5 mm/m per 100 degrees without an upper limit: 100 gives −22.5, 500 gives −32.5.
    return -(20.0 + 2.5 * T / 100.0);
}

double BetonfestigkeitSB(int index)
{
    // An index outside the table yields strength 0 instead of reading past the array; index 2
    // gives −90.
    if (index < 0 || index >= static_cast<int>(SBFestigkeiten.size())) return 0.0;
    return SBFestigkeiten[static_cast<std::size_t>(index)];
}

} // namespace rahmex
