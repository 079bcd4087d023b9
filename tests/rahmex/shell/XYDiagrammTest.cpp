// The XY line diagram: grid steps, the origin kept inside, and what is drawn for few points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/XYDiagramm.h"

namespace rahmex::test {
namespace {

using platform::Zeichenbefehl;

TEST(XYDiagramm, RasterSchritte)
{
    const std::pair<double, double> faelle[] = {{0.7, 0.5},  {0.3, 0.25}, {0.21, 0.2}, {0.19, 0.1},
                                                {1.0, 1.0},  {1.5, 2.0},  {2.2, 2.5},  {4.0, 5.0},
                                                {7.0, 10.0}, {12.0, 20.0}, {0.004, 0.0025}};
    for (auto [s, v] : faelle) EXPECT_DOUBLE_EQ(XYRasterSchritt(s), v) << s;
}

std::vector<std::string> Texte(const platform::RecordingCanvas& c)
{
    std::vector<std::string> t;
    for (const auto& b : c.Befehle())
        if (b.art == Zeichenbefehl::Art::Text) t.push_back(b.text);
    return t;
}

TEST(XYDiagramm, UrsprungImBereichUndBeschriftung)
{
    SetzeGlobalsZurueck();
    SpracheEnglisch = false;
    IntEinstellungen[EinstPos::DiagrammKreuze] = 0;
    // x from 0 to 10, y from 0 to 100: x range -1 … 10, widened by 5 % to -1.55 … 10.55.
    const double X[] = {0.0, 10.0}, Y[] = {0.0, 100.0};
    platform::RecordingCanvas c;
    ZeichneXYDiagramm(c, X, Y, 2, 2, platform::clRed, 200, 400, 8, "x [m]", "y [kN]", 0);
    const auto t = Texte(c);
    // 400 / 40 = 10 intervals over 12.1: step 2; 10 lies in the last 5 % and gets no label.
    for (const char* s : {"2", "4", "6", "8", "x [m]", "y [kN]"})
        EXPECT_NE(std::find(t.begin(), t.end(), s), t.end()) << s;
    EXPECT_EQ(std::find(t.begin(), t.end(), "10"), t.end());
    // The curve from the origin to the last point: px = trunc((x + 1.55) · 384 / 12.1) + 8.
    const Zeichenbefehl* kurve = nullptr;
    for (const auto& b : c.Befehle())
        if (b.art == Zeichenbefehl::Art::Polylinie) kurve = &b;
    ASSERT_NE(kurve, nullptr);
    ASSERT_EQ(kurve->z.size(), 4u);
    EXPECT_EQ(kurve->z[0], 57);
    EXPECT_EQ(kurve->z[2], 374);
    SpracheEnglisch = true;
    SetzeGlobalsZurueck();
}

// A curve of zeros and rounding noise (a supported node) lies flat in the middle, over an axis
// labelled from -1 to 1, not as a full-height diagonal under labels that all read "0".
TEST(XYDiagramm, NullbereichLiegtFlach)
{
    SetzeGlobalsZurueck();
    IntEinstellungen[EinstPos::DiagrammKreuze] = 0;
    const double X[] = {0.0, 50.0, 100.0}, Y[] = {0.0, 1e-13, 3e-12};
    platform::RecordingCanvas c;
    ZeichneXYDiagramm(c, X, Y, 3, 2, platform::clRed, 200, 400, 8, "Last", "Delta X [mm]", 0);
    const Zeichenbefehl* kurve = nullptr;
    for (const auto& b : c.Befehle())
        if (b.art == Zeichenbefehl::Art::Polylinie) kurve = &b; // the last one is the curve
    ASSERT_NE(kurve, nullptr);
    ASSERT_EQ(kurve->z.size(), 6u);
    EXPECT_LE(std::abs(kurve->z[1] - kurve->z[5]), 1); // flat
    EXPECT_NEAR(kurve->z[1], 100, 2);                  // in the middle of 200 pixels
    const auto t = Texte(c);
    EXPECT_EQ(std::count(t.begin(), t.end(), "0"), 0); // no tick label reads 0
    EXPECT_NE(std::find(t.begin(), t.end(), "0,5"), t.end()) << ::testing::PrintToString(t);
    SetzeGlobalsZurueck();
}

TEST(XYDiagramm, KeinPunktNichtsEinPunktOhneKurve)
{
    SetzeGlobalsZurueck();
    IntEinstellungen[EinstPos::DiagrammKreuze] = 1;
    const double X[] = {0.0}, Y[] = {0.0};
    platform::RecordingCanvas leer;
    ZeichneXYDiagramm(leer, X, Y, 0, 1, platform::clRed, 100, 100, 8, "a", "b", 0);
    EXPECT_TRUE(leer.Befehle().empty());
    platform::RecordingCanvas c;
    ZeichneXYDiagramm(c, X, Y, 1, 1, platform::clRed, 100, 100, 8, "a", "b", 0);
    int polylinien = 0;
    for (const auto& b : c.Befehle()) polylinien += b.art == Zeichenbefehl::Art::Polylinie;
    EXPECT_EQ(polylinien, 1); // the frame only
    const auto t = Texte(c);
    EXPECT_NE(std::find(t.begin(), t.end(), "a"), t.end());
    // A paint box too small for one interval draws no ticks and ends.
    platform::RecordingCanvas klein;
    ZeichneXYDiagramm(klein, X, Y, 1, 1, platform::clRed, 10, 10, 8, "a", "b", 0);
    EXPECT_FALSE(klein.Befehle().empty());
    SetzeGlobalsZurueck();
}

} // namespace
} // namespace rahmex::test
