#include "EditorFixture.h"

#include <cmath>
#include <limits>
#include <utility>

namespace sektra2::test {
namespace {

class AnsichtT : public EditorTest {};

TEST_F(AnsichtT, RasterweiteAusSichtbarerBreite)
{
    struct Fall {
        double breiteM;
        int minPixel;
        double rastergroesseCm;
        double erwartet;
    };
    // 1000 pixels wide, at least 10 pixels: target = width / 101.
    const Fall faelle[] = {
        {4.04, 10, 1.0, 0.05},  {4.04, 10, 10.0, 0.1}, {1.01, 10, 1.0, 0.01}, {2.02, 10, 1.0, 0.02},
        {0.0505, 10, 0.1, 0.001}, {30.3, 10, 1.0, 0.5}, {4.04, 20, 1.0, 0.1},
    };
    for (const Fall& f : faelle) {
        Ansicht.ZeichenBreite = 1000;
        Ansicht.BereichYMin = 0.0;
        Ansicht.BereichYMax = f.breiteM;
        Einstellungen[EditorPos::RasterMinAbstand] = f.minPixel;
        Rastergroesse = f.rastergroesseCm;
        RasterRechnen();
        EXPECT_NEAR(Ansicht.Rasterweite, f.erwartet, 1e-12) << f.breiteM << " m, " << f.minPixel << " px";
    }
}

TEST_F(AnsichtT, RasterFangRundetHalbeVonNullWeg)
{
    Ansicht.Rasterweite = 0.05;
    Einstellungen[EditorPos::RasterFangen] = 1;
    const std::pair<double, double> faelle[] = {{0.27, 0.25}, {0.28, 0.3}, {-0.26, -0.25}, {-0.28, -0.3},
                                                {0.0, 0.0}, {0.124, 0.1}, {0.126, 0.15}};
    for (const auto& [x, erwartet] : faelle) EXPECT_NEAR(RasterFang(x), erwartet, 1e-12) << x;
    Einstellungen[EditorPos::RasterFangen] = 0;
    EXPECT_EQ(RasterFang(0.27), 0.27);
}

// Snapping to the grid of 0.25 m: to the nearest line, half away from zero; a place beyond every
// integer of lines, or no number, stays where it is.
TEST_F(AnsichtT, RasterFangAuchJenseitsDerGanzenZahlen)
{
    Einstellungen[EditorPos::RasterFangen] = 1;
    Ansicht.Rasterweite = 0.25;
    const double g = std::numeric_limits<double>::max();
    const std::pair<double, double> faelle[] = {{0.3, 0.25},    {0.125, 0.25}, {-0.125, -0.25}, {-0.37, -0.25},
                                                {1e300, 1e300}, {-g, -g},      {HUGE_VAL, HUGE_VAL}};
    for (const auto& [x, soll] : faelle) EXPECT_EQ(RasterFang(x), soll) << x;
    EXPECT_TRUE(std::isnan(RasterFang(std::nan(""))));
}

TEST_F(AnsichtT, LeererQuerschnittMitRandUndSeitenverhaeltnis)
{
    ZoomAlles(400, 300);
    // 2.2 m high over 300 pixels limits the scale; the width follows the aspect ratio.
    EXPECT_NEAR(Ansicht.BereichZMin, -1.1, 1e-12);
    EXPECT_NEAR(Ansicht.BereichZMax, 1.1, 1e-12);
    EXPECT_NEAR(Ansicht.BereichYMax - Ansicht.BereichYMin, 2.2 * 400 / 300, 1e-12);
    EXPECT_NEAR(Ansicht.BereichYMax + Ansicht.BereichYMin, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(Ansicht.MeterProPixelY, Ansicht.MeterProPixelZ);
    EXPECT_DOUBLE_EQ(Ansicht.MeterProPixelZ, 2.2 / 300);
}

TEST_F(AnsichtT, EinzelnerPunktMittigMitZweiMeternOhneRand)
{
    Punkt(0.5, -0.25);
    ZoomAlles(400, 300);
    // Both spans are 0 and become 2 m (no margin); the height limits the scale.
    EXPECT_NEAR(Ansicht.BereichZMax - Ansicht.BereichZMin, 2.0, 1e-12);
    EXPECT_NEAR(Ansicht.BereichYMax - Ansicht.BereichYMin, 2.0 * 400 / 300, 1e-12);
    EXPECT_NEAR((Ansicht.BereichYMax + Ansicht.BereichYMin) / 2, 0.5, 1e-12);
    EXPECT_NEAR((Ansicht.BereichZMax + Ansicht.BereichZMin) / 2, -0.25, 1e-12);
    // The point sits in the middle of the area.
    EXPECT_NEAR(PktListe[0].yPix, 200, 1);
    EXPECT_NEAR(PktListe[0].zPix, 150, 1);
}

TEST_F(AnsichtT, LinkerUndObererRandAufPixelNull)
{
    Punkt(2.0, -1.0);
    Punkt(-1.0, 3.0);
    ZoomAlles(400, 300);
    EXPECT_EQ(PixelY(Ansicht, Ansicht.BereichYMax), 0);
    EXPECT_EQ(PixelZ(Ansicht, Ansicht.BereichZMin), 0);
    // y grows to the left, z downwards.
    EXPECT_LT(PktListe[0].yPix, PktListe[1].yPix);
    EXPECT_LT(PktListe[0].zPix, PktListe[1].zPix);
    // Pixel to world and back.
    EXPECT_NEAR(WeltY(Ansicht, PktListe[0].yPix), 2.0, Ansicht.MeterProPixelY);
    EXPECT_NEAR(WeltZ(Ansicht, PktListe[1].zPix), 3.0, Ansicht.MeterProPixelZ);
}

TEST_F(AnsichtT, GroesseraenderungMitUndOhneFixiertenAusschnitt)
{
    Punkt(-1.0, -0.5);
    Punkt(1.0, 0.5);
    ZoomAlles(400, 300);
    const double mpp = Ansicht.MeterProPixelY;
    const double mitteY = (Ansicht.BereichYMax + Ansicht.BereichYMin) / 2;

    // Fixed: the scale and the centre stay, the window shows more.
    Ansicht.AusschnittFixiert = 1;
    AnsichtGroesseGeaendert(800, 600);
    EXPECT_DOUBLE_EQ(Ansicht.MeterProPixelY, mpp);
    EXPECT_NEAR((Ansicht.BereichYMax + Ansicht.BereichYMin) / 2, mitteY, 1e-12);
    EXPECT_NEAR(Ansicht.BereichYMax - Ansicht.BereichYMin, 800 * mpp, 1e-12);

    // Not fixed: refitted, the scale halves on a doubled area.
    Ansicht.AusschnittFixiert = 0;
    ZoomAlles(400, 300);
    AnsichtGroesseGeaendert(800, 600);
    EXPECT_NEAR(Ansicht.MeterProPixelY, mpp / 2, 1e-12);
    EXPECT_NEAR(Ansicht.BereichYMax - Ansicht.BereichYMin, 2.2, 1e-12);
}

TEST_F(AnsichtT, ZoomFaktorUmDieMitte)
{
    ZoomAlles(400, 300);
    const double breite = Ansicht.BereichYMax - Ansicht.BereichYMin;
    int gezeichnet = 0;
    EditorHaken.NeuZeichnen = [&] { ++gezeichnet; };
    ZoomFaktor(0.8);
    EXPECT_NEAR(Ansicht.BereichYMax - Ansicht.BereichYMin, 0.8 * breite, 1e-12);
    EXPECT_NEAR(Ansicht.BereichYMax + Ansicht.BereichYMin, 0.0, 1e-12);
    EXPECT_EQ(gezeichnet, 1);
}

TEST_F(AnsichtT, BereichTextInBeidenSprachen)
{
    Ansicht.BereichYMin = -1.5;
    Ansicht.BereichYMax = 1.5;
    Ansicht.BereichZMin = -1;
    Ansicht.BereichZMax = 0.25;
    EXPECT_EQ(BereichText(), "Wertebereich  y = [ -1,500 /  1,500 ]  z = [ -1,000 /  0,250 ]");
    SpracheEnglisch = true;
    EXPECT_EQ(BereichText(), "Range  y = [ -1.500 /  1.500 ]  z = [ -1.000 /  0.250 ]");
}

} // namespace
} // namespace sektra2::test
