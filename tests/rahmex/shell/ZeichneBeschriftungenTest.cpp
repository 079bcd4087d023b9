/*
 * Fills the global BeschriftungsListe with annotations, draws them on a recording canvas and
 * checks the recorded shapes, texts and colours. The helper Neu gives an annotation its pixel
 * points and usual properties; a case then adds world coordinates, text or selection before
 * ZeichneBeschriftungen runs. Pixel points decide where something is drawn, while the world
 * coordinates supply the numbers written beside it. Drawing also has effects beyond the canvas,
 * since it renews the frame of a text annotation, but it must leave the user's settings and the
 * canvas font and pen in order.
 */
#include "rahmex/shell/ZeichneBeschriftungen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "rahmex/shell/ZeichneSystem.h"

namespace rahmex::test {
namespace {

using Art = platform::Zeichenbefehl::Art;
namespace BA = BeschriftungsArt;

constexpr platform::Farbe Gelb = platform::RGB(255, 255, 204);
constexpr platform::Farbe Silber = platform::RGB(192, 192, 192);

class Beschriftungen : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Without this switch the drawing records nothing at all, as AusgeblendetZeichnetNichts
        // shows.
        IntEinstellungen[EinstPos::BeschriftungenSichtbar] = 1;
        IntEinstellungen[EinstPos::Schriftgroesse] = 9;
    }
    // An annotation with the given pixel points and the usual properties.
    static TBeschriftung& Neu(int typ, std::vector<platform::Punkt> p, int anz = 0)
    {
        TBeschriftung& b = BeschriftungsListe.Add();
        b.Typ = typ;
        // With anz = 0 the number of points passed counts. A text annotation passes 1 along with
        // four points, because only the first is its anchor and the others are frame corners.
        b.AnzPunkte = anz ? anz : static_cast<int>(p.size());
        for (std::size_t k = 0; k < p.size(); ++k) {
            // The annotation's points are stored from index 1, so p[0] goes to xI[1] and yI[1].
            b.xI[static_cast<int>(k) + 1] = p[k].x;
            b.yI[static_cast<int>(k) + 1] = p[k].y;
        }
        // Slot 1 comes back as the fill colour, 2 as the pen colour, 3 as the pen width and 5 as
        // the font size, from which the offsets of the dimension lines also follow.
        b.Eigenschaften[1] = static_cast<int>(Gelb);
        b.Eigenschaften[2] = static_cast<int>(Silber);
        b.Eigenschaften[3] = 2;
        b.Eigenschaften[4] = static_cast<int>(platform::clBlack);
        b.Eigenschaften[5] = 8;
        return b;
    }
    platform::RecordingCanvas c;
};

TEST_F(Beschriftungen, DreipunktFlaecheIstSechseck)
{
    Neu(BA::Flaeche, {{10, 10}, {50, 10}, {30, 40}});
    ZeichneBeschriftungen(c, 0, 0, 640, 480);
    const auto p = Befehle(c, Art::Polygon);
    ASSERT_EQ(p.size(), 1u);
    // The polygon has six corners here: the three given points, then the first one three times,
    // which closes the outline without changing its shape.
    EXPECT_EQ(p[0].z, (std::vector<int>{10, 10, 50, 10, 30, 40, 10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(p[0].buerste.farbe, Gelb);
    EXPECT_EQ(p[0].buerste.stil, platform::BuersteStil::Solid);
    EXPECT_EQ(p[0].stift.farbe, Silber);
    EXPECT_EQ(p[0].stift.breite, 2);
}

TEST_F(Beschriftungen, SchichtUeberGanzeBreiteUndRoterUmriss)
{
    // Only the two y values of a layer matter. Its x values 300 and 310 give way to the edges 5
    // and 600 of the drawing area.
    TBeschriftung& b = Neu(BA::Schicht, {{300, 100}, {310, 140}});
    b.Selected = true;
    ZeichneBeschriftungen(c, 5, 0, 600, 480);
    const auto p = Befehle(c, Art::Polygon);
    ASSERT_EQ(p.size(), 2u);
    const std::vector<int> band{5, 100, 600, 100, 600, 140, 5, 140};
    EXPECT_EQ(p[0].z, band);
    EXPECT_EQ(p[0].buerste.stil, platform::BuersteStil::Solid);
    EXPECT_EQ(p[1].z, band);   // the outline of the selected band
    EXPECT_EQ(p[1].buerste.stil, platform::BuersteStil::Clear);
    EXPECT_EQ(p[1].stift.farbe, platform::clRed);
}

TEST_F(Beschriftungen, EinzelneOhneFuellung)
{
    Neu(BA::Flaeche, {{10, 10}, {50, 10}, {30, 40}});
    Neu(BA::Linie, {{0, 0}, {5, 5}});
    // The last argument picks a single annotation by its index, counted from 0. It is drawn as an
    // outline in its own pen colour, without the fill.
    ZeichneBeschriftungen(c, 0, 0, 640, 480, 0);
    const auto p = Befehle(c, Art::Polygon);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].buerste.stil, platform::BuersteStil::Clear);
    EXPECT_EQ(p[0].stift.farbe, Silber);
    EXPECT_TRUE(Befehle(c, Art::Linie).empty());   // the line is not annotation 0
}

TEST_F(Beschriftungen, AusgeblendetZeichnetNichts)
{
    Neu(BA::Linie, {{0, 0}, {5, 5}});
    IntEinstellungen[EinstPos::BeschriftungenSichtbar] = 0;
    ZeichneBeschriftungen(c, 0, 0, 640, 480);
    EXPECT_TRUE(c.Befehle().empty());
}

// e = trunc(1.2 * 8) = 9: a dimension line of 9 pixels or less is not drawn.
struct KurzFall {
    int typ;
    int laenge;
    bool gezeichnet;
};
// Joins the annotation set-up with the parameters, so that both directions are tested on either
// side of the limit.
class KurzeMasslinie : public Beschriftungen, public ::testing::WithParamInterface<KurzFall> {};

TEST_P(KurzeMasslinie, NurLangGenug)
{
    const KurzFall f = GetParam();
    const bool hor = f.typ == BA::MassHorizontal;
    // The measured distance runs along one axis only: a horizontal case of length 10 goes from
    // (100, 100) to (110, 100), a vertical one to (100, 110).
    const platform::Punkt p1{100, 100}, p2{hor ? 100 + f.laenge : 100, hor ? 100 : 100 + f.laenge};
    Neu(f.typ, {{p1.x, 150}, p1, p2, {p2.x, 150}}, 4);
    ZeichneBeschriftungen(c, 0, 0, 640, 480);
    // Lines and text have to appear or be left out together; a number without its line would be
    // wrong.
    EXPECT_EQ(!Befehle(c, Art::Linie).empty(), f.gezeichnet);
    EXPECT_EQ(!Befehle(c, Art::Text).empty(), f.gezeichnet);
}
INSTANTIATE_TEST_SUITE_P(Faelle, KurzeMasslinie,
                         ::testing::Values(KurzFall{BA::MassHorizontal, 9, false}, KurzFall{BA::MassHorizontal, 10, true},
                                           KurzFall{BA::MassVertikal, 9, false}, KurzFall{BA::MassVertikal, 10, true}));

TEST_F(Beschriftungen, HorizontaleMasslinie)
{
    TBeschriftung& b = Neu(BA::MassHorizontal, {{100, 150}, {100, 100}, {200, 100}, {200, 160}}, 4);
    // The text comes from the world coordinates, 3.5 - 1.0 = 2.5, and not from the 100 pixels
    // between the ticks.
    b.xR[1] = 1.0, b.xR[2] = 3.5;
    ZeichneBeschriftungen(c, 0, 0, 640, 480);
    const auto l = Befehle(c, Art::Linie);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0].z, Linie(100, 150, 100, 91));   // extension line stops e beyond the tick
    EXPECT_EQ(l[1].z, Linie(91, 100, 209, 100));   // dimension line runs e past both ticks
    EXPECT_EQ(l[2].z, Linie(200, 160, 200, 91));
    EXPECT_EQ(l[3].z, Linie(94, 106, 106, 94));    // ticks, t = 6
    EXPECT_EQ(l[4].z, Linie(194, 106, 206, 94));
    const auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "2,5 m");
    // The text position lies e = 9 and t = 6 above the line, at y = 85.
    EXPECT_EQ(t[0].z[1], 100 - 9 - 6);
    EXPECT_EQ(Befehle(c, Art::Rechteck).size(), 2u);
}

TEST_F(Beschriftungen, PfeilUndRoteAuswahl)
{
    TBeschriftung& b = Neu(BA::Pfeil, {{0, 0}, {100, 0}});
    b.Selected = true;
    ZeichneBeschriftungen(c, 0, 0, 640, 480);
    const auto l = Befehle(c, Art::Linie);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].z, Linie(0, 0, 100, 0));
    // Heads of 2s = 16 pixels at about 20 degrees.
    EXPECT_EQ(l[1].z, Linie(100, 0, 100 - 15, 5));
    // 16 · cos 20° is about 15.0 and 16 · sin 20° about 5.5, which gives the whole-pixel offsets
    // 15 and 5.
    EXPECT_EQ(l[2].z, Linie(100, 0, 100 - 15, -5));
    for (const auto& e : l) EXPECT_EQ(e.stift.farbe, platform::clRed);
}

TEST_F(Beschriftungen, TextRandWirdErneuert)
{
    // The points after the first are a frame that the drawing overwrites, so the 70 given here
    // must not survive.
    TBeschriftung& b = Neu(BA::Text, {{50, 80}, {70, 80}, {70, 70}, {50, 70}}, 1);
    b.txt = "Hallo";
    b.Selected = true;
    ZeichneBeschriftungen(c, 0, 0, 640, 480);
    const auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].z, (std::vector<int>{50, 80 - 12}));
    EXPECT_EQ(t[0].schrift.groesse, 8);
    const int rand8 = b.xI[2];
    // A separate canvas measures the width at size 8, so that the expected edge does not depend on
    // the state of c.
    platform::RecordingCanvas mass;
    platform::Schrift acht;
    acht.groesse = 8;
    mass.SetzeSchrift(acht);
    EXPECT_EQ(rand8, 50 + mass.TextGroesse("Hallo").cx);
    // A larger font needs a wider frame; the second drawing has to compute it again instead of
    // keeping the old one.
    b.Eigenschaften[5] = 20;
    ZeichneBeschriftungen(c, 0, 0, 640, 480);
    EXPECT_GT(b.xI[2], rand8);
    EXPECT_EQ(b.xI[3], b.xI[2]);
    // The canvas ends with the size from the settings, 9, and not with the annotation's 20.
    EXPECT_EQ(c.AktSchrift().groesse, 9);
    EXPECT_EQ(c.AktSchrift().farbe, platform::clBlack);   // not the annotation's red
    EXPECT_EQ(c.AktStift(), platform::Stift{});
}

TEST_F(Beschriftungen, HoehenmarkeText)
{
    TBeschriftung& b = Neu(BA::HoeheNN, {{100, 100}}, 1);
    b.txt = "NHN";
    b.yR[1] = 1.5;
    ZeichneBeschriftungen(c, 0, 0, 640, 480);
    ASSERT_EQ(Befehle(c, Art::Text).size(), 1u);
    EXPECT_EQ(Befehle(c, Art::Text)[0].text, "NHN +1,50 m");
    const auto p = Befehle(c, Art::Polylinie);
    ASSERT_EQ(p.size(), 1u);
    // The mark is a closed triangle with its tip on the point, 8 pixels high and 10 wide.
    EXPECT_EQ(p[0].z, (std::vector<int>{100, 100, 105, 92, 95, 92, 100, 100}));
    // The record is emptied so that index 0 below is the new text and not the one from the first
    // drawing.
    c.Leeren();
    b.yR[1] = -2.0;
    SpracheEnglisch = true;
    ZeichneBeschriftungen(c, 0, 0, 640, 480);
    EXPECT_EQ(Befehle(c, Art::Text)[0].text, "NHN -2.00 m");
}

TEST_F(Beschriftungen, AusgerichteteMasslinieStelltEinstellungenWiederHer)
{
    TBeschriftung& b = Neu(BA::MassAusgerichtet, {{100, 100}, {100, 60}, {200, 60}, {200, 100}}, 4);
    // The world points are 5 apart, as √(3² + 4²) = 5, while the pixel points lie 100 apart on a
    // horizontal line. Length and text angle therefore come from different coordinates.
    b.xR[1] = 0, b.yR[1] = 0, b.xR[2] = 3, b.yR[2] = 4;
    IntEinstellungen[EinstPos::ErgebnisSchriftgroesse] = 13;
    IntEinstellungen[EinstPos::SchriftFett] = 1;
    ZeichneBeschriftungen(c, 0, 0, 640, 480);
    EXPECT_EQ(IntEinstellungen[EinstPos::ErgebnisSchriftgroesse], 13);
    EXPECT_EQ(IntEinstellungen[EinstPos::SchriftFett], 1);
    const auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(t[0].text.find("5 m"), std::string::npos);
    EXPECT_FALSE(t[0].schrift.fett);
    EXPECT_EQ(t[0].schrift.winkel, 0);   // along the horizontal dimension line
    const auto l = Befehle(c, Art::Linie);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0].z, Linie(100, 100, 100, 51));   // P0 to P1 + b, b = (0, -9)
    EXPECT_EQ(l[1].z, Linie(91, 60, 209, 60));     // P1 - a to P2 + a, a = (9, 0)
}

// A canvas that notes the bold setting whenever a text is written on it.
class FettMitschrift : public platform::RecordingCanvas {
public:
    void Text(int x, int y, std::string_view text) override
    {
        // The setting is noted at the moment of writing, so a change that is undone after the text
        // would still show up. The base call afterwards keeps the text in the record.
        fett.push_back(IntEinstellungen[EinstPos::SchriftFett]);
        RecordingCanvas::Text(x, y, text);
    }
    std::vector<int> fett;
};

// The dimension's text is written unbolded without the drawing writing the settings: while it is
// written the bold setting is the user's.
TEST_F(Beschriftungen, MasslinieSchreibtKeineEinstellung)
{
    TBeschriftung& b = Neu(BA::MassAusgerichtet, {{100, 100}, {100, 60}, {200, 60}, {200, 100}}, 4);
    b.xR[1] = 0, b.yR[1] = 0, b.xR[2] = 3, b.yR[2] = 4;
    IntEinstellungen[EinstPos::SchriftFett] = 1;
    FettMitschrift m;
    ZeichneBeschriftungen(m, 0, 0, 640, 480);
    // One entry with the value 1 proves two things: a single text was written, and the setting
    // still held the user's value.
    EXPECT_EQ(m.fett, std::vector<int>{1});
    const auto t = Befehle(m, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_FALSE(t[0].schrift.fett);
}

TEST_F(Beschriftungen, ZeichneSystemZeichntSieZuerst)
{
    Neu(BA::Flaeche, {{10, 10}, {50, 10}, {30, 40}});
    ZeichneSystem(c, 0, 0, 640, 480);
    const auto p = Befehle(c, Art::Polygon);
    ASSERT_FALSE(p.empty());
    // The first polygon in the record has the annotation's fill, so the annotations lie beneath
    // whatever the system drawing adds later.
    EXPECT_EQ(p[0].buerste.farbe, Gelb);
}

} // namespace
} // namespace rahmex::test
