// Start values of a load step: the 3 × 3 elimination, the extrapolation by the load ratio or a
// parabola, the prescribed displacements, the fallback of a failed extrapolation, and the
// per-step result arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "LaufModell.h"
#include "rahmex/calc/Lastschrittergebnisse.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/calc/Startwerte.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex::test {
namespace {

TEST(Gleichung3x3, LoestOhneZeilentausch)
{
    // A = [[2, 1, 1], [4, 3, 3], [8, 7, 9]], x = (1, −2, 3)
    double a[9] = {2, 1, 1, 4, 3, 3, 8, 7, 9};
    const double x0[3] = {1, -2, 3};
    double b[3];
    for (int r = 0; r < 3; ++r) b[r] = a[3 * r] * x0[0] + a[3 * r + 1] * x0[1] + a[3 * r + 2] * x0[2];
    Decompose3x3(a);
    EXPECT_EQ(a[3], -2.0); // negated multipliers below the diagonal
    EXPECT_EQ(a[6], -4.0);
    EXPECT_EQ(a[7], -3.0);
    double x[3];
    Solve3x3(a, x, b);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(x[i], x0[i], 1e-12);
}

TEST(Gleichung3x3, NullenBleibenUnberuehrt)
{
    double a[9] = {2, 0, 0, 0, 4, 0, 0, 0, 5};
    Decompose3x3(a);
    EXPECT_EQ(a[3], 0.0);
    EXPECT_EQ(a[6], 0.0);
    EXPECT_EQ(a[7], 0.0);
    double b[3] = {2, 8, 10}, x[3];
    Solve3x3(a, x, b);
    EXPECT_EQ(x[0], 1.0);
    EXPECT_EQ(x[1], 2.0);
    EXPECT_EQ(x[2], 2.0);
}

// One node and one bar with stored steps; load case 1 on history 0 (linear over N = 10 steps).
struct Extrapolation {
    LaufModell m{10};
    Rechenmodell r = m.Modell();

    Extrapolation()
    {
        const int q = m.Linear(1e4);
        const int a = m.NeuerKnoten(0, 0, true);
        const int e = m.NeuerKnoten(3, 0);
        m.Stab(a, e, q);
        AllocStepResults(r, 10);
        // nodal x displacement along the parabola 1 + 0.1·λ + 0.01·λ² of the percentage λ
        for (int j = 0; j <= 2; ++j) {
            const double l = 10.0 * j;
            m.Zwischenpunkte[1].x[static_cast<std::size_t>(j)] = 1 + 0.1 * l + 0.01 * l * l;
            m.Zwischenstaebe[0].wx[static_cast<std::size_t>(j)] = 2 + 0.2 * l + 0.03 * l * l;
            m.Zwischenstaebe[0].Nx[static_cast<std::size_t>(j)] = 5 * l;
        }
        TKnoten& k = m.Knoten[1];
        k.wX = 5.0, k.wY = 0.4, k.phiR = 0.2, k.wX2 = 1e-15;
        TStab& s = m.Staebe[0];
        for (int i = 1; i <= 6; ++i) s.WertA[i] = i;
        s.TypAnf = {{1, 0, 0}}; // axial: the force is the unknown of the start
    }
    void Faktoren(int j) { SetLoadFactors(j, m.Lastfaelle, m.Lastverlaeufe, m.Parameter); }
};

TEST(Extrapolation, ZweiterSchrittLinearNachLastverhaeltnis)
{
    Extrapolation e;
    e.Faktoren(2);
    ASSERT_TRUE(IncreaseStartingValues(2, e.r));
    const TKnoten& k = e.m.Knoten[1];
    EXPECT_DOUBLE_EQ(k.wX, 10.0); // 20 % / 10 %
    EXPECT_DOUBLE_EQ(k.wY, 0.8);
    EXPECT_DOUBLE_EQ(k.wX2, 2e-15);
    for (int i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(e.m.Staebe[0].WertA[i], 2.0 * i);
}

// StabExtrapolation = 0: the bar start values follow the load ratio (30/20 in step 3), the node
// displacements the parabola through steps 0, 1 and 2 at 30 %.
TEST(Extrapolation, DritterSchrittStabLinearKnotenParabel)
{
    Extrapolation e;
    e.m.Parameter.StabExtrapolation = 0;
    e.Faktoren(3);
    ASSERT_TRUE(IncreaseStartingValues(3, e.r));
    EXPECT_NEAR(e.m.Knoten[1].wX, 1 + 0.1 * 30 + 0.01 * 900, 1e-9);
    EXPECT_NEAR(e.m.Knoten[1].wY, 0.0, 1e-12); // its stored steps are zero
    EXPECT_EQ(e.m.Knoten[1].wX2, 1e-15);       // the penalty offsets are not extrapolated
    for (int i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(e.m.Staebe[0].WertA[i], 1.5 * i);
}

TEST(Extrapolation, DritterSchrittStabParabelDerUnbekannten)
{
    Extrapolation e;
    e.Faktoren(3);
    ASSERT_TRUE(IncreaseStartingValues(3, e.r));
    const TStab& s = e.m.Staebe[0];
    EXPECT_NEAR(s.WertA[2], 5 * 30.0, 1e-9);  // held axially: the force series
    EXPECT_DOUBLE_EQ(s.WertA[1], 1.0);         // its displacement is given
    EXPECT_NEAR(s.WertA[3], 0.0, 1e-12);       // free across: the (zero) displacement series
    EXPECT_DOUBLE_EQ(s.WertA[4], 4.0);
}

// Three steps of the same mean percentage give no parabola: the load ratio again.
TEST(Extrapolation, GleicheProzenteLinear)
{
    Extrapolation e;
    TLastverlauf& h = e.m.Lastverlaeufe[0];
    h.LastschrittTyp = Verlaufsform::Benutzerdefiniert;
    h.Lastschritte[1] = h.Lastschritte[2] = 0.0;
    h.Lastschritte[3] = 50.0;
    e.Faktoren(3);
    ASSERT_TRUE(IncreaseStartingValues(3, e.r)); // no load in step 2: the values are kept
    EXPECT_DOUBLE_EQ(e.m.Knoten[1].wX, 5.0);
    EXPECT_DOUBLE_EQ(e.m.Staebe[0].WertA[3], 3.0);
}

TEST(Extrapolation, VorgabewegeDesSchritts)
{
    Extrapolation e;
    e.m.Knotenlast(1, KnotenlastArt::Verdrehung, 4.0); // 4 mrad
    e.m.Lastfaelle[1].RFaktor = 1.5;
    e.Faktoren(2);
    ASSERT_TRUE(IncreaseStartingValues(2, e.r));
    EXPECT_DOUBLE_EQ(e.m.Knoten[1].phiR, 4.0 / 1000 * 0.2 * 1.5);
}

// A stored value that is not finite: the values of the last converged step stand, the
// prescribed displacements take the values of the new step.
TEST(Extrapolation, FehlschlagBehaeltDenLetztenStand)
{
    Extrapolation e;
    e.m.Knotenlast(1, KnotenlastArt::VerschiebungY, -10.0);
    e.m.Zwischenpunkte[1].x[1] = std::numeric_limits<double>::quiet_NaN();
    e.Faktoren(3);
    EXPECT_FALSE(IncreaseStartingValues(3, e.r));
    EXPECT_EQ(e.m.Knoten[1].wX, 5.0);
    EXPECT_EQ(e.m.Knoten[1].phiR, 0.2);
    EXPECT_DOUBLE_EQ(e.m.Knoten[1].wY, -0.003);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(e.m.Staebe[0].WertA[i], i);
}

TEST(Extrapolation, ProtokollDerStartwerte)
{
    Extrapolation e;
    const std::string t = StartwerteProtokoll(e.r);
    EXPECT_EQ(t.rfind("    Extrapolierter Vektor der Knotenverformungen\r\n    Kn-Nr    wx [mm]", 0), 0u);
    EXPECT_NE(t.find("      1" + ZahlZuText14(5000.0)), std::string::npos);
    EXPECT_NE(t.find("    Extrapolierter Vektor der Stabanfangswerte\r\n  " + std::string(" ") + ZahlZuText14(1.0)),
              std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 4), "\r\n\r\n");
}

TEST(Schrittergebnisse, SpeichernUndSkalieren)
{
    Extrapolation e;
    StoreStepResults(e.r, 4);
    EXPECT_EQ(e.m.Zwischenpunkte[1].x[4], 5.0);
    EXPECT_EQ(e.m.Zwischenstaebe[0].My[4], 6.0);
    ScaleStepResults(e.r);
    EXPECT_EQ(e.m.Zwischenpunkte[1].x[4], 5000.0);
    EXPECT_EQ(e.m.Zwischenpunkte[1].x[0], 1.0); // step 0 is not scaled
    EXPECT_EQ(e.m.Zwischenstaebe[0].phi[4], 5000.0);
    EXPECT_EQ(e.m.Zwischenstaebe[0].My[4], 6.0); // forces are never scaled
    AllocStepResults(e.r, 2);
    ASSERT_EQ(e.m.Zwischenpunkte.Count(), 2);
    EXPECT_EQ(e.m.Zwischenpunkte[1].x, (DArray{0, 0, 0}));
}

} // namespace
} // namespace rahmex::test
