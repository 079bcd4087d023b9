/*
 * Compares the resultant R and its position s that TMaterial returns for a strip of linearly
 * varying strain with a numerical integration of the same material's Sigma. ResultanteDNL covers
 * strips that start at strain 0, ResultanteYAchse strips between two given strains. Tables of
 * cases pair a material factory with strains and strip ends, and parameterised tests run them;
 * single tests add hand-calculated values and the degenerate inputs. The tension factor
 * ZugAbminderung is a global that the tests write, so the fixtures reset the engine state before
 * and after each test.
 */
#include "Quadratur.h"
#include "TestMaterialien.h"

#include "sektra2/engine/Sektra2Globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using sektra2::TMaterial;

namespace {

struct Fall {
    const char* name;
    // A factory instead of a finished material, so that the law is built inside the test, after
    // the fixture's reset and after the tension factor is set.
    TMaterial (*baue)();
    double eps;
    double x1;
    // May be smaller than x1; the strip then runs backwards and R changes sign.
    double x2;
    double zug = 1.0;  // ZugAbminderung
};

// Resultant and its position of the strip from strain 0 at x1 to eps at x2 by quadrature of Sigma.
void Quadratur(const TMaterial& m, double eps, double x1, double x2, double& R, double& s)
{
    // Signed on purpose. For the linear law with E = 30000, strain 2.0 and a strip from 1.0 to
    // −0.5, delta is −1.5 and the mean stress 30000, so R = −45000 and s = 1.0 − 1.5·2/3 = 0.
    const double delta = x2 - x1;
    auto sigma = [&](double t) { return m.Sigma(eps * t); };
    // Largest stress at 201 evenly spaced points including both ends; it makes the tolerance
    // relative to the stress level. A peak of 17000 gives 1.7e-7, while a strip without stress
    // still gets 1e-15 instead of 0.
    double skala = 0.0;
    for (int i = 0; i <= 200; ++i) skala = std::max(skala, std::fabs(sigma(i / 200.0)));
    // Not below the rounding of Sigma itself: at strains far below the peak its stresses are
    // small differences of the peak stress.
    const double tol = std::max(1e-15 * std::max(skala, 1.0), 1e-11 * skala);
    const double r = quadratur::Integral(sigma, 0.0, 1.0, tol);
    // The tolerance for r serves here too, because t is at most 1 and the integrand is never
    // larger than the stress itself.
    const double moment = quadratur::Integral([&](double t) { return t * sigma(t); }, 0.0, 1.0, tol);
    R = delta * r;
    // Without stress this is 0/0, which is why the calling test compares s only when the tension
    // factor is not 0.
    s = x1 + delta * moment / r;
}

// These wrappers prepare the law and take no parameters, so their addresses fit the baue pointer.
// A function such as testmat::BetonEC2 does not fit, since a default argument does not change its
// type.
TMaterial BetonPR() { return testmat::Vorbereitet(testmat::BetonPR()); }
TMaterial StahlPR() { return testmat::Vorbereitet(testmat::StahlPR()); }
// Softening second branch −17000 → −12000 at −3.5 and a tension line with n = 1.7.
TMaterial BetonPRAbfall()
{
    return testmat::Vorbereitet(
        testmat::Parabel(true, -17000.0, -2.0, 2.0, -12000.0, -3.5, 2500.0, 0.12, 1.7, 500.0, 1.5));
}
// End point inside the parabola: the second branch is a plateau at the peak stress.
TMaterial BetonPRPlateau()
{
    return testmat::Vorbereitet(testmat::Parabel(true, -20000.0, -2.0, 1.6, -3000.0, -1.0, 2000.0, 0.1, 2.0, 0.0, 0.0));
}
// Peak strain beyond the ultimate strain −3.5.
TMaterial BetonPRTief() { return testmat::Vorbereitet(testmat::Parabel(true, -30000.0, -4.0, 2.5, -30000.0, -6.0)); }
// Without an argument k follows from the other values: 1.1·33000·2.3/38000 = 2.197.
TMaterial Ec2() { return testmat::Vorbereitet(testmat::BetonEC2()); }
TMaterial Ec2Hochfest() { return testmat::Vorbereitet(testmat::BetonEC2(1.4)); }
TMaterial Ec2K205() { return testmat::Vorbereitet(testmat::BetonEC2(2.05)); }
// Here the denominator 1 + (k − 2)·η is constant. The antiderivative for other k has k − 2 as a
// divisor and cannot be used.
TMaterial Ec2K2() { return testmat::Vorbereitet(testmat::BetonEC2(2.0)); }
TMaterial TabelleGerade()
{
    // The points run in ascending strain with the origin among them, and the last tension segment
    // falls from 1500 to 800. The flags select no spline and concrete.
    return testmat::Vorbereitet(testmat::Tabelle(
        {{-4.0, -21000.0}, {-2.5, -20000.0}, {-1.0, -12000.0}, {0.0, 0.0}, {0.5, 1500.0}, {1.2, 800.0}}, false, true));
}
TMaterial TabelleSpline()
{
    return testmat::Vorbereitet(testmat::Tabelle(
        {{-5.0, -500000.0}, {-2.0, -450000.0}, {-1.0, -300000.0}, {0.0, 0.0}, {1.0, 300000.0}, {2.5, 460000.0},
         {10.0, 500000.0}},
        true));
}
// Point table that ends at the origin: no tension.
TMaterial TabelleOhneZug()
{
    return testmat::Vorbereitet(testmat::Tabelle({{-3.0, -30000.0}, {-1.0, -20000.0}, {0.0, 0.0}}, false, true));
}

// Branches that reach 0 before the ultimate strains: compression −17000 at −2 falling to
// −5000 at −2.5 (0 at −2.7083), tension 2900 at 0.1 falling to 0 at 1.5.
TMaterial BetonPRBisNull()
{
    // The compression line loses 12000 over a strain of 0.5, so it reaches 0 after another
    // 0.5·17000/12000 = 0.7083 beyond −2. The case at −2.6 still has −17000 + 12000·0.6/0.5 =
    // −2600.
    TMaterial m = testmat::Parabel(true, -17000.0, -2.0, 2.0, -5000.0, -2.5, 2900.0, 0.1, 1.0, 0.0, 1.5);
    // Prepared with its own limits instead of testmat::Grenzen(): the second value is 10.0 instead
    // of 2.0, which leaves room for a case at 6.0 between the zero of the tension line at 1.5 and
    // the limit, and one at 14.0 beyond it.
    sektra2::BereiteMaterialVor(m, {-3.5, 10.0, -5.0, 25.0});
    return m;
}

class StreifenDNL : public ::testing::TestWithParam<Fall> {
protected:
    // Reset on both sides of a test, so that a tension factor written by one case neither reaches
    // the next nor survives the suite.
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override { sektra2::SetzeSektra2Zurueck(); }
};

TEST_P(StreifenDNL, GleichtQuadraturVonSigma)
{
    const Fall& f = GetParam();
    // Must come before both calculations, so that ResultanteDNL and Sigma work with the same
    // factor.
    sektra2::ZugAbminderung = f.zug;
    const TMaterial m = f.baue();
    double R = 0.0;
    double s = 0.0;
    m.ResultanteDNL(f.eps, f.x1, f.x2, R, s);
    double Rq = 0.0;
    double sq = 0.0;
    Quadratur(m, f.eps, f.x1, f.x2, Rq, sq);
    // For a tension factor of 0 this is the only check on s.
    ASSERT_TRUE(std::isfinite(R) && std::isfinite(s));
    // The tolerance is purely relative: where the quadrature gives exactly 0, R must be exactly 0
    // as well.
    EXPECT_NEAR(R, Rq, 1e-9 * std::fabs(Rq)) << f.name;
    if (f.zug != 0.0) {
        // Measured against the strip length and not against s, because s can be 0 for a strip that
        // crosses the origin of x.
        EXPECT_NEAR(s, sq, 1e-9 * std::fabs(f.x2 - f.x1)) << f.name;
    }
}

// The end strains are chosen to fall in the different branches of a law, on their boundaries and
// beyond the limits; for BetonPR in compression −1.0, −2.0, −3.0, −3.5 and −6.0. The names become
// test names, so they must be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Gesetze, StreifenDNL,
    ::testing::Values(
        Fall{"Linear_Druck", [] { return testmat::Vorbereitet(testmat::Linear()); }, -1.3, 0.2, 0.9},
        Fall{"Linear_Zug_rueckwaerts", [] { return testmat::Vorbereitet(testmat::Linear()); }, 2.0, 1.0, -0.5},
        Fall{"PR_Druck_Teilparabel", &BetonPR, -1.0, 0.0, 0.4},
        Fall{"PR_Druck_Teilparabel_klein", &BetonPR, -0.05, 0.1, 0.4},
        // Strains far below the parabola's peak, as in a section near the unloaded state
        // whose zero line lies metres away: the lever keeps its digits.
        Fall{"PR_Druck_Teilparabel_winzig", &BetonPR, -1.5e-5, 0.0, 3.0},
        Fall{"PR_Druck_Teilparabel_fast_null", &BetonPR, -1e-6, 0.5, 2.5},
        Fall{"PR_Druck_Teilparabel_Reihengrenze", &BetonPR, -0.199, 0.0, 0.4},
        Fall{"PR_Zug_Teilparabel_winzig", &BetonPR, 3e-6, 0.0, 1.5, 0.7},
        Fall{"PR_Abfall_Zug_n17_winzig", &BetonPRAbfall, 4e-6, 0.0, 0.8, 0.5},
        Fall{"PR_Druck_am_Scheitel", &BetonPR, -2.0, 0.3, -0.2},
        Fall{"PR_Druck_Rechteck", &BetonPR, -3.0, 0.0, 0.5},
        Fall{"PR_Druck_Grenze", &BetonPR, -3.5, 0.0, 0.5},
        Fall{"PR_Druck_ueber_Grenze", &BetonPR, -6.0, -0.1, 0.3},
        Fall{"PR_Zug_Teilparabel", &BetonPR, 0.06, 0.0, 0.25, 0.7},
        Fall{"PR_Zug_Gerade", &BetonPR, 0.8, 0.0, 0.25, 0.7},
        Fall{"PR_Zug_ueber_Grenze", &BetonPR, 3.0, 0.0, 0.25, 0.7},
        Fall{"PR_Zug_Abminderung_0", &BetonPR, 0.8, 0.0, 0.25, 0.0},
        Fall{"PR_Abfall_Gerade", &BetonPRAbfall, -2.9, 0.0, 0.4},
        Fall{"PR_Abfall_ueber_Grenze", &BetonPRAbfall, -4.2, 0.0, 0.4},
        Fall{"PR_Abfall_Zug_n17", &BetonPRAbfall, 0.07, 0.0, 0.4, 0.5},
        Fall{"PR_Abfall_Zug_Gerade", &BetonPRAbfall, 1.1, 0.0, 0.4, 0.5},
        Fall{"PR_Abfall_Zug_ueber_Grenze", &BetonPRAbfall, 2.6, 0.0, 0.4, 0.5},
        Fall{"PR_Plateau_Druck", &BetonPRPlateau, -2.8, 0.0, 0.4},
        Fall{"PR_Plateau_ueber_Grenze", &BetonPRPlateau, -4.5, 0.0, 0.4},
        Fall{"PR_Scheitel_hinter_Grenze_Parabel", &BetonPRTief, -3.8, 0.0, 0.4},
        Fall{"PR_Scheitel_hinter_Grenze_darueber", &BetonPRTief, -5.0, 0.0, 0.4},
        Fall{"PR_bis_Null_Druck_vor_Null", &BetonPRBisNull, -2.6, 0.0, 0.4},
        Fall{"PR_bis_Null_Druck_hinter_Null", &BetonPRBisNull, -3.0, 0.0, 0.4},
        Fall{"PR_bis_Null_Druck_ueber_Grenze", &BetonPRBisNull, -5.0, 0.0, 0.4},
        Fall{"PR_bis_Null_Zug_vor_Null", &BetonPRBisNull, 1.2, 0.0, 0.4, 0.8},
        Fall{"PR_bis_Null_Zug_hinter_Null", &BetonPRBisNull, 6.0, 0.0, 0.4, 0.8},
        Fall{"PR_bis_Null_Zug_ueber_Grenze", &BetonPRBisNull, 14.0, 0.0, 0.4, 0.8},
        Fall{"Stahl_elastisch", &StahlPR, -1.5, 0.0, 0.1},
        Fall{"Stahl_Fliessen_Druck", &StahlPR, -4.0, 0.0, 0.1},
        Fall{"Stahl_ueber_Druckgrenze", &StahlPR, -9.0, 0.0, 0.1},
        Fall{"Stahl_Fliessen_Zug", &StahlPR, 12.0, 0.0, 0.1},
        Fall{"Stahl_ueber_Zuggrenze", &StahlPR, 40.0, 0.0, 0.1},
        Fall{"EC2_Druck_klein_Gauss", &Ec2, -0.2, 0.0, 0.4},
        Fall{"EC2_Druck_geschlossen", &Ec2, -0.5, 0.0, 0.4},
        Fall{"EC2_Druck_knapp_geschlossen", &Ec2, -0.246, 0.0, 0.4},
        Fall{"EC2_k205_knapp_geschlossen", &Ec2K205, -0.97, 0.0, 0.4},
        Fall{"EC2_k205_knapp_Gauss", &Ec2K205, -0.9, 0.0, 0.4},
        Fall{"EC2_k205_Grenze", &Ec2K205, -3.5, 0.0, 0.4},
        Fall{"EC2_Druck_Scheitel", &Ec2, -2.3, 0.0, 0.4},
        Fall{"EC2_Druck_Grenze", &Ec2, -3.5, 0.1, 0.4},
        Fall{"EC2_Druck_ueber_Grenze", &Ec2, -5.0, 0.1, -0.4},
        Fall{"EC2_hochfest_Druck", &Ec2Hochfest, -2.0, 0.0, 0.3},
        Fall{"EC2_hochfest_ueber_Grenze", &Ec2Hochfest, -4.0, 0.0, 0.3},
        Fall{"EC2_k2_Gauss", &Ec2K2, -2.0, 0.0, 0.3},
        Fall{"EC2_k2_ueber_Grenze", &Ec2K2, -4.0, 0.0, 0.3},
        Fall{"EC2_Zug_Teilparabel", &Ec2, 0.05, 0.0, 0.2, 0.8},
        Fall{"EC2_Zug_dahinter", &Ec2, 0.9, 0.0, 0.2, 0.8},
        Fall{"EC2_Zug_Teilparabel_winzig", &Ec2, 2e-6, 0.0, 2.0, 0.8},
        Fall{"Tabelle_Druck_erstes_Segment", &TabelleGerade, -0.6, 0.0, 0.3},
        Fall{"Tabelle_Druck_mittleres_Segment", &TabelleGerade, -1.7, 0.0, 0.3},
        Fall{"Tabelle_Druck_am_Punkt", &TabelleGerade, -2.5, 0.0, 0.3},
        Fall{"Tabelle_Druck_letztes_Segment", &TabelleGerade, -3.1, 0.0, 0.3},
        Fall{"Tabelle_Druck_vor_Tabelle", &TabelleGerade, -6.0, 0.0, 0.3},
        Fall{"Tabelle_Zug_erstes_Segment", &TabelleGerade, 0.3, 0.0, 0.3, 0.6},
        Fall{"Tabelle_Zug_letztes_Segment", &TabelleGerade, 0.9, 0.0, 0.3, 0.6},
        Fall{"Tabelle_Zug_letzter_Punkt", &TabelleGerade, 1.2, 0.0, 0.3, 0.6},
        Fall{"Tabelle_Zug_hinter_Tabelle", &TabelleGerade, 2.0, 0.0, -0.3, 0.6},
        Fall{"Spline_Druck", &TabelleSpline, -1.4, 0.0, 0.2},
        Fall{"Spline_Druck_weit", &TabelleSpline, -4.4, 0.0, 0.2},
        Fall{"Spline_Druck_vor_Tabelle", &TabelleSpline, -7.0, 0.0, 0.2},
        Fall{"Spline_Zug", &TabelleSpline, 0.7, 0.0, 0.2},
        Fall{"Spline_Zug_weit", &TabelleSpline, 6.0, 0.0, 0.2},
        Fall{"Spline_Zug_hinter_Tabelle", &TabelleSpline, 14.0, 0.0, 0.2},
        Fall{"Tabelle_ohne_Zug_Druck", &TabelleOhneZug, -2.2, 0.0, 0.2}),
    [](const auto& info) { return std::string(info.param.name); });

class Streifen : public ::testing::Test {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override { sektra2::SetzeSektra2Zurueck(); }
};

TEST_F(Streifen, LinearHandwerte)
{
    const TMaterial m = testmat::Vorbereitet(testmat::Linear(30000.0));
    double R = 0.0;
    double s = 0.0;
    m.ResultanteDNL(2.0, 1.0, 4.0, R, s);
    // The stress rises from 0 to 60000 over a length of 3, a triangle with area 90000 and its
    // centroid 2/3·3 = 2 from x1.
    EXPECT_DOUBLE_EQ(R, 3.0 * 30000.0);
    EXPECT_DOUBLE_EQ(s, 1.0 + 2.0);
    // No tension scaling for a linear law, even when it is concrete.
    TMaterial beton = m;
    beton.Beton = true;
    sektra2::ZugAbminderung = 0.0;
    beton.ResultanteDNL(2.0, 1.0, 4.0, R, s);
    EXPECT_DOUBLE_EQ(R, 90000.0);
}

TEST_F(Streifen, KurzerStreifenIstNull)
{
    const TMaterial m = testmat::Vorbereitet(testmat::BetonPR());
    // Starting values other than 0 show that the call really writes both outputs.
    double R = 1.0;
    double s = 1.0;
    // A length of 5e-9 counts as no strip at all: s comes back as 0, not as x1 = 0.5.
    m.ResultanteDNL(-2.0, 0.5, 0.5 + 5e-9, R, s);
    EXPECT_EQ(R, 0.0);
    EXPECT_EQ(s, 0.0);
}

TEST_F(Streifen, ParabelAmScheitelGeschlossen)
{
    // Partial parabola with d = 0: R = f·Δ·n/(n + 1).
    const TMaterial m = testmat::Vorbereitet(testmat::BetonPR());
    double R = 0.0;
    double s = 0.0;
    m.ResultanteDNL(-2.0, 0.0, 0.6, R, s);
    // With n = 2 the stress is f·(2t − t²). Its integral is 1 − 1/3 = 2/3 and its moment 2/3 − 1/4
    // = 5/12, which gives R = −6800 and s = 0.6·5/8 = 0.375.
    EXPECT_NEAR(R, -17000.0 * 0.6 * 2.0 / 3.0, 1e-9);
    EXPECT_NEAR(s, 0.6 * 5.0 / 8.0, 1e-12);  // (n + 3)/(2(n + 2))·Δ
}

TEST_F(Streifen, OhneZugastIstNull)
{
    // The tension arguments are left at their defaults of 0, so the law has no tension branch.
    TMaterial m = testmat::Vorbereitet(testmat::Parabel(true, -17000.0, -2.0, 2.0, -17000.0, -3.5));
    sektra2::ZugAbminderung = 1.0;
    double R = 1.0;
    double s = 1.0;
    m.ResultanteDNL(0.5, 0.0, 0.3, R, s);
    EXPECT_EQ(R, 0.0);
    EXPECT_EQ(s, 0.0);
    m = testmat::Vorbereitet(testmat::BetonEC2());
    // Clears only the strain of the tension peak, after preparation; the stress of 2900 in
    // PEC2[11] stays. The zero strain alone has to switch the branch off.
    m.PEC2[12] = 0.0;
    m.ResultanteDNL(0.5, 0.0, 0.3, R, s);
    EXPECT_EQ(R, 0.0);
}

TEST_F(Streifen, BetonZugMitAbminderungNullBehaeltLage)
{
    const TMaterial m = testmat::Vorbereitet(testmat::BetonPR());
    double R1 = 0.0;
    double s1 = 0.0;
    sektra2::ZugAbminderung = 1.0;
    m.ResultanteDNL(0.8, 0.0, 0.25, R1, s1);
    double R0 = 1.0;
    double s0 = 0.0;
    sektra2::ZugAbminderung = 0.0;
    m.ResultanteDNL(0.8, 0.0, 0.25, R0, s0);
    EXPECT_GT(R1, 0.0);
    EXPECT_EQ(R0, 0.0);
    // The factor scales the force but not its position. A lever formed from scaled moment and
    // scaled force would be 0/0 here.
    EXPECT_DOUBLE_EQ(s0, s1);
}

TEST_F(Streifen, TabelleHinterDruckEndeIstNull)
{
    const TMaterial m = TabelleOhneZug();
    double R = 1.0;
    double s = 0.0;
    m.ResultanteDNL(1.5, 0.25, 0.6, R, s);
    EXPECT_EQ(R, 0.0);
    // Beyond the end of the table s is x1, unlike the strip that is too short, where it is 0.
    EXPECT_EQ(s, 0.25);
}

TEST_F(Streifen, EC2MitK2NimmtGaussRegel)
{
    // k = 2: σ = f·(2η − η²) is a parabola, which the six-point rule integrates exactly.
    const TMaterial m = Ec2K2();
    double R = 0.0;
    double s = 0.0;
    // About 0.8696. Integrating 2ηt − η²t² over the strip gives η − η²/3 = 0.6175, so R is about
    // −7040; the moment factor 2η/3 − η²/4 = 0.3907 puts s near 0.190.
    const double eta = -2.0 / -2.3;
    m.ResultanteDNL(-2.0, 0.0, 0.3, R, s);
    const double erwartet = -38000.0 * 0.3 * (eta - eta * eta / 3.0);
    EXPECT_NEAR(R, erwartet, 1e-9 * std::fabs(erwartet));
    const double moment = -38000.0 * 0.3 * 0.3 * (2.0 * eta / 3.0 - eta * eta / 4.0);
    EXPECT_NEAR(s, moment / erwartet, 1e-12);
}

TEST_F(Streifen, NullDehnungGibtKeineKraft)
{
    for (TMaterial (*baue)() : {&BetonPR, &Ec2, &TabelleGerade}) {
        const TMaterial m = baue();
        double R = 1.0;
        double s = 1.0;
        m.ResultanteDNL(0.0, 0.0, 0.3, R, s);
        EXPECT_EQ(R, 0.0);
        // Without force the position is undefined, so it only has to be a finite number and not
        // the result of 0/0.
        EXPECT_TRUE(std::isfinite(s));
    }
}

// Strips between two arbitrary strains (six-point rule on Sigma).
struct YFall {
    const char* name;
    TMaterial (*baue)();
    double eps1;
    double eps2;
    // Relative for R and a fraction of the strip length for s. 1e-12 is used where the strains
    // stay within one polynomial piece, which the six-point rule integrates exactly; the EC2 law
    // is a rational function and gets 1e-9.
    double tol;
};

class StreifenYAchse : public ::testing::TestWithParam<YFall> {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override { sektra2::SetzeSektra2Zurueck(); }
};

TEST_P(StreifenYAchse, GleichtQuadraturVonSigma)
{
    const YFall& f = GetParam();
    sektra2::ZugAbminderung = 0.5;
    const TMaterial m = f.baue();
    const double x1 = 0.1;
    const double x2 = 0.45;
    double R = 0.0;
    double s = 0.0;
    m.ResultanteYAchse(f.eps1, f.eps2, x1, x2, R, s);
    auto sigma = [&](double t) { return m.Sigma(f.eps1 + (f.eps2 - f.eps1) * t); };
    const double r = quadratur::Integral(sigma, 0.0, 1.0, 1e-12);
    const double mom = quadratur::Integral([&](double t) { return t * sigma(t); }, 0.0, 1.0, 1e-12);
    const double Rq = (x2 - x1) * r;
    // Needs a strip whose net force is not 0. The linear case from −1 to 2 has r = 15000 and mom =
    // 15000, so s lies at x2 = 0.45; strains from −1 to 1 would cancel and leave no position.
    const double sq = x1 + (x2 - x1) * mom / r;
    EXPECT_NEAR(R, Rq, f.tol * std::fabs(Rq)) << f.name;
    EXPECT_NEAR(s, sq, f.tol * (x2 - x1)) << f.name;
}

INSTANTIATE_TEST_SUITE_P(
    Gesetze, StreifenYAchse,
    ::testing::Values(YFall{"Linear", [] { return testmat::Vorbereitet(testmat::Linear()); }, -1.0, 2.0, 1e-12},
                      YFall{"Linear_gleich", [] { return testmat::Vorbereitet(testmat::Linear()); }, 1.5, 1.5, 1e-12},
                      YFall{"PR_Parabelast", &BetonPR, -0.4, -1.9, 1e-12},
                      YFall{"PR_Rechteck", &BetonPR, -2.1, -3.4, 1e-12},
                      YFall{"Stahl_Zug_Gerade", &StahlPR, 3.0, 20.0, 1e-12},
                      YFall{"EC2_Druck", &Ec2, -0.3, -3.2, 1e-9},
                      YFall{"Tabelle_im_Segment", &TabelleGerade, -1.1, -2.4, 1e-12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Streifen, YAchseLinearGleicheDehnungMitte)
{
    const TMaterial m = testmat::Vorbereitet(testmat::Linear(200000.0));
    double R = 0.0;
    double s = 0.0;
    // Equal strains make the strain difference 0, so nothing may be divided by it. The constant
    // stress of 300000 over 0.6 gives 180000, acting at the middle (0.2 + 0.8)/2 = 0.5.
    m.ResultanteYAchse(1.5, 1.5, 0.2, 0.8, R, s);
    EXPECT_DOUBLE_EQ(R, 0.6 * 1.5 * 200000.0);
    EXPECT_DOUBLE_EQ(s, 0.5);
}

} // namespace
