/*
 * Ideal section values and the elastic strain plane are checked against hand calculations, for
 * sections of linear and of nonlinear materials. A test fills EditorQuerschnitt, calls Vorbereiten
 * and then Berechne, which leaves the plane and the reference point in the fixture and the section
 * values in the global IdealeWerte. For linear sections the plane can be fed back through
 * ResultantenAusDehnung, which must return the applied forces.
 */
#include "IterationsQuerschnitte.h"

#include "sektra2/engine/IdealeQuerschnittswerte.h"
#include "sektra2/engine/ResultantenAusDehnung.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sektra2;

namespace {

class IdealeWerteTest : public iterquer::Fixture {
protected:
    // The results go into the members, which keep their values between calls; a test comparing two
    // calls has to save the first. With the default factor 0 the reference point is the ideal
    // centroid.
    bool Berechne(double N, double My, double Mz, double faktor = 0.0)
    {
        return BerechneIdealeQuerschnittswerte(eps0, ky, kz, N, My, Mz, ys, zs, faktor, Stahl, AnzStahl);
    }
    double eps0 = 0.0, ky = 0.0, kz = 0.0, ys = 0.0, zs = 0.0;
};

TEST_F(IdealeWerteTest, SymmetrischesRechteckMitStabpaar)
{
    // 30 × 50 cm, E = 30000, two bars of 2 cm² (E = 200000) at (±0.1, 0.2), net area.
    iterquer::BaueLinearesRechteck(EditorQuerschnitt, -0.15, -0.25, 0.15, 0.25, 30000.0);
    testquer::Punkt(EditorQuerschnitt, -0.1, 0.2, 2.0, 1);
    testquer::Punkt(EditorQuerschnitt, 0.1, 0.2, 2.0, 1);
    Vorbereiten();
    ASSERT_TRUE(Berechne(0.0, 10.0, 0.0));

    // A bar replaces the concrete it displaces, so only the difference of the moduli counts: 2e-4
    // · 170000 / 30000 ≈ 0.00113 m². Two of them raise the area from 0.15 to about 0.1523 and move
    // the centroid to z ≈ 0.003.
    const double aStab = 2e-4 * (200000.0 - 30000.0) / 30000.0;  // net ideal area of one bar
    const double A = 0.15 + 2.0 * aStab;
    const double zsHand = 2.0 * aStab * 0.2 / A;
    const double IyHand = 0.3 * 0.125 / 12.0 + 0.15 * zsHand * zsHand + 2.0 * aStab * (0.2 - zsHand) * (0.2 - zsHand);
    const double IzHand = 0.5 * 0.027 / 12.0 + 2.0 * aStab * 0.01;
    EXPECT_NEAR(IdealeWerte[5], 0.15, 1e-15);
    EXPECT_NEAR(IdealeWerte[7], 0.0, 1e-15);
    EXPECT_NEAR(IdealeWerte[8], 0.0, 1e-15);
    EXPECT_NEAR(IdealeWerte[6], A, 1e-15);
    EXPECT_NEAR(IdealeWerte[9], 0.0, 1e-15);
    EXPECT_NEAR(IdealeWerte[10], zsHand, 1e-15);
    EXPECT_DOUBLE_EQ(ys, IdealeWerte[9]);
    EXPECT_DOUBLE_EQ(zs, IdealeWerte[10]);
    EXPECT_NEAR(IdealeWerte[0], IyHand, 1e-15);
    EXPECT_NEAR(IdealeWerte[1], IzHand, 1e-15);
    EXPECT_NEAR(IdealeWerte[2], 0.0, 1e-15);
    EXPECT_NEAR(IdealeWerte[11], 0.0, 1e-15);
    // The section is symmetric, so its axes are already the principal ones and the principal
    // moments equal the moments about y and z.
    EXPECT_NEAR(IdealeWerte[3], IdealeWerte[0], 1e-15);
    EXPECT_NEAR(IdealeWerte[4], IdealeWerte[1], 1e-15);
    // M.y alone: curvature about y only, κ = M/(E·I).
    EXPECT_NEAR(kz, 10.0 / (30000.0 * IyHand), 1e-12);
    EXPECT_EQ(ky, 0.0);
    // Without a normal force the strain at the ideal centroid is zero, so eps0 at the origin has
    // to cancel kz · zs.
    EXPECT_NEAR(eps0 + kz * zsHand, 0.0, 1e-12);
}

TEST_F(IdealeWerteTest, ElastischeEbeneTraegtDieKraefteEinesLinearenQuerschnitts)
{
    // Unsymmetric: an L of two rectangles of different moduli and three bars.
    iterquer::BaueLinearesRechteck(EditorQuerschnitt, 0.0, 0.0, 0.4, 0.1, 30000.0);
    const int m2 = testquer::Material(EditorQuerschnitt, testmat::Linear(20000.0));
    testquer::Rechteck(EditorQuerschnitt, m2, 0.0, 0.1, 0.1, 0.6);
    testquer::Punkt(EditorQuerschnitt, 0.05, 0.5, 3.0, 1);
    testquer::Punkt(EditorQuerschnitt, 0.3, 0.05, 2.0, 1);
    testquer::Punkt(EditorQuerschnitt, 0.02, 0.3, 1.0, 1);
    Vorbereiten();
    for (int netto : {1, 0}) {
        // Net and gross area give different ideal values, but the plane and the resultants read
        // the same setting, so the forces must come back in both cases.
        Einstellungen[EditorPos::NettoBetonflaeche] = netto;
        ASSERT_TRUE(Berechne(-50.0, 20.0, -10.0));
        double N = 0.0, My = 0.0, Mz = 0.0;
        ResultantenAusDehnung(N, My, Mz, eps0, ky, kz, Stahl, AnzStahl);
        EXPECT_NEAR(N, -50.0, 1e-9) << netto;
        EXPECT_NEAR(My, 20.0, 1e-9) << netto;
        EXPECT_NEAR(Mz, -10.0, 1e-9) << netto;
        EXPECT_NE(IdealeWerte[2], 0.0);
        // The L has a product of inertia, so its principal axes are turned; turning the axes does
        // not change the sum of the two moments.
        EXPECT_NEAR(IdealeWerte[3] + IdealeWerte[4], IdealeWerte[0] + IdealeWerte[1], 1e-15);
    }
}

// Three zero forces would give no strain plane to start from, so they are treated as (-1, 1, 1).
// The comparison is exact because both calls compute with the same numbers.
TEST_F(IdealeWerteTest, NullkraefteWieMinusEinsEinsEins)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    ASSERT_TRUE(Berechne(-1.0, 1.0, 1.0));
    const double e0 = eps0, y = ky, z = kz;
    ASSERT_TRUE(Berechne(0.0, 0.0, 0.0));
    EXPECT_EQ(eps0, e0);
    EXPECT_EQ(ky, y);
    EXPECT_EQ(kz, z);
}

// The strain is that of pure compression, -100 / 4500 ≈ -0.0222, but the curvature gets a length
// of 1e-8 instead of 0, so that the plane keeps a direction.
TEST_F(IdealeWerteTest, ReineNormalkraftBekommtWinzigeKruemmung)
{
    iterquer::BaueLinearesRechteck(EditorQuerschnitt, -0.15, -0.25, 0.15, 0.25, 30000.0);
    Vorbereiten();
    ASSERT_TRUE(Berechne(-100.0, 0.0, 0.0));
    EXPECT_NEAR(eps0, -100.0 / (0.15 * 30000.0), 1e-12);
    EXPECT_NEAR(std::hypot(ky, kz), 1e-8, 1e-20);
}

TEST_F(IdealeWerteTest, FaktorMinusEinsLegtBezugInDieResultierendeDerStauchung)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    ASSERT_TRUE(Berechne(-500.0, 0.0, 0.0, -3.0));  // clamped to −1
    // Uniform −2 mm/m: concrete −17000 kN/m² on 0.15 m², steel −400000 on the bars less the
    // concrete behind them, at z = 0.2.
    const double As = 4.0 * iterquer::FlaecheD20() / 10000.0;
    // The forces are -2550 kN in the concrete and about -481 kN in the steel, which puts their
    // resultant at z ≈ 0.0318.
    const double Fc = -17000.0 * 0.15;
    const double Fs = (-400000.0 + 17000.0) * As;
    EXPECT_NEAR(zs, Fs * 0.2 / (Fc + Fs), 1e-12);
    EXPECT_NEAR(ys, 0.0, 1e-12);
}

// An empty section has no area to divide by. The call returns false, leaves the strain plane as it
// was and sets the ideal area and centroid to 0; the values filled in beforehand make both
// visible.
TEST_F(IdealeWerteTest, LeererQuerschnittGibtFalse)
{
    Vorbereiten();
    eps0 = 1.0;
    ky = 2.0;
    kz = 3.0;
    IdealeWerte.fill(7.0);
    EXPECT_FALSE(Berechne(1.0, 2.0, 3.0));
    EXPECT_EQ(eps0, 1.0);
    EXPECT_EQ(ky, 2.0);
    EXPECT_EQ(kz, 3.0);
    EXPECT_EQ(IdealeWerte[6], 0.0);
    EXPECT_EQ(IdealeWerte[9], 0.0);
    EXPECT_EQ(IdealeWerte[10], 0.0);
}

} // namespace
