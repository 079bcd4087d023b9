/*
 * Checks drawing without a screen: a RecordingCanvas turns each call into an entry of Befehle,
 * which the tests compare. A Picture accepts the same calls through the Canvas interface and hands
 * them on when Abspielen is given a target, optionally scaled and shifted. The remaining cases pin
 * down the arithmetic beneath this, namely text extents under rotation and the conversion from
 * double to int.
 */
#include "platform/core/Picture.h"
#include "platform/core/Pixel.h"
#include "platform/core/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

using namespace platform;

// A small drawing with every kind of call.
void Zeichne(Canvas& c)
{
    c.SetzeStift({clRed, 2, StiftStil::Dash, StiftModus::Copy});
    c.SetzeBuerste({clBlue, BuersteStil::Solid});
    Schrift s;
    s.groesse = 12;
    // Angles count tenths of a degree, so 900 is a quarter turn.
    s.winkel = 900;
    c.SetzeSchrift(s);
    c.SetzeTextAusrichtung({HAusrichtung::Mitte, VAusrichtung::Unten});
    c.SetzeTextHintergrund(false, clWhite);
    c.Linie(1, 2, 30, 40);
    c.Polylinie({{0, 0}, {10, 5}, {20, 0}});
    c.Polygon({{5, 5}, {15, 5}, {10, 15}});
    c.Rechteck(1, 1, 11, 21);
    c.Ellipse(2, 3, 12, 13);
    c.Bogen(0, 0, 20, 20, 20, 10, 0, 10);
    c.Pixel(7, 8, clGreen);
    c.Text(50, 60, "M\xC3\xA4\xC3\x9F");
}

TEST(Picture, AbspielenGleichDirektemZeichnen)
{
    RecordingCanvas direkt;
    Zeichne(direkt);
    Picture bild(100, 100);
    Zeichne(bild);
    RecordingCanvas abgespielt;
    bild.Abspielen(abgespielt);
    // On a mismatch both protocols are printed, replayed one first, so the differing call can be
    // found.
    EXPECT_EQ(abgespielt.Befehle(), direkt.Befehle()) << abgespielt.Protokoll() << "---\n" << direkt.Protokoll();
}

TEST(Picture, AbspielenMitSkalaUndVersatz)
{
    Picture bild;
    bild.SetzeStift({clBlack, 3, StiftStil::Solid, StiftModus::Copy});
    bild.Linie(1, 2, 3, 4);
    RecordingCanvas c;
    bild.Abspielen(c, 2.0, 10, 20);
    ASSERT_EQ(c.Befehle().size(), 2u);
    EXPECT_EQ(c.Befehle()[0].stift.breite, 6);
    // Each coordinate is scaled first and then shifted: x gives 1 * 2 + 10 = 12, y gives 2 * 2 +
    // 20 = 24. The pen width above is only scaled, 3 * 2 = 6.
    EXPECT_EQ(c.Befehle()[1].z, (std::vector<int>{12, 24, 16, 28}));
}

// A coordinate at the end of the int range plus the offset saturates instead of overflowing.
TEST(Picture, AbspielenSaettigtKoordinatePlusVersatz)
{
    Picture bild;
    bild.Linie(INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1);
    bild.Polylinie({{INT_MAX, INT_MAX}, {0, 0}});
    RecordingCanvas c;
    bild.Abspielen(c, 1.0, 100, -100);
    ASSERT_EQ(c.Befehle().size(), 2u);
    EXPECT_EQ(c.Befehle()[0].z, (std::vector<int>{INT_MAX, INT_MIN, INT_MAX, INT_MIN}));
    // Saturation works per coordinate: x stays at INT_MAX, while y has room for the offset of
    // -100.
    EXPECT_EQ(c.Befehle()[1].z, (std::vector<int>{INT_MAX, INT_MAX - 100, 100, -100}));
    RecordingCanvas d;
    bild.Abspielen(d, 1.0, INT_MIN, INT_MAX);
    // Offsets at the opposite end of the range must not clamp, since INT_MAX + INT_MIN is exactly
    // -1.
    EXPECT_EQ(d.Befehle()[0].z, (std::vector<int>{-1, -1, -2, 0}));
}

TEST(RecordingCanvas, SenkrechterTextHatSenkrechteAusdehnung)
{
    RecordingCanvas c;
    Schrift s;
    s.groesse = 10;
    c.SetzeSchrift(s);
    const Groesse waagrecht = c.TextGroesse("Rahmen");
    EXPECT_GT(waagrecht.cx, waagrecht.cy);
    s.winkel = 900;
    c.SetzeSchrift(s);
    const Groesse senkrecht = c.TextGroesse("Rahmen");
    EXPECT_EQ(senkrecht.cx, waagrecht.cy);
    EXPECT_EQ(senkrecht.cy, waagrecht.cx);
}

TEST(Canvas, GedrehteGroesse)
{
    EXPECT_EQ(GedrehteGroesse(40, 10, 0), (Groesse{40, 10}));
    EXPECT_EQ(GedrehteGroesse(40, 10, 2700), (Groesse{10, 40}));
    EXPECT_EQ(GedrehteGroesse(40, 10, -900), (Groesse{10, 40}));
    // At 45 degrees both sides of the bounding box are (40 + 10) / sqrt(2), about 35.36, which
    // rounds to 35.
    const Groesse g = GedrehteGroesse(40, 10, 450);
    EXPECT_EQ(g.cx, RoundPix(50 / std::sqrt(2.0)));
    EXPECT_EQ(g.cy, g.cx);
}

TEST(Pixel, RundenUndAbschneidenSaettigend)
{
    struct Fall { double v; int trunc; int round; };
    // Halves round to the even neighbour, so 0.5 gives 0 but 1.5 gives 2. Values beyond int clamp
    // to its limits, and NaN becomes 0.
    const Fall faelle[] = {
        {0.5, 0, 0},   {1.5, 1, 2},   {2.5, 2, 2},    {-0.5, 0, 0},  {-1.5, -1, -2},
        {-2.7, -2, -3}, {1e300, INT_MAX, INT_MAX}, {-1e300, INT_MIN, INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
        {std::numeric_limits<double>::infinity(), INT_MAX, INT_MAX}};
    for (const auto& f : faelle) {
        EXPECT_EQ(TruncPix(f.v), f.trunc) << f.v;
        EXPECT_EQ(RoundPix(f.v), f.round) << f.v;
    }
}

} // namespace
