/*
 * Checks the diagram drawing in three stages: the number helpers for grid step and axis range, the
 * geometry derived from them, and the commands that reach the canvas. A RecordingCanvas stores
 * each command with its coordinates, and the tests search that list. Expected pixels are mostly
 * computed from the geometry that BerechneGeometrie returns for the same diagram, so a change of
 * margins or scale has to show up in both. Pen and font are commands of their own and apply to
 * what follows them, so tests about colour walk the list in order.
 */
#include <gtest/gtest.h>

#include "platform/core/Picture.h"
#include "platform/core/Pixel.h"
#include "tavolo/Diagramm.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tavolo {
namespace {

using platform::Zeichenbefehl;
using Art = Zeichenbefehl::Art;

// T is the desired step and S the round one chosen from 1, 2, 2.5, 5 times a power of ten. Without
// unterT it is the next value not below T: 2.1 gives 2.5, 12 gives 20, and 2 stays 2. With unterT
// the small cases go down instead, 0.4 to 0.25 and 0.07 to 0.05, while 3 still gives 5. Zero and
// infinity give step 0.
struct SchrittFall { const char* name; double T; bool unterT; double S; };
class Schritt : public ::testing::TestWithParam<SchrittFall> {};

TEST_P(Schritt, AusDerReihe)
{
    EXPECT_DOUBLE_EQ(Schrittweite(GetParam().T, GetParam().unterT), GetParam().S);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Schritt,
                         ::testing::Values(SchrittFall{"Drei", 3, false, 5}, SchrittFall{"DreiMk", 3, true, 5},
                                           SchrittFall{"Zwoelf", 12, false, 20}, SchrittFall{"Zwei", 2.1, false, 2.5},
                                           SchrittFall{"GenauZwei", 2, false, 2},
                                           SchrittFall{"NullVier", 0.4, false, 0.5},
                                           SchrittFall{"NullVierMk", 0.4, true, 0.25},
                                           SchrittFall{"Eins", 1, false, 1},
                                           SchrittFall{"KleinXY", 0.07, false, 0.1},
                                           SchrittFall{"KleinMk", 0.07, true, 0.05},
                                           SchrittFall{"Null", 0, false, 0},
                                           SchrittFall{"Unendlich", INFINITY, false, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Bereich, UrsprungImmerEnthalten)
{
    double a = 0, b = 0;
    // Both ends are passed by reference and overwritten. With no extent at all the range becomes
    // −1 … 1, and a twentieth of that span is added at each end.
    AchsBereich(a, b);   // all values at the origin
    EXPECT_DOUBLE_EQ(a, -1.1);
    EXPECT_DOUBLE_EQ(b, 1.1);
    // The missing side gets a tenth of the other: min = −1. The span is then 11, and 11/20 = 0.55
    // is added at both ends, giving −1.55 and 10.55.
    a = 2, b = 10;       // only positive
    AchsBereich(a, b);
    EXPECT_DOUBLE_EQ(a, -1.55);
    EXPECT_DOUBLE_EQ(b, 10.55);
    a = -8, b = -2;      // only negative: max = 0.8, span 8.8
    AchsBereich(a, b);
    EXPECT_DOUBLE_EQ(a, -8.44);
    EXPECT_NEAR(b, 1.24, 1e-12);
}

// One blue curve, 3 wide, with a margin of 10 on all sides. The default size leaves a plot area of
// 380 by 280 pixels, the numbers used in the expected positions below.
Diagramm Eins(DiagrammArt art, std::vector<double> x, std::vector<double> y, int breite = 400, int hoehe = 300)
{
    Diagramm d;
    d.art = art;
    d.breite = breite;
    d.hoehe = hoehe;
    d.rand = 10;
    d.textX = "u [mm]";
    d.textY = "F [kN]";
    Kurve k;
    k.x = std::move(x);
    k.y = std::move(y);
    k.farbe = platform::clBlue;
    k.breite = 3;
    d.kurven.push_back(k);
    return d;
}

std::vector<std::string> Texte(const platform::RecordingCanvas& c)
{
    std::vector<std::string> t;
    for (const auto& b : c.Befehle())
        if (b.art == Art::Text) t.push_back(b.text);
    return t;
}

// Compares the end points in drawing order and ignores the pen, so a line drawn from the other end
// does not match.
bool HatLinie(const platform::RecordingCanvas& c, std::vector<int> z)
{
    return std::any_of(c.Befehle().begin(), c.Befehle().end(),
                       [&](const Zeichenbefehl& b) { return b.art == Art::Linie && b.z == z; });
}

TEST(Diagramm, OhneKurvenNichts)
{
    platform::RecordingCanvas c;
    Diagramm d = Eins(DiagrammArt::XY2, {1}, {1});
    d.kurven.clear();
    ZeichneDiagramm(c, d);
    EXPECT_TRUE(c.Befehle().empty());
}

// XY2, all values equal (at the origin): both ranges −1.1 … 1.1, the axes cross in the middle.
TEST(Diagramm, XY2AlleWerteGleich)
{
    Diagramm d = Eins(DiagrammArt::XY2, {0, 0, 0}, {0, 0, 0});
    const DiagrammGeometrie g = BerechneGeometrie(d);
    EXPECT_DOUBLE_EQ(g.xmin, -1.1);
    EXPECT_DOUBLE_EQ(g.ymax, 1.1);
    // Zero lies in the middle of the range, nominally 190 + 10 across and 140 + 10 down. The
    // position is truncated before the margin is added.
    EXPECT_EQ(g.ax, platform::TruncPix(1.1 * 380 / 2.2) + 10);
    EXPECT_EQ(g.ay, platform::TruncPix(1.1 * 280 / 2.2) + 10);
    platform::RecordingCanvas c;
    ZeichneDiagramm(c, d);
    EXPECT_TRUE(HatLinie(c, {10, g.ay, 390, g.ay}));          // abscissa axis
    EXPECT_TRUE(HatLinie(c, {390, g.ay, 380, g.ay - 5}));     // its arrow head
    EXPECT_TRUE(HatLinie(c, {g.ax, 10, g.ax, 290}));          // ordinate axis
    // The sunken frame of XY2 comes first.
    ASSERT_GE(c.Befehle().size(), 3u);
    EXPECT_EQ(c.Befehle()[0].stift.farbe, platform::RGB(128, 128, 128));
    EXPECT_EQ(c.Befehle()[2].z, (std::vector<int>{0, 0, 401, 301}));
}

// The abscissae 2 … 10 of the Part's example: range −1.55 … 10.55; the last positive grid line
// beyond 95 % of the span has no label, the others have.
TEST(Diagramm, XY2NurPositiveAbszissen)
{
    Diagramm d = Eins(DiagrammArt::XY2, {2, 6, 10}, {1, 2, 3});
    d.titel = "Titel";
    const DiagrammGeometrie g = BerechneGeometrie(d);
    EXPECT_DOUBLE_EQ(g.xmin, -1.55);
    EXPECT_EQ(g.ax, platform::TruncPix(1.55 * g.kx) + 10);
    EXPECT_DOUBLE_EQ(g.schrittX, 2);   // T = 12.1 / 10
    platform::RecordingCanvas c;
    ZeichneDiagramm(c, d);
    const auto t = Texte(c);
    const std::set<std::string> s(t.begin(), t.end());
    for (const char* w : {"2", "4", "6", "8"}) EXPECT_TRUE(s.count(w)) << w;
    // The range spans 12.1, and 95 % of that is 11.495. The value 10 lies 11.55 from the left end
    // and loses its label; 8 lies 9.55 from it and keeps one.
    EXPECT_FALSE(s.count("10"));
    // Unlike the axis position, the margin is added before truncating: 362.7 + 10 gives 372.
    const int px10 = platform::TruncPix((10 + 1.55) * g.kx + 10);
    EXPECT_TRUE(HatLinie(c, {px10, 10, px10, 290}));   // its grid line
    EXPECT_TRUE(s.count("Titel"));
    EXPECT_TRUE(s.count("u [mm]"));
}

TEST(Diagramm, GespiegeltZeigtDieWerteDesAufrufers)
{
    Diagramm d = Eins(DiagrammArt::XY2, {0, 1}, {0, -4});   // the caller's 4 after negation
    d.gespiegelt = true;
    platform::RecordingCanvas c;
    ZeichneDiagramm(c, d);
    const auto t = Texte(c);
    // The abscissa covers only −0.155 … 1.055, so a 2 or −2 among the texts can come from the
    // ordinate alone.
    EXPECT_NE(std::find(t.begin(), t.end(), "2"), t.end());    // ordinate −2 labelled 2
    EXPECT_EQ(std::find(t.begin(), t.end(), "-2"), t.end());
}

// XY3 with one point: the range keeps the origin; the number box stands at the last point.
TEST(Diagramm, XY3EinPunkt)
{
    Diagramm d = Eins(DiagrammArt::XY3, {0.02}, {4});
    d.kurven[0].nummer = 7;
    d.kurven[0].name = "Feder";
    const DiagrammGeometrie g = BerechneGeometrie(d);
    // The origin side gets a tenth of 0.02, then a twentieth of the span 0.022 is added; the
    // ordinate follows the same rule with 4 and 4.4.
    EXPECT_DOUBLE_EQ(g.xmin, -0.002 - 0.022 / 20);
    EXPECT_DOUBLE_EQ(g.ymin, -0.4 - 4.4 / 20);
    platform::RecordingCanvas c;
    ZeichneDiagramm(c, d);
    // The box corner is 5 pixels right of and 5 above the point, hence 15 and 5 instead of the
    // margin 10. These positions are rounded, not truncated.
    const int links = platform::RoundPix(15 + (0.02 - g.xmin) * g.kx);
    const int oben = platform::RoundPix(5 + (g.ymax - 4) * g.ky);
    int kaesten = 0;
    // Counts the box at the curve's end and the one in the legend, whose first row starts at (10,
    // 10). The number 7 is therefore drawn twice as well.
    for (const auto& b : c.Befehle())
        if (b.art == Art::Rechteck && ((b.z[0] == links && b.z[1] == oben) || (b.z[0] == 10 && b.z[1] == 10)))
            ++kaesten;
    EXPECT_EQ(kaesten, 2);
    const auto t = Texte(c);
    EXPECT_EQ(std::count(t.begin(), t.end(), "7"), 2);
    // The frame of XY3 is the light outline.
    EXPECT_EQ(c.Befehle()[0].stift.farbe, platform::RGB(223, 223, 223));
}

TEST(Diagramm, XY3Legende)
{
    Diagramm d = Eins(DiagrammArt::XY3, {-0.01, 0, 0.02}, {-5, 0, 4});
    d.kurven[0].name = "Feder 1";
    const LegendenWerte w = BerechneLegende(d.kurven[0]);
    // Compression slope −5 / −0.01 = 500 and tension slope 4 / 0.02 = 200, both per metre although
    // the axis text says mm.
    EXPECT_DOUBLE_EQ(w.c0Druck, 500);
    EXPECT_DOUBLE_EQ(w.c0Zug, 200);
    EXPECT_EQ(w.dezimalenExtreme, 3);
    EXPECT_EQ(w.dezimalenSteigung, 2);
    Kurve zweite = d.kurven[0];
    zweite.name = "Feder 2";
    zweite.farbe = platform::clGreen;
    d.kurven.push_back(zweite);
    platform::RecordingCanvas c;
    ZeichneDiagramm(c, d);
    // Rows at Round(3.6·m·k + m): 10 and 46; name at 3m, extremes at r + m, slopes at r + 2m.
    std::vector<std::pair<std::vector<int>, std::string>> erwartet = {
        {{30, 10}, "Feder 1"},
        {{30, 20}, "min = -5.000 kN / max =  4.000 kN"},
        {{30, 30}, "C.0,druck =  500.00 kN/m / C.0,zug =  200.00 kN/m"},
        {{30, 46}, "Feder 2"},
        {{30, 66}, "C.0,druck =  500.00 kN/m / C.0,zug =  200.00 kN/m"},
    };
    for (const auto& eintrag : erwartet) {
        const auto& [z, text] = eintrag;
        // The lambda reads the pair itself, since C++17 does not allow structured bindings to be
        // captured.
        const auto it = std::find_if(c.Befehle().begin(), c.Befehle().end(), [&](const Zeichenbefehl& b) {
            return b.art == Art::Text && b.z == eintrag.first && b.text == eintrag.second;
        });
        EXPECT_NE(it, c.Befehle().end()) << text;
    }
    // The legend texts of the second curve are green.
    platform::Farbe schrift = 0;
    // A text command does not carry its font; the colour that counts is that of the last font
    // command before it.
    for (const auto& b : c.Befehle()) {
        if (b.art == Art::Schrift) schrift = b.schrift.farbe;
        if (b.art == Art::Text && b.text == "Feder 2") {
            EXPECT_EQ(schrift, platform::clGreen);
        }
    }
}

// MkLinien with negative ranges; every segment along which y does not rise is red and 2 wide.
TEST(Diagramm, MkLinienRotWoYFaellt)
{
    Diagramm d = Eins(DiagrammArt::MkLinien, {-1, -2, -3, -4, -5}, {-1, -3, -3, -4, -2});
    const DiagrammGeometrie g = BerechneGeometrie(d);
    // All abscissae are negative, so the positive side gets a tenth of 5. The span 5.5 then adds
    // 5.5/20.
    EXPECT_DOUBLE_EQ(g.xmax, 0.5 + 5.5 / 20);
    EXPECT_DOUBLE_EQ(g.ymax, 0.4 + 4.4 / 20);
    platform::RecordingCanvas c;
    ZeichneDiagramm(c, d);
    std::vector<bool> rot;
    platform::Stift stift;
    bool kurve = false;
    // Axes and grid are lines too. Counting starts once the curve's blue pen has appeared, which
    // must happen even though the first segment is drawn red.
    for (const auto& b : c.Befehle()) {
        if (b.art == Art::Stift) {
            stift = b.stift;
            kurve = kurve || stift.farbe == platform::clBlue;
        }
        if (b.art == Art::Linie && kurve) {
            rot.push_back(stift.farbe == platform::clRed);
            EXPECT_EQ(stift.breite, rot.back() ? 2 : 3);
        }
    }
    // In order: −1 to −3 falls, −3 to −3 is level, −3 to −4 falls, −4 to −2 rises.
    EXPECT_EQ(rot, (std::vector<bool>{true, true, true, false}));   // −3 = −3 counts as falling
}

TEST(Diagramm, MkLinienSchrittUnterT)
{
    // Height 300 with m 10: 7 ordinate steps (f = 1); XY2 would take 12 (f = 0.6).
    Diagramm d = Eins(DiagrammArt::MkLinien, {0, 1}, {0, 1});
    const DiagrammGeometrie g = BerechneGeometrie(d);
    // The span of 1.21 divided by 7 is about 0.173 and goes down to 0.1. For XY2, 1.21/12 is about
    // 0.101 and goes up to 0.2. The same g.sy serves both, as the two kinds share the range.
    EXPECT_DOUBLE_EQ(g.schrittY, Schrittweite(g.sy / 7, true));
    d.art = DiagrammArt::XY2;
    EXPECT_DOUBLE_EQ(BerechneGeometrie(d).schrittY, Schrittweite(g.sy / 12, false));
}

} // namespace
} // namespace tavolo
