#include "rahmex/model/StahlBrandtabelle.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

constexpr std::size_t N = AnzahlStahlTemperaturen;
using Spalte = std::array<double, N>;

constexpr Spalte Temperaturen{20, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};

// Source: EN 1992-1-2:2004 (Eurocode 2, Design of concrete structures, Part 1-2: Structural
// fire design), Table 3.2a "Class N values for the parameters of the stress-strain relationship
// of hot rolled and cold worked reinforcing steel at elevated temperatures" and Table 3.3
// "Values for the parameters of the stress-strain relationship of cold worked (cw) (wires and
// strands) and quenched and tempered (q & t) (bars) prestressing steel at elevated
// temperatures", columns cw (class A and class B for fpy,θ/(βfpk)); above 1000 °C Table 3.3
// gives 0 throughout.
constexpr std::array<Spalte, 10> Faktoren{{
    // Table 3.2a, fsy,θ / fyk, hot rolled
    {1.00, 1.00, 1.00, 1.00, 1.00, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0.00},
    // Table 3.2a, fsy,θ / fyk, cold worked
    {1.00, 1.00, 1.00, 1.00, 0.94, 0.67, 0.40, 0.12, 0.11, 0.08, 0.05, 0.03, 0.00},
    // Table 3.2a, fsp,θ / fyk, hot rolled
    {1.00, 1.00, 0.81, 0.61, 0.42, 0.36, 0.18, 0.07, 0.05, 0.04, 0.02, 0.01, 0.00},
    // Table 3.2a, fsp,θ / fyk, cold worked
    {1.00, 0.96, 0.92, 0.81, 0.63, 0.44, 0.26, 0.08, 0.06, 0.05, 0.03, 0.02, 0.00},
    // Table 3.2a, Es,θ / Es, hot rolled
    {1.00, 1.00, 0.90, 0.80, 0.70, 0.60, 0.31, 0.13, 0.09, 0.07, 0.04, 0.02, 0.00},
    // Table 3.2a, Es,θ / Es, cold worked
    {1.00, 1.00, 0.87, 0.72, 0.56, 0.40, 0.24, 0.08, 0.06, 0.05, 0.03, 0.02, 0.00},
    // Table 3.3, fpy,θ / (β fpk), cw class A
    {1.00, 1.00, 0.87, 0.70, 0.50, 0.30, 0.14, 0.06, 0.04, 0.02, 0.00, 0.00, 0.00},
    // Table 3.3, fpy,θ / (β fpk), cw class B
    {1.00, 0.99, 0.87, 0.72, 0.46, 0.22, 0.10, 0.08, 0.05, 0.03, 0.00, 0.00, 0.00},
    // Table 3.3, fpp,θ / (β fpk), cw
    {1.00, 0.68, 0.51, 0.32, 0.13, 0.07, 0.05, 0.03, 0.02, 0.01, 0.00, 0.00, 0.00},
    // Table 3.3, Ep,θ / Ep, cw
    {1.00, 0.98, 0.95, 0.88, 0.81, 0.54, 0.41, 0.10, 0.07, 0.03, 0.00, 0.00, 0.00},
}};

} // namespace

double StahlTabellenTemperatur(int i) { return Temperaturen[static_cast<std::size_t>(i)]; }

double StahlTabellenWert(StahlSpalte spalte, int i)
{
    return Faktoren[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(i)];
}

double StahlReduktion(StahlSpalte spalte, double T)
{
    T = std::clamp(T, Temperaturen.front(), Temperaturen.back());
    std::size_t i = 0;
    while (i + 2 < N && T > Temperaturen[i + 1]) ++i;
    const Spalte& w = Faktoren[static_cast<std::size_t>(spalte)];
    return Interpoliere(Temperaturen[i], w[i], Temperaturen[i + 1], w[i + 1], T);
}

} // namespace rahmex
