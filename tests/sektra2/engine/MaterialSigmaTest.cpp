#include "TestMaterialien.h"

#include "sektra2/engine/Sektra2Globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using sektra2::TMaterial;

namespace {

struct SigmaFall {
    const char* name;
    TMaterial (*baue)();
    double eps;
    double sigma;
    double zug = 1.0;  // ZugAbminderung
};

class SigmaWerte : public ::testing::TestWithParam<SigmaFall> {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override { sektra2::SetzeSektra2Zurueck(); }
};

TEST_P(SigmaWerte, Handrechnung)
{
    const SigmaFall& f = GetParam();
    sektra2::ZugAbminderung = f.zug;
    const TMaterial m = f.baue();
    EXPECT_NEAR(m.Sigma(f.eps), f.sigma, 1e-9 * std::max(1.0, std::fabs(f.sigma))) << f.name;
}

TMaterial Linear() { return testmat::Vorbereitet(testmat::Linear(30000.0)); }
TMaterial LinearBeton()
{
    TMaterial m = testmat::Linear(30000.0);
    m.Beton = true;
    return testmat::Vorbereitet(m);
}
// f = −17000, ε2 = −2, n = 2, εu = −3.5; tension 2000 at 0.1 (n = 1.5), line to 1000 at 1.0, limit 2.0.
TMaterial BetonPR() { return testmat::Vorbereitet(testmat::BetonPR()); }
TMaterial BetonPRAbfall()
{
    return testmat::Vorbereitet(testmat::Parabel(true, -17000.0, -2.0, 2.0, -12000.0, -3.5));
}
TMaterial BetonPRPlateau()
{
    return testmat::Vorbereitet(testmat::Parabel(true, -20000.0, -2.0, 1.6, -3000.0, -1.0));
}
TMaterial Tabelle()
{
    return testmat::Vorbereitet(
        testmat::Tabelle({{-3.5, -20000.0}, {-2.0, -20000.0}, {0.0, 0.0}, {1.0, 2000.0}}, false, true));
}
TMaterial Spline()
{
    return testmat::Vorbereitet(testmat::Tabelle({{-2.0, -20000.0}, {-1.0, -15000.0}, {0.0, 0.0}}, true));
}
TMaterial Ec2() { return testmat::Vorbereitet(testmat::BetonEC2()); }
TMaterial Typ8()
{
    TMaterial m = testmat::BetonPR();
    m.Typ = sektra2::Materialgesetz::Polynom;
    return testmat::Vorbereitet(m);
}

INSTANTIATE_TEST_SUITE_P(
    Gesetze, SigmaWerte,
    ::testing::Values(
        SigmaFall{"Linear", &Linear, -1.5, -45000.0},
        SigmaFall{"Linear_Beton_Zug_ungemindert", &LinearBeton, 0.5, 15000.0, 0.0},
        SigmaFall{"PR_Parabel", &BetonPR, -1.0, -12750.0},
        SigmaFall{"PR_Scheitel", &BetonPR, -2.0, -17000.0},
        SigmaFall{"PR_Rechteck", &BetonPR, -3.0, -17000.0},
        SigmaFall{"PR_Grenze", &BetonPR, -3.5, -17000.0},
        SigmaFall{"PR_ueber_Grenze", &BetonPR, -3.6, -17000.0},
        SigmaFall{"PR_Null", &BetonPR, 0.0, 0.0},
        // 2000·(1 − 0.5^1.5) at half the peak strain, times 0.5.
        SigmaFall{"PR_Zug_Parabel", &BetonPR, 0.05, 0.5 * 2000.0 * (1.0 - 0.3535533905932738), 0.5},
        SigmaFall{"PR_Zug_Gerade", &BetonPR, 0.55, 1500.0},
        // The line 2000 − 1000/0.9·(eps − 0.1) reaches 0 at 1.9 and ends there, also beyond the limit 2.0.
        SigmaFall{"PR_Zug_hinter_Null", &BetonPR, 1.95, 0.0},
        SigmaFall{"PR_Zug_ueber_Grenze", &BetonPR, 2.5, 0.0},
        SigmaFall{"PR_Abfall_Gerade", &BetonPRAbfall, -2.75, -14500.0},
        // Beyond −3.5: the second branch extended to the limit, not 0.
        SigmaFall{"PR_Abfall_ueber_Grenze", &BetonPRAbfall, -3.50001, -12000.0},
        SigmaFall{"PR_Plateau", &BetonPRPlateau, -2.5, -20000.0},
        SigmaFall{"Tabelle_vor_erstem_Punkt", &Tabelle, -5.0, -20000.0},
        SigmaFall{"Tabelle_am_Punkt", &Tabelle, -2.0, -20000.0},
        SigmaFall{"Tabelle_Segment", &Tabelle, -1.0, -10000.0},
        SigmaFall{"Tabelle_Zug", &Tabelle, 0.25, 250.0, 0.5},
        SigmaFall{"Tabelle_hinter_letztem_Punkt", &Tabelle, 7.0, 2000.0},
        // Natural spline through (−2, −20), (−1, −15), (0, 0) (×1000): M1 = 15.
        SigmaFall{"Spline_erstes_Segment", &Spline, -1.5, -18437.5},
        SigmaFall{"Spline_zweites_Segment", &Spline, -0.5, -8437.5},
        SigmaFall{"EC2_halber_Scheitel", &Ec2, -1.15, -29352.25775541981},
        SigmaFall{"EC2_Grenze", &Ec2, -3.5, -30042.69185215516},
        SigmaFall{"EC2_ueber_Grenze", &Ec2, -8.0, -30042.69185215516},
        // 2900·(1 − 0.5^1.8)
        SigmaFall{"EC2_Zug_Parabel", &Ec2, 0.05, 2900.0 * (1.0 - 0.2871745887492587)},
        SigmaFall{"EC2_Zug_hinter_Scheitel", &Ec2, 50.0, 2900.0},
        SigmaFall{"EC2_Zug_gemindert", &Ec2, 0.3, 725.0, 0.25},
        SigmaFall{"Typ8_ohne_Gesetz", &Typ8, -2.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sigma, EC2GibtAmScheitelGenauDieFestigkeit)
{
    const TMaterial m = Ec2();
    EXPECT_DOUBLE_EQ(m.Sigma(-2.3), -38000.0);
}

TEST(Sigma, StahlBilinear)
{
    // n = 1: a straight line up to the yield strain, then hardening.
    const TMaterial m = testmat::Vorbereitet(testmat::StahlPR());
    EXPECT_NEAR(m.Sigma(-1.0875), -217500.0, 1e-7);
    EXPECT_NEAR(m.Sigma(13.5875), 435000.0 + 35000.0 / 22.825 * 11.4125, 1e-7);
}

// Parabola-rectangle concrete with a tension branch: tensile strength 2.9 N/mm² at the
// cracking strain 0.1, falling to 0 at 1.5 and ending there; the ultimate tensile strain is 10.
TEST(Sigma, ZugastWechseltNieDasVorzeichen)
{
    TMaterial m = testmat::Parabel(true, -17000.0, -2.0, 2.0, -17000.0, -3.5, 2900.0, 0.1, 1.0, 0.0, 1.5);
    sektra2::BereiteMaterialVor(m, {-3.5, 10.0, -5.0, 25.0});
    EXPECT_EQ(m.PRL[16], 0.0);
    for (int i = 1; i <= 1200; ++i) {
        const double eps = i * 0.01;
        const double s = m.Sigma(eps, 1.0);
        // By hand: the parabola with n = 1 (a line) to 0.1, the falling line to 1.5, then 0.
        const double hand = eps < 0.1 ? 29000.0 * eps : std::max(0.0, 2900.0 * (1.5 - eps) / 1.4);
        EXPECT_GE(s, 0.0) << eps;
        EXPECT_NEAR(s, hand, 1e-8) << eps;
    }
    // The compression side is untouched.
    EXPECT_DOUBLE_EQ(m.Sigma(-3.0, 1.0), -17000.0);
}

// A compression branch that reaches 0 before the ultimate strain stays at 0 up to it and beyond.
TEST(Sigma, DruckastWechseltNieDasVorzeichen)
{
    TMaterial m = testmat::Parabel(true, -17000.0, -2.0, 2.0, -5000.0, -2.5);
    sektra2::BereiteMaterialVor(m, {-3.5, 10.0, -5.0, 25.0});
    EXPECT_EQ(m.PRL[6], 0.0);
    EXPECT_NEAR(m.Sigma(-2.25, 1.0), -11000.0, 1e-9);
    EXPECT_NEAR(m.GeradenNulldehnung(0), -2.0 - 17.0 / 24.0, 1e-12);
    for (double eps : {-2.75, -3.0, -3.5, -4.0, -10.0}) EXPECT_EQ(m.Sigma(eps, 1.0), 0.0) << eps;
}

// The tangent modulus of each law against central differences of its stress, with the tension
// of concrete scaled; strains next to a kink of the law (where the one-sided differences part)
// are left out.
TEST(Tangentenmodul, WieDifferenzenDerSpannung)
{
    const std::vector<std::pair<std::string, TMaterial>> gesetze{
        {"linear", testmat::Vorbereitet(testmat::Linear())},
        {"Beton_PR", testmat::Vorbereitet(testmat::BetonPR())},
        {"Stahl_PR", testmat::Vorbereitet(testmat::StahlPR())},
        {"EC2", Ec2()},
        {"Tabelle", testmat::Vorbereitet(testmat::Tabelle({{-5, -300}, {-1, -250}, {0, 0}, {2, 100}, {9, 120}}, false))},
        {"Spline", testmat::Vorbereitet(testmat::Tabelle({{-5, -300}, {-1, -250}, {0, 0}, {2, 100}, {9, 120}}, true))},
        {"Typ8", Typ8()}};
    constexpr double h = 1e-6;
    for (const auto& [name, m] : gesetze) {
        int verglichen = 0;
        for (double eps = -30.0; eps <= 30.0; eps += 0.0137) {
            const double s0 = m.Sigma(eps, 0.6);
            const double vor = (m.Sigma(eps + h, 0.6) - s0) / h, zurueck = (s0 - m.Sigma(eps - h, 0.6)) / h;
            if (std::fabs(vor - zurueck) > 1e-3 * (std::fabs(vor) + 1.0)) continue;
            EXPECT_NEAR(m.Tangentenmodul(eps, 0.6), (vor + zurueck) / 2.0, 1e-4 * (std::fabs(vor) + 100.0))
                << name << " at " << eps;
            ++verglichen;
        }
        EXPECT_GT(verglichen, 4000) << name;
    }
}

} // namespace
