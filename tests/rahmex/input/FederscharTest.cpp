// Parabolic laws (editor rows, family points, w/C coupling) and the families of the spring
// assistant: p-y over depth and the table of parabolic laws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../model/ModellFixture.h"
#include "rahmex/input/Federkennlinie.h"
#include "rahmex/input/Federschar.h"
#include "rahmex/input/Parabelfeder.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex::test {
namespace {

using Parabel = ModellTest;

TEST_F(Parabel, ZeilenDesEditorsWieVonHand)
{
    SpracheEnglisch = true;
    // Stiffness and deformation are coupled by C = F·n / w, so one function converts both ways:
    // 100·2 / 0.01 = 20000 and 100·2 / 20000 = 0.01. A zero gives an empty text instead of a
    // division.
    EXPECT_EQ(ParabelGekoppelt(100, 2, 0.01), "20000");
    EXPECT_EQ(ParabelGekoppelt(100, 2, 20000), "0.01");
    EXPECT_EQ(ParabelGekoppelt(100, 2, 0), "");
    FederTabelle t;
    ASSERT_TRUE(ErzeugeParabelTabelle(t, {100, 0.01, 2}, {100, 0.01, 2}));
    struct Zeile { int r; const char *w, *f; };
    // Row r lies at w = r/23 of the limit deformation with the force F·(1 - (1 - w/wmax)^n). Row
    // 11 gives 0.01·11/23 = 0.004783 and 100·(1 - (12/23)²) = 72.778828. Row 23 reaches the full
    // force, and row 24 continues the plateau to 1.1·wmax.
    for (const Zeile& z : {Zeile{1, "-0.000435", "-8.506616"}, Zeile{11, "-0.004783", "-72.778828"},
                           Zeile{22, "-0.009565", "-99.810964"}, Zeile{23, "-0.01", "-100"},
                           Zeile{24, "-0.011", "-100"}}) {
        EXPECT_EQ(t.Weg[z.r - 1], z.w) << z.r;
        EXPECT_EQ(t.Kraft[z.r - 1], z.f) << z.r;
        // The positive branch mirrors the negative one 24 rows further down, so the expected text
        // is the same without its minus sign.
        EXPECT_EQ(t.Weg[z.r + 23], std::string(z.w).substr(1)) << z.r;
        EXPECT_EQ(t.Kraft[z.r + 23], std::string(z.f).substr(1)) << z.r;
    }
    EXPECT_TRUE(t.Weg[48].empty());
    // The 48 generated rows are not yet in ascending order; ordering them yields 49 rows running
    // from -0.011 to 0.011.
    EXPECT_EQ(OrdneFederTabelle(t), 49);
    EXPECT_EQ(t.Weg[0], "-0.011");
    EXPECT_EQ(t.Weg[48], "0.011");

    // One branch without force or without deformation is enough for a refusal, and the rows of the
    // earlier table do not remain.
    EXPECT_FALSE(ErzeugeParabelTabelle(t, {0, 0.01, 2}, {100, 0, 2}));
    EXPECT_TRUE(t.Kraft[0].empty());
}

TEST_F(Parabel, ExponentEinsIstGeradeMitPlateau)
{
    std::array<double, ParabelPunkte> w{}, f{};
    // The first parameter set is the negative branch, the second the positive one. With n = 1 the
    // parabola formula reduces to F·w/wmax, and the end points lie at 1.1·0.04 = 0.044 and
    // -1.1·0.02 = -0.022.
    ParabelPunkteBerechnen({50, 0.02, 1}, {80, 0.04, 1}, w, f);
    for (int i = 25; i <= 47; ++i) EXPECT_NEAR(f[i], 80 * w[i] / 0.04, 1e-9) << i;
    for (int i = 1; i <= 23; ++i) EXPECT_NEAR(f[i], 50 * w[i] / 0.02, 1e-9) << i;
    EXPECT_DOUBLE_EQ(w[48], 0.044);
    EXPECT_EQ(f[48], 80);
    EXPECT_DOUBLE_EQ(w[0], -0.022);
    EXPECT_EQ(f[0], -50);
    // Strictly ascending deformations also cover index 24 between the branches, which the two
    // loops above leave out.
    for (int i = 1; i < 49; ++i) EXPECT_LT(w[i - 1], w[i]);
}

TEST_F(Parabel, FarbenDerKurven)
{
    EXPECT_EQ(ScharFarbe(0), platform::RGB(80, 0, 0));
    EXPECT_EQ(ScharFarbe(6), platform::RGB(2, 112, 0));
    EXPECT_EQ(ScharFarbe(39), platform::RGB(0, 208, 208));
    EXPECT_EQ(ScharFarbe(40), platform::RGB(0, 0, 255));
}

// Start and end differ in depth alone, 1 m and 5 m. The initialiser goes by position, so a new
// order of the members would shift the values.
PYScharEingabe Vorgabe()
{
    PYScharEingabe e;
    e.Anfang = {true, true, false, 1.5, 32.5, 11, 1, 0.1};
    e.Ende = e.Anfang;
    e.Ende.Z = 5;
    e.Anzahl = "4";
    return e;
}

TEST_F(Parabel, PYScharVorgaben)
{
    SpracheEnglisch = false;
    const PYSchar s = BerechnePYSchar(Vorgabe());
    ASSERT_FALSE(s.Fehler) << s.Protokoll;
    // Both end depths are included, so the spacing is (5 - 1) / (4 - 1) = 1.3333 and the second
    // curve lies at 2.3333 m.
    EXPECT_EQ(s.DeltaZ, " 1,3333");
    ASSERT_EQ(s.Gesetze.size(), 4u);
    EXPECT_EQ(s.Gesetze[0].Name, "p-y Sand phi=32,5° D=1,5m  z=1m");
    EXPECT_EQ(s.Gesetze[1].Name, "p-y Sand phi=32,5° D=1,5m  z=2,3333m");
    EXPECT_EQ(s.Gesetze[3].Name, "p-y Sand phi=32,5° D=1,5m  z=5m");
    for (const TFeder& g : s.Gesetze) {
        EXPECT_EQ(g.Typ, 1);
        EXPECT_EQ(g.AnzWerte, 49);
    }
    EXPECT_EQ(s.Kurven[3].Farbe, ScharFarbe(3));
    EXPECT_NE(s.Protokoll.find("4. p-y-Kurve für"), std::string::npos);
    SpracheEnglisch = true;
    EXPECT_EQ(BerechnePYSchar(Vorgabe()).Gesetze[0].Name, "p-y Sand phi=32.5° D=1.5m  z=1m");
}

TEST_F(Parabel, PYScharAnzahlUndTiefeNull)
{
    SpracheEnglisch = false;
    PYScharEingabe e = Vorgabe();
    // The count is limited to 2 to 100 without an error; a single curve would leave no interval to
    // divide the depth by. A fraction such as 3,5 is an error instead and yields no laws.
    e.Anzahl = "1";
    EXPECT_EQ(BerechnePYSchar(e).Kurven.size(), 2u);
    e.Anzahl = "250";
    EXPECT_EQ(BerechnePYSchar(e).Kurven.size(), 100u);
    e.Anzahl = "3,5";
    const PYSchar falsch = BerechnePYSchar(e);
    EXPECT_TRUE(falsch.Fehler);
    EXPECT_TRUE(falsch.Gesetze.empty());
    EXPECT_NE(falsch.Protokoll.find("Anzahl Federn"), std::string::npos);

    e = Vorgabe();
    e.Anfang.Z = 0;
    const PYSchar s = BerechnePYSchar(e);
    ASSERT_FALSE(s.Fehler);
    EXPECT_EQ(s.Gesetze[0].Name, "p-y Sand z = 0,0 m");
    // Sand at depth 0 gets a law of type 0 with constants of 1 instead of a table of points, while
    // its curve must still hold finite numbers. The clay case below keeps the table even at this
    // depth.
    EXPECT_EQ(s.Gesetze[0].Typ, 0);
    EXPECT_EQ(s.Gesetze[0].FederD, 1);
    EXPECT_EQ(s.Gesetze[0].FederZ, 1);
    EXPECT_EQ(s.Gesetze[0].Spiegeln, 1);
    EXPECT_TRUE(std::isfinite(s.Kurven[0].F[48]));
    e.Anfang.Sand = false;
    e.Anfang.Phi = e.Ende.Phi = 100;
    const PYSchar klei = BerechnePYSchar(e);
    ASSERT_EQ(klei.Gesetze.size(), 4u) << klei.Protokoll;
    EXPECT_EQ(klei.Gesetze[0].Typ, 1);
}

TEST_F(Parabel, TabellenseiteMitSteifigkeit)
{
    SpracheEnglisch = false;
    ParabelScharTabelle t = ParabelScharStandard();
    ParabelSchar s = BerechneParabelSchar(t);
    ASSERT_EQ(s.Gesetze.size(), 2u);
    EXPECT_EQ(s.Gesetze[0].Name, "Sand NN -10 m");
    EXPECT_EQ(s.Gesetze[1].Name, "Sand NN -12 m");
    const TFeder& g = s.Gesetze[0];
    ASSERT_EQ(g.AnzWerte, 49);
    // The stored law counts from 1, unlike the arrays above: points 2 and 48 are the limit
    // deformations, 1 and 49 the plateau ends. For tension, wmax = F·n / C = 100·2 / 7500.
    EXPECT_DOUBLE_EQ(g.WerteWeg[2], -0.02);
    EXPECT_EQ(g.WerteKraft[2], -50);
    EXPECT_NEAR(g.WerteWeg[48], 100.0 / 7500 * 2, 1e-15);
    EXPECT_EQ(g.WerteKraft[48], 100);

    // Without the stiffness option column 3 is the deformation.
    t.Steifigkeit = false;
    t.Zeilen[0][2] = "0,03";
    t.Zeilen[1][2] = "0,03";
    s = BerechneParabelSchar(t);
    EXPECT_DOUBLE_EQ(s.Gesetze[0].WerteWeg[2], -0.03);

    // One row per law: row 2 (no name) becomes law 2.
    t = ParabelScharStandard();
    t.Identisch = true;
    s = BerechneParabelSchar(t);
    ASSERT_EQ(s.Gesetze.size(), 4u);
    EXPECT_EQ(s.Gesetze[1].Name, "");

    // A branch with C = 0 keeps wmax = 0: the stored law is in normal form (no repeated zeros).
    t = ParabelScharStandard();
    t.Zeilen[1][2] = "0";
    s = BerechneParabelSchar(t);
    const TFeder& h = s.Gesetze[0];
    // The points of the branch without deformation would all fall on 0. They are merged, so
    // AnzWerte has to be read instead of assuming 49, and the branch ends with the full force at
    // 0.001.
    for (int i = 2; i <= h.AnzWerte; ++i) EXPECT_LT(h.WerteWeg[i - 1], h.WerteWeg[i]) << i;
    EXPECT_EQ(h.WerteWeg[h.AnzWerte], 0.001);
    EXPECT_EQ(h.WerteKraft[h.AnzWerte], 100);
}

TEST_F(Parabel, TabellenseiteKopierenUndEinfuegen)
{
    SpracheEnglisch = false;
    ParabelScharTabelle t = ParabelScharStandard();
    std::array<std::array<std::string, 5>, 2> titel{{{"", "Name", "Kraft", "C", "n"}, {"", " - ", "[kN]", "[kN/m]", "[ - ]"}}};
    std::array<std::string, 50> zeilen{};
    zeilen[0] = "1 - Druck";
    zeilen[1] = "       Zug";
    const std::string text = ParabelScharAlsText(t, titel, zeilen);
    EXPECT_EQ(text.substr(0, text.find("1 - Druck")),
              "\tName\tKraft\tC\tn\r\n\t - \t[kN]\t[kN/m]\t[ - ]\r\n");
    // An empty cell is copied as one blank, here the name in the tension row, so the columns stay
    // in place.
    EXPECT_NE(text.find("       Zug\t \t100\t7500\t2\r\n"), std::string::npos);
    ParabelScharTabelle e;
    // Pasted text has neither title rows nor row labels: its first column is the name. A short row
    // leaves the cells it lacks empty.
    ASSERT_TRUE(ParabelScharAusText(e, "A\t10\t1000\t2\r\nB\t20\r\n"));
    EXPECT_EQ(e.Zeilen[0][0], "A");
    EXPECT_EQ(e.Zeilen[0][3], "2");
    EXPECT_EQ(e.Zeilen[1][1], "20");
    EXPECT_EQ(e.Zeilen[1][2], "");
    EXPECT_FALSE(ParabelScharAusText(e, ""));
}

} // namespace
} // namespace rahmex::test
