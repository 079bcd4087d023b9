#include "rahmex/shell/ZeichneAuflagerkraefte.h"

#include <gtest/gtest.h>

#include <numbers>

#include "ErgebnisFixture.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/QuerschnittLegende.h"
#include "rahmex/shell/Textblock.h"
#include "rahmex/shell/ZeichneSystem.h"

namespace rahmex::test {
namespace {

using Art = platform::Zeichenbefehl::Art;

class Reaktionen : public ErgebnisTest {
protected:
    void SetUp() override
    {
        ErgebnisTest::SetUp();
        ErgebnisAnzeige = Ergebnisgroesse::Auflagerkraefte;
        ErgebnisMaxima[14] = 100.0;   // 80 pixels for 100 kN
        ErgebnisMin = 1e35;
        ErgebnisMax = -1e35;
    }
    static bool HatLinie(const platform::RecordingCanvas& c, std::vector<int> z)
    {
        for (const auto& l : Befehle(c, Art::Linie))
            if (l.z == z) return true;
        return false;
    }
};

// Portal frame under 18 kN to the right and 72 kN downwards: the reactions of the pinned and
// the clamped support and of a spring on the beam sum to the loads with the opposite sign; the
// clamping moment is drawn but neither summed nor counted in the range.
TEST_F(Reaktionen, PortalrahmenSummenGleichenDieLasten)
{
    TKnoten& links = K(0, 0, 100, 400);
    links.xT = links.yT = 2;
    links.xS = links.yS = Strafsteifigkeit;
    links.wX = 0.7e-15;    // Rx = -7 kN
    links.wY = -3e-15;     // Ry = 30 kN
    K(0, 4, 100, 0);
    K(6, 4, 700, 0);
    TKnoten& rechts = K(6, 0, 700, 400);
    rechts.xT = rechts.yT = rechts.rT = 2;
    rechts.xS = rechts.yS = rechts.rS = Strafsteifigkeit;
    rechts.wX = 1.3e-15;   // -13 kN
    rechts.wY = -4.2e-15;  // 42 kN
    rechts.phiR = 2e-15;   // -20 kNm
    Stab(0, 1);
    TStab& riegel = Stab(1, 2);
    Stab(2, 3);
    TBelastungR& feder = riegel.Last2F.Add();   // spring on the beam at 3 m, pointing in x: 2 kN
    feder.Typ = LastelementArt::Wegfeder;
    feder.x = 3.0;
    feder.Wert2 = std::numbers::pi / 2;
    feder.Erg = 2.0;

    platform::RecordingCanvas c;
    ZeichneAuflagerkraefte(c);
    EXPECT_EQ(AuflagerSummenText, "F.x,ges = -18 kN  /  F.y,ges = 72 kN");
    EXPECT_NEAR(ErgebnisMin, -13.0, 1e-9);
    EXPECT_NEAR(ErgebnisMax, 42.0, 1e-9);

    // Rx = -7 kN: 5.6 pixels, drawn 20 long right of the node, head at the near end.
    EXPECT_TRUE(HatLinie(c, Linie(140, 400, 120, 400)));
    // Ry = 30 kN: 24 pixels below the node, head at its upper end.
    EXPECT_TRUE(HatLinie(c, Linie(100, 420, 100, 444)));
    const auto t = Texte(c);
    EXPECT_TRUE(TextMit(t, Label("-7 kN")));
    EXPECT_TRUE(TextMit(t, Label("30 kN")));
    // The spring on the beam: at its position, its x component.
    EXPECT_TRUE(HatLinie(c, Linie(400 + 20 + 20, 0, 420, 0)));
    // The clamping moment: an arc above the node, head at the right for a negative value.
    const auto b = Befehle(c, Art::Bogen);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].z, (std::vector<int>{670, 370, 730, 430, 730, 388, 670, 388}));
    EXPECT_TRUE(HatLinie(c, Linie(727, 388, 728, 376)));
    EXPECT_TRUE(TextMit(t, " -20 kNm "));

    // Through the whole drawing: the sums stand in the text block.
    c.Leeren();
    ZeichneSystem(c, 0, 0, 800, 500);
    EXPECT_TRUE(TextMit(Texte(c), "F.x,ges = -18 kN  /  F.y,ges = 72 kN"));
}

// A rotated spring support: the global components through the rotated spring matrix, the
// local ones by hand, P = -xS (c wX + s wY) and Q = -yS (-s wX + c wY).
TEST_F(Reaktionen, GedrehtesLagerLokaleKomponenten)
{
    TKnoten& k = K(0, 0, 300, 300);
    k.alpha = 30.0;
    k.xT = k.yT = 1;
    k.xS = 1000.0;
    k.yS = 3000.0;
    k.wX = 0.01;
    k.wY = -0.02;
    const double s = 0.5, co = std::sqrt(3.0) / 2;
    const double P = -k.xS * (co * k.wX + s * k.wY), Q = -k.yS * (-s * k.wX + co * k.wY);
    ASSERT_NEAR(P, 1.339746, 1e-6);
    ASSERT_NEAR(Q, 66.961524, 1e-6);

    platform::RecordingCanvas c;
    ZeichneAuflagerkraefte(c);
    EXPECT_EQ(AuflagerSummenText, "F.x,ges = -32,321 kN  /  F.y,ges = 58,66 kN");
    auto t = Texte(c);
    EXPECT_TRUE(TextMit(t, Label("-32,3205 kN")));
    EXPECT_TRUE(TextMit(t, Label("58,6603 kN")));

    ErgebnisOptionen.AuflagerLokal = true;
    c.Leeren();
    ZeichneAuflagerkraefte(c);
    t = Texte(c);
    EXPECT_TRUE(TextMit(t, Label("1,3397 kN")));
    EXPECT_TRUE(TextMit(t, Label("66,9615 kN")));
    // Q along (sin(α − 180°), cos(α − 180°)) from 50 pixels off the node, 54 pixels long;
    // P along (sin(α − 90°), cos(α − 90°)), at least 20 pixels, head at the far end.
    EXPECT_TRUE(HatLinie(c, Linie(325, 343, 352, 390)));
    EXPECT_TRUE(HatLinie(c, Linie(360, 265, 343, 275)));
    // The sums stay global.
    EXPECT_EQ(AuflagerSummenText, "F.x,ges = -32,321 kN  /  F.y,ges = 58,66 kN");
}

// Short arrows are drawn 20 pixels long; long ones to scale.
TEST_F(Reaktionen, MindestensZwanzigPixel)
{
    struct Fall {
        double wX;
        int laenge;
    };
    for (Fall f : {Fall{0.1, 20}, Fall{0.2, 20}, Fall{0.25, 20}, Fall{0.5, 40}}) {
        KnotenListe.Clear();
        TKnoten& k = K(0, 0, 100, 100);
        k.xT = 1;
        k.xS = 100.0;
        k.wX = -f.wX;   // reaction 100 · wX kN
        platform::RecordingCanvas c;
        ZeichneAuflagerkraefte(c);
        EXPECT_TRUE(HatLinie(c, Linie(120 + f.laenge, 100, 120, 100))) << f.wX;
    }
}

TEST_F(Reaktionen, OhneReaktionenNull)
{
    K(0, 0, 100, 100);   // free node: nothing
    platform::RecordingCanvas c;
    ZeichneAuflagerkraefte(c);
    EXPECT_TRUE(Befehle(c, Art::Linie).empty());
    EXPECT_EQ(AuflagerSummenText, "F.x,ges = 0 kN  /  F.y,ges = 0 kN");
    SpracheEnglisch = true;
    EXPECT_EQ(AuflagerSummen(0, 0), "F.x,tot = 0 kN  /  F.y,tot = 0 kN");
    EXPECT_EQ(AuflagerSummen(-1.23456, 2), "F.x,tot = -1.235 kN  /  F.y,tot = 2 kN");
}

struct ReaktionLegendeFall {
    const char* name;
    int breite, hoehe;
    double wY;   // second displacement of both supports: the vertical reaction is -1E16 · wY
};

class ReaktionenUnterLegende : public Reaktionen, public ::testing::WithParamInterface<ReaktionLegendeFall> {};

// A frame fitted to the window while its reactions are shown: the arrows and labels below the
// supports end above the text block (lower right) and the section legend (lower left).
TEST_P(ReaktionenUnterLegende, PfeileEndenUeberDenTexten)
{
    const ReaktionLegendeFall& f = GetParam();
    IntEinstellungen[EinstPos::Querschnittsnamen] = 1;
    QSListe[0].Name = "HEB 200";
    for (double x : {0.0, 6.0}) {
        TKnoten& k = Knoten(x, 0.0);
        k.xT = k.yT = 1;
        k.xS = k.yS = Strafsteifigkeit;
        k.wY2 = f.wY;
    }
    Knoten(0.0, 4.0);
    Knoten(6.0, 4.0);
    Stab(0, 2);
    Stab(2, 3);
    Stab(3, 1);
    ZoomeGesamtsystem(0, 0, f.breite, f.hoehe);

    platform::RecordingCanvas pfeile;
    InitZeichenflaeche(pfeile, 0, 0, f.breite, f.hoehe);
    ZeichneAuflagerkraefte(pfeile);
    int tiefste = 0;
    for (const auto& b : pfeile.Befehle())
        if (b.art == Art::Linie || b.art == Art::Text) tiefste = std::max({tiefste, b.z[1], b.art == Art::Linie ? b.z[3] : 0});
    ASSERT_GT(tiefste, 0);

    for (bool legende : {false, true}) {
        platform::RecordingCanvas texte;
        InitZeichenflaeche(texte, 0, 0, f.breite, f.hoehe);
        if (legende)
            ZeichneQuerschnittLegende(texte, 0, 0, f.breite, f.hoehe);
        else
            ZeichneTextblock(texte, f.breite, f.hoehe, 0);
        const auto t = Texte(texte);
        ASSERT_FALSE(t.empty());
        for (const auto& b : t) {
            if (!b.text.empty()) {
                EXPECT_LT(tiefste, b.z[1]) << b.text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ReaktionenUnterLegende,
    ::testing::Values(ReaktionLegendeFall{"Klein", 640, 480, -1e-15}, ReaktionLegendeFall{"Gross", 640, 480, -1e-14},
                      ReaktionLegendeFall{"Flach", 1200, 400, -1e-14}, ReaktionLegendeFall{"Hoch", 400, 900, -1e-14}),
    [](const ::testing::TestParamInfo<ReaktionLegendeFall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
