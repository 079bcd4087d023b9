#include "AnalysenFixture.h"

#include "sektra2/analyses/Interaktionsflaeche.h"

#include <cmath>

namespace sektra2::test {
namespace {

// A steel rectangle 0.2 (y) × 0.4 (z) m, practically rigid-plastic: fy = 235 N/mm² from 0.001 mm/m.
class InteraktionTest : public AnalysenTest {
protected:
    static constexpr double fy = 235000.0, b = 0.2, h = 0.4;
    static constexpr double Np = fy * b * h;               // 18800 kN
    static constexpr double MpY = fy * b * h * h / 4.0;    // 1880 kNm
    static constexpr double MpZ = fy * h * b * b / 4.0;    // 940 kNm
    void BaueStahlrechteck()
    {
        const int s = Baustoff(Plastisch(fy, 0.001));
        Rechteck(-b / 2, -h / 2, b / 2, h / 2, s);
        AktLast->BzgPkt = 3;
    }
};

TEST_F(InteraktionTest, EndenSindDieZentrischenTragfaehigkeiten)
{
    BaueStahlrechteck();
    for (auto berechne : {&BerechneInteraktionsflaeche, &BerechneInteraktionsflaecheDKZ}) {
        InteraktionsTabelle = {};
        ASSERT_EQ(berechne(), InteraktionsStatus::Gefuellt);
        EXPECT_TRUE(InteraktionsTabelleGueltig);
        EXPECT_EQ(ErgebnisArt, ErgebnisArten::Interaktion);
        for (int i = 0; i < 36; ++i) {
            const auto& z = InteraktionsTabelle[static_cast<std::size_t>(i)];
            EXPECT_NEAR(z[0][0], -Np, 0.02) << i;
            EXPECT_NEAR(z[33][0], Np, 0.02) << i;
            for (int k : {1, 2}) {
                EXPECT_NEAR(z[0][static_cast<std::size_t>(k)], 0.0, 0.02);
                EXPECT_NEAR(z[33][static_cast<std::size_t>(k)], 0.0, 0.02);
            }
        }
        // Row 36 is never written.
        for (const auto& p : InteraktionsTabelle[36]) EXPECT_EQ(p, (InteraktionsPunkt{0.0, 0.0, 0.0}));
    }
}

// Zero line along y: the plastic interaction M.y = Mp·(1 − (N/Np)²) of the rectangle.
TEST_F(InteraktionTest, RichtungNullFolgtDerPlastischenInteraktion)
{
    BaueStahlrechteck();
    ASSERT_EQ(BerechneInteraktionsflaeche(), InteraktionsStatus::Gefuellt);
    for (const auto& p : InteraktionsTabelle[0]) {
        const double n = p[0] / Np;
        EXPECT_NEAR(std::abs(p[1]), MpY * (1.0 - n * n), 0.01 * MpY) << p[0];
        EXPECT_NEAR(p[2], 0.0, 0.5);
    }
    // Zero line along z (90°): the moment M.z with the other plastic modulus.
    for (const auto& p : InteraktionsTabelle[9]) {
        const double n = p[0] / Np;
        EXPECT_NEAR(std::abs(p[2]), MpZ * (1.0 - n * n), 0.01 * MpZ) << p[0];
    }
    // The optimised spacing spreads the axial forces over the range.
    int verschieden = 0;
    for (int j = 1; j < 34; ++j)
        if (InteraktionsTabelle[0][static_cast<std::size_t>(j)][0] > InteraktionsTabelle[0][static_cast<std::size_t>(j - 1)][0])
            ++verschieden;
    EXPECT_GE(verschieden, 30);
}

TEST_F(InteraktionTest, DoppeltSymmetrischGibtGespiegelteRichtungen)
{
    BaueStahlrechteck();
    for (auto berechne : {&BerechneInteraktionsflaeche, &BerechneInteraktionsflaecheDKZ}) {
        ASSERT_EQ(berechne(), InteraktionsStatus::Gefuellt);
        for (int i = 1; i < 18; ++i)
            for (int j = 0; j < 34; ++j) {
                const auto& a = InteraktionsTabelle[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                const auto& s = InteraktionsTabelle[static_cast<std::size_t>(18 - i)][static_cast<std::size_t>(j)];
                const auto& g = InteraktionsTabelle[static_cast<std::size_t>(i + 18)][static_cast<std::size_t>(j)];
                // Mirror about the y axis (z → −z) and point symmetry.
                EXPECT_NEAR(s[0], a[0], 0.05);
                EXPECT_NEAR(s[1], -a[1], 0.05);
                EXPECT_NEAR(s[2], a[2], 0.05);
                EXPECT_NEAR(g[0], a[0], 0.05);
                EXPECT_NEAR(g[1], -a[1], 0.05);
                EXPECT_NEAR(g[2], -a[2], 0.05);
            }
    }
}

TEST_F(InteraktionTest, DKZAbstandHatJeGanzeKennzifferEinenPunkt)
{
    BaueStahlrechteck();
    ASSERT_EQ(BerechneInteraktionsflaecheDKZ(), InteraktionsStatus::Gefuellt);
    // DKZ 16 in direction 0: the plane of both limits; by symmetry of the steel limits the
    // axial force follows the zero line's position, the moment is the largest of the direction.
    double mMax = 0.0;
    for (const auto& p : InteraktionsTabelle[0]) mMax = std::max(mMax, std::abs(p[1]));
    EXPECT_LE(mMax, MpY * 1.001);
    EXPECT_GT(mMax, MpY * 0.9);
    const std::string t = Ergebnis16Text();
    EXPECT_EQ(t.rfind("Interaktionsdiagramm N.x / M.y / M.z  [kN / kNm / kNm]\r\n", 0), 0U);
    EXPECT_NE(t.find("Hauptkrümmungsrichtung alpha = 350°\r\n"), std::string::npos);
}

// The listing of a table filled by hand, in both languages: the header, per direction the angle
// and column titles, the 34 rows as held (kN, kNm), ten characters per number
// with four decimals while they fit.
TEST_F(InteraktionTest, Ergebnis16GoldenInBeidenSprachen)
{
    InteraktionsTabelle = {};
    InteraktionsTabelle[0][0] = {-18800.0, 0.0, 0.0};
    InteraktionsTabelle[0][33] = {18800.0, 0.0, 0.0};
    InteraktionsTabelle[9][16] = {-2.5, 0.0, 940.0};
    InteraktionsTabelle[35][17] = {1.5, -1880.0, 123456.789};
    InteraktionsTabelle[36][0] = {7.0, 7.0, 7.0};    // direction 36 is not listed
    const std::string null = "      0.0000      0.0000      0.0000\r\n";
    for (const bool englisch : {false, true}) {
        const bool alt = SpracheEnglisch;
        SpracheEnglisch = englisch;
        const std::string t = Ergebnis16Text();
        SpracheEnglisch = alt;
        std::string soll = englisch ? "3D-body for interaction of N.x / M.y / M.z  [kN / kNm / kNm]\r\n"
                                    : "Interaktionsdiagramm N.x / M.y / M.z  [kN / kNm / kNm]\r\n";
        for (int i = 0; i < 36; ++i) {
            soll += "\r\n" + std::string(englisch ? "Angle of curvature alpha = " : "Hauptkrümmungsrichtung alpha = ") +
                    std::to_string(10 * i) + "°\r\n       N.x         M.y         M.z    \r\n";
            for (int j = 0; j < 34; ++j) {
                if (i == 0 && j == 0) soll += "  -18800.000      0.0000      0.0000\r\n";
                else if (i == 0 && j == 33) soll += "  18800.0000      0.0000      0.0000\r\n";
                else if (i == 9 && j == 16) soll += "     -2.5000      0.0000    940.0000\r\n";
                else if (i == 35 && j == 17) soll += "      1.5000  -1880.0000  123456.789\r\n";
                else soll += null;
            }
        }
        EXPECT_EQ(t, soll) << englisch;
    }
}

TEST_F(InteraktionTest, OhneZugfestesMaterialBleibtDieTabelle)
{
    const int beton = Material(30000.0, true);
    Rechteck(0.0, 0.0, 0.2, 0.3, beton);
    InteraktionsTabelle[3][4] = {1.0, 2.0, 3.0};
    EXPECT_EQ(BerechneInteraktionsflaeche(), InteraktionsStatus::PruefungFehlgeschlagen);
    EXPECT_EQ(InteraktionsTabelle[3][4], (InteraktionsPunkt{1.0, 2.0, 3.0}));
    ASSERT_EQ(dialoge.Protokoll().size(), 1U);
    EXPECT_NE(dialoge.Protokoll()[0].text.find("zugfestes Material"), std::string::npos);
}

// ---- One direction with a given limit function ----

TEST(InteraktionsRichtung, GleichesNxHalbiertDiePositionen)
{
    // N constant: every position from plain bisection; M.y carries the DKZ of each point.
    std::vector<double> aufrufe;
    InteraktionsZeile z{};
    VerfeinereInteraktion(z, 0, 33, 0.0, 32.0, 5.0, 5.0, [&](double d) {
        aufrufe.push_back(d);
        return InteraktionsPunkt{5.0, d, 0.0};
    });
    ASSERT_EQ(aufrufe.size(), 32U);   // every interior position once
    EXPECT_DOUBLE_EQ(z[16][1], 16.0);  // first
    EXPECT_DOUBLE_EQ(z[24][1], 24.0);
    EXPECT_DOUBLE_EQ(z[8][1], 8.0);
    EXPECT_DOUBLE_EQ(aufrufe[0], 16.0);
    EXPECT_DOUBLE_EQ(aufrufe[1], 24.0);   // upper half first
    for (int j = 1; j < 33; ++j) EXPECT_NE(z[static_cast<std::size_t>(j)][0], 0.0) << j;
}

TEST(InteraktionsRichtung, PlateauSucheUndZurueckgezogenePositionen)
{
    // Constant up to DKZ 7 and from 20 on: the start search stops at its limit 5.1 (M.y
    // records the DKZ, too small to count), the end search at the last step still on the plateau (20.1).
    auto R = [](double d) {
        const double n = std::clamp(d, 7.0, 20.0);
        return InteraktionsPunkt{n * 100.0, d * 1e-5, 0.0};
    };
    InteraktionsZeile z{};
    FuelleRichtung(z, R);
    EXPECT_NEAR(z[0][0], 700.0, 1e-9);
    EXPECT_NEAR(z[0][1] * 1e5, 5.1, 1e-6);
    EXPECT_NEAR(z[33][0], 2000.0, 1e-9);
    EXPECT_NEAR(z[33][1] * 1e5, 20.1, 1e-6);
    // A jump right away keeps m = 0; N far outside its interval is pulled to the nearest
    // interior position, so every position is written.
    InteraktionsZeile s{};
    FuelleRichtung(s, [](double d) { return InteraktionsPunkt{d < 1.0 ? d : 1e6, d, 0.0}; });
    EXPECT_EQ(s[0][0], 0.0);
    for (int j = 1; j < 33; ++j) EXPECT_NE(s[static_cast<std::size_t>(j)][1], 0.0) << j;
}

} // namespace
} // namespace sektra2::test
