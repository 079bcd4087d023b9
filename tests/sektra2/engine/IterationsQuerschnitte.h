#pragma once

#include "Sektra2QuerschnittsAufbau.h"
#include "Rechteck30x50.h"

#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Rechenwerte.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

// Sections and a fixture for the tests of the resultants and the iterations.
namespace iterquer {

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
