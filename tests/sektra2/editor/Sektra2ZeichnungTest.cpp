#include "EditorFixture.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Zeichnung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace sektra2::test {
namespace {

using platform::Zeichenbefehl;
using Art = Zeichenbefehl::Art;

class ZeichnungT : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Einstellungen[EditorPos::Koordinatenkreuz] = 0;
        Einstellungen[EditorPos::RasterSichtbar] = 0;
    }
    // The brush in force at every polygon call.
    std::vector<platform::Buerste> PolygonBuersten() const
    {
        std::vector<platform::Buerste> b;
        platform::Buerste akt;
        for (const auto& z : c.Befehle()) {
            if (z.art == Art::Buerste) akt = z.buerste;
            if (z.art == Art::Polygon) b.push_back(akt);
        }
        return b;
    }
    platform::RecordingCanvas c;
};

TEST_F(ZeichnungT, UngueltigesMaterialNurUmriss)
{
    const int a = Punkt(0, 0), b = Punkt(0.5, 0), d = Punkt(0.5, 0.5);
    Polygon({a, b, d}, 7, 1);   // no material 7
    Polygon({a, b, d}, 5, 0);
    Massstab();
    ZeichneQuerschnitt(c);
    const auto buersten = PolygonBuersten();
    ASSERT_EQ(buersten.size(), 2u);
    EXPECT_EQ(buersten[0].stil, platform::BuersteStil::Clear);
    EXPECT_EQ(buersten[1].stil, platform::BuersteStil::Clear);
    const auto umrisse = std::count_if(c.Befehle().begin(), c.Befehle().end(),
                                       [](const Zeichenbefehl& z) { return z.art == Art::Polylinie; });
    EXPECT_EQ(umrisse, 2);
}

TEST_F(ZeichnungT, VordehnungSchraffiertNachKruemmungen)
{
    const int beton = Material(30000.0, true);
    const int a = Punkt(0, 0), b = Punkt(0.5, 0), d = Punkt(0.5, 0.5);
    Polygon({a, b, d}, beton, 1);
    GruppenListe[0].ky = 1.0;
    GruppenListe[0].kz = 2.0;
    Polygon({a, b, d}, beton, 1);
    GruppenListe[1].Eps0 = 1.0;   // outlined green, not hatched
    Massstab();
    ZeichneQuerschnitt(c);
    const auto buersten = PolygonBuersten();
    // Each polygon in turn, the prestrained one again filled green and hatched both ways.
    ASSERT_EQ(buersten.size(), 5u);
    EXPECT_EQ(buersten[1].farbe, platform::RGB(119, 204, 119));
    EXPECT_EQ(buersten[2].stil, platform::BuersteStil::Vertikal);
    EXPECT_EQ(buersten[3].stil, platform::BuersteStil::Horizontal);
    EXPECT_EQ(buersten[4].farbe, clSilver);
    bool gruen = false;
    platform::Stift stift;
    for (const auto& z : c.Befehle()) {
        if (z.art == Art::Stift) stift = z.stift;
        if (z.art == Art::Polylinie && stift.farbe == platform::clGreen && stift.breite == 2) gruen = true;
    }
    EXPECT_TRUE(gruen);
}

// A core refilled with another concrete, a duct in it: the polygons are painted from the outside
// in, the duct's blank after the refill's fill, whatever the order of the list.
TEST_F(ZeichnungT, AussparungInDerFuellungAussparungWirdGezeigt)
{
    const int c30 = Material(30000.0, true), c50 = Material(37000.0, true);
    struct Teil {
        double h;  // half width (m) of the square about the origin
        int mat, art;
    };
    // The outline, its core, the refill, the duct.
    const Teil teile[] = {{0.3, c30, 1}, {0.15, c30, 0}, {0.15, c50, 1}, {0.05, c50, 0}};
    for (const std::vector<int>& reihe : {std::vector<int>{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 3, 0, 1}}) {
        GruppenListe.Clear();
        PktListe.Clear();
        std::vector<std::vector<int>> pixel(4);
        for (const int t : reihe) {
            const double h = teile[t].h;
            const int a = Punkt(-h, -h), b = Punkt(h, -h), d = Punkt(h, h), e = Punkt(-h, h);
            if (teile[t].art == 1) Polygon({a, b, d, e}, teile[t].mat, 1);
            else Polygon({a, e, d, b}, teile[t].mat, 0);
        }
        Massstab();
        c.Leeren();
        ZeichneQuerschnitt(c);
        for (int i = 0; i < 4; ++i) {
            const TGruppe& g = GruppenListe[i];
            auto& z = pixel[static_cast<std::size_t>(reihe[static_cast<std::size_t>(i)])];
            for (int k = 1; k <= g.AnzahlEcken(); ++k) {
                const TPkt& p = PktListe[g.NrPkt[static_cast<std::size_t>(k)]];
                z.insert(z.end(), {p.yPix, p.zPix});
            }
        }
        // Where each part's solid fill stands among the polygon calls, in their order.
        std::vector<std::size_t> wann(4, SIZE_MAX);
        std::size_t nr = 0;
        platform::Buerste b;
        for (const auto& z : c.Befehle()) {
            if (z.art == Art::Buerste) b = z.buerste;
            if (z.art != Art::Polygon) continue;
            for (std::size_t t = 0; t < 4; ++t)
                if (z.z == pixel[t] && b.stil == platform::BuersteStil::Solid &&
                    b.farbe == (teile[t].art == 1 ? clSilver : platform::clWhite))
                    wann[t] = nr;
            ++nr;
        }
        for (std::size_t t = 0; t < 4; ++t) ASSERT_NE(wann[t], SIZE_MAX) << t << "\n" << c.Protokoll();
        EXPECT_LT(wann[0], wann[1]);
        EXPECT_LT(wann[1], wann[2]) << "the refill over the core";
        EXPECT_LT(wann[2], wann[3]) << "the duct over the refill";
    }
}

TEST_F(ZeichnungT, StabRadiusMindestensZweiPixel)
{
    Ansicht.MeterProPixelZ = 0.01;
    EXPECT_EQ(StabRadius(0.5), 2);
    Ansicht.MeterProPixelZ = 0.0005;
    // sqrt(3.14159 / π) = 1 cm = 0.01 m = 20 pixels.
    EXPECT_EQ(StabRadius(3.1416), 20);
}

// A bar of 1e300 cm² or of no finite area is drawn as a circle far beyond the canvas, its box summed
// without an overflow, at every paint.
TEST_F(ZeichnungT, RiesigeStabflaecheOhneUeberlauf)
{
    if (BewGrListe.Leer()) BewGrListe.Add().MatNr = -1;
    BewGrListe.Add().MatNr = Material(200000.0, false);
    const int g = BewGrListe.Count() - 1;
    Punkt(0.0, 0.0, 1e300, g);
    Punkt(0.1, 0.0, HUGE_VAL, g);
    Punkt(0.2, 0.0, -HUGE_VAL, g);
    Massstab();
    EXPECT_EQ(StabRadius(1e300), MaxStabRadius);
    EXPECT_EQ(StabRadius(HUGE_VAL), MaxStabRadius);
    for (int mal = 0; mal < 2; ++mal) {
        c.Leeren();
        ZeichneQuerschnitt(c);
        int kreise = 0;
        for (const auto& z : c.Befehle()) {
            if (z.art != Art::Ellipse) continue;
            ++kreise;
            EXPECT_LT(z.z[0], z.z[2]);
            EXPECT_LT(z.z[1], z.z[3]);
        }
        EXPECT_GE(kreise, 3);
    }
}

TEST_F(ZeichnungT, AuswahlMarkenUndRaster)
{
    Punkt(0, 0);
    Punkt(0.1, 0.1);
    Massstab();
    SelPunkte = {1};
    Einstellungen[EditorPos::RasterSichtbar] = 1;
    Einstellungen[EditorPos::RasterFangen] = 1;
    Ansicht.BereichYMin = -2;
    Ansicht.BereichYMax = 2;
    Ansicht.BereichZMin = -1.5;
    Ansicht.BereichZMax = 1.5;
    Ansicht.Rasterweite = 0.5;
    ZeichneQuerschnitt(c);
    int pixel = 0;
    int roteLinien = 0;
    platform::Stift stift;
    for (const auto& z : c.Befehle()) {
        if (z.art == Art::Stift) stift = z.stift;
        if (z.art == Art::Pixel) ++pixel;
        if (z.art == Art::Linie && stift.farbe == platform::clRed) ++roteLinien;
    }
    // i −4 .. 4, j −4 .. 3 (one row above the top).
    EXPECT_EQ(pixel, 9 * 8);
    EXPECT_EQ(roteLinien, 2);   // one cross on the selected point
}

// A section of points at ±1.8e308 m (the largest double): its view spans no finite range and has no
// grid to draw.
TEST_F(ZeichnungT, RasterEinesQuerschnittsOhneEndlichenBereich)
{
    Einstellungen[EditorPos::RasterSichtbar] = 1;
    Einstellungen[EditorPos::RasterFangen] = 1;
    const double g = std::numeric_limits<double>::max();
    const int a = Punkt(-g, -g), b = Punkt(g, -g), d = Punkt(g, g);
    Polygon({a, b, d}, Material(30000.0, true), 1);
    ZoomAlles(400, 300);
    ZeichneQuerschnitt(c);
    const auto pixel = std::count_if(c.Befehle().begin(), c.Befehle().end(),
                                     [](const Zeichenbefehl& z) { return z.art == Art::Pixel; });
    EXPECT_EQ(pixel, 0);
}

// A section 1e6 m from the origin (as far as a file may lie), zoomed in until the origin's pixel
// lies beyond an int: the axis figure stands at the held origin, ±2^30 pixels on the origin's side,
// every coordinate within its 65 pixels (none wrapped round).
TEST_F(ZeichnungT, AchsenkreuzEinesFernenQuerschnitts)
{
    for (const double lage : {1e6, -1e6}) {
        SCOPED_TRACE(lage);
        GruppenListe.Clear();
        PktListe.Clear();
        const int beton = Material(30000.0, true);
        const int a = Punkt(lage, lage), b = Punkt(lage + 0.3, lage), d = Punkt(lage + 0.3, lage + 0.5);
        Polygon({a, b, d}, beton, 1);
        ZoomAlles(800, 600);
        for (int i = 0; i < 2; ++i) ZoomFaktor(0.1);
        ASSERT_EQ(Ansicht.UrsprungPixY, lage > 0.0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min());
        Einstellungen[EditorPos::Koordinatenkreuz] = 1;
        c.Leeren();
        ZeichneKoordinatenkreuz(c);
        // The origin lies left of and below a far section of positive coordinates.
        const int x = lage > 0.0 ? 1 << 30 : -(1 << 30), y = -x;
        int werte = 0;
        for (const auto& z : c.Befehle())
            for (std::size_t k = 0; k < z.z.size(); ++k, ++werte)
                EXPECT_LE(std::abs(static_cast<long long>(z.z[k]) - (k % 2 == 0 ? x : y)), 65) << c.Protokoll();
        EXPECT_GT(werte, 10);
    }
}

// The grid of a view set by hand: points whose number or pixel lies beyond the integers are left
// out, the others stand at origin ∓ number × spacing / (m per pixel).
struct RasterFall {
    const char* name;
    double yMin, yMax, zMin, zMax, weite, meterProPixel;
    int ursprungY, ursprungZ;
    std::vector<std::vector<int>> pixel;
};

class RasterT : public EditorTest, public ::testing::WithParamInterface<RasterFall> {
protected:
    platform::RecordingCanvas c;
};

TEST_P(RasterT, NurDarstellbarePunkte)
{
    const RasterFall& f = GetParam();
    Einstellungen[EditorPos::RasterSichtbar] = 1;
    Einstellungen[EditorPos::RasterFangen] = 1;
    Ansicht.BereichYMin = f.yMin;
    Ansicht.BereichYMax = f.yMax;
    Ansicht.BereichZMin = f.zMin;
    Ansicht.BereichZMax = f.zMax;
    Ansicht.Rasterweite = f.weite;
    Ansicht.MeterProPixelY = Ansicht.MeterProPixelZ = f.meterProPixel;
    Ansicht.UrsprungPixY = f.ursprungY;
    Ansicht.UrsprungPixZ = f.ursprungZ;
    ZeichneRaster(c);
    std::vector<std::vector<int>> pixel;
    for (const auto& z : c.Befehle())
        if (z.art == Art::Pixel) pixel.push_back(z.z);
    EXPECT_EQ(pixel, f.pixel) << c.Protokoll();
}

constexpr double Unendlich = HUGE_VAL;

INSTANTIATE_TEST_SUITE_P(
    Ansichten, RasterT,
    ::testing::Values(
        RasterFall{"BereichUnendlich", -Unendlich, Unendlich, -Unendlich, Unendlich, 1.0, 0.01, 0, 0, {}},
        RasterFall{"BereichKeineZahl", -Unendlich, std::nan(""), -1.0, 1.0, 1.0, 0.01, 0, 0, {}},
        // Line number 1e300: beyond every integer type.
        RasterFall{"JenseitsDerGanzenZahlen", 1e300, 1e300, 0.0, 0.0, 1.0, 0.01, 0, 0, {}},
        RasterFall{"RasterweiteUnendlich", -2.0, 2.0, -1.5, 1.5, Unendlich, 0.01, 200, -150, {}},
        // 2^30 pixels per line from the origin at y pixel 2^30: the columns i = −2, −1 lie at
        // 3 · 2^30 and 2^31, beyond an int.
        RasterFall{"PixelJenseitsInt", -2.0, 2.0, 0.0, 1.0, 1.0, std::ldexp(1.0, -30), 1 << 30, 0,
                   {{1 << 30, -(1 << 30)}, {1 << 30, 0}, {1 << 30, 1 << 30}, {0, -(1 << 30)}, {0, 0}, {0, 1 << 30},
                    {-(1 << 30), -(1 << 30)}, {-(1 << 30), 0}, {-(1 << 30), 1 << 30}}}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace sektra2::test
