/*
 * Checks how bars are drawn, from the single parts up to the complete bar. The first cases call
 * the dashed line, the hinge circle and the fibre mark directly with pixel coordinates. The later
 * ones build nodes and bars in the global lists and call ZeichneStabErgebnis with a bar index,
 * where bar type, end conditions, selection and settings decide which parts appear. Pixel
 * coordinates place the lines and labels, and world coordinates give the length.
 */
#include "rahmex/shell/ZeichneStab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ShellFixture.h"
#include "rahmex/shell/Strichlinie.h"

namespace rahmex::test {
namespace {

using Art = platform::Zeichenbefehl::Art;

struct StrichFall {
    const char* name;
    int x2, y2;
    std::vector<std::vector<int>> striche;
};

class Strichlinie : public ::testing::TestWithParam<StrichFall> {};

// Up to 8 pixels a solid line; otherwise round(d / 12) dashes of half a period each.
TEST_P(Strichlinie, Striche)
{
    platform::RecordingCanvas c;
    ZeichneStrichlinie(c, 10, 20, GetParam().x2, GetParam().y2);
    const auto l = Befehle(c, Art::Linie);
    // The sizes must agree before the loop, because it indexes both lists with the same i.
    ASSERT_EQ(l.size(), GetParam().striche.size());
    for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].z, GetParam().striche[i]) << i;
}

// For 60 pixels, round(60 / 12) = 5 periods of 12 give dashes of 6 with gaps of 6, and the last
// gap ends at 70. For 25 pixels there are 2 periods of 12.5; the offsets 6.25, 12.5 and 18.75 are
// cut to 6, 12 and 18, which gives y = 14, 8 and 2.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Strichlinie,
    ::testing::Values(StrichFall{"AchtPixelDurchgehend", 18, 20, {{10, 20, 18, 20}}},
                      StrichFall{"SechzigPixelFuenfStriche",
                                 70,
                                 20,
                                 {{10, 20, 16, 20}, {22, 20, 28, 20}, {34, 20, 40, 20}, {46, 20, 52, 20}, {58, 20, 64, 20}}},
                      StrichFall{"SenkrechtNachObenGekappt", 10, -5, {{10, 20, 10, 14}, {10, 8, 10, 2}}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Gelenk, SiebenPixelVomEndeRadiusFuenf)
{
    platform::RecordingCanvas c;
    ZeichneGelenk(c, 100, 50, 200, 50);
    ZeichneGelenk(c, 100, 50, 100, -50);
    ZeichneGelenk(c, 100, 50, 109, 50);   // shorter than 10 pixels: none
    const auto e = Befehle(c, Art::Ellipse);
    ASSERT_EQ(e.size(), 2u);
    // The centre is (107, 50), 7 pixels from the first point towards the second; 5 pixels to each
    // side give the box.
    EXPECT_EQ(e[0].z, (std::vector<int>{102, 45, 112, 55}));
    EXPECT_EQ(e[1].z, (std::vector<int>{95, 38, 105, 48}));
}

// A bar drawn from left to right gets its mark 5 pixels below, 25 pixels either side of the middle.
TEST(Faser, UnterDemStabInDerMitte)
{
    platform::RecordingCanvas c;
    ZeichneStabFaser(c, 0, 0, 100, 0);
    auto l = Befehle(c, Art::Linie);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l.front().z, Linie(25, 5, 31, 5));
    // 50 pixels give 4 periods of 12.5. The last dash runs from offset 37.5 to 43.75, cut to 37
    // and 43, hence 62 and 68.
    EXPECT_EQ(l.back().z, Linie(62, 5, 68, 5));
    // From right to left it lies above; a short bar gets half its length either side
    // (30 pixels: round(2.5) = 2 dashes).
    c.Leeren();
    // The tie 2.5 goes to the even neighbour 2, so the period is 15 and a dash 7.5 long. Offsets
    // 7.5 and 22.5 are cut to 7 and 22, which gives 23 and 8.
    ZeichneStabFaser(c, 30, 0, 0, 0);
    l = Befehle(c, Art::Linie);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].z, Linie(30, -5, 23, -5));
    EXPECT_EQ(l[1].z, Linie(15, -5, 8, -5));
    c.Leeren();
    ZeichneStabFaser(c, 0, 0, 4, 0);
    EXPECT_TRUE(c.Befehle().empty());
}

class Stabzeichnung : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The colours must be set before drawing, since the cases compare with the grey of an
        // unselected bar.
        SetzeStandardFarben();
        IntEinstellungen[EinstPos::ErgebnisSchriftgroesse] = 10;
    }

    // Bar between two nodes at the given pixels and world points.
    static TStab& Stab(int xa, int ya, int xe, int ye, double xra, double yra, double xre, double yre)
    {
        // The first node is finished before the second is created, so the reference a is no longer
        // used once another node has been added.
        TKnoten& a = Knoten(xra, yra);
        a.xPix = xa;
        a.yPix = ya;
        TKnoten& e = Knoten(xre, yre);
        e.xPix = xe;
        e.yPix = ye;
        TStab& s = StabListe.Add();
        // The two nodes just added are the last in the list, at Count() - 2 and Count() - 1.
        s.KnA = KnotenListe.Count() - 2;
        s.KnE = KnotenListe.Count() - 1;
        // With 1 in all three places at both ends the bar has no hinge; a case sets index 3 to 0
        // to get one.
        for (int i = 1; i <= 3; ++i) s.TypAnf[i] = s.TypEnd[i] = 1;
        return s;
    }
};

TEST_F(Stabzeichnung, BiegestabMitGelenkFachwerkstabGestrichelt)
{
    TStab& biege = Stab(0, 100, 200, 100, 0, 0, 2, 0);
    biege.TypAnf[3] = 0;
    TStab& fachwerk = Stab(0, 100, 200, 100, 0, 0, 2, 0);
    // The tension-only bar is dashed and shows no hinge circles, although index 3 is 0 at both
    // ends.
    fachwerk.StabTyp = StabArt::NurZug;
    fachwerk.TypAnf[3] = fachwerk.TypEnd[3] = 0;

    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 0);
    auto l = Befehle(c, Art::Linie);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0].z, Linie(0, 100, 200, 100));
    EXPECT_EQ(l[0].stift.farbe, platform::RGB(128, 128, 128));
    EXPECT_EQ(l[0].stift.breite, 3);
    ASSERT_EQ(Befehle(c, Art::Ellipse).size(), 1u);
    EXPECT_EQ(Befehle(c, Art::Ellipse)[0].z, (std::vector<int>{2, 95, 12, 105}));

    c.Leeren();
    ZeichneStabErgebnis(c, 1);
    l = Befehle(c, Art::Linie);
    EXPECT_GT(l.size(), 10u);   // dashed
    // 200 pixels give round(16.7) = 17 periods of about 11.8, so the first dash of about 5.9 is
    // cut to 5.
    EXPECT_EQ(l[0].z, Linie(0, 100, 5, 100));
    EXPECT_TRUE(Befehle(c, Art::Ellipse).empty());
}

TEST_F(Stabzeichnung, AusgewaehltRotAusserBeiErgebnissenNurFuerAusgewaehlte)
{
    Stab(0, 100, 200, 100, 0, 0, 2, 0).Selected = true;
    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 0);
    EXPECT_EQ(Befehle(c, Art::Linie).at(0).stift.farbe, platform::clRed);
    IntEinstellungen[EinstPos::NurAusgewaehlteStaebe] = 1;
    // When results are shown for selected bars only, the selected bar keeps its normal grey
    // instead of turning red.
    ErgebnisAnzeige = 5;
    c.Leeren();
    ZeichneStabErgebnis(c, 0);
    EXPECT_EQ(Befehle(c, Art::Linie).at(0).stift.farbe, platform::RGB(128, 128, 128));
}

TEST_F(Stabzeichnung, BeschriftungMitQuerschnittsnummern)
{
    IntEinstellungen[EinstPos::Stabnummern] = 1;
    IntEinstellungen[EinstPos::Querschnittsnamen] = 1;
    // Four bars are needed so that index 3 exists; the label shows this index unchanged.
    for (int i = 0; i < 4; ++i) Stab(0, 100, 200, 100, 0, 0, 2, 0);
    StabListe[3].QNrA = StabListe[3].QNrE = 1;
    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 3);
    auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    // Cross-section numbers are stored from 0 and shown from 1, so 1 reads as 2. Equal ends give
    // one number, different ends a pair such as 2/5.
    EXPECT_EQ(t[0].text, " 3 (2) ");
    EXPECT_EQ(t[0].z, (std::vector<int>{100, 100}));
    EXPECT_EQ(t[0].ausrichtung.h, platform::HAusrichtung::Mitte);
    EXPECT_EQ(t[0].ausrichtung.v, platform::VAusrichtung::Oben);
    EXPECT_EQ(t[0].schrift.farbe, platform::clBlack);

    StabListe[3].QNrE = 4;
    c.Leeren();
    ZeichneStabErgebnis(c, 3);
    EXPECT_EQ(Befehle(c, Art::Text).at(0).text, " 3 (2/5) ");

    IntEinstellungen[EinstPos::Querschnittsnamen] = 0;
    c.Leeren();
    ZeichneStabErgebnis(c, 3);
    EXPECT_EQ(Befehle(c, Art::Text).at(0).text, " 3 ");
}

// Labels stand upright for every bar direction.
TEST_F(Stabzeichnung, BeschriftungSteheAufrecht)
{
    IntEinstellungen[EinstPos::Stabnummern] = 1;
    // The first two bars are the same line drawn in opposite directions and must share the angle
    // 450. The vertical bar gets -900.
    Stab(164, 136, 100, 200, 1, 1, 0, 0);
    Stab(100, 200, 164, 136, 0, 0, 1, 1);
    Stab(100, 200, 100, 72, 0, 0, 0, 2);
    for (int i = 0; i < 3; ++i) {
        platform::RecordingCanvas c;
        ZeichneStabErgebnis(c, i);
        EXPECT_EQ(Befehle(c, Art::Text).at(0).schrift.winkel, i < 2 ? 450 : -900) << i;
    }
}

TEST_F(Stabzeichnung, LaengeMitFuehrendemLeerzeichenAufDerAnderenSeite)
{
    IntEinstellungen[EinstPos::Stablaengen] = 1;
    TStab& s = Stab(0, 100, 320, 100, 0, 0, 3, 4);
    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 0);
    // The helper never sets LGes; after the drawing it holds √(3² + 4²) = 5 from the world points,
    // whatever the 320 pixels say.
    EXPECT_DOUBLE_EQ(s.LGes, 5.0);
    const auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "  5,00 ");
    // Baseline alignment puts the length above the bar, whereas the bar number hangs below it with
    // top alignment.
    EXPECT_EQ(t[0].ausrichtung.v, platform::VAusrichtung::Grundlinie);
}

TEST_F(Stabzeichnung, FaserNachEinstellung)
{
    Stab(0, 100, 200, 100, 0, 0, 2, 0);
    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 0);
    const std::size_t ohne = Befehle(c, Art::Linie).size();
    IntEinstellungen[EinstPos::StabFaser] = 1;
    // Without emptying the record, the lines of the first drawing would count again and the
    // comparison with ohne would prove nothing.
    c.Leeren();
    ZeichneStabErgebnis(c, 0);
    const auto l = Befehle(c, Art::Linie);
    ASSERT_GT(l.size(), ohne);
    // The mark is drawn last, so back() belongs to it: black, one pixel wide and 5 pixels below
    // the bar at y = 100.
    EXPECT_EQ(l.back().stift.farbe, platform::clBlack);
    EXPECT_EQ(l.back().stift.breite, 1);
    EXPECT_EQ(l.back().z[1], 105);
}

} // namespace
} // namespace rahmex::test
