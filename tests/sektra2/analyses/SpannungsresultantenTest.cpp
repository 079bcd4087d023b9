/*
 * These tests check how strain planes are obtained and what stress resultants they give. A plane
 * is found from two prescribed fibre strains and an angle, or taken directly, then integrated over
 * the section in the shared lists; the results land in the global ErgebnisWerte, in a text table
 * and in charts. The fixture catches the charts and the numeric text through hooks set before each
 * test. The reference point of the moments is global state too, so it is reset each time.
 */
#include "AnalysenFixture.h"
#include "Rechteck30x50.h"

#include "sektra2/analyses/Spannungsresultanten.h"
#include "sektra2/engine/KurvenAusgabe.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>
#include <numbers>

namespace sektra2::test {
namespace {

class SpannungsresultantenTest : public AnalysenTest {
protected:
    // The base set-up runs first, and the reference point and the hooks are set on top of it. The
    // chart output holds a pointer to a member of this fixture.
    void SetUp() override
    {
        AnalysenTest::SetUp();
        BezugspunktY = BezugspunktZ = 0.0;
        SetzeKurvenausgabe(&kurven);
        EditorHaken.NumErgText = [this](const Zweisprachig& t) { numErg = t.Text(); };
    }
    void TearDown() override
    {
        // The registered pointer would dangle once the fixture is destroyed, so it is withdrawn
        // first.
        SetzeKurvenausgabe(nullptr);
        AnalysenTest::TearDown();
    }
    // Order matters: the second bar names group 1 directly, the steel group made for the first bar
    // after the rectangle's group 0.
    void BaueStahlbeton()
    {
        const int beton = Baustoff(iterquer::Beton17());
        const int stahl = Baustoff(iterquer::Stahl435());
        Rechteck(-0.15, -0.25, 0.15, 0.25, beton);
        Punkt(0.1, 0.20, 3.14, Gruppe(stahl));
        Punkt(-0.1, 0.20, 3.14, 1);
    }
    // Evaluates the plane independently of the code under test, so a returned plane is judged by
    // the strains it really gives.
    static double Dehnung(const Dehnungsebene& e, double y, double z) { return e.eps0 + e.ky * y + e.kz * z; }

    AufzeichnendeKurvenSenke kurven;
    std::string numErg;
};

TEST_F(SpannungsresultantenTest, RanddehnungenKommenAnDenFasernZurueck)
{
    BaueStahlbeton();
    struct Fall {
        double alpha;
        // False puts the tension strain at the outermost bar, true at the section's edge.
        bool rand;
        double y1, z1, y2, z2;   // compression and tension fibre
    };
    // Angle 0 with the bar: 13.5 over 0.45 m gives kz = 30 and eps0 = 4. At the edge it is 13.5 /
    // 0.5 = 27. At 180° the compressed edge is z = 0.25 and the bars lie only 0.05 m from it, so
    // kz = −270.
    for (const Fall& f : {Fall{0.0, false, -0.15, -0.25, 0.1, 0.20}, Fall{0.0, true, -0.15, -0.25, -0.15, 0.25},
                          Fall{180.0, false, -0.15, 0.25, -0.1, 0.20}}) {
        Dehnungsebene e;
        ASSERT_TRUE(EbeneAusRanddehnungen(-3.5, 10.0, f.alpha, f.rand, e));
        EXPECT_NEAR(Dehnung(e, f.y1, f.z1), -3.5, 1e-9) << f.alpha;
        EXPECT_NEAR(Dehnung(e, f.y2, f.z2), 10.0, 1e-9) << f.alpha;
    }
    // 30°: the zero line runs along (cos 30°, sin 30°); both fibres keep their strains.
    Dehnungsebene e;
    ASSERT_TRUE(EbeneAusRanddehnungen(-2.0, 5.0, 30.0, true, e));
    const double a = std::numbers::pi / 6.0;
    // Along the zero line the strain must not change, so the curvature has no part in that
    // direction.
    EXPECT_NEAR(e.ky * std::cos(a) + e.kz * std::sin(a), 0.0, 1e-12);
    double dMin = 1e9, dMax = -1e9, eMin = 0, eMax = 0;
    for (auto [y, z] : {std::pair{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}}) {
        // Signed distance from the line through the origin at 30°. The smallest is at (0.15,
        // −0.25) with about −0.29, the largest at the opposite corner; these are the two edge
        // fibres.
        const double d = -std::sin(a) * y + std::cos(a) * z;
        if (d < dMin) dMin = d, eMin = Dehnung(e, y, z);
        if (d > dMax) dMax = d, eMax = Dehnung(e, y, z);
    }
    EXPECT_NEAR(eMin, -2.0, 1e-9);
    EXPECT_NEAR(eMax, 5.0, 1e-9);
}

TEST_F(SpannungsresultantenTest, FasernParallelZurNulllinieWerdenAbgewiesen)
{
    const int beton = Baustoff(iterquer::Beton17());
    const int stahl = Baustoff(iterquer::Stahl435());
    Rechteck(-0.15, -0.25, 0.15, 0.25, beton);
    Punkt(0.0, -0.25, 3.14, Gruppe(stahl));   // the only bar at the compressed edge
    // Bar and compressed edge have the same distance from the zero line, so no plane can give them
    // −3.5 and 10 at once. The sevens show that a refusal leaves the plane alone.
    Dehnungsebene e{7.0, 7.0, 7.0};
    EXPECT_FALSE(EbeneAusRanddehnungen(-3.5, 10.0, 0.0, false, e));
    EXPECT_EQ(e.eps0, 7.0);
    ASSERT_EQ(dialoge.Texte().size(), 1U);
    EXPECT_NE(dialoge.Texte()[0].find("parallel zur Dehnungsnulllinie"), std::string::npos);
}

TEST_F(SpannungsresultantenTest, EbenenanzahlIstEineGanzeZahl)
{
    int n = 0;
    // The sign is dropped and the count raised to at least 2, since a series needs a first and a
    // last plane. Blanks around the number are allowed, and 10000 is the largest count taken.
    for (auto [t, erwartet] : {std::pair{"1", 2}, {"0", 2}, {"-2", 2}, {"-5", 5}, {" 51 ", 51}, {"10000", 10000}}) {
        ASSERT_TRUE(LeseEbenenanzahl(t, n)) << t;
        EXPECT_EQ(n, erwartet) << t;
    }
    for (const char* t : {"2.5", "", "x", "10001"}) EXPECT_FALSE(LeseEbenenanzahl(t, n)) << t;
    // One message for each of the four refused texts, and none for the values that were adjusted.
    EXPECT_EQ(dialoge.Texte().size(), 4U);
}

// A linear-elastic unit square (E 1000): N = 1000·eps0, M.y = 1000·kz/12, M.z = −1000·ky/12.
TEST_F(SpannungsresultantenTest, EbenenreiheTabelleGolden)
{
    TMaterial m = testmat::Linear(1000.0);
    Rechteck(-0.5, -0.5, 0.5, 0.5, Baustoff(m));
    // Three planes in equal steps, ends included: the middle one is (2, 0, 6), giving N = 2000 and
    // M.y = 1000 · 6 / 12 = 500.
    ASSERT_TRUE(ZeigeEbenenreihe({1.0, 0.0, 0.0}, {3.0, 0.0, 12.0}, "3"));
    ASSERT_EQ(texte.Dokumente().size(), 1U);
    EXPECT_EQ(texte.Dokumente()[0].Titel, "Spannungsintegration");
    EXPECT_EQ(texte.Dokumente()[0].Text,
              "Spannungsintegration für verschiedene Dehnungsebenen:\r\n"
              "Schnittgrößen auf den Bezugspunkt y / z =  0.000 /  0.000 bezogen.\r\n"
              "Hinweis: Grafische Ausgabe erfolgt für die erste Dehnungsebene\r\n"
              "\r\n"
              "   eps0   |    ky    |    kz    |    Nx    |    My    |    Mz    |Grenzdehnungen\r\n"
              "----------+----------+----------+----------+----------+----------+---------------\r\n"
              "    1.0000|    0.0000|    0.0000| 1000.0000|    0.0000|    0.0000|      ok      \r\n"
              "    2.0000|    0.0000|    6.0000| 2000.0000|  500.0000|    0.0000|      ok      \r\n"
              "    3.0000|    0.0000|   12.0000| 3000.0000| 1000.0000|    0.0000|      ok      \r\n");
    // The first plane is shown; N and M.y vary and get a chart each, M.z does not.
    EXPECT_EQ(ErgebnisArt, ErgebnisArten::Resultanten);
    EXPECT_NEAR(ErgebnisWerte[2][1], 1000.0, 1e-6);
    EXPECT_EQ(ErgebnisWerte[4][2], 1e10);
    EXPECT_FALSE(numErg.empty());
    ASSERT_EQ(kurven.Diagramme.size(), 2U);
    EXPECT_EQ(kurven.Diagramme[0].Titel, "Normalkraft bei Variation der Dehnungsebene");
    EXPECT_EQ(kurven.Diagramme[1].TextY, "My in kNm");
    // The charts run over the index of the plane, starting at 0, not over a strain.
    EXPECT_EQ(kurven.Diagramme[1].X, (std::vector<double>{0.0, 1.0, 2.0}));
}

// The square moved to y 1..2, z 0..1 with the polygons' centroid (1.5, 0.5) as reference point:
// a centric plane gives N with no moment about it, whatever the last drawing left.
TEST_F(SpannungsresultantenTest, MomenteUmDenBezugspunktDesLastfalls)
{
    Rechteck(1.0, 0.0, 2.0, 1.0, Baustoff(testmat::Linear(1000.0)));
    AktLast->BzgPkt = 1;
    // Deliberately stale: about the origin the same plane would give moments of size 1000 · 0.5 =
    // 500 and 1000 · 1.5 = 1500, so zeros prove the point was worked out anew.
    BezugspunktY = BezugspunktZ = 0.0;
    ZeigeResultanten({1.0, 0.0, 0.0});
    EXPECT_NEAR(ErgebnisWerte[2][1], 1000.0, 1e-6);
    EXPECT_NEAR(ErgebnisWerte[2][2], 0.0, 1e-6);
    EXPECT_NEAR(ErgebnisWerte[2][3], 0.0, 1e-6);
    EXPECT_NEAR(BezugspunktY, 1.5, 1e-12);
}

// The comparison is exact, not within a tolerance: a first argument of 40 has to give the very
// same plane as 33.
TEST_F(SpannungsresultantenTest, DKZUeber33IstDieEbeneVon33)
{
    BaueStahlbeton();
    const Dehnungsebene a = EbeneAusDKZ(40.0, 20.0), b = EbeneAusDKZ(33.0, 20.0);
    EXPECT_EQ(a.eps0, b.eps0);
    EXPECT_EQ(a.ky, b.ky);
    EXPECT_EQ(a.kz, b.kz);
}

} // namespace
} // namespace sektra2::test
