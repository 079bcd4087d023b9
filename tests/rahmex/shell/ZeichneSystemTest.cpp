/*
 * Checks the complete drawing of a structural system, its text block, its edge ruler and its
 * sunken frame by recording the canvas commands and comparing their texts, coordinates, colours
 * and order. Settings, load cases, nodes and bars are global state, which the fixture and each
 * test fill before they draw. The system drawing publishes the width of its text block in a
 * global, and the ruler reads it to keep its bottom labels clear. A recording canvas collects
 * commands until it is emptied, so tests that draw several times clear it in between.
 */
#include "rahmex/shell/Randbemassung.h"
#include "rahmex/shell/Textblock.h"
#include "rahmex/shell/ZeichneSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ShellFixture.h"

namespace rahmex::test {
namespace {

using Art = platform::Zeichenbefehl::Art;

class Gesamtzeichnung : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        SetzeStandardFarben();
        IntEinstellungen[EinstPos::Schriftgroesse] = 8;
        IntEinstellungen[EinstPos::Nachkommastellen] = 2;
        // Load case 0 must come first, as the list index is the load case number: the loop then
        // makes LF1 to LF3. The tests index entries 0 to 3 directly.
        LastfallListe.Add();
        for (int i = 1; i <= 3; ++i) LastfallListe.Add();
    }

    // Keeps the texts in the order they were drawn and drops position and font; empty strings stay
    // in, so indices match the lines of the text block.
    static std::vector<std::string> Texte(const platform::RecordingCanvas& c)
    {
        std::vector<std::string> t;
        for (const auto& b : Befehle(c, Art::Text)) t.push_back(b.text);
        return t;
    }
};

// The numbers in angezeigt are list indices from 0 to 3. The name in lf2Name goes to load case 2
// only, whether or not that one is shown.
struct LegendenFall {
    const char* name;
    bool englisch;
    std::vector<int> angezeigt;
    const char* lf2Name;
    const char* legende;
};

class Legende : public Gesamtzeichnung, public ::testing::WithParamInterface<LegendenFall> {};

TEST_P(Legende, Text)
{
    SpracheEnglisch = GetParam().englisch;
    LastfallListe[2].Name = GetParam().lf2Name;
    for (int i : GetParam().angezeigt) LastfallListe[i].Anzeige = true;
    EXPECT_EQ(LastfallLegende(), GetParam().legende);
}

// A name is added only when a single load case is shown and its name is not empty: {2} gives "LF2
// (Wind)", but {2, 3} gives "LF2, LF3". Load case 0 does not count as shown, so {0} gives an empty
// legend.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Legende,
    ::testing::Values(LegendenFall{"Deutsch", false, {1, 3}, "Wind", "Dargestellte Lastfälle:  LF1, LF3"},
                      LegendenFall{"Englisch", true, {1, 3}, "Wind", "Displayed loadcases LC1, LC3"},
                      LegendenFall{"EinerMitNamen", false, {2}, "Wind", "Dargestellte Lastfälle:  LF2 (Wind)"},
                      LegendenFall{"EinerOhneNamen", true, {2}, "", "Displayed loadcases LC2"},
                      LegendenFall{"ZweiMitNamen", false, {2, 3}, "Wind", "Dargestellte Lastfälle:  LF2, LF3"},
                      LegendenFall{"KeinerNurLastfallNull", false, {0}, "Wind", ""}),
    [](const auto& i) { return std::string(i.param.name); });

// The legend stands blue in the lower right corner, and its width goes to the ruler.
TEST_F(Gesamtzeichnung, LegendeUntenRechts)
{
    LastfallListe[1].Anzeige = true;
    platform::RecordingCanvas c;
    ZeichneSystem(c, 0, 0, 400, 300);
    const auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    const platform::Groesse g = c.TextGroesse(t[0].text);
    // The text position is its upper left corner, with 10 pixels kept free on the right and 3
    // below. A legend 120 wide and 12 high would start at 270, 285.
    EXPECT_EQ(t[0].z, (std::vector<int>{400 - g.cx - 10, 300 - g.cy - 3}));
    EXPECT_EQ(t[0].schrift.farbe, platform::clBlue);
    EXPECT_EQ(TextblockBreite, g.cx);

    LastfallListe[1].Anzeige = false;
    // Without this the legend of the first drawing would still be among the recorded texts.
    c.Leeren();
    ZeichneSystem(c, 0, 0, 400, 300);
    EXPECT_TRUE(Befehle(c, Art::Text).empty());
    // The width has to go back to 0 when no legend is drawn, or the ruler would go on leaving out
    // labels for a block that is gone.
    EXPECT_EQ(TextblockBreite, 0);
    EXPECT_TRUE(LastfallListe[0].Anzeige);   // springs and bedding of load case 0 pass
    EXPECT_EQ(LetztPixX, -10);
    EXPECT_EQ(LetztPixY, -10);
}

// Without bars nothing widens the range: the value line shows 0 / 0; lines from the bottom:
// load caption, value line, the empty upper line, the combination caption.
TEST_F(Gesamtzeichnung, ErgebnisbereichOhneStaebe)
{
    ErgebnisAnzeige = 2;
    BelastungsTitel = "1.0 * LF1";
    LFKombiTitel = "";
    platform::RecordingCanvas c;
    ZeichneSystem(c, 0, 0, 400, 300);
    EXPECT_EQ(ErgebnisMax, 0.0);
    EXPECT_EQ(ErgebnisMin, 0.0);
    const auto t = Befehle(c, Art::Text);
    // Empty lines are recorded as texts too, so the count stays 4 although only two lines are
    // visible.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, "1.0 * LF1");
    EXPECT_EQ(t[1].text, "Normalkraft [kN]: 0 / 0 kN");
    EXPECT_EQ(t[2].text, "");
    EXPECT_EQ(t[3].text, "");
    const int h = c.TextGroesse(t[1].text).cy;
    const int w = c.TextGroesse(t[1].text).cx;
    // All lines share one left edge, set by the widest of them. Here that is the value line, so
    // the shorter caption is placed with the value line's width and not its own.
    EXPECT_EQ(t[0].z, (std::vector<int>{400 - w - 10, 300 - h - 3}));
    EXPECT_EQ(t[1].z[1], 300 - 2 * h - 3);
    // The empty upper line takes up no height, so the combination caption moves down to the third
    // row: with a text height of 12 it stands at 300 - 36 - 3 = 261.
    EXPECT_EQ(t[3].z[1], 300 - 3 * h - 3);
    EXPECT_EQ(TextblockBreite, w);
    for (const auto& b : t) EXPECT_EQ(b.schrift.farbe, platform::clBlue);
}

TEST_F(Gesamtzeichnung, VerformungUndAuflagerkraefte)
{
    SpracheEnglisch = true;
    ErgebnisAnzeige = 8;
    platform::RecordingCanvas c;
    ZeichneSystem(c, 0, 0, 400, 300);
    // For the deformation the value line is the title alone, with neither range nor unit behind
    // it.
    EXPECT_EQ(Texte(c).at(1), "Deformation [mm]");

    // The drawing of the reactions writes their sums, which stand in the value line.
    ErgebnisAnzeige = 11;
    // This old text would appear in the block if the block were put together before the reactions
    // are drawn.
    AuflagerSummenText = "Sum H = 0 kN";
    LFKombiTitel = "Combination 1";
    c.Leeren();
    ZeichneSystem(c, 0, 0, 400, 300);
    const auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[1].text, "F.x,tot = 0 kN  /  F.y,tot = 0 kN");
    EXPECT_EQ(t[2].text, "Reaction force [kN]: 0 / 0 kN");
    EXPECT_EQ(t[3].text, "Combination 1");
    const int h = c.TextGroesse(t[1].text).cy;
    // Now the upper line is filled and takes a row of its own, which pushes the combination
    // caption up to the fourth row.
    EXPECT_EQ(t[3].z[1], 300 - 4 * h - 3);
}

TEST(Ergebnistexte, SechzehnGroessen)
{
    // There is no fixture here, so the global language has to be set before German titles can be
    // expected.
    SpracheEnglisch = false;
    EXPECT_EQ(ErgebnisText(1).Titel, "Querkraft [kN]: ");
    EXPECT_EQ(ErgebnisText(7).Einheit, " kNm²");
    EXPECT_EQ(ErgebnisText(16).Titel, "Bewehrung A.s,tot [cm²]: ");
    EXPECT_EQ(ErgebnisText(9).Einheit, " [-]");
    // Valid numbers run from 1 to 16; the neighbours on both sides give an empty title.
    EXPECT_TRUE(ErgebnisText(0).Titel.empty());
    EXPECT_TRUE(ErgebnisText(17).Titel.empty());
}

// For a printed page (TZeichenkontext::seite) there is no text block and no raster, and the
// ruler does not keep clear of a text block.
TEST_F(Gesamtzeichnung, DruckOhneTextblockUndRaster)
{
    // At 0.01 m per pixel the 400 × 300 pixels show exactly 4 m × 3 m, with the origin on the
    // bottom edge. The raster of 0.5 m then has points 50 pixels apart.
    Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.01;
    Ausschnitt.AusschnittXMax = 4.0;
    Ausschnitt.AusschnittYMax = 3.0;
    Ausschnitt.UrsprungPixY = 300;
    Ausschnitt.Rasterweite = 0.5;
    IntEinstellungen[EinstPos::RasterSichtbar] = IntEinstellungen[EinstPos::RasterAktiv] = 1;
    LastfallListe[1].Anzeige = true;

    platform::RecordingCanvas c;
    ZeichneSystem(c, 0, 0, 400, 300);
    EXPECT_FALSE(Befehle(c, Art::Pixel).empty());
    EXPECT_FALSE(Befehle(c, Art::Text).empty());
    EXPECT_GT(TextblockBreite, 0);

    // 77 is neither 0 nor a measured width, so both a reset and a new measurement by the page
    // drawing would be noticed.
    TextblockBreite = 77;
    c.Leeren();
    ZeichneSystem(c, 0, 0, 400, 300, {}, {.seite = true});
    EXPECT_TRUE(Befehle(c, Art::Pixel).empty());
    EXPECT_TRUE(Befehle(c, Art::Text).empty());
    EXPECT_EQ(TextblockBreite, 77);
}

// Bars first, then loads, then nodes on top.
TEST_F(Gesamtzeichnung, ReihenfolgeStaebeLastenKnoten)
{
    IntEinstellungen[EinstPos::Knotenkreuz] = 1;
    IntEinstellungen[EinstPos::LinienlastGroesse] = 50;
    IntEinstellungen[EinstPos::KnotenkraftGroesse] = 50;
    // The nodal force of 1.0 equals this maximum, so its line is expected at the full set size of
    // 50 pixels, from x = 10 to x = 60.
    Zeichenparameter.MaxKnotenkraft = 1.0;
    IntEinstellungen[EinstPos::FarbeLinienlast] = static_cast<int>(platform::RGB(0, 128, 0));
    LastfallListe[1].Anzeige = true;
    for (double x : {0.0, 2.0}) {
        TKnoten& k = Knoten(x, 0);
        // The pixel positions are set by hand: x = 0 m gives 10 and x = 2 m gives 110.
        k.xPix = 10 + 50 * static_cast<int>(x);
        k.yPix = 150;
    }
    TStab& s = StabListe.Add();
    s.KnE = 1;
    TBelastung& l = s.Last1F.Add();
    l.Typ = Lastart::LinienlastGlobalY;
    l.Lastfall = 1;
    l.Wert1 = 1.0;
    // The four corners form a rectangle standing on the bar, 50 pixels high: (10, 150), (10, 100),
    // (110, 100), (110, 150).
    l.x1Pix = l.x2Pix = 10;
    l.x3Pix = l.x4Pix = 110;
    l.y1Pix = l.y4Pix = 150;
    l.y2Pix = l.y3Pix = 100;
    TKnotenlast& k = KnotenlastListe.Add();
    k.Typ = KnotenlastArt::KraftX;
    k.Lastfall = 1;
    k.Wert1 = 1.0;
    platform::RecordingCanvas c;
    ZeichneSystem(c, 0, 0, 400, 300);
    const auto& b = c.Befehle();
    // Gives the index of the first matching command, or the number of commands if none matches.
    auto erster = [&](auto pred) { return std::find_if(b.begin(), b.end(), pred) - b.begin(); };
    const auto stab = erster([](const auto& x) { return x.art == Art::Linie && x.z == Linie(10, 150, 110, 150); });
    const auto last = erster([](const auto& x) { return x.art == Art::Polylinie; });
    const auto knotenlast = erster([](const auto& x) { return x.art == Art::Linie && x.z == Linie(10, 150, 60, 150); });
    // One diagonal of the node cross, reaching 5 pixels to each side of the node at (10, 150).
    const auto kreuz = erster([](const auto& x) { return x.art == Art::Linie && x.z == Linie(15, 155, 5, 145); });
    EXPECT_LT(stab, last);
    EXPECT_LT(last, knotenlast);
    EXPECT_LT(knotenlast, kreuz);
    // A command that was not found would have the index b.size(). Together with the chain above,
    // this last check proves that all four were drawn.
    EXPECT_LT(kreuz, static_cast<std::ptrdiff_t>(b.size()));

    // Without loads only springs and bedding.
    LastenAnzeigen = false;
    FedernAnzeigen = true;
    c.Leeren();
    ZeichneSystem(c, 0, 0, 400, 300);
    EXPECT_TRUE(Befehle(c, Art::Polylinie).empty());
}

struct TeilungsFall {
    double mpp;
    double schritt;
    int beschriftung;
};

class Linealteilungen : public ::testing::TestWithParam<TeilungsFall> {};

// Steps of 1, 2, 2.5 and 5 times a power of ten, at least 15 pixels; labels every 5, 4, 4, 5 steps.
TEST_P(Linealteilungen, KleinsterSchrittAbFuenfzehnPixeln)
{
    const TLinealteilung t = Linealteilung(GetParam().mpp);
    EXPECT_NEAR(t.Schritt, GetParam().schritt, 1e-12);
    EXPECT_EQ(t.Beschriftung, GetParam().beschriftung);
    EXPECT_GE(t.Schritt / GetParam().mpp, 15.0 - 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Linealteilungen,
                         ::testing::Values(TeilungsFall{1e-5, 0.001, 5}, TeilungsFall{1e-4, 0.002, 5},
                                           TeilungsFall{0.00015, 0.0025, 4}, TeilungsFall{0.0002, 0.005, 4},
                                           TeilungsFall{0.0004, 0.01, 5}, TeilungsFall{0.01, 0.2, 5},
                                           TeilungsFall{0.05, 1.0, 5}, TeilungsFall{0.15, 2.5, 4}));

TEST(Linealteilungen, MindestensFuenfzehnPixelBeiJedemMassstab)
{
    // The sweep starts where the 0.001 m limit no longer matters; at 1e-5 m per pixel a step is
    // 100 pixels wide and would break the upper bound.
    for (double mpp = 1e-4; mpp < 10.0; mpp *= 1.07) {
        const TLinealteilung t = Linealteilung(mpp);
        EXPECT_GE(t.Schritt / mpp, 15.0 - 1e-9) << mpp;
        EXPECT_LT(t.Schritt / mpp, 15.0 * 2.5 + 1e-9) << mpp;
    }
}

// 1 cm per pixel over 4 m × 3 m: ticks every 0.2 m, labelled every metre; the bottom labels
// keep clear of a text block 100 pixels wide.
TEST_F(Gesamtzeichnung, RandbemassungBeschriftetJedenMeter)
{
    IntEinstellungen[EinstPos::Randmassstab] = 1;
    Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.01;
    Ausschnitt.AusschnittXMax = 4.0;
    Ausschnitt.AusschnittYMax = 3.0;
    Ausschnitt.UrsprungPixY = 300;
    // The ruler is called directly here, so the width that the system drawing would otherwise
    // supply is set by hand.
    TextblockBreite = 100;
    platform::RecordingCanvas c;
    c.SetzeSchrift({"Arial", 8});
    ZeichneRandbemassung(c, 0, 0, 400, 300);

    std::vector<std::string> oben, unten, links, rechts;
    for (const auto& t : Befehle(c, Art::Text)) {
        const int x = t.z[0], y = t.z[1];
        // Labels with the angle 900 belong to the top and bottom edges, the others to the sides;
        // the distance of 10 from the edge then tells top from bottom and left from right.
        if (t.schrift.winkel == 900)
            (y == 10 ? oben : unten).push_back(t.text);
        else
            (x == 10 ? links : rechts).push_back(t.text);
        EXPECT_EQ(t.schrift.farbe, platform::RGB(128, 128, 128));
    }
    EXPECT_EQ(oben, (std::vector<std::string>{"0", "1", "2", "3"}));   // 4 m lies on the right edge
    EXPECT_EQ(unten, (std::vector<std::string>{"0", "1", "2"}));       // 3 m lies in the text block
    EXPECT_EQ(links, (std::vector<std::string>{"1", "2", "3"}));       // the first tick is left out
    EXPECT_EQ(rechts, links);
    // Labelled ticks 6 pixels long, others 2 (top), 3 (bottom and sides).
    const auto l = Befehle(c, Art::Linie);
    EXPECT_NE(std::find_if(l.begin(), l.end(), [](const auto& x) { return x.z == Linie(100, 2, 100, 8); }), l.end());
    EXPECT_NE(std::find_if(l.begin(), l.end(), [](const auto& x) { return x.z == Linie(20, 2, 20, 4); }), l.end());
    // The tick at 3 m would be a labelled one, but its label falls into the text block, so it is
    // drawn with the short length.
    EXPECT_NE(std::find_if(l.begin(), l.end(), [](const auto& x) { return x.z == Linie(300, 298, 300, 295); }),
              l.end());
    // Pen and font are back to black and unturned, so later drawing does not inherit the ruler's
    // grey or its vertical text.
    EXPECT_EQ(c.AktStift().farbe, platform::clBlack);
    EXPECT_EQ(c.AktSchrift().winkel, 0);

    // For the printout the labels run to the right edge.
    c.Leeren();
    ZeichneRandbemassung(c, 0, 0, 400, 300, {.seite = true});
    int untenImDruck = 0;
    for (const auto& t : Befehle(c, Art::Text)) untenImDruck += t.schrift.winkel == 900 && t.z[1] != 10;
    // The text block width is still 100, yet the label at 3 m is now present: 0, 1, 2 and 3.
    EXPECT_EQ(untenImDruck, 4);

    IntEinstellungen[EinstPos::Randmassstab] = 0;
    c.Leeren();
    ZeichneRandbemassung(c, 0, 0, 400, 300);
    EXPECT_TRUE(c.Befehle().empty());
}

TEST(Rahmen, VertieftMitDunklerOberkante)
{
    platform::RecordingCanvas c;
    ZeichneRahmen(c, 100, 50, true);
    const auto r = Befehle(c, Art::Rechteck);
    ASSERT_EQ(r.size(), 1u);
    // Right and bottom are the given size plus one.
    EXPECT_EQ(r[0].z, (std::vector<int>{0, 0, 101, 51}));
    EXPECT_EQ(r[0].buerste, (platform::Buerste{platform::clWhite, platform::BuersteStil::Solid}));
    EXPECT_EQ(r[0].stift.farbe, platform::RGB(128, 128, 128));
    const auto p = Befehle(c, Art::Polylinie);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].z, (std::vector<int>{1, 48, 98, 48, 98, 1}));
    EXPECT_EQ(p[0].stift.farbe, platform::RGB(192, 192, 192));
    // The dark line along the left and top comes second and so covers the light one at the corners
    // they share, (1, 48) and (98, 1).
    EXPECT_EQ(p[1].z, (std::vector<int>{1, 48, 1, 1, 99, 1}));
    EXPECT_EQ(p[1].stift.farbe, platform::RGB(63, 63, 63));
    c.Leeren();
    ZeichneRahmen(c, 100, 50, false);
    // A frame that is not sunken has no filling, so what is already drawn inside it stays visible.
    EXPECT_EQ(Befehle(c, Art::Rechteck).at(0).buerste.stil, platform::BuersteStil::Clear);
}

} // namespace
} // namespace rahmex::test
