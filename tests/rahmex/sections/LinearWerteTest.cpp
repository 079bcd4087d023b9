// The linear-elastic page against hand calculations, the steel tubes and the page's sketch.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/LinearWerte.h"
#include "rahmex/sections/Profiltabelle.h"
#include "rahmex/sections/Querschnittsskizzen.h"
#include "rahmex/sections/Stahlrohre.h"

namespace rahmex::test {
namespace {

// Feeds a page of text inputs to BerechneLinElWerte and compares the returned section values,
// stiffnesses, texts and field colours with hand calculations. The page's Blatt picks the kind of
// section, and only then do that kind's fields matter. Further tests cover choosing a steel tube,
// which rewrites the circle fields, and the sketches, which are drawn on a recording canvas and
// checked through its list of commands. The rolled profile table is global, so the fixture fills
// it before each test and empties it afterwards.
class LinearWerteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        // The numbers after the name are height, width, web and flange thickness, and fillet
        // radius. Lengths are in mm but the two thicknesses in tenths of a mm: row 0 is 200 high,
        // 100 wide, with a 5.6 mm web and an 8.5 mm flange. Tests address the rows by index, so
        // their order matters.
        Walzprofiltabelle() = {"IPE  200  200 100  56  85 12", "HEB  200  200 200  90 150 18",
                               "IPE  300  300 150  71 107 15"};
        s.E = "30000";
        s.Mue = "0,2";
    }
    void TearDown() override
    {
        Walzprofiltabelle().clear();
        SetzeGlobalsZurueck();
    }
    LinearSeite s;
};

TEST_F(LinearWerteTest, RechteckDesBeispiels)
{
    s.RechteckB = "0,3";
    s.RechteckH = "0,5";
    const LinearWerte w = BerechneLinElWerte(s);
    EXPECT_NEAR(w.A, 0.15, 1e-15);
    EXPECT_NEAR(w.I, 0.003125, 1e-15);
    EXPECT_NEAR(w.W, 0.0125, 1e-15);
    // G = E / (2·(1 + µ)) = 30000 / 2.4 = 12500 N/mm². The stiffnesses carry a factor 1000 to
    // reach kN: EI = 30000 · 0.003125 · 1000 = 93750 kNm².
    EXPECT_DOUBLE_EQ(w.G, 12500);
    EXPECT_NEAR(w.EI, 93750, 1e-8);
    EXPECT_NEAR(w.EA, 4.5e6, 1e-6);
    EXPECT_NEAR(w.GA, 1.875e6, 1e-6);
    EXPECT_EQ(w.EditEI, "93750");
    EXPECT_EQ(w.EditG, "12500");
    EXPECT_EQ(w.Beschreibung, "Rechteck b / h = 0,300 / 0,500 m");
    EXPECT_EQ(w.LabelW, "Widerstandsmoment W =  0,012500 m³");
    // A solid rectangle has no wall, so the thickness field is greyed and the shear stiffness uses
    // the whole area.
    EXPECT_EQ(w.FarbeRechteckT, FeldGrau);
    EXPECT_EQ(w.GAHinweis, "Mit gesamter Querschnittsfläche");
    SpracheEnglisch = true;
    EXPECT_EQ(BerechneLinElWerte(s).Beschreibung, "Rectangle b / h = 0.300 / 0.500 m");
}

TEST_F(LinearWerteTest, HohlkastenMitZuDickerWand)
{
    s.RechteckB = "0,3";
    s.RechteckH = "0,5";
    s.RechteckT = "0,2";
    s.Hohlkasten = true;
    const LinearWerte w = BerechneLinElWerte(s);
    // Inner width 0.3 − 0.4 < 0 becomes 0: nothing is cut out.
    EXPECT_NEAR(w.A, 0.15, 1e-15);
    EXPECT_NEAR(w.As, 2 * 0.5 * 0.2, 1e-15);
    EXPECT_NEAR(w.I, 0.003125, 1e-15);
    EXPECT_EQ(w.FarbeRechteckT, FeldRot);
    EXPECT_EQ(w.GAHinweis, "Schubsteifigkeit nur mit Stegfläche !");
    EXPECT_EQ(w.Beschreibung, "Hohlkasten b/h/t = 0,300 / 0,500 / 0,200 m");
    s.RechteckT = "0,05";
    const LinearWerte k = BerechneLinElWerte(s);
    // With t = 0.05 the hole is 0.2 × 0.4 m; 0.125 and 0.064 below are the cubes of the outer and
    // inner height. Only the two webs, each 0.5 high and 0.05 thick, count for shear.
    EXPECT_NEAR(k.A, 0.15 - 0.2 * 0.4, 1e-15);
    EXPECT_NEAR(k.I, (0.3 * 0.125 - 0.2 * 0.064) / 12, 1e-15);
    EXPECT_NEAR(k.GA, 12500 * 2 * 0.5 * 0.05 * 1000, 1e-6);
    EXPECT_EQ(k.FarbeRechteckT, platform::clWhite);
}

TEST_F(LinearWerteTest, KreisUndRohr)
{
    s.Blatt = LinBlatt::Kreis;
    SetzeKreisRadius(s, "0,1");
    EXPECT_EQ(s.KreisD, "0,2");
    // A thickness is entered while the section is still a solid circle; the area π · 0.1² shows
    // that it is ignored until Rohr is set.
    s.KreisT = "0,01";
    LinearWerte w = BerechneLinElWerte(s);
    EXPECT_NEAR(w.A, M_PI * 0.01, 1e-15);
    EXPECT_EQ(w.Beschreibung, "Kreis d = 0,200 m");
    s.Rohr = RohrTyp::Rohr;
    w = BerechneLinElWerte(s);
    // Outer radius 0.1 and inner radius 0.09, squared. Half of this ring area carries shear.
    const double A = M_PI * (0.01 - 0.0081);
    EXPECT_NEAR(w.A, A, 1e-15);
    EXPECT_NEAR(w.As, A / 2, 1e-15);
    EXPECT_NEAR(w.I, M_PI / 4 * (1e-4 - std::pow(0.09, 4)), 1e-15);
    EXPECT_NEAR(w.W, w.I / 0.1, 1e-15);
    EXPECT_EQ(w.Beschreibung, "Rohr d = 0,200 m,  t = 0,010 m");
    // Wall as thick as the radius: no hole, the full area carries shear.
    s.KreisT = "0,1";
    w = BerechneLinElWerte(s);
    EXPECT_NEAR(w.As, w.A, 1e-15);
    // A wall equal to the radius is still valid; the field turns red only above it, as with 0.2
    // below.
    EXPECT_EQ(w.FarbeKreisT, platform::clWhite);
    s.KreisT = "0,2";
    EXPECT_EQ(BerechneLinElWerte(s).FarbeKreisT, FeldRot);
}

TEST_F(LinearWerteTest, Plattenbalken)
{
    s.Blatt = LinBlatt::Plattenbalken;
    s.PB_B1 = "0,8";
    s.PB_H1 = "0,15";
    s.PB_B2 = "0,2";
    s.PB_H2 = "0,35";
    const LinearWerte w = BerechneLinElWerte(s);
    // By hand: A = 0.12 + 0.07; zS = (0.12·0.075 + 0.07·0.325)/0.19; Steiner for both parts.
    const double zS = (0.12 * 0.075 + 0.07 * 0.325) / 0.19;
    const double I = 0.8 * std::pow(0.15, 3) / 12 + 0.12 * std::pow(zS - 0.075, 2) + 0.2 * std::pow(0.35, 3) / 12 +
                     0.07 * std::pow(0.325 - zS, 2);
    EXPECT_NEAR(w.A, 0.19, 1e-15);
    EXPECT_NEAR(w.zS, zS, 1e-14);
    EXPECT_NEAR(w.I, I, 1e-15);
    EXPECT_NEAR(w.As, 0.5 * 0.2, 1e-15); // the web is the tallest part
    // Each edge has its own distance from the centroid: zS to the top, and the total height 0.5
    // less zS to the bottom.
    EXPECT_NEAR(w.Wo, I / zS, 1e-14);
    EXPECT_NEAR(w.Wu, I / (0.5 - zS), 1e-14);
    EXPECT_EQ(w.Beschreibung, "Plattenb. b.ges/h.ges = 0,80 / 0,50 m");
    // Equal heights: the bottom plate's width is the web.
    s.PB_H2 = "0,15";
    s.PB_B3 = "0,3";
    s.PB_H3 = "0,15";
    // The shear area is the total height of the three plates, 3 · 0.15 = 0.45 m, times the web
    // width 0.3.
    EXPECT_NEAR(BerechneLinElWerte(s).As, 0.45 * 0.3, 1e-15);
    // No area: nothing is divided.
    s.PB_B1 = s.PB_B2 = s.PB_B3 = "0";
    const LinearWerte null = BerechneLinElWerte(s);
    EXPECT_EQ(null.A, 0.0);
    EXPECT_EQ(null.I, 0.0);
    EXPECT_EQ(null.Wo, 0.0);
}

// One table row and bending axis with the expected area and second moment. tol is relative, so
// 2e-3 on 78.1 cm² allows about 0.16 cm².
struct Profilfall {
    const char* name;
    int zeile;
    bool stark;
    double A, I, tol; // cm², cm⁴
};

// Inherits the fixture for its profile table, which has to be filled before a row index can be
// looked up.
class Walzprofile : public LinearWerteTest, public ::testing::WithParamInterface<Profilfall> {};

TEST_P(Walzprofile, AchseUndWerte)
{
    const Profilfall& f = GetParam();
    s.Blatt = LinBlatt::Walzprofil;
    s.Profil = f.zeile;
    s.StarkeAchse = f.stark;
    const LinearWerte w = BerechneLinElWerte(s);
    // The results are in m² and m⁴, hence 1e4 and 1e8 to compare in cm² and cm⁴. For IPE 200 the
    // area is 17 + 10.248 for flanges and web plus (4 − π) · 1.2² = 1.236 for the fillets, 28.484
    // cm² in total.
    EXPECT_NEAR(w.A * 1e4, f.A, f.tol * f.A);
    EXPECT_NEAR(w.I * 1e8, f.I, f.tol * f.I);
}

// IPE 200 as worked out for the table; HEB 200 and IPE 300 against the producers' tables.
INSTANTIATE_TEST_SUITE_P(Handwerte, Walzprofile,
                         ::testing::Values(Profilfall{"IPE200_stark", 0, true, 28.484, 1943.17, 1e-4},
                                           Profilfall{"IPE200_schwach", 0, false, 28.484, 142.37, 1e-4},
                                           Profilfall{"HEB200_stark", 1, true, 78.1, 5696, 2e-3},
                                           Profilfall{"HEB200_schwach", 1, false, 78.1, 2003, 2e-3},
                                           Profilfall{"IPE300_stark", 2, true, 53.8, 8356, 2e-3},
                                           Profilfall{"IPE300_schwach", 2, false, 53.8, 603.8, 2e-3}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(LinearWerteTest, WalzprofilTexteUndSchubflaechen)
{
    s.Blatt = LinBlatt::Walzprofil;
    s.Profil = 0;
    LinearWerte w = BerechneLinElWerte(s);
    // About the strong axis the web carries shear, taken over the full profile height; about the
    // weak axis further down it is both flanges, 2 · 0.1 · 0.0085 m².
    EXPECT_NEAR(w.As, 0.2 * 0.0056, 1e-15);
    EXPECT_EQ(w.Beschreibung, "Walzprofil IPE  200");
    // The three Dummy texts show width, height and flange thickness in metres.
    EXPECT_EQ(w.Dummy1, "0,1");
    EXPECT_EQ(w.Dummy2, "0,2");
    EXPECT_EQ(w.Dummy3, "0,0085");
    s.StarkeAchse = false;
    w = BerechneLinElWerte(s);
    EXPECT_NEAR(w.As, 2 * 0.1 * 0.0085, 1e-15);
    EXPECT_EQ(w.Beschreibung, "Walzprofil IPE  200 (quer)");
    EXPECT_EQ(w.GAHinweis, "Schubsteifigkeit nur mit Flanschfläche !");
    SpracheEnglisch = true;
    EXPECT_EQ(BerechneLinElWerte(s).Beschreibung, "Rolled profile IPE  200(turned)");
}

TEST_F(LinearWerteTest, WalzprofilOhneZeileGibtNull)
{
    s.Blatt = LinBlatt::Walzprofil;
    s.Profil = -1;
    const LinearWerte w = BerechneLinElWerte(s);
    // An index outside the table sets this flag and leaves the values at zero, while E and µ are
    // still valid. The table has rows 0 to 2, so both −1 and 3 fall outside.
    EXPECT_TRUE(w.KeinProfil);
    EXPECT_EQ(w.A, 0.0);
    EXPECT_EQ(w.EI, 0.0);
    EXPECT_EQ(w.GA, 0.0);
    EXPECT_EQ(w.Beschreibung, "Kein Walzprofil gewählt");
    s.Profil = 3; // beyond the table
    EXPECT_TRUE(BerechneLinElWerte(s).KeinProfil);
}

TEST_F(LinearWerteTest, DirekteWerteUndOhneSchub)
{
    s.Blatt = LinBlatt::Werte;
    s.LinEl_A0 = "0,01";
    s.LinEl_I = "0,0002";
    s.LinEl_AS = "0,004";
    s.LinEl_Wo = "0,001";
    s.LinEl_Wu = "0,002";
    LinearWerte w = BerechneLinElWerte(s);
    // 30000 · 0.0002 · 1000 = 6000 kNm². The entered shear area is used as given, without any
    // section shape behind it.
    EXPECT_NEAR(w.EI, 6000, 1e-9);
    EXPECT_NEAR(w.GA, 12500 * 0.004 * 1000, 1e-6);
    EXPECT_EQ(w.Beschreibung, "Selbstdefiniert EI = 6000 kNm²");
    // Without shear deformation GA becomes a fixed huge value in place of G · As, and the shear
    // modulus text is left blank.
    s.OhneSchub = true;
    w = BerechneLinElWerte(s);
    EXPECT_EQ(w.GA, 1e12);
    EXPECT_EQ(w.EditGA, "1E12");
    EXPECT_EQ(w.EditG, "");
}

TEST_F(LinearWerteTest, LinienlastUndSchubmodul)
{
    EXPECT_EQ(LinienlastText(0.15, "25"), "3,75");
    // The product 0.2235994 is rounded and loses its trailing zeros. The shear modulus below,
    // 210000 / 2.6 = 80769.2307…, is cut to three decimals.
    EXPECT_EQ(LinienlastText(0.0028484, "78,5"), "0,2236");
    EXPECT_EQ(SchubmodulText("210000", "0,3"), "80769,231");
}

TEST_F(LinearWerteTest, RohrtabelleNachEN10220)
{
    // Asserted rather than expected, because the fixed indices 48 and 67 below would read past the
    // end of a shorter table.
    ASSERT_EQ(Stahlrohre().size(), 68u);
    EXPECT_EQ(Stahlrohre()[48].D, 244.5);
    EXPECT_EQ(Stahlrohre()[67].D, 1219.0);
    const std::vector<double> t = Wandstaerken(48);
    EXPECT_EQ(t.front(), 2.0);
    EXPECT_EQ(t.back(), 80.0);
    EXPECT_EQ(t[20], 17.5);
    // Every listed limit is a value of the series.
    for (const Stahlrohr& r : Stahlrohre()) {
        const auto& reihe = Wandstaerkenreihe();
        EXPECT_NE(std::find(reihe.begin(), reihe.end(), r.tMin), reihe.end()) << r.D;
        EXPECT_NE(std::find(reihe.begin(), reihe.end(), r.tMax), reihe.end()) << r.D;
    }
}

TEST_F(LinearWerteTest, WandstaerkeNachDurchmesserwechsel)
{
    s.Blatt = LinBlatt::Kreis;
    s.Rohr = RohrTyp::Stahlrohr;
    // Durchmesser is set directly here, so no thickness is carried over yet; WaehleWandstaerke
    // then picks from the list belonging to this diameter.
    s.Durchmesser = 48;
    WaehleWandstaerke(s, 20); // 17.5 mm
    WaehleStahlrohr(s, 37);   // 114.3 mm: 1.2 .. 32, 17.5 offered
    // What survives a change of diameter is the thickness in mm, not its index: each tube has its
    // own list, so Wandstaerke is looked up again and the diameter, radius and thickness texts are
    // rewritten in metres.
    EXPECT_EQ(Wandstaerken(37)[static_cast<std::size_t>(s.Wandstaerke)], 17.5);
    EXPECT_EQ(s.KreisD, "0,1143");
    EXPECT_EQ(s.KreisR, "0,05715");
    EXPECT_EQ(s.KreisT, "0,0175");
    WaehleStahlrohr(s, 48);
    WaehleWandstaerke(s, static_cast<int>(Wandstaerken(48).size()) - 3); // 60 mm
    WaehleStahlrohr(s, 37); // above the range: the largest, 32 mm
    EXPECT_EQ(Wandstaerken(37)[static_cast<std::size_t>(s.Wandstaerke)], 32.0);
    WaehleStahlrohr(s, 48);
    WaehleWandstaerke(s, 0); // 2.0 mm
    WaehleStahlrohr(s, 63);  // 1016 mm: 4.0 .. 65, below the range: none
    EXPECT_EQ(s.Wandstaerke, -1);
    EXPECT_EQ(s.KreisT, "0");
    // Nothing chosen before: the first thickness.
    s.Wandstaerke = -1;
    WaehleStahlrohr(s, 0);
    EXPECT_EQ(s.Wandstaerke, 0);
    const LinearWerte w = BerechneLinElWerte(s);
    // The first tube has an outer radius of 5.1 mm, and its first wall of 0.5 mm leaves an inner
    // radius of 4.6 mm.
    EXPECT_NEAR(w.A, M_PI * (std::pow(0.0051, 2) - std::pow(0.0046, 2)), 1e-15);
}

TEST_F(LinearWerteTest, SkizzeSchraffiertOhneModul)
{
    s.RechteckB = "0,3";
    s.RechteckH = "0,5";
    // Without a modulus no stiffness can be computed, and the sketch marks this by filling the
    // section with a cross hatch. The test looks for that brush among the recorded commands.
    s.E = "0";
    platform::RecordingCanvas c;
    ZeichneLinearSkizze(c, 300, 250, s, BerechneLinElWerte(s));
    bool schraffiert = false;
    for (const auto& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Buerste && b.buerste.stil == platform::BuersteStil::DiagKreuz)
            schraffiert = true;
    EXPECT_TRUE(schraffiert);
    // The value texts: "A         = 1500 cm²" (compact form).
    bool flaeche = false;
    for (const auto& b : c.Befehle()) flaeche = flaeche || b.text.rfind("A         = ", 0) == 0;
    EXPECT_TRUE(flaeche);
}

TEST_F(LinearWerteTest, SkizzenOhneAbmessungenZeigenDenHinweis)
{
    platform::RecordingCanvas c;
    ZeichneRechteckQuerschnitt(c, 200, 100, 0, 0.5, 0, 0, {}, 0, 0, 0, 0, 0);
    ZeichneKreisQuerschnitt(c, 200, 100, -1, 0, {}, 0, 0);
    // Both start at 1 so that the zeros below prove the function writes its output arguments even
    // when it draws only the hint.
    double zS = 1, I = 1;
    ZeichnePlattenbalken(c, 200, 100, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0, 0, zS, I);
    EXPECT_EQ(zS, 0.0);
    EXPECT_EQ(I, 0.0);
    int hinweise = 0;
    // The hint's first line is counted, once for each of the three sketches; a width of 0 and a
    // radius of −1 are both treated as missing.
    for (const auto& b : c.Befehle()) hinweise += b.text == "Bitte Querschnitts-";
    EXPECT_EQ(hinweise, 3);
}

// The rolled profile drawn about both axes: flanges and web as three rectangles, the profile
// height 2·hp with hp = cy − 23 (strong) or cy − 15 (weak).
TEST_F(LinearWerteTest, WalzprofilSkizze)
{
    for (bool stark : {true, false}) {
        platform::RecordingCanvas c;
        ZeichneWalzprofil(c, 300, 250, 0.2, 0.1, 0.0056, 0.0085, stark, {});
        std::vector<std::vector<int>> rechtecke;
        for (const auto& b : c.Befehle())
            if (b.art == platform::Zeichenbefehl::Art::Rechteck) rechtecke.push_back(b.z);
        ASSERT_EQ(rechtecke.size(), 3u);
        // On a canvas 250 high cy is 125, so hp is 102 or 110.
        const int hp = stark ? 125 - 23 : 125 - 15;
        // Widths share the height's scale: half the flange is 0.1 · 102 / 0.2 = 51 pixels, or 55
        // about the weak axis. The flange thickness is twice a rounded half, from 4.3 to 4 and
        // from 4.7 to 5. Turning the profile swaps the axes, so the first flange moves from the
        // top edge to the left edge.
        const int bf = static_cast<int>(std::nearbyint(0.1 * hp / 0.2));
        if (stark)
            EXPECT_EQ(rechtecke[0], (std::vector<int>{150 - bf, 125 - hp, 150 + bf, 125 - hp + 2 * 4}));
        else
            EXPECT_EQ(rechtecke[0], (std::vector<int>{150 - hp, 125 - bf, 150 - hp + 2 * 5, 125 + bf}));
    }
}

TEST_F(LinearWerteTest, StabreiheImRechteck)
{
    // 0.4 m wide, d = 0.05 m: Trunc((0.4 − 2·K/scale)/0.1 + 1.5) = 4 bars per row.
    platform::RecordingCanvas c;
    ZeichneRechteckQuerschnitt(c, 400, 400, 0.4, 0.4, 0, 0, {}, 10, 0.05, 0, 0.05, 0);
    int staebe = 0;
    for (const auto& b : c.Befehle()) staebe += b.art == platform::Zeichenbefehl::Art::Ellipse;
    EXPECT_EQ(staebe, 4);
    // Ring of bars: never fewer than 6, always even.
    platform::RecordingCanvas k;
    ZeichneKreisQuerschnitt(k, 200, 200, 0.1, 0, {}, 1e-6, 0.03);
    staebe = 0;
    for (const auto& b : k.Befehle()) staebe += b.art == platform::Zeichenbefehl::Art::Ellipse;
    // The extra ellipse is the outline of the section itself; the tiny steel area would need fewer
    // bars, so the minimum of 6 applies.
    EXPECT_EQ(staebe, 1 + 6);
}

} // namespace
} // namespace rahmex::test
