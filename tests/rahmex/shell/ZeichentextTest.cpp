/*
 * Calls the text drawing functions on a recording canvas and compares what was recorded with
 * pixels, fonts and colours worked out beforehand. The functions depend on the global
 * IntEinstellungen and SpracheEnglisch, so a case has to set these before it draws. Befehle then
 * picks the commands of one kind out of the record for comparison. The path forks in
 * WertTextGedreht: with the setting Strichschrift at 1 it yields polylines built from the glyph
 * table, with 0 a rotated canvas text as from TextGedreht.
 */
#include "rahmex/shell/Strichschrift.h"
#include "rahmex/shell/Zeichentext.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "ShellFixture.h"

namespace rahmex::test {
namespace {

using Art = platform::Zeichenbefehl::Art;

class Zeichentext : public ShellTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so nothing it writes to the settings can replace the size
        // set below.
        ShellTest::SetUp();
        IntEinstellungen[EinstPos::ErgebnisSchriftgroesse] = 20;   // one stroke-font unit is one pixel
    }
};

TEST_F(Zeichentext, GedrehterTextMitKommaUndLeerzeichen)
{
    SpracheEnglisch = false;   // German mode: the first point becomes a comma
    IntEinstellungen[EinstPos::ErgebnisSchriftgroesse] = 12;
    platform::RecordingCanvas c;
    platform::Schrift vorher;
    vorher.name = "Courier New";
    vorher.groesse = 7;
    vorher.farbe = platform::clBlack;
    c.SetzeSchrift(vorher);
    // Pen and font differ in colour on purpose: the text has to come out in the green of the pen,
    // not in the black of the font.
    c.SetzeStift({platform::clGreen, 1});
    TextGedreht(c, 100, 50, -1, -1, std::numbers::pi / 2, "1.5");

    const auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, " 1,5 ");
    EXPECT_EQ(t[0].z, (std::vector<int>{100, 50}));
    // Font angles count in tenths of a degree, so π/2 becomes 900.
    EXPECT_EQ(t[0].schrift.winkel, 900);
    EXPECT_EQ(t[0].schrift.name, "Arial");
    EXPECT_EQ(t[0].schrift.farbe, platform::clGreen);
    EXPECT_EQ(t[0].schrift.groesse, SchriftgroesseAusZelle(18, 96));
    EXPECT_FALSE(t[0].schrift.fett);
    EXPECT_EQ(t[0].ausrichtung,
              (platform::TextAusrichtung{platform::HAusrichtung::Links, platform::VAusrichtung::Grundlinie}));
    EXPECT_EQ(t[0].buerste.stil, platform::BuersteStil::Clear);

    // The previous font comes back, in the pen colour; the alignment is the standard one.
    platform::Schrift erwartet = vorher;
    erwartet.farbe = platform::clGreen;
    EXPECT_EQ(c.AktSchrift(), erwartet);
    EXPECT_EQ(Befehle(c, Art::Ausrichtung).back().ausrichtung, platform::TextAusrichtung{});
}

// The first three values are the input, the rest the expected result for the base point (100, 50).
struct LageFall {
    int v, h;
    double winkel;
    int x, y;
    platform::TextAusrichtung a;
};

// h picks left (-1), middle (0) or right (1). v = 0 moves the text 4 pixels down and v = -2 moves
// it 4 up, while 1 and -1 only choose between top and baseline alignment. The shift turns with the
// text: at angle 0 it gives y = 50 + 4 = 54, at π/2 it gives x = 100 + 4 = 104.
TEST_F(Zeichentext, AusrichtungUndVersatz)
{
    using platform::HAusrichtung;
    using platform::VAusrichtung;
    IntEinstellungen[EinstPos::ErgebnisSchriftgroesse] = 12;   // shift 12 div 3 = 4 pixels
    IntEinstellungen[EinstPos::SchriftFett] = 1;
    const LageFall faelle[] = {
        {0, 0, 0.0, 100, 54, {HAusrichtung::Mitte, VAusrichtung::Grundlinie}},
        {-2, 1, 0.0, 100, 46, {HAusrichtung::Rechts, VAusrichtung::Grundlinie}},
        {0, -1, std::numbers::pi / 2, 104, 50, {HAusrichtung::Links, VAusrichtung::Grundlinie}},
        {1, 1, 0.3, 100, 50, {HAusrichtung::Rechts, VAusrichtung::Oben}},
        {-1, 0, 0.3, 100, 50, {HAusrichtung::Mitte, VAusrichtung::Grundlinie}},
    };
    for (const LageFall& f : faelle) {
        platform::RecordingCanvas c;
        TextGedreht(c, 100, 50, f.v, f.h, f.winkel, "x");
        const auto t = Befehle(c, Art::Text).at(0);
        EXPECT_EQ(t.z, (std::vector<int>{f.x, f.y})) << f.v << "/" << f.h;
        EXPECT_EQ(t.ausrichtung, f.a) << f.v << "/" << f.h;
        EXPECT_TRUE(t.schrift.fett);
    }
}

// The points of "1.5" worked out by hand from the glyph table: unit 1 pixel, centred (H 0,
// x0 = −8 · 3), V −2 (y0 = −10): origin (76, 40); "1" at advance 0, "." at 16, "5" at 25.
TEST_F(Zeichentext, StrichschriftEinerZahl)
{
    IntEinstellungen[EinstPos::Strichschrift] = 1;
    platform::RecordingCanvas c;
    c.SetzeStift({platform::clBlue, 3});
    WertTextGedreht(c, 100, 50, 0.0, "1.5", -2, 0);
    const auto p = Befehle(c, Art::Polylinie);
    ASSERT_EQ(p.size(), 3u);
    // The glyph "1" has the points (3, -15), (10, -20) and (9, 2), so the first lands at (76 + 3,
    // 40 - 15) = (79, 25). Centring counts 8 units for each of the three characters, although the
    // point advances by only 9.
    EXPECT_EQ(p[0].z, (std::vector<int>{79, 25, 86, 20, 85, 42}));
    EXPECT_EQ(p[1].z, (std::vector<int>{95, 36, 94, 44}));
    EXPECT_EQ(p[2].z, (std::vector<int>{111, 20, 101, 20, 101, 28, 108, 28, 111, 31, 111, 37, 108, 40, 103, 40,
                                        100, 38}));
    // The stroke font keeps the pen's colour but not its width: 3 becomes 1, or 2 when bold is
    // set.
    EXPECT_EQ(p[0].stift, (platform::Stift{platform::clBlue, 1}));
    EXPECT_TRUE(Befehle(c, Art::Text).empty());
}

// Turned by 90°: a glyph point (gx, gy) lands at origin + (gy, −gx); "1" left-aligned with
// V −1 (y0 = −6): origin (94, 50).
TEST_F(Zeichentext, StrichschriftGedrehtUndFett)
{
    IntEinstellungen[EinstPos::SchriftFett] = 1;
    platform::RecordingCanvas c;
    StrichschriftText(c, 100, 50, std::numbers::pi / 2, "1,", -1, -1);
    const auto p = Befehle(c, Art::Polylinie);
    ASSERT_EQ(p.size(), 2u);
    // The glyph point (3, -15) turns into (94 - 15, 50 - 3) = (79, 47).
    EXPECT_EQ(p[0].z, (std::vector<int>{79, 47, 74, 40, 96, 41}));
    EXPECT_EQ(p[1].z, (std::vector<int>{90, 31, 98, 32}));   // "," like "." at advance 16
    EXPECT_EQ(p[0].stift.breite, 2);
}

TEST_F(Zeichentext, StrichschriftRechtsbuendigUndLuecken)
{
    platform::RecordingCanvas c;
    // H 1: x0 = −16 · 4; V 1: y0 = 26; origin (36, 76). Blank and "#" only advance.
    StrichschriftText(c, 100, 50, 0.0, "- #1", 1, 1);
    const auto p = Befehle(c, Art::Polylinie);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].z, (std::vector<int>{36, 67, 46, 67}));
    // Three characters of 16 units stand before the "1", hence the 48; a character without a glyph
    // still takes its place.
    EXPECT_EQ(p[1].z, (std::vector<int>{36 + 48 + 3, 61, 36 + 48 + 10, 56, 36 + 48 + 9, 78}));
}

TEST(Strichschrift, NeunzehnZeichenDerTabelle)
{
    for (char ch : std::string("0123456789.,/-kNm()")) EXPECT_FALSE(Glyphe(ch).empty()) << ch;
    // A blank has no strokes but keeps the full advance of 16, which is what makes the gap.
    EXPECT_TRUE(Glyphe(' ').empty());
    EXPECT_EQ(Glyphe('8').size(), 17u);
    EXPECT_EQ(GlyphVorschub('.'), 9);
    EXPECT_EQ(GlyphVorschub(','), 9);
    EXPECT_EQ(GlyphVorschub('7'), 16);
    EXPECT_EQ(GlyphVorschub(' '), 16);
    // The limits cover +, e and E as well, about which the first loop makes no claim.
    for (char ch : std::string("0123456789.,/-kNm()+eE"))
        for (const TGlyphPunkt& q : Glyphe(ch)) {
            EXPECT_GE(q.x, -1);
            EXPECT_LE(q.x, 11);
            EXPECT_GE(q.y, -22);
            EXPECT_LE(q.y, 4);
        }
}

// The decimal separator follows the language: a comma in German, the point in English, where
// "12,345 kN" would read as twelve thousand.
TEST_F(Zeichentext, GedrehterTextDezimalzeichenNachSprache)
{
    struct Fall {
        bool englisch;
        const char* text;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{false, "1.5 kN", " 1,5 kN "}, Fall{true, "1.5 kN", " 1.5 kN "},
                          Fall{false, "12.345 kN", " 12,345 kN "}, Fall{true, "12.345 kN", " 12.345 kN "}}) {
        SpracheEnglisch = f.englisch;
        platform::RecordingCanvas c;
        TextGedreht(c, 10, 20, -1, -1, 0.0, f.text);
        EXPECT_EQ(Befehle(c, Art::Text).at(0).text, f.erwartet) << f.englisch << " " << f.text;
    }
    // The flag is global and the last round leaves it at English, so German is put back for
    // whatever runs next.
    SpracheEnglisch = false;
}

TEST_F(Zeichentext, WertTextOhneStrichschriftIstGedrehterText)
{
    IntEinstellungen[EinstPos::Strichschrift] = 0;
    platform::RecordingCanvas c;
    WertTextGedreht(c, 10, 20, 0.0, "2.5 kN", -1, -1);
    EXPECT_TRUE(Befehle(c, Art::Polylinie).empty());
    EXPECT_EQ(Befehle(c, Art::Text).at(0).text, " 2,5 kN ");
}

TEST_F(Zeichentext, HinterlegterText)
{
    platform::RecordingCanvas c;
    TextHinterlegt(c, 40, 30, "ab", platform::clRed);
    const auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 5u);
    // Four white copies, each one pixel off along a diagonal, form a halo. The coloured text has
    // to come last, or the white copies would cover it.
    const std::vector<std::vector<int>> orte{{39, 29}, {41, 31}, {39, 31}, {41, 29}, {40, 30}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(t[i].z, orte[i]);
        EXPECT_EQ(t[i].schrift.farbe, platform::clWhite);
    }
    EXPECT_EQ(t[4].z, orte[4]);
    EXPECT_EQ(t[4].schrift.farbe, platform::clRed);
    const platform::Groesse g = c.TextGroesse("ab");
    const auto l = Befehle(c, Art::Linie);
    // Vertical lines come first, then horizontal ones. For a width of 10 there are 10 / 2 + 1 = 6
    // vertical lines, so index 6 is the first horizontal one.
    ASSERT_EQ(l.size(), static_cast<std::size_t>(g.cx / 2 + 1 + g.cy / 2 + 1));
    EXPECT_EQ(l[0].z, Linie(40, 30, 40, 42));
    EXPECT_EQ(l[static_cast<std::size_t>(g.cx / 2 + 1)].z, Linie(40, 30, 40 + g.cx, 30));
    EXPECT_EQ(l[0].stift.farbe, platform::clWhite);
}

} // namespace
} // namespace rahmex::test
