#pragma once

#include "Sektra2QuerschnittsAufbau.h"

#include <numbers>

// The reinforced rectangle of the iteration tests, shared with the benchmarks (no test framework).
namespace iterquer {

// Concrete of the parabola-rectangle law: f = −17 N/mm², ε2 = −2, plateau to −3.5, no tension.
inline sektra2::TMaterial Beton17()
{
    return testmat::Parabel(true, -17000.0, -2.0, 2.0, -17000.0, -3.5);
}

// Bilinear steel: 434.78 N/mm² from 2.1739 mm/m (E = 200000) in both directions.
inline sektra2::TMaterial Stahl435()
{
    return testmat::Parabel(false, -434780.0, -2.1739, 1.0, -434780.0, -25.0, 434780.0, 2.1739, 1.0, 434780.0,
                            25.0);
}

// Area of a bar of diameter 20 mm in cm².
inline double FlaecheD20() { return std::numbers::pi * 2.0 * 2.0 / 4.0; }

// 30 × 50 cm concrete (y ∈ [−0.15, 0.15], z ∈ [−0.25, 0.25]) with 4 Ø20 at z = 0.20,
// 5 cm above the large-z edge, in the editor lists; group 1 holds the bars.
inline void Baue30x50(sektra2::QuerschnittsListen& q)
{
    const int beton = testquer::Material(q, Beton17());
    const int stahl = testquer::Material(q, Stahl435());
    testquer::Rechteck(q, beton, -0.15, -0.25, 0.15, 0.25);
    testquer::Gruppe(q, -1);
    testquer::Gruppe(q, stahl);
    for (double y : {-0.1, -0.1 / 3.0, 0.1 / 3.0, 0.1}) testquer::Punkt(q, y, 0.20, FlaecheD20(), 1);
}

} // namespace iterquer
