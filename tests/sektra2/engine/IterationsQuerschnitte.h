#pragma once

#include "QuerschnittsAufbau.h"

#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Rechenwerte.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

// Sections and a fixture for the tests of the resultants and the iterations.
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

// Linear rectangle [y0, y1] × [z0, z1] of modulus e, with one linear bar group (no bars yet).
inline void BaueLinearesRechteck(sektra2::QuerschnittsListen& q, double y0, double z0, double y1, double z1,
                                 double e)
{
    const int m = testquer::Material(q, testmat::Linear(e));
    testquer::Rechteck(q, m, y0, z0, y1, z1);
    testquer::Gruppe(q, -1);
    testquer::Gruppe(q, testquer::Material(q, testmat::Linear(200000.0)));
}

// Fresh library state before and after every test.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override { Zuruecksetzen(); }
    void TearDown() override { Zuruecksetzen(); }

    static void Zuruecksetzen()
    {
        sektra2::SetzeSektra2Zurueck();
        sektra2::Rechenwerte = {};
        sektra2::Sicherheitsfaktor = 0.0;
    }

    // The editor's section becomes the working section; its steel and concrete lists.
    void Vorbereiten()
    {
        sektra2::BereiteQuerschnittVor();
        sektra2::TeileStahlBeton(Beton, Stahl, AnzStahl, AnzBeton);
    }

    std::vector<int> Beton, Stahl;
    int AnzStahl = 0;
    int AnzBeton = 0;
};

} // namespace iterquer
