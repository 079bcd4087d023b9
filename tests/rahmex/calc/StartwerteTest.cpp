// Start values of a load step: the 3 × 3 elimination, the extrapolation by the load ratio or a
// parabola, the prescribed displacements, the fallback of a failed extrapolation, and the
// per-step result arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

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

// A load held from step 0 on (history 0 at 100 % in every step) beside a rising one (history 1):
// the stored step 0 is the unloaded state, no point of the parabola at the load of step 0.
// Step 3 keeps the held load (load ratio), step 4 takes the parabola through steps 1 to 3.
// History 0 held at 100 % from step 0 on, history 1 rising linearly over `schritte` steps.
void HalteUndSteige(platform::Sammlung<TLastverlauf>& verlaeufe, int schritte)
{
    TLastverlauf& konstant = verlaeufe[0];
    konstant.LastschrittTyp = Verlaufsform::Benutzerdefiniert;
    for (std::size_t j = 0; j < konstant.Lastschritte.size(); ++j) {
        konstant.Lastschritte[j] = 100.0;
        konstant.LastschrittF[j] = 1;
    }
    TLastverlauf& steigend = verlaeufe.Add();
    StandardLastverlauf(steigend, schritte);
    steigend.Benutzt = true;
    BerechneLastverlaeufe(verlaeufe, schritte);
}

struct GehalteneLast : Extrapolation {
    GehalteneLast()
    {
        HalteUndSteige(m.Lastverlaeufe, 10);
        // mean percentages 50, 55, 60, 65, 70 in steps 0 to 4; the axial force and
        // shortening held from step 1 on, the transverse displacement rising with the steps
        for (int j = 0; j <= 3; ++j) {
            const std::size_t i = static_cast<std::size_t>(j);
            const double gehalten = j == 0 ? 0.0 : 1.0;
            m.Zwischenpunkte[1].x[i] = -0.004 * gehalten;
            m.Zwischenpunkte[1].y[i] = 0.01 * j;
            m.Zwischenstaebe[0].Nx[i] = -1000.0 * gehalten;
        }
        m.Knoten[1].wX = -0.004;
        m.Staebe[0].WertA[2] = -1000.0;
    }
};

// Step 2 knows one loaded state only: the secant through the unloaded step 0 would add the
// ratio of the percentage sums to the held force; the values of step 1 stand.
TEST(Extrapolation, GehalteneLastBleibtImZweitenSchritt)
{
    GehalteneLast e;
    TLastfall& steigend = e.m.Lastfaelle.Add(); // with the rising history: sums 210 % and 220 %
    steigend.Anzeige = steigend.Berechnet = true;
    steigend.Lastverlauf = 1;
    e.m.Knoten[1].wY = 0.01;
    e.m.Staebe[0].WertA[3] = 0.002;
    const TKnoten vorher = e.m.Knoten[1];
    const Feld1<double, 8> startwerte = e.m.Staebe[0].WertA;
    e.Faktoren(2);
    ASSERT_TRUE(IncreaseStartingValues(2, e.r));
    const TKnoten& k = e.m.Knoten[1];
    EXPECT_EQ(k.wX, vorher.wX);
    EXPECT_EQ(k.wY, vorher.wY);
    EXPECT_EQ(k.phiR, vorher.phiR);
    EXPECT_EQ(k.wX2, vorher.wX2);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(e.m.Staebe[0].WertA[i], startwerte[i]) << i;
}

// Loads that rise together keep the secant in step 2, though their history starts at 50 %:
// the response of a linear frame is proportional to them.
TEST(Extrapolation, GemeinsamSteigendeLastenSekanteImZweitenSchritt)
{
    Extrapolation e;
    TLastverlauf& h = e.m.Lastverlaeufe[0];
    h.LastschrittTyp = Verlaufsform::Benutzerdefiniert;
    for (std::size_t j = 0; j < h.Lastschritte.size(); ++j) h.Lastschritte[j] = 50.0 + 5.0 * static_cast<double>(j);
    e.Faktoren(2);
    ASSERT_TRUE(IncreaseStartingValues(2, e.r));
    EXPECT_DOUBLE_EQ(e.m.Knoten[1].wX, 5.0 * 60.0 / 55.0);
    EXPECT_DOUBLE_EQ(e.m.Staebe[0].WertA[2], 2.0 * 60.0 / 55.0);
}

TEST(Extrapolation, GehalteneLastGeradeImDrittenSchritt)
{
    GehalteneLast e;
    e.Faktoren(3);
    ASSERT_TRUE(IncreaseStartingValues(3, e.r));
    // (a parabola through steps 0, 1 and 2 would give 0 m and 0 kN)
    EXPECT_NEAR(e.m.Knoten[1].wX, -0.004, 1e-12);
    EXPECT_NEAR(e.m.Knoten[1].wY, 0.03, 1e-9);
    EXPECT_NEAR(e.m.Staebe[0].WertA[2], -1000.0, 1e-9);
    EXPECT_NEAR(e.m.Staebe[0].WertA[3], 0.0, 1e-12); // free across: the (zero) displacement series
}

// StabExtrapolation = 0: the bars follow the load ratio (200 % / 200 %: kept), the nodes the line.
TEST(Extrapolation, GehalteneLastStabLinear)
{
    GehalteneLast e;
    e.m.Parameter.StabExtrapolation = 0;
    e.Faktoren(3);
    ASSERT_TRUE(IncreaseStartingValues(3, e.r));
    EXPECT_NEAR(e.m.Knoten[1].wX, -0.004, 1e-12);
    EXPECT_NEAR(e.m.Knoten[1].wY, 0.03, 1e-9);
    EXPECT_DOUBLE_EQ(e.m.Staebe[0].WertA[2], -1000.0);
    EXPECT_DOUBLE_EQ(e.m.Staebe[0].WertA[3], 3.0);
}

TEST(Extrapolation, GehalteneLastParabelAbDemViertenSchritt)
{
    GehalteneLast e;
    e.Faktoren(4);
    ASSERT_TRUE(IncreaseStartingValues(4, e.r));
    EXPECT_NEAR(e.m.Knoten[1].wX, -0.004, 1e-12);
    EXPECT_NEAR(e.m.Knoten[1].wY, 0.04, 1e-9); // the line through steps 1 to 3
    EXPECT_NEAR(e.m.Staebe[0].WertA[2], -1000.0, 1e-9);
}

// A run with an axial force held from step 0 on and a transverse load rising over six steps:
// step 2 starts from the equilibrium of step 1, so that its first residual is the load
// increment P/6; from step 3 on the start values follow the line, and the first residual is a
// fraction of the increment, never a part of the held force.
TEST(Extrapolation, GehalteneLastImLauf)
{
    LaufModell m(6);
    HalteUndSteige(m.Lastverlaeufe, 6);
    TLastfall& quer = m.Lastfaelle.Add();
    quer.Anzeige = quer.Berechnet = true;
    quer.RFaktor = 1.0;
    quer.Lastverlauf = 1;

    const double N = 500.0, P = 6.0, L = 4.0, EI = 2e4;
    const int q = m.Linear(EI);
    const int a = m.NeuerKnoten(0, 0, true);
    const int e = m.NeuerKnoten(L, 0);
    m.Stab(a, e, q);
    m.Knotenlast(e, KnotenlastArt::KraftX, N, 1);
    m.Knotenlast(e, KnotenlastArt::KraftY, P, 2);

    // the index of each step's first residual
    std::vector<std::size_t> erste;
    m.Anzeige.BeiText = [&](Anzeigefeld f, const std::string& t) {
        const std::size_t n = m.Anzeige.Residuen.size();
        if (f == Anzeigefeld::Iteration && t == "1" && (erste.empty() || erste.back() != n)) erste.push_back(n);
    };
    const Laufergebnis r = m.Rechne();
    ASSERT_EQ(r.Ende, Laufende::Konvergiert);
    ASSERT_EQ(erste.size(), 6u);
    ASSERT_LT(erste[1], m.Anzeige.Residuen.size());
    EXPECT_NEAR(std::abs(m.Anzeige.Residuen[erste[1]]), P / 6, 0.01 * P / 6);
    for (std::size_t j = 2; j < erste.size(); ++j) {
        ASSERT_LT(erste[j], m.Anzeige.Residuen.size());
        EXPECT_LT(std::abs(m.Anzeige.Residuen[erste[j]]), 0.1 * P) << "step " << j + 1;
    }
    // the held force in the bar at every stored step
    for (std::size_t j = 1; j <= 6; ++j) EXPECT_NEAR(std::abs(m.Zwischenstaebe[0].Nx[j]), N, 1e-3 * N) << j;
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
