/*
 * Checks how model metres map to window pixels: fitting the view to the model, keeping it on a
 * resize, zooming, and choosing and applying the grid step. The view tests fill the model lists
 * and settings, call a command and read the global Ausschnitt. Later commands build on that state,
 * so a fit has to come before a zoom or a resize that should keep the scale. Tests of the bare
 * arithmetic fill a local TAusschnitt instead, and StatusDouble takes the place of the main window
 * where the status text is compared.
 */
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/HauptAnsicht.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "ShellFixture.h"

namespace rahmex::test {
namespace {

// Main window double: remembers the status texts.
class StatusDouble : public THauptAnsicht {
public:
    // Registers itself and keeps the view registered before it, which the destructor puts back.
    // Nested doubles must therefore end in reverse order, as locals do.
    StatusDouble() : vorher_(SetzeHauptAnsicht(this)) {}
    ~StatusDouble() override { SetzeHauptAnsicht(vorher_); }
    // panel indexes texte directly, so it must lie in 0 to 3; a later text replaces the earlier
    // one of the same panel.
    void StatusText(int panel, const std::string& text) override { texte[panel] = text; }
    int PaintBreite() const override { return 640; }
    int PaintHoehe() const override { return 480; }
    void ZeichneNeu() override { ++neu; }
    std::string texte[4];
    int neu = 0;

private:
    THauptAnsicht* vorher_;
};

// fest is copied to AusschnittFest: 0 adds the 10 % margin, 1 fits without it. mpp is metres per
// pixel, the same for both axes.
struct FitFall {
    const char* name;
    int breite, hoehe;
    int fest;
    double xmin, xmax, ymin, ymax, mpp;
};

void PrintTo(const FitFall& f, std::ostream* os) { *os << f.name; }

class LeeresModell : public ShellTest, public ::testing::WithParamInterface<FitFall> {};

// An empty model fits −5 … 5 m, with the margin unless the view is kept, widened to the
// aspect of the rectangle.
TEST_P(LeeresModell, PasstMinusFuenfBisFuenf)
{
    // Traced for 800 x 400 with margin: 10 m become 11 m, the height needs 11 / 400 = 0.0275 m per
    // pixel, the width would need less, so the larger scale wins and the width grows to 800 *
    // 0.0275 = 22 m, that is -11 to 11.
    const FitFall& f = GetParam();
    AusschnittFest = f.fest;
    ZoomeGesamtsystem(0, 0, f.breite, f.hoehe);
    const TAusschnitt& v = Ausschnitt;
    EXPECT_NEAR(v.AusschnittXMin, f.xmin, 1e-12);
    EXPECT_NEAR(v.AusschnittXMax, f.xmax, 1e-12);
    EXPECT_NEAR(v.AusschnittYMin, f.ymin, 1e-12);
    EXPECT_NEAR(v.AusschnittYMax, f.ymax, 1e-12);
    EXPECT_NEAR(v.MeterProPixelX, f.mpp, 1e-15);
    EXPECT_DOUBLE_EQ(v.MeterProPixelX, v.MeterProPixelY);
    EXPECT_EQ(v.BildBreitePix, f.breite);
    EXPECT_EQ(v.BildHoehePix, f.hoehe);
    // The origin is the truncated pixel distance of the left and upper edge from model zero. It is
    // recomputed from the same quotients rather than written as a number, because a quotient that
    // lands just below a whole number loses a pixel in trunc.
    EXPECT_EQ(v.UrsprungPixX, static_cast<int>(std::trunc(v.AusschnittXMin / v.MeterProPixelX)));
    EXPECT_EQ(v.UrsprungPixY, static_cast<int>(std::trunc(v.AusschnittYMax / v.MeterProPixelY)));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LeeresModell,
    ::testing::Values(FitFall{"breit_Rand", 800, 400, 0, -11, 11, -5.5, 5.5, 0.0275},
                      FitFall{"hoch_Rand", 400, 800, 0, -5.5, 5.5, -11, 11, 0.0275},
                      FitFall{"quadratisch_fest", 500, 500, 1, -5, 5, -5, 5, 0.02},
                      FitFall{"breit_fest", 1000, 500, 1, -10, 10, -5, 5, 0.02}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(ShellTest, EinKnotenBekommtZweiMalZweiMeter)
{
    // A single point has no extent, so 1 m is added on each side: x 2 to 4, y 3 to 5. The 10 %
    // margin does not come on top of this minimum.
    Knoten(3, 4);
    ZoomeGesamtsystem(0, 0, 400, 200);   // 2 m × 2 m, then widened to 4 m × 2 m
    EXPECT_DOUBLE_EQ(Ausschnitt.AusschnittXMin, 1.0);
    EXPECT_DOUBLE_EQ(Ausschnitt.AusschnittXMax, 5.0);
    EXPECT_DOUBLE_EQ(Ausschnitt.AusschnittYMin, 3.0);
    EXPECT_DOUBLE_EQ(Ausschnitt.AusschnittYMax, 5.0);
    EXPECT_DOUBLE_EQ(Ausschnitt.MeterProPixelX, 0.01);
}

TEST_F(ShellTest, WaagerechteKnotenBekommenZweiMeterHoehe)
{
    // The width gets its margin, 10 m to 11 m, while the missing height is set to 2 m. 2 m in 100
    // pixels need 0.02 m per pixel against 0.01 for the width, so the width becomes 1100 * 0.02 =
    // 22 m around the middle at 5 m.
    Knoten(0, 0);
    Knoten(10, 0);
    ZoomeGesamtsystem(0, 0, 1100, 100);  // 11 m × 2 m, then the height rules: 22 m × 2 m
    EXPECT_NEAR(Ausschnitt.AusschnittXMin, -6.0, 1e-12);
    EXPECT_NEAR(Ausschnitt.AusschnittXMax, 16.0, 1e-12);
    EXPECT_NEAR(Ausschnitt.AusschnittYMin, -1.0, 1e-12);
    EXPECT_NEAR(Ausschnitt.AusschnittYMax, 1.0, 1e-12);
}

TEST_F(ShellTest, MassstabGleichFuerJedesRechteck)
{
    Knoten(-2.5, 1.0);
    Knoten(7.25, 3.5);
    for (int b : {1, 3, 97, 640, 1921})
        for (int h : {1, 5, 480, 1080}) {
            // Odd sums keep the view without margin, even ones add it, so both kinds of fit meet
            // extreme shapes such as 1 x 1080. The view of the previous pass is still in place and
            // must not influence the next fit.
            AusschnittFest = (b + h) % 2;
            ZoomeGesamtsystem(0, 0, b, h);
            EXPECT_DOUBLE_EQ(Ausschnitt.MeterProPixelX, Ausschnitt.MeterProPixelY) << b << " x " << h;
            EXPECT_LE(Ausschnitt.AusschnittXMin, -2.5);
            EXPECT_GE(Ausschnitt.AusschnittXMax, 7.25);
            EXPECT_LE(Ausschnitt.AusschnittYMin, 1.0);
            EXPECT_GE(Ausschnitt.AusschnittYMax, 3.5);
        }
}

TEST_F(ShellTest, RandZehnProzentBeiNichtFesterAnsicht)
{
    // AusschnittFest is not set here; the test relies on the fixture starting with the margin on.
    // The 10 % are split over both sides: 0.5 m left and right, 0.25 m above and below.
    Knoten(0, 0);
    Knoten(10, 5);
    ZoomeGesamtsystem(0, 0, 1100, 550);   // 11 m × 5.5 m exactly the aspect
    EXPECT_NEAR(Ausschnitt.AusschnittXMin, -0.5, 1e-12);
    EXPECT_NEAR(Ausschnitt.AusschnittXMax, 10.5, 1e-12);
    EXPECT_NEAR(Ausschnitt.AusschnittYMin, -0.25, 1e-12);
    EXPECT_NEAR(Ausschnitt.AusschnittYMax, 5.25, 1e-12);
}

TEST_F(ShellTest, SchichtWeitetNurDieHoeheMasskettePunkteEinsBisDrei)
{
    IntEinstellungen[EinstPos::BeschriftungenSichtbar] = 1;
    Knoten(0, 0);
    Knoten(4, 2);
    TBeschriftung& schicht = BeschriftungsListe.Add();
    schicht.Typ = BeschriftungsArt::Schicht;
    schicht.AnzPunkte = 2;
    // Points are numbered from 1. The x values -50 and 60 lie far outside the nodes, so they would
    // show up in XMin or XMax if this type widened the width.
    schicht.xR[1] = -50;
    schicht.yR[1] = -3;
    schicht.xR[2] = 60;
    schicht.yR[2] = 8;
    TBeschriftung& kette = BeschriftungsListe.Add();
    kette.Typ = BeschriftungsArt::MassHorizontal;
    kette.AnzPunkte = 4;
    kette.xR[1] = 1;
    kette.xR[2] = 3;
    kette.yR[3] = -1;
    // The fourth point lies far outside to show that the extent stops reading a chain after point
    // 3.
    kette.xR[4] = 100;
    kette.yR[4] = 100;

    TAusdehnung a;
    // The third argument decides whether annotations count. Here y grows from 0 to 2 to -3 to 8
    // through the layer, and x stays at the nodes' 0 to 4.
    ASSERT_TRUE(ModellAusdehnung(KnotenListe, BeschriftungsListe, true, a));
    EXPECT_EQ(a.XMin, 0);
    EXPECT_EQ(a.XMax, 4);
    EXPECT_EQ(a.YMin, -3);
    EXPECT_EQ(a.YMax, 8);

    ASSERT_TRUE(ModellAusdehnung(KnotenListe, BeschriftungsListe, false, a));
    EXPECT_EQ(a.YMin, 0);
    EXPECT_EQ(a.YMax, 2);

    KnotenListe.Clear();
    // Without nodes and with annotations left out there is nothing to measure; the result false
    // tells the caller not to use the extent.
    EXPECT_FALSE(ModellAusdehnung(KnotenListe, BeschriftungsListe, false, a));
    ASSERT_TRUE(ModellAusdehnung(KnotenListe, BeschriftungsListe, true, a));
    EXPECT_EQ(a.XMin, -50);   // the first point of the first annotation starts the extent
    // 3 comes from point 2 of the chain: neither the layer's second point at 60 nor the chain's
    // fourth at 100 counts for x.
    EXPECT_EQ(a.XMax, 3);
}

TEST_F(ShellTest, NullBreiteLaesstAnsichtStehenUndSpaeterWirdEingepasst)
{
    Knoten(0, 0);
    Knoten(10, 5);
    // A rectangle without width or height would give no usable scale, so the view stays at its
    // initial, invalid state. That state is what makes the first resize with a real size do a full
    // fit, margin included.
    ZoomeGesamtsystem(0, 0, 0, 300);
    EXPECT_EQ(Ausschnitt, TAusschnitt{});
    PasseAusschnittAn(0, 0, 200, 0);
    EXPECT_EQ(Ausschnitt, TAusschnitt{});
    PasseAusschnittAn(0, 0, 1100, 550);   // never fitted: fits now
    EXPECT_TRUE(Ausschnitt.Gueltig());
    EXPECT_NEAR(Ausschnitt.AusschnittXMax, 10.5, 1e-12);
    const TAusschnitt vorher = Ausschnitt;
    ZoomeGesamtsystem(0, 0, 500, -3);
    EXPECT_EQ(Ausschnitt, vorher);
}

TEST_F(ShellTest, TruncSchneidetVorDemUrsprungZurNull)
{
    // The quotient is truncated before the origin is applied, so 0.4 and -0.4 pixels both become 0
    // and land on 0 + 300 in x and 200 - 0 in y. Rounding down instead would put the negative
    // value one pixel off.
    TAusschnitt v;
    v.MeterProPixelX = v.MeterProPixelY = 0.01;
    v.UrsprungPixX = -300;
    v.UrsprungPixY = 200;
    EXPECT_EQ(v.PixX(0.4 * 0.01), v.PixX(-0.4 * 0.01));
    EXPECT_EQ(v.PixX(0.004), 300);
    EXPECT_EQ(v.PixY(0.004), v.PixY(-0.004));
    EXPECT_EQ(v.PixY(-0.004), 200);
}

// x serves as the model coordinate on both axes. For 2.0 the distance is 2 * 64 = 128 pixels: 128
// + 137 = 265 in x, 91 - 128 = -37 in y, since pixel rows count downwards.
struct RundFall {
    double x;
    int xPix, yPix;
};

// Pixel ↔ model: with a scale of 1/64 m every step is exact; world points come back to the
// pixel they were mapped to, and pixels come back whole.
TEST_F(ShellTest, PixelModellHinUndZurueck)
{
    // A power of two keeps the products and quotients free of rounding, so trunc cannot drop a
    // pixel and exact comparison is allowed.
    TAusschnitt v;
    v.MeterProPixelX = v.MeterProPixelY = 1.0 / 64;
    v.UrsprungPixX = -137;
    v.UrsprungPixY = 91;
    for (int p : {-500, -137, -1, 0, 1, 45, 136, 137, 999}) {
        EXPECT_EQ(v.PixX(v.RealX(p)), p);
        EXPECT_EQ(v.PixY(v.RealY(p)), p);
    }
    for (RundFall f : {RundFall{2.0, 265, -37}, RundFall{-1.5, 41, 187}, RundFall{0.0, 137, 91}}) {
        EXPECT_EQ(v.PixX(f.x), f.xPix);
        EXPECT_EQ(v.PixY(f.x), f.yPix);
        EXPECT_DOUBLE_EQ(v.RealX(f.xPix), f.x);
        EXPECT_DOUBLE_EQ(v.RealY(f.yPix), f.x);
    }
    // Any scale: a world point comes back within one pixel size.
    v.MeterProPixelX = v.MeterProPixelY = 0.0137;
    // Truncation loses less than one pixel. For 2.5 the quotient is about 182.48, pixel distance
    // 182 gives back 2.4934, and the error of 0.0066 is below 0.0137.
    for (double x : {-3.21, -0.005, 0.0, 0.0068, 2.5, 17.77}) {
        EXPECT_LT(std::fabs(v.RealX(v.PixX(x)) - x), v.MeterProPixelX);
        EXPECT_LT(std::fabs(v.RealY(v.PixY(x)) - x), v.MeterProPixelY);
    }
}

struct RasterFall {
    int breitePix;
    double fensterBreite;
    int minAbstand;
    double rasterCm;
    double erwartet;
};

void PrintTo(const RasterFall& f, std::ostream* os)
{
    *os << f.breitePix << " px, " << f.fensterBreite << " m, " << f.minAbstand << " px, " << f.rasterCm << " cm";
}

// The lower bound is e = window width / n with n = pixels / minimum distance + 1, for example 800
// / 20 + 1 = 41 and 10.2 / 41 = 0.2488. The step is the next value of the series that is below
// neither e nor the raster size, which is given in centimetres.
class Rasterweiten : public ::testing::TestWithParam<RasterFall> {};

TEST_P(Rasterweiten, KleinsterWertDerReiheNichtUnterDemAbstand)
{
    const RasterFall& f = GetParam();
    TAusschnitt v;
    v.BildBreitePix = f.breitePix;
    // Starting at -1 keeps the right edge different from the width, so a calculation that used the
    // edge alone would fail.
    v.AusschnittXMin = -1.0;
    v.AusschnittXMax = -1.0 + f.fensterBreite;
    // The tolerance is relative because the expected steps run from 0.001 to 50.
    EXPECT_NEAR(Rasterweite(v, f.minAbstand, f.rasterCm), f.erwartet, f.erwartet * 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Rasterweiten,
                         ::testing::Values(RasterFall{800, 10.2, 20, 1, 0.5},     // n 41, e 0.2488
                                           RasterFall{800, 10.2, 20, 100, 1.0},   // the raster size bounds it
                                           RasterFall{800, 10.2, 0, 1, 0.1},      // 0 counts as 5 px: e 0.0634
                                           RasterFall{800, 10.2, -7, 1, 0.1},
                                           RasterFall{1000, 0.5, 20, 0.1, 0.01},  // e 0.0098
                                           RasterFall{1000, 0.05, 50, 0.1, 0.005},
                                           RasterFall{100, 1e-6, 20, 0.0, 0.001}, // the series starts at 1 mm
                                           RasterFall{800, 1000.0, 20, 1, 50.0},  // e 24.39
                                           RasterFall{640, 3.0, 20, 1, 0.1}));    // e 0.0909

struct RundeFall {
    double x, schritt;
    bool aktiv;
    double erwartet;
};

void PrintTo(const RundeFall& f, std::ostream* os)
{
    *os << f.x << " step " << f.schritt << (f.aktiv ? "" : " off");
}

class Rundung : public ::testing::TestWithParam<RundeFall> {};

// Halves go away from zero on both sides: -0.75 / 0.5 = -1.5 becomes -2 and gives -1.0, where
// adding a half and rounding down would give -0.5. A step of 0 or a switched-off grid returns x
// unchanged, so there is no division by zero.
TEST_P(Rundung, AufDasNaechsteVielfacheHalbeVonNullWeg)
{
    const RundeFall& f = GetParam();
    EXPECT_DOUBLE_EQ(RundeAufRaster(f.x, f.schritt, f.aktiv), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Rundung,
                         ::testing::Values(RundeFall{-0.26, 0.1, true, -0.3}, RundeFall{-0.26, 0.1, false, -0.26},
                                           RundeFall{-0.24, 0.1, true, -0.2}, RundeFall{0.75, 0.5, true, 1.0},
                                           RundeFall{-0.75, 0.5, true, -1.0}, RundeFall{-0.74, 0.5, true, -0.5},
                                           RundeFall{0.24, 0.5, true, 0.0}, RundeFall{-12.3, 5.0, true, -10.0},
                                           RundeFall{3.3, 0.0, true, 3.3}));

TEST_F(ShellTest, RundeAufRasterMitDenEinstellungen)
{
    // The overload with one argument takes the step from the global view and the switch from the
    // settings.
    Ausschnitt.Rasterweite = 0.1;
    IntEinstellungen[EinstPos::RasterAktiv] = 1;
    EXPECT_DOUBLE_EQ(RundeAufRaster(-0.26), -0.3);
    IntEinstellungen[EinstPos::RasterAktiv] = 0;
    EXPECT_DOUBLE_EQ(RundeAufRaster(-0.26), -0.26);
}

TEST_F(ShellTest, ZoomMitFaktorUmDieMitte)
{
    // Must exist before the fit, because the fit already writes the visible ranges to panel 2.
    StatusDouble status;
    AusschnittFest = 1;
    ZoomeGesamtsystem(0, 0, 500, 500);
    EXPECT_EQ(status.texte[2], " x = [ -5.000 / 5.000 ]  y = [ -5.000 / 5.000 ]");
    platform::RecordingCanvas c;
    // The factor scales the window around its middle: 10 m * 0.8 = 8 m, and 8 / 500 = 0.016 m per
    // pixel. The 900 x 900 passed here sizes the drawing, as the background rectangle below shows,
    // not the scale.
    ZoomeMitFaktor(c, 0, 0, 0.8, 900, 900);   // the pixel size of the last fit counts
    EXPECT_NEAR(Ausschnitt.AusschnittXMin, -4.0, 1e-12);
    EXPECT_NEAR(Ausschnitt.AusschnittYMax, 4.0, 1e-12);
    EXPECT_NEAR(Ausschnitt.MeterProPixelX, 0.016, 1e-15);
    EXPECT_EQ(Ausschnitt.BildBreitePix, 500);
    EXPECT_EQ(status.texte[2], " x = [ -4.000 / 4.000 ]  y = [ -4.000 / 4.000 ]");
    ASSERT_FALSE(c.Befehle().empty());   // drawn on the canvas
    EXPECT_EQ(Befehle(c, platform::Zeichenbefehl::Art::Rechteck).front().z, (std::vector<int>{0, 0, 900, 900}));
}

TEST_F(ShellTest, GroessenaenderungBehaeltMassstabUndMitte)
{
    AusschnittFest = 1;
    ZoomeGesamtsystem(0, 0, 500, 500);
    // Set after the fit, which writes a step of its own.
    Ausschnitt.Rasterweite = 0.5;
    // At 0.02 m per pixel, 1000 x 250 pixels show 20 m x 5 m around the old middle. A new fit
    // would have to squeeze 10 m into 250 pixels and give 0.04.
    PasseAusschnittAn(0, 0, 1000, 250);
    EXPECT_NEAR(Ausschnitt.AusschnittXMin, -10.0, 1e-12);
    EXPECT_NEAR(Ausschnitt.AusschnittXMax, 10.0, 1e-12);
    EXPECT_NEAR(Ausschnitt.AusschnittYMin, -2.5, 1e-12);
    EXPECT_NEAR(Ausschnitt.AusschnittYMax, 2.5, 1e-12);
    EXPECT_DOUBLE_EQ(Ausschnitt.MeterProPixelX, 0.02);
    EXPECT_EQ(Ausschnitt.Rasterweite, 0.5);   // left to the caller
}

TEST_F(ShellTest, EinpassenSetztRasterweite)
{
    IntEinstellungen[EinstPos::RasterMinAbstand] = 20;
    RealEinstellungen[EinstPos::Rastergroesse] = 1;
    AusschnittFest = 1;
    Knoten(0, 0);
    Knoten(10.2, 0);
    // The width decides the scale, so the window stays 10.2 m wide and the step follows as in the
    // first raster case: 10.2 / 41 = 0.2488, next value 0.5.
    ZoomeGesamtsystem(0, 0, 800, 400);
    EXPECT_NEAR(Ausschnitt.Rasterweite, 0.5, 1e-12);
}

// Symbols of a fixed pixel size beside the model: model and symbols take the window less its
// 10 % margin. 10 m × 5 m in 1100 × 550 pixels: 1000 × 500 pixels for both.
TEST(PixelRand, ModellUndSymboleImRandDerZehnProzent)
{
    struct Fall {
        TPixelRand rand;
        double mpp, xMin, yMax;
    };
    // rand starts with the pixels left and above. In the second case the 300 pixels of width left
    // over are halved, 150 * 0.0125 = 1.875 m, and above the model lie 25 + 100 = 125 pixels,
    // 1.5625 m.
    const Fall faelle[] = {
        {{0, 0, 0, 0}, 0.01, -0.5, 5.25},          // as the plain fit
        {{0, 100, 0, 0}, 0.0125, -1.875, 6.5625},  // 400 pixels for 5 m; 100 pixels above
        {{200, 0, 0, 0}, 0.0125, -3.125, 5.9375},  // 800 pixels for 10 m; 200 pixels left
    };
    for (const Fall& f : faelle) {
        // The window fields carry the model extent in and the fitted window out, so every pass
        // needs a fresh object.
        TAusschnitt v;
        v.AusschnittXMin = 0.0, v.AusschnittXMax = 10.0, v.AusschnittYMin = 0.0, v.AusschnittYMax = 5.0;
        ASSERT_TRUE(PasseFensterEinMitRand(v, 0, 0, 1100, 550, f.rand));
        EXPECT_DOUBLE_EQ(v.MeterProPixelX, f.mpp);
        EXPECT_DOUBLE_EQ(v.MeterProPixelY, f.mpp);
        EXPECT_NEAR(v.AusschnittXMin, f.xMin, 1e-12);
        EXPECT_NEAR(v.AusschnittYMax, f.yMax, 1e-12);
        // The symbols end where the margin starts, or further in (5 % of width and height).
        EXPECT_GE((0.0 - v.AusschnittXMin) / f.mpp - f.rand.links, 50.0 - 1e-9);
        EXPECT_GE((v.AusschnittYMax - 5.0) / f.mpp - f.rand.oben, 25.0 - 1e-9);
    }
    // Symbols larger than the window: the plain fit.
    TAusschnitt v;
    v.AusschnittXMax = 10.0, v.AusschnittYMax = 5.0;
    // 900 pixels exceed the 500 that the margin leaves of the height. The symbols are then
    // ignored, the call still succeeds, and 10 m in 1000 pixels give 0.01.
    ASSERT_TRUE(PasseFensterEinMitRand(v, 0, 0, 1100, 550, {0, 900, 0, 0}));
    EXPECT_DOUBLE_EQ(v.MeterProPixelX, 0.01);
}

} // namespace
} // namespace rahmex::test
