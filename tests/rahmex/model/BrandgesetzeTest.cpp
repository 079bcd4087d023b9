// Point laws of steel and concrete at a temperature: their points, what they leave untouched,
// and their reports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "rahmex/model/Brandgesetze.h"
#include "rahmex/model/Brandkennwerte.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {
namespace {

// Runs the steel and concrete laws on a material m and compares the resulting table of strains px
// (mm/m, compression negative) and stresses py (kN/m²) with hand values. The fixture first fills m
// with marker values, so the tests can tell which fields a law overwrites, clears or leaves alone.
// Steel gives 49 points symmetric about index 24, which Gespiegelt checks; concrete gives 42
// points without tensile stress. The language flag is global and shapes the numbers in the
// reports, so the fixture resets it before and after a test.
class Brandgesetz : public ::testing::Test {
protected:
    void SetUp() override
    {
        SpracheEnglisch = false;
        // The steel law must replace this name and keep the modulus below; the concrete law must
        // do the reverse.
        m.Name = "vorher";
        m.EModul = 123.0;
        m.Typ = sektra2::Materialgesetz::ParabelRechteck;
        m.Spline = 1;
        m.PRL[1] = -30000.0;
        m.MWB[1] = 5.0;
        m.PEC2[11] = 2000.0;
    }
    void TearDown() override { SpracheEnglisch = false; }

    // The tension branch is the mirror image of the compression branch about the origin.
    void Gespiegelt() const
    {
        // A failed ASSERT leaves only this helper, not the calling test, but it keeps the loops
        // below from judging a table of the wrong length.
        ASSERT_EQ(m.pAnz, 49);
        for (std::size_t r = 1; r <= 24; ++r) {
            // Index 24 is the origin: r = 1 pairs points 25 and 23, r = 24 pairs the ends 48 and
            // 0.
            EXPECT_EQ(m.px[24 + r], -m.px[24 - r]) << r;
            EXPECT_EQ(m.py[24 + r], -m.py[24 - r]) << r;
        }
        for (std::size_t i = 0; i + 1 < 49; ++i) EXPECT_LT(m.px[i], m.px[i + 1]) << i;
    }

    sektra2::TMaterial m;
};

TEST_F(Brandgesetz, BetonstahlBei20GradIstDasRechteck)
{
    const std::string bericht = BerechneMaterialgesetzStahl(m, 20.0, StabArt::Betonstahl, 0);
    EXPECT_EQ(m.Typ, sektra2::Materialgesetz::Tabelle);
    EXPECT_FALSE(m.Beton);
    EXPECT_EQ(m.Spline, 0);
    EXPECT_EQ(m.Name, "Betonstahl BSt 500 S (w), T = 20 °C");
    Gespiegelt();
    // The table ends 2 % beyond the ultimate strain, 1.02 · 200 = 204 mm/m, on a stretch where the
    // stress is already zero.
    EXPECT_EQ(m.px[0], -204.0);
    EXPECT_EQ(m.py[0], 0.0);
    EXPECT_EQ(m.px[1], -200.0);
    EXPECT_EQ(m.py[1], 0.0);
    EXPECT_EQ(m.px[2], -150.0);
    EXPECT_EQ(m.py[2], -500000.0);
    EXPECT_EQ(m.px[3], -20.0);
    EXPECT_DOUBLE_EQ(m.px[23], -2.5);
    // At 20 °C fp equals fy, so the ellipse from 20 down to 500 / 200 = 2.5 mm/m collapses to a
    // flat line at 500 N/mm² = 500000 kN/m².
    for (std::size_t i = 3; i <= 23; ++i) EXPECT_DOUBLE_EQ(m.py[i], -500000.0) << i;
    EXPECT_EQ(m.px[24], 0.0);
    EXPECT_EQ(m.py[24], 0.0);
    // Untouched: the modulus, the other law's parameters; cleared: tension stiffening and PEC2.
    EXPECT_EQ(m.EModul, 123.0);
    EXPECT_EQ(m.PRL[1], -30000.0);
    EXPECT_EQ(m.MWB[1], 0.0);
    EXPECT_EQ(m.PEC2[11], 0.0);
    EXPECT_EQ(bericht, "eps.p,T   = 2,5 mm/m - Dehnung bei Proportionalitätsgrenze\r\n"
                       "sigma.p,T = 500 N/mm² - Spannung  Proportionalitätsgrenze\r\n"
                       "eps.y,T   = 20 mm/m - Dehnung bei Zugfestigkeit\r\n"
                       "eps.t,T   = 150 mm/m - Dehnung bei Bruchfestigkeit\r\n"
                       "eps.uT    = 200 mm/m - Grenzdehnung\r\n"
                       "sigma.y,T = 500 N/mm² - Zugfestigkeit\r\n"
                       "            mit gamma.s = 1.0\r\n"
                       "T         = 20 °C - Temperatur in der Bewehrung");
}

// At any temperature with a modulus: slope Es up to the proportional limit, the ellipse from fp
// at εp to fy at εy = 20 mm/m, the plateau to εt, zero at εu.
class Stahlgesetz : public ::testing::TestWithParam<std::tuple<int, int, double>> {};

TEST_P(Stahlgesetz, PunkteDerKennwerte)
{
    const auto [art, kaltWarm, T] = GetParam();
    sektra2::TMaterial m;
    BerechneMaterialgesetzStahl(m, T, art, kaltWarm);
    const Stahlkennwerte s = StahlkennwerteT(art, kaltWarm, T);
    const double epsT = art == 0 ? 150.0 : 50.0, epsU = art == 0 ? 200.0 : 100.0;
    // N/mm² divided by kN/mm² gives mm/m directly, so no factor is needed here, while stresses in
    // the table need the factor 1000.
    const double epsP = s.fp / s.Es;
    EXPECT_DOUBLE_EQ(m.px[0], -1.02 * epsU);
    EXPECT_DOUBLE_EQ(m.px[2], -epsT);
    EXPECT_DOUBLE_EQ(m.py[2], -1000.0 * s.fy);
    EXPECT_NEAR(m.py[3], -1000.0 * s.fy, 1e-6 * s.fy);     // end of the ellipse
    EXPECT_NEAR(m.px[23], -epsP, 1e-12);
    EXPECT_NEAR(m.py[23], -1000.0 * s.fp, 1e-6 * s.fy);    // its start
    EXPECT_NEAR(m.py[23] / m.px[23], 1000.0 * s.Es, 1e-6 * s.Es);
    // Stresses grow in magnitude from the origin to the plateau; the ellipse's points crowd
    // towards εp.
    for (std::size_t i = 3; i < 23; ++i) {
        EXPECT_LE(m.py[i], m.py[i + 1] + 1e-9) << i;
        // The loop stops before index 23 because the next step, from εp to the origin, is the
        // elastic line and may be longer than the last step of the ellipse.
        EXPECT_LT(m.px[i + 1] - m.px[i], m.px[i] - m.px[i - 1] + 1e-12) << i;
    }
    for (std::size_t r = 1; r <= 24; ++r) EXPECT_EQ(m.py[24 + r], -m.py[24 - r]);
}

// The temperatures stay below 1200 °C for reinforcing and 1000 °C for prestressing steel, where Es
// is zero and fp / Es would be undefined.
INSTANTIATE_TEST_SUITE_P(Brand, Stahlgesetz,
                         ::testing::Values(std::tuple{0, 0, 550.0}, std::tuple{0, 1, 300.0}, std::tuple{0, 0, 1100.0},
                                           std::tuple{1, 0, 400.0}, std::tuple{1, 1, 250.0}, std::tuple{1, 0, 850.0}));

TEST_F(Brandgesetz, OhneModulIstDasGesetzNull)
{
    // 1500 °C lies above the steel table's last temperature and must give the same zero law as
    // 1200 °C.
    for (auto [art, T] : {std::pair{0, 1200.0}, std::pair{1, 1000.0}, std::pair{0, 1500.0}}) {
        BerechneMaterialgesetzStahl(m, T, art, 0);
        EXPECT_EQ(m.pAnz, 49);
        for (int i = 0; i < 49; ++i) EXPECT_EQ(m.py[static_cast<std::size_t>(i)], 0.0) << T << " " << i;
    }
}

TEST_F(Brandgesetz, TemperaturWirdBegrenztUndNameGekuerzt)
{
    sektra2::TMaterial kalt;
    BerechneMaterialgesetzStahl(kalt, 20.0, 1, 1);
    // Below 20 °C the law for 20 °C applies, so -10 °C must reproduce the reference points
    // exactly.
    BerechneMaterialgesetzStahl(m, -10.0, 1, 1);
    EXPECT_EQ(m.px, kalt.px);
    EXPECT_EQ(m.py, kalt.py);
    // The cut counts characters, not bytes: the degree sign takes two bytes in UTF-8 but stays
    // whole as the 40th character.
    EXPECT_EQ(m.Name, "Spannstahl S 1660/1860 (kgz,B), T = 20 °"); // 40 characters
    const std::string bericht = BerechneMaterialgesetzStahl(m, 1000.0, 1, 0);
    EXPECT_EQ(m.Name, "Spannstahl S 1660/1860 (kgz,A), T = 1000"); // 40 characters
    EXPECT_NE(bericht.find("T         = 1000 °C - Temperatur in der Bewehrung"), std::string::npos);
    EXPECT_NE(bericht.find("eps.uT    = 100 mm/m"), std::string::npos);
}

TEST_F(Brandgesetz, BetonBei20GradWieImBeispiel)
{
    double fcd = -70.0;
    const std::string bericht = BerechneMaterialgesetzBeton(m, fcd, 20.0, 1);
    // The strength is passed by reference and comes back reduced for the temperature; at 20 °C the
    // factor is 1.
    EXPECT_EQ(fcd, -70.0);
    EXPECT_EQ(m.Typ, sektra2::Materialgesetz::Tabelle);
    EXPECT_TRUE(m.Beton);
    EXPECT_EQ(m.Spline, 0);
    EXPECT_EQ(m.pAnz, 42);
    EXPECT_EQ(m.Name, "vorher");
    EXPECT_EQ(m.MWB[1], 0.0);
    EXPECT_EQ(m.PEC2[11], 0.0);
    EXPECT_EQ(m.px[0], -20.0);
    // At the ultimate strain ε/εc1 = 20 / 2.5 = 8, so the curve 3·8·fc / (2 + 8³) leaves about
    // 3.27 of 70 N/mm².
    EXPECT_NEAR(m.py[0], 1000.0 * 3 * 8 * -70.0 / 514, 1e-9);
    // The strongest point is point 30.
    std::size_t staerkster = 0;
    for (std::size_t i = 0; i < 42; ++i)
        if (m.py[i] < m.py[staerkster]) staerkster = i;
    EXPECT_EQ(staerkster, 29u);
    // No point falls exactly on εc1 = -2.5 mm/m, so the table's largest stress stays slightly
    // under 70000 kN/m².
    EXPECT_NEAR(m.px[29], -2.535, 5e-4);
    EXPECT_NEAR(m.py[29], -69986.0, 1.0);
    EXPECT_NEAR(m.px[39], -0.0547, 5e-5);
    // The modulus is the secant to the last point before the origin. For small strains the curve's
    // slope tends to 1.5 · 70 / 2.5 = 42 N/mm² per mm/m, that is 42000 in table units.
    EXPECT_NEAR(m.EModul, 42000.0, 5.0);
    EXPECT_EQ(m.EModul, m.py[39] / m.px[39]);
    EXPECT_EQ(m.px[40], 0.0);
    EXPECT_EQ(m.py[40], 0.0);
    EXPECT_EQ(m.px[41], 2.0);
    EXPECT_EQ(m.py[41], 0.0);
    for (std::size_t i = 0; i + 1 < 42; ++i) EXPECT_LT(m.px[i], m.px[i + 1]) << i;
    EXPECT_EQ(bericht, "f.cd     = 70 N/mm² - Betondruckfestigkeit Normaltemperatur\r\n"
                       "           mit alpha = 1.0 und gamma.c = 1.0\r\n"
                       "f.cd,T   = 70 N/mm² - Betondruckfestigkeit bei Temperatur X\r\n"
                       "T        = 20 °C - Temperatur in Ring n\r\n"
                       "eps.uT   = 20 mm/m - Grenzdehnung\r\n"
                       "Eps.C1,T = 2,5 mm/m - Dehnung bei Erreichen der max. Spannung\r\n");
}

TEST_F(Brandgesetz, BetonBei500GradMitAbgeminderterFestigkeit)
{
    double fcd = -100.0;
    SpracheEnglisch = true; // numbers with a point; the texts stay German
    const std::string bericht = BerechneMaterialgesetzBeton(m, fcd, 500.0, 1);
    EXPECT_DOUBLE_EQ(fcd, -60.0); // factor 0.6 between 0.75 at 400 °C and 0.15 at 800 °C
    EXPECT_DOUBLE_EQ(m.px[0], -32.5);
    // The peak of the curve lies at εc1 = −15 mm/m with the reduced strength.
    double min = 0.0;
    for (std::size_t i = 0; i < 40; ++i) min = std::min(min, m.py[i]);
    // The tolerance allows for the peak falling between two table points.
    EXPECT_NEAR(min, -60000.0, 100.0);
    EXPECT_GT(m.EModul, 0.0);
    EXPECT_NE(bericht.find("f.cd,T   = 60 N/mm² - Betondruckfestigkeit bei Temperatur X"), std::string::npos);
    EXPECT_NE(bericht.find("eps.uT   = 32.5 mm/m"), std::string::npos);
    EXPECT_NE(bericht.find("Eps.C1,T = 15 mm/m"), std::string::npos);
}

} // namespace
} // namespace rahmex::test
