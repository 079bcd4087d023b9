/*
 * Checks the symbols the shell draws (supports, nodes, moment arrows, axes, raster, dimension
 * lines) by their recorded commands. A test sets the globals a drawing reads, such as KnotenListe,
 * Ausschnitt, IntEinstellungen or SpracheEnglisch, and then draws on a RecordingCanvas. Befehle
 * picks the commands of one kind in the order they were drawn, so an index like l[2] or back()
 * depends on that order as well as on the pixels. Coordinates are whole pixels with y growing
 * downwards, kept as flat lists x, y, x, y. A canvas collects commands until Leeren, so a second
 * drawing needs a cleared or a fresh one.
 */
#include "rahmex/shell/Achsen.h"
#include "rahmex/shell/Lagersymbole.h"
#include "rahmex/shell/Masslinien.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "rahmex/shell/ZeichneKnoten.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ShellFixture.h"

namespace rahmex::test {
namespace {

using platform::Zeichenbefehl;
using Art = platform::Zeichenbefehl::Art;

struct DreieckFall {
    double winkel;
    std::vector<int> ecken;   // apex, corner 1, corner 2
};

// GoogleTest finds this by argument-dependent lookup and names the case by its angle. It must stay
// in the namespace of DreieckFall, or the parameter is printed as raw bytes.
void PrintTo(const DreieckFall& f, std::ostream* os) { *os << f.winkel << " deg"; }

// One case is one angle. A turn by θ carries the triangle that stands below its point (0) to the
// right (-90), to the left (90) or above it (180).
class Lagerdreieck : public ::testing::TestWithParam<DreieckFall> {};

// Corners by hand: (5 cos θ − 14 sin θ, 5 sin θ + 14 cos θ) and (−5 cos θ − 14 sin θ, −5 sin θ + 14 cos θ).
TEST_P(Lagerdreieck, Ecken)
{
    platform::RecordingCanvas c;
    ZeichneLagerdreieck(c, 100, 50, GetParam().winkel);
    const auto p = Befehle(c, Art::Polygon);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].z, GetParam().ecken);
    // The call leaves its white solid brush set on the canvas, so whoever draws a filled shape
    // next inherits it.
    EXPECT_EQ(c.AktBuerste(), (platform::Buerste{platform::clWhite, platform::BuersteStil::Solid}));
}

// For 45 the exact corners are (93.64, 63.44) and (86.57, 56.36), which land on the nearest pixels
// 94, 63 and 87, 56. This is the case that shows rounding; the quarter turns give whole numbers.
INSTANTIATE_TEST_SUITE_P(Winkel, Lagerdreieck,
                         ::testing::Values(DreieckFall{0, {100, 50, 105, 64, 95, 64}},      // below the point
                                           DreieckFall{-90, {100, 50, 114, 45, 114, 55}},   // right of it
                                           DreieckFall{90, {100, 50, 86, 55, 86, 45}},
                                           DreieckFall{180, {100, 50, 95, 36, 105, 36}},
                                           DreieckFall{45, {100, 50, 94, 63, 87, 56}}));

class KnotenSymbol : public ShellTest {
protected:
    void SetUp() override
    {
        // The override replaces the base version, so it has to be called by hand, and first: the
        // settings below then stand on top of whatever it prepares.
        ShellTest::SetUp();
        // Supplies the purple of the supports and the cross size 5 that the expected colours and
        // corners rest on.
        SetzeStandardFarben();
        IntEinstellungen[EinstPos::Knotenkreuz] = 1;
        IntEinstellungen[EinstPos::Knotennummern] = 1;
    }

    // Appends a node to the global list and returns it for the test to set its supports. Only the
    // pixel position is filled in, so this suits symbols placed by pixels; the support widths need
    // xReal or yReal too.
    TKnoten& Knoten(int xPix, int yPix)
    {
        TKnoten& k = KnotenListe.Add();
        k.xPix = xPix;
        k.yPix = yPix;
        return k;
    }
};

TEST_F(KnotenSymbol, VollEingespanntNurEinspannung)
{
    TKnoten& k = Knoten(200, 100);
    // With x, y and rotation all at 2 the clamp stands in for the two triangles and the arc, which
    // is why no polygon and no arc may appear.
    k.xT = k.yT = k.rT = 2;
    platform::RecordingCanvas c;
    ZeichneKnoten(c, 0);
    EXPECT_TRUE(Befehle(c, Art::Polygon).empty());
    EXPECT_TRUE(Befehle(c, Art::Bogen).empty());
    const auto l = Befehle(c, Art::Linie);
    ASSERT_EQ(l.size(), 2u + 5u);   // cross, then the clamp
    EXPECT_EQ(l[2].z, Linie(186, 100, 214, 100));
    // Four hatches, 6 px apart, each run 8 px down and to the left: the first from 192 to 184, the
    // last from 210 to 202.
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(l[3 + i].z, Linie(192 + 6 * i, 100, 184 + 6 * i, 108));
    // Drawing has a side effect: AktKnoten points at the node just drawn, the list's own element
    // and not a copy.
    EXPECT_EQ(AktKnoten, &k);
}

TEST_F(KnotenSymbol, LagerInXRechtsUndInYUnten)
{
    TKnoten& k = Knoten(200, 100);
    k.xT = 2;
    k.yT = 2;
    platform::RecordingCanvas c;
    ZeichneKnoten(c, 0);
    const auto p = Befehle(c, Art::Polygon);
    ASSERT_EQ(p.size(), 2u);
    // The x support comes first, as the triangle turned by -90: its corners lie at +14, -5 and
    // +14, +5 from the node. The y support follows unturned.
    EXPECT_EQ(p[0].z, (std::vector<int>{200, 100, 214, 95, 214, 105}));
    EXPECT_EQ(p[1].z, (std::vector<int>{200, 100, 205, 114, 195, 114}));
    // Pen of the supports: purple, width 1.
    EXPECT_EQ(p[0].stift.farbe, platform::RGB(128, 0, 128));
    EXPECT_EQ(p[0].stift.breite, 1);
}

TEST_F(KnotenSymbol, KreuzNummerUndMarkierung)
{
    // Takes index 0, so that the node under test has index 1 and its number differs from that of a
    // lone node.
    Knoten(10, 10);
    TKnoten& k = Knoten(200, 100);
    k.Selected = true;
    platform::RecordingCanvas c;
    ZeichneKnoten(c, 1);
    const auto l = Befehle(c, Art::Linie);
    ASSERT_EQ(l.size(), 2u);
    // The cross reaches 5 px from the node in each direction, the default KreuzGroesse.
    EXPECT_EQ(l[0].z, Linie(205, 105, 195, 95));
    EXPECT_EQ(l[1].z, Linie(195, 105, 205, 95));
    // Selection shows in the cross, red and 2 wide, and in the red number.
    EXPECT_EQ(l[0].stift.farbe, platform::clRed);
    EXPECT_EQ(l[0].stift.breite, 2);
    const auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "1");   // the position in the list, counted from 0
    EXPECT_EQ(t[0].z, (std::vector<int>{209, 105}));
    EXPECT_EQ(t[0].schrift.farbe, platform::clRed);

    k.Selected = false;
    IntEinstellungen[EinstPos::Knotenkreuz] = 0;
    // Without clearing, the two lines of the first drawing would still be found and the cross
    // would seem to be drawn.
    c.Leeren();
    ZeichneKnoten(c, 1);
    EXPECT_TRUE(Befehle(c, Art::Linie).empty());
    // The number does not depend on the cross: it is still written, now in the blue of a node not
    // selected.
    EXPECT_EQ(Befehle(c, Art::Text).at(0).schrift.farbe, platform::clBlue);
}

TEST_F(KnotenSymbol, FedernUndDrehlager)
{
    TKnoten& k = Knoten(200, 100);
    // 1 stands for a spring and 2 for a rigid support: y gets the zigzag with a triangle at its
    // end, the rotation an arc.
    k.yT = 1;
    k.rT = 2;
    platform::RecordingCanvas c;
    ZeichneKnoten(c, 0);
    const auto pl = Befehle(c, Art::Polylinie);
    ASSERT_EQ(pl.size(), 1u);
    // Spring downwards: 8 px straight, zigzag ±5 px, 22 px to the triangle.
    EXPECT_EQ(pl[0].z, (std::vector<int>{200, 100, 200, 108, 195, 110, 205, 112, 195, 116, 205, 120, 195, 124,
                                         205, 128, 200, 130}));
    const auto p = Befehle(c, Art::Polygon);
    ASSERT_EQ(p.size(), 1u);
    // The triangle's apex sits where the spring ends, 30 px below the node, instead of at the node
    // itself.
    EXPECT_EQ(p[0].z, (std::vector<int>{200, 130, 205, 144, 195, 144}));
    const auto b = Befehle(c, Art::Bogen);
    ASSERT_EQ(b.size(), 1u);
    // The first four numbers are the arc's box, 20 px square; the node is the middle of its right
    // edge.
    EXPECT_EQ(b[0].z, (std::vector<int>{180, 90, 200, 110, 200, 100, 180, 110}));
}

TEST_F(KnotenSymbol, AuflagerbreiteAlsBandMitBuchstabe)
{
    // 0.015625 is 1/64 and exact in binary, so 1 m is 64 px and the edges fall on whole pixels:
    // 0.75 · 64 + 100 = 148 and 1.25 · 64 + 100 = 180.
    Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.015625;
    Ausschnitt.UrsprungPixX = -100;
    Ausschnitt.UrsprungPixY = 100;
    TKnoten& k = KnotenListe.Add();
    k.xReal = 1.0;
    // Must agree with xReal under the view above: 1.0 · 64 + 100 = 164.
    k.xPix = 164;
    k.yPix = 100;
    k.ABreiteX = 0.5;   // 0.75 … 1.25 m: pixels 148 … 180
    for (bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        platform::RecordingCanvas c;
        ZeichneKnoten(c, 0);
        const auto pl = Befehle(c, Art::Polylinie);
        ASSERT_EQ(pl.size(), 1u);
        EXPECT_EQ(pl[0].z, (std::vector<int>{148, 110, 148, 130, 180, 130, 180, 110}));
        const auto t = Befehle(c, Art::Text);
        ASSERT_EQ(t.size(), 2u);   // node number and the band's letter
        EXPECT_EQ(t[1].text, englisch ? "S" : "A");
        // The line closing the band comes last; the node's cross is recorded as lines too, ahead
        // of it.
        EXPECT_EQ(Befehle(c, Art::Linie).back().z, Linie(148, 110, 180, 110));
    }
}

TEST_F(KnotenSymbol, AuflagerbreiteInY)
{
    Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.015625;
    Ausschnitt.UrsprungPixX = 0;
    // World y grows upwards, so pixels are subtracted: 100 - 64 = 36 for the node, 100 - 48 = 52
    // and 100 - 80 = 20 for the band's ends.
    Ausschnitt.UrsprungPixY = 100;
    TKnoten& k = KnotenListe.Add();
    k.yReal = 1.0;
    k.xPix = 50;
    k.yPix = 36;
    k.ABreiteY = 0.5;   // 0.75 … 1.25 m: pixels 52 (lower) … 20 (upper)
    platform::RecordingCanvas c;
    ZeichneKnoten(c, 0);
    // The band stands 10 to 30 px to the left of the node, as the one in x stands 10 to 30 px
    // below it.
    EXPECT_EQ(Befehle(c, Art::Polylinie).at(0).z, (std::vector<int>{40, 52, 20, 52, 20, 20, 40, 20}));
    EXPECT_EQ(Befehle(c, Art::Linie).back().z, Linie(40, 52, 40, 20));
}

// Zero takes the same side as a positive value, with the head at the arc's right end. A negative
// value mirrors the head about the centre x = 50: 70, 71 and 61 become 30, 29 and 39.
TEST(Momentenpfeil, KopfRechtsFuerNullUndPositiv)
{
    for (double wert : {0.0, 3.0}) {
        platform::RecordingCanvas c;
        // A pen of width 3 beforehand shows that the arrow sets width 1 itself and leaves it set.
        c.SetzeStift({platform::clBlack, 3});
        ZeichneMomentenpfeil(c, 50, 60, 20, wert);
        EXPECT_EQ(Befehle(c, Art::Bogen).at(0).z, (std::vector<int>{30, 40, 70, 80, 70, 60, 30, 60}));
        const auto l = Befehle(c, Art::Linie);
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(l[0].z, Linie(70, 60, 71, 48));
        EXPECT_EQ(l[1].z, Linie(70, 60, 61, 50));
        EXPECT_EQ(Befehle(c, Art::Rechteck).at(0).z, (std::vector<int>{47, 57, 53, 63}));
        EXPECT_EQ(c.AktStift().breite, 1);
    }
    platform::RecordingCanvas c;
    ZeichneMomentenpfeil(c, 50, 60, 20, -1.0);
    EXPECT_EQ(Befehle(c, Art::Linie).at(0).z, Linie(30, 60, 29, 48));
    EXPECT_EQ(Befehle(c, Art::Linie).at(1).z, Linie(30, 60, 39, 50));
}

// The side is the reverse of ZeichneMomentenpfeil: a positive value puts the head on the left, and
// zero leaves it on the right. The two functions cannot be swapped for each other.
TEST(Drehpfeil, KopfLinksNurFuerPositiv)
{
    platform::RecordingCanvas c;
    ZeichneDrehpfeil(c, 50, 60, 20, 0.0);
    EXPECT_EQ(Befehle(c, Art::Linie).at(0).z, Linie(70, 60, 71, 48));
    c.Leeren();
    ZeichneDrehpfeil(c, 50, 60, 20, 2.0);
    EXPECT_EQ(Befehle(c, Art::Linie).at(0).z, Linie(30, 60, 29, 48));
}

TEST(Achsen, GlobaleAchsenPfeileUndBuchstaben)
{
    platform::RecordingCanvas c;
    ZeichneGlobaleAchsen(c, 100, 200, platform::clGreen);
    const auto l = Befehle(c, Art::Linie);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].z, Linie(100, 200, 100, 150));
    EXPECT_EQ(l[1].z, Linie(100, 200, 150, 200));
    const auto p = Befehle(c, Art::Polygon);
    // The head continues the 50 px shaft: a base 6 px wide at its end and the tip 15 px farther,
    // at 200 - 65 = 135.
    EXPECT_EQ(p.at(0).z, (std::vector<int>{103, 150, 97, 150, 100, 135}));
    EXPECT_EQ(p.at(1).z, (std::vector<int>{150, 203, 150, 197, 165, 200}));
    EXPECT_EQ(p.at(0).buerste.farbe, platform::clGreen);
    const auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 2u);
    // Lines and heads come vertical axis first, the letters the other way round: "x" belongs to
    // the horizontal axis.
    EXPECT_EQ(t[0].text, "x");
    EXPECT_EQ(t[0].z, (std::vector<int>{160, 202}));
    EXPECT_EQ(t[1].text, "y");
    EXPECT_EQ(t[1].z, (std::vector<int>{107, 140}));
    EXPECT_EQ(t[1].schrift.farbe, platform::clGreen);
}

TEST_F(ShellTest, UrsprungsachsenAmWeltursprung)
{
    // The two origin offsets have opposite signs: world x = 0 falls on pixel -UrsprungPixX = 320,
    // world y = 0 on pixel UrsprungPixY = 240.
    Ausschnitt.UrsprungPixX = -320;
    Ausschnitt.UrsprungPixY = 240;
    platform::RecordingCanvas c;
    ZeichneUrsprungsachsen(c);
    EXPECT_EQ(Befehle(c, Art::Linie).at(0).z, Linie(320, 240, 320, 190));
    EXPECT_EQ(Befehle(c, Art::Linie).at(0).stift.farbe, platform::clBlue);
}

TEST(Achsen, QuerschnittsachsenNachLinksUndUnten)
{
    platform::RecordingCanvas c;
    ZeichneQuerschnittsAchsen(c, 100, 100);
    EXPECT_EQ(Befehle(c, Art::Linie).at(0).z, Linie(100, 100, 50, 100));
    EXPECT_EQ(Befehle(c, Art::Linie).at(1).z, Linie(100, 100, 100, 150));
    EXPECT_EQ(Befehle(c, Art::Polygon).at(1).z, (std::vector<int>{103, 150, 97, 150, 100, 165}));
    EXPECT_EQ(Befehle(c, Art::Text).at(1).text, "z");
}

TEST_F(ShellTest, RasterpunkteImSichtbarenFenster)
{
    // Window 0 … 1 m by 0 … 0.5 m at 1/100 m per pixel, raster 0.25 m.
    Ausschnitt.AusschnittXMin = 0.0;
    Ausschnitt.AusschnittXMax = 1.0;
    Ausschnitt.AusschnittYMin = 0.0;
    Ausschnitt.AusschnittYMax = 0.5;
    Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.015625;
    Ausschnitt.UrsprungPixX = 0;
    Ausschnitt.UrsprungPixY = 32;
    // At 0.015625 m per pixel the raster step is 16 px. Columns lie at 0 to 64, and rows at 32 -
    // 16 · j, that is 48, 32, 16 and 0.
    Ausschnitt.Rasterweite = 0.25;
    platform::RecordingCanvas c;
    ZeichneRaster(c);
    EXPECT_TRUE(c.Befehle().empty());   // raster switched off
    IntEinstellungen[EinstPos::RasterSichtbar] = 1;
    IntEinstellungen[EinstPos::RasterAktiv] = 1;
    ZeichneRaster(c);
    const auto p = Befehle(c, Art::Pixel);
    ASSERT_EQ(p.size(), 5u * 4u);   // i = 0 … 4, j = −1 … 2
    // Points run column by column: the first four share x = 0 and climb from 48 to 0.
    EXPECT_EQ(p[0].z, (std::vector<int>{0, 48}));
    EXPECT_EQ(p[3].z, (std::vector<int>{0, 0}));
    EXPECT_EQ(p.back().z, (std::vector<int>{64, 0}));
    EXPECT_EQ(p[0].farbe, platform::RGB(128, 128, 128));
}

struct MassFall {
    double laenge;
    bool englisch;
    const char* text;
};

void PrintTo(const MassFall& f, std::ostream* os) { *os << f.laenge << (f.englisch ? " m en" : " m de"); }

class Masstexte : public ShellTest, public ::testing::WithParamInterface<MassFall> {};

// Up to 41 mm a length is written in millimetres, above that in metres. The decimal sign follows
// the language, and trailing zeros are dropped, so 6.0 reads "6 m".
TEST_P(Masstexte, MeterUeber41Millimeter)
{
    SpracheEnglisch = GetParam().englisch;
    EXPECT_EQ(MassText(GetParam().laenge), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Masstexte,
                         ::testing::Values(MassFall{0.041, false, "41 mm"}, MassFall{0.05, false, "0,05 m"},
                                           MassFall{0.05, true, "0.05 m"}, MassFall{2.5, true, "2.5 m"},
                                           MassFall{0.0125, false, "12,5 mm"}, MassFall{6.0, false, "6 m"}));

TEST_F(ShellTest, MasslinieWaagerechtTextMittigDarueber)
{
    SpracheEnglisch = true;
    platform::RecordingCanvas c;
    ZeichneMasslinieHorizontal(c, 10, 100, 110, 100, 2.5, platform::clRed, 1);
    const auto l = Befehle(c, Art::Linie);
    // The dimension line itself, then an upright tick and a slanted stroke at each end.
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0].z, Linie(10, 100, 110, 100));
    EXPECT_EQ(l[1].z, Linie(10, 96, 10, 104));
    EXPECT_EQ(l[2].z, Linie(14, 96, 6, 104));
    EXPECT_EQ(l[3].z, Linie(110, 96, 110, 104));
    EXPECT_EQ(l[4].z, Linie(114, 96, 106, 104));
    EXPECT_EQ(l[0].stift.farbe, platform::clRed);
    const auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "2.5 m");
    // Measured on the same canvas after drawing, so the expected centre follows the canvas's own
    // text width instead of a fixed number.
    const int breite = c.TextGroesse("2.5 m").cx;
    EXPECT_EQ(t[0].z, (std::vector<int>{(120 - breite) / 2, 88}));
    EXPECT_EQ(t[0].schrift.farbe, platform::clRed);
}

TEST_F(ShellTest, MasslinienRichtungUndTextlagen)
{
    platform::RecordingCanvas c;
    // The sign of richtung turns the tick over and its size stretches one side: with -2 that side
    // ends at 100 + 8 = 108, while the other keeps 4 px and ends at 96. With 1 the tick runs from
    // 96 to 104.
    ZeichneMasslinieHorizontalTextRechts(c, 10, 100, 110, 100, 1.0, platform::clBlack, -2);
    EXPECT_EQ(Befehle(c, Art::Linie).at(1).z, Linie(10, 108, 10, 96));   // 4 · richtung up, 4 · g down
    EXPECT_EQ(Befehle(c, Art::Text).at(0).z, (std::vector<int>{117, 93}));
    c.Leeren();
    ZeichneMasslinieVertikal(c, 50, 20, 50, 120, 1.0, platform::clBlack, 1);
    EXPECT_EQ(Befehle(c, Art::Linie).at(1).z, Linie(46, 20, 54, 20));
    const int breite = c.TextGroesse("1 m").cx;
    // The text ends 1 px left of the line, at half its height: (20 + 120) / 2 = 70.
    EXPECT_EQ(Befehle(c, Art::Text).at(0).z, (std::vector<int>{50 - breite - 1, 70}));
    c.Leeren();
    // Here the lower end is passed first; the text starts 5 px below it, at 125.
    ZeichneMasslinieVertikalTextUnten(c, 50, 120, 50, 20, 1.0, platform::clBlack, 1);
    EXPECT_EQ(Befehle(c, Art::Text).at(0).z, (std::vector<int>{50, 125}));
}

TEST_F(ShellTest, StandardFarbenUndZeichenflaeche)
{
    // Values unlike the defaults are set first, so the test can tell what SetzeStandardFarben
    // resets (ErgebnisAnzeige) from what it leaves alone (the maximum).
    Zeichenparameter.MaxEinzelkraft = 7.0;
    ErgebnisAnzeige = 5;
    SetzeStandardFarben();
    const TZeichenparameter& z = Zeichenparameter;
    EXPECT_EQ(z.LagerFarbe, platform::RGB(128, 0, 128));
    EXPECT_EQ(z.StabFarbe, platform::RGB(128, 128, 128));
    EXPECT_EQ(z.DiagrammFarbe1, platform::RGB(128, 0, 0));
    EXPECT_EQ(z.StabStrichstaerke, 3);
    EXPECT_EQ(z.KreuzGroesse, 5);
    EXPECT_EQ(z.Hintergrundfarbe, platform::clWhite);
    EXPECT_EQ(z.DiagrammPixel, (std::array<int, 15>{50, 50, 50, 50, 50, 50, 50, 50, 0, 0, 50, 50, 50, 0, 0}));
    EXPECT_EQ(z.VerformungsFaktor, 100.0);
    EXPECT_EQ(z.MaxEinzelkraft, 7.0);   // the maxima keep their values
    EXPECT_EQ(ErgebnisAnzeige, 0);
    EXPECT_TRUE(LastenAnzeigen);

    IntEinstellungen[EinstPos::Schriftgroesse] = 9;
    platform::RecordingCanvas c;
    // The background's border turns white but keeps this width of 3: InitZeichenflaeche changes
    // the pen's colour and not its width.
    c.SetzeStift({platform::clRed, 3});
    InitZeichenflaeche(c, 0, 0, 320, 200);
    const auto r = Befehle(c, Art::Rechteck);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].z, (std::vector<int>{0, 0, 320, 200}));
    EXPECT_EQ(r[0].stift, (platform::Stift{platform::clWhite, 3}));
    EXPECT_EQ(r[0].buerste, (platform::Buerste{platform::clWhite, platform::BuersteStil::Solid}));
    EXPECT_EQ(c.AktSchrift().name, "Arial");
    EXPECT_EQ(c.AktSchrift().groesse, 9);
}

} // namespace
} // namespace rahmex::test
