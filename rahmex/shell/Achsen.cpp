/*
 * Draws the raster points and the axis arrows straight in pixels. World positions become pixels by
 * dividing by the scale and subtracting the origin offset; screen y grows downwards, so an arrow
 * pointing up has decreasing y. Each axis routine colours pen, brush and font first and makes the
 * brush clear before the letters, and the canvas keeps these settings afterwards.
 */
#include "rahmex/shell/Achsen.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Ausschnitt.h"

namespace rahmex {

namespace {

void Farben(platform::Canvas& c, platform::Farbe f)
{
    platform::SetzeStiftFarbe(c, f, 1);
    c.SetzeBuerste({f, platform::BuersteStil::Solid});
    platform::Schrift schrift = c.AktSchrift();
    schrift.farbe = f;
    c.SetzeSchrift(schrift);
}

void Klar(platform::Canvas& c)
{
    c.SetzeBuerste({c.AktBuerste().farbe, platform::BuersteStil::Clear});
}

} // namespace

void ZeichneRaster(platform::Canvas& c, const TZeichenkontext& kontext)
{
    if (IntEinstellungen[EinstPos::RasterSichtbar] != 1 || IntEinstellungen[EinstPos::RasterAktiv] != 1) return;
    const TAusschnitt& v = kontext.Ansicht();
    const double r = v.Rasterweite;
    // Written as a negation so that a NaN raster width is refused too.
    if (!(r > 0.0) || !v.Gueltig()) return;
    // Raster width in pixels: 0.5 m at 0.01 m per pixel gives 50. It serves both directions.
    const double p = r / v.MeterProPixelX;
    const long long i0 = static_cast<long long>(std::trunc(v.AusschnittXMin / r));
    const long long i1 = static_cast<long long>(std::trunc(v.AusschnittXMax / r));
    // trunc rounds towards zero, so a negative lower edge needs one row more: -0.7 m with a raster
    // of 0.5 m gives -1, and the subtraction makes it -2, below the edge.
    const long long j0 = static_cast<long long>(std::trunc(v.AusschnittYMin / r)) - 1;
    const long long j1 = static_cast<long long>(std::trunc(v.AusschnittYMax / r));
    const platform::Farbe grau = platform::RGB(128, 128, 128);
    // Each point is calculated from its index, so truncation errors do not add up: a spacing of
    // 12.5 gives 12, 25, 37.
    for (long long i = i0; i <= i1; ++i)
        for (long long j = j0; j <= j1; ++j)
            c.Pixel(platform::TruncPix(static_cast<double>(i) * p) - v.UrsprungPixX,
                    v.UrsprungPixY - platform::TruncPix(static_cast<double>(j) * p), grau);
}

void ZeichneGlobaleAchsen(platform::Canvas& c, int x, int y, platform::Farbe farbe)
{
    Farben(c, farbe);
    c.Linie(x, y, x, y - 50);
    c.Polygon({{x + 3, y - 50}, {x - 3, y - 50}, {x, y - 65}});
    c.Linie(x, y, x + 50, y);
    c.Polygon({{x + 50, y + 3}, {x + 50, y - 3}, {x + 65, y}});
    Klar(c);
    c.Text(x + 60, y + 2, "x");
    c.Text(x + 7, y - 60, "y");
}

void ZeichneUrsprungsachsen(platform::Canvas& c, const TZeichenkontext& kontext)
{
    const TAusschnitt& v = kontext.Ansicht();
    // An offset of -40 puts the origin at pixel 40. Negated as long long, because the smallest int
    // has no positive counterpart in int.
    const long long x = -static_cast<long long>(v.UrsprungPixX);
    ZeichneGlobaleAchsen(c, static_cast<int>(std::min<long long>(x, INT_MAX)), v.UrsprungPixY, platform::clBlue);
}

void ZeichneQuerschnittsAchsen(platform::Canvas& c, int x, int y)
{
    Farben(c, platform::clBlue);
    c.Linie(x, y, x - 50, y);
    c.Polygon({{x - 50, y + 3}, {x - 50, y - 3}, {x - 65, y}});
    c.Linie(x, y, x, y + 50);
    c.Polygon({{x + 3, y + 50}, {x - 3, y + 50}, {x, y + 65}});
    Klar(c);
    c.Text(x - 60, y + 2, "y");
    c.Text(x + 7, y + 60, "z");
}

} // namespace rahmex
