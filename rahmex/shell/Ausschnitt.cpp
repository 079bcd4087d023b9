/*
 * Holds the main window's view and the arithmetic that maps the model plane to pixels. The fitting
 * functions take a window in metres and a rectangle in pixels, derive one scale, centre the window
 * again and finally compute the pixel origin, on which PixX, PixY and their inverses depend.
 * Window, scale and origin must therefore change together. A fit that cannot be made returns false
 * and leaves the view as it was. The raster functions work from the finished view and do not alter
 * it.
 */
#include "rahmex/shell/Ausschnitt.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/Pixel.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/TBeschriftung.h"
#include "rahmex/model/TKnoten.h"

namespace rahmex {

TAusschnitt Ausschnitt;

namespace {

// Limits a pixel value to the range of int, so far away points end at the extreme instead of
// wrapping round.
int Begrenzt(long long v)
{
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Must run after window and scale are set. With XMin = -2.5 and 0.01 m per pixel the origin is
// -250, so x = 0 lands in column 250. The y origin comes from the upper edge because rows count
// downwards.
void SetzeUrsprung(TAusschnitt& v)
{
    v.UrsprungPixX = platform::TruncPix(v.AusschnittXMin / v.MeterProPixelX);
    v.UrsprungPixY = platform::TruncPix(v.AusschnittYMax / v.MeterProPixelY);
}

// The maximum is derived from the minimum, so the window has the given size whatever its previous
// edges were.
void Zentriere(TAusschnitt& v, double cx, double cy, double w, double h)
{
    v.AusschnittXMin = cx - w / 2;
    v.AusschnittXMax = v.AusschnittXMin + w;
    v.AusschnittYMin = cy - h / 2;
    v.AusschnittYMax = v.AusschnittYMin + h;
}

void Erweitere(TAusdehnung& a, double x, double y)
{
    a.XMin = std::min(a.XMin, x);
    a.XMax = std::max(a.XMax, x);
    a.YMin = std::min(a.YMin, y);
    a.YMax = std::max(a.YMax, y);
}

} // namespace

int TAusschnitt::PixX(double x) const
{
    // Subtracted in 64 bits, since the difference of two int values can exceed int. Cutting
    // towards zero happens before the shift, so a point keeps its distance in pixels from the
    // others when the origin moves.
    return Begrenzt(static_cast<long long>(platform::TruncPix(x / MeterProPixelX)) - UrsprungPixX);
}

int TAusschnitt::PixY(double y) const
{
    return Begrenzt(static_cast<long long>(UrsprungPixY) - platform::TruncPix(y / MeterProPixelY));
}

// False for a view that was never fitted, whose scales are still 0, and for NaN.
bool TAusschnitt::Gueltig() const
{
    return std::isfinite(MeterProPixelX) && std::isfinite(MeterProPixelY) && MeterProPixelX > 0.0 &&
           MeterProPixelY > 0.0;
}

// When there is nothing to measure, the result is false and `a` keeps its old values, so the
// caller must supply an extent.
bool ModellAusdehnung(const platform::Sammlung<TKnoten>& knoten,
                      const platform::Sammlung<TBeschriftung>& beschriftungen, bool beschriftungenZeigen,
                      TAusdehnung& a)
{
    const bool mitBeschriftung = beschriftungenZeigen && !beschriftungen.Leer();
    if (knoten.Leer() && !mitBeschriftung) return false;

    // Starts from a real point, because starting from zero would pull the model origin into the
    // extent. Annotation points count from 1. If the first annotation is a layer and there are no
    // nodes, its x still serves as the start; with layers alone the width stays 0 and the fit
    // makes it 2 m.
    if (!knoten.Leer())
        a = {knoten[0].xReal, knoten[0].xReal, knoten[0].yReal, knoten[0].yReal};
    else
        a = {beschriftungen[0].xR[1], beschriftungen[0].xR[1], beschriftungen[0].yR[1], beschriftungen[0].yR[1]};

    for (const auto& k : knoten) Erweitere(a, k->xReal, k->yReal);
    if (!mitBeschriftung) return true;

    for (const auto& b : beschriftungen) {
        // Keeps the index within the point arrays whatever count is stored.
        int n = std::clamp(b->AnzPunkte, 0, MaxBeschriftungsPunkte);
        if (IstMasslinie(b->Typ)) n = std::min(n, 3);
        for (int i = 1; i <= n; ++i) {
            if (b->Typ == BeschriftungsArt::Schicht) {
                a.YMin = std::min(a.YMin, b->yR[i]);
                a.YMax = std::max(a.YMax, b->yR[i]);
            } else {
                Erweitere(a, b->xR[i], b->yR[i]);
            }
        }
    }
    return true;
}

bool PasseFensterEin(TAusschnitt& v, int links, int oben, int rechts, int unten, bool fest)
{
    const int breite = rechts - links, hoehe = unten - oben;
    if (breite <= 0 || hoehe <= 0) return false;   // a minimised window keeps the last view
    double w = v.AusschnittXMax - v.AusschnittXMin;
    double h = v.AusschnittYMax - v.AusschnittYMin;
    // Refuses a window with swapped edges or infinite values before anything is written to the
    // view.
    if (!std::isfinite(w) || !std::isfinite(h) || w < 0.0 || h < 0.0) return false;
    if (!fest) {
        w *= 1.1;
        h *= 1.1;
    }
    const double cx = (v.AusschnittXMin + v.AusschnittXMax) / 2;
    const double cy = (v.AusschnittYMin + v.AusschnittYMax) / 2;
    // Comes after the margin, so the replacement is exactly 2 m and not 2.2 m.
    if (w == 0.0) w = 2.0;
    if (h == 0.0) h = 2.0;

    v.BildBreitePix = breite;
    v.BildHoehePix = hoehe;
    v.MeterProPixelX = w / breite;
    v.MeterProPixelY = h / hoehe;
    // The larger scale is needed for both directions; the smaller one would cut off the model in
    // the other.
    if (v.MeterProPixelY > v.MeterProPixelX) {
        w = breite * v.MeterProPixelY;
        v.MeterProPixelX = w / breite;
    } else {
        h = hoehe * v.MeterProPixelX;
        v.MeterProPixelY = h / hoehe;
    }
    Zentriere(v, cx, cy, w, h);
    SetzeUrsprung(v);
    return true;
}

// For a width of 800 the area inside the margin is 727 pixels and at least 200 must remain, so
// left and right together may take up to 527.
bool RandPasst(const TPixelRand& rand, int breite, int hoehe)
{
    return breite / 1.1 - rand.links - rand.rechts >= breite / 4.0 && hoehe / 1.1 - rand.oben - rand.unten >= hoehe / 4.0;
}

bool PasseFensterEinMitRand(TAusschnitt& v, int links, int oben, int rechts, int unten, const TPixelRand& rand)
{
    const int breite = rechts - links, hoehe = unten - oben;
    if (breite <= 0 || hoehe <= 0) return false;
    double w = v.AusschnittXMax - v.AusschnittXMin;
    double h = v.AusschnittYMax - v.AusschnittYMin;
    if (!std::isfinite(w) || !std::isfinite(h) || w < 0.0 || h < 0.0) return false;
    if (!RandPasst(rand, breite, hoehe)) return PasseFensterEin(v, links, oben, rechts, unten, false);
    // Pixels left for the model's rectangle inside the margin.
    const double px = breite / 1.1 - rand.links - rand.rechts;
    const double py = hoehe / 1.1 - rand.oben - rand.unten;
    // Divided by 1.1 because the margin is already taken from the pixels: without symbols this
    // again gives a window 2 m wide.
    if (w == 0.0) w = 2.0 / 1.1;
    if (h == 0.0) h = 2.0 / 1.1;
    const double mpp = std::max(w / px, h / py);
    // Moves the centre towards the side with more symbols. For 880 pixels, 100 of them needed on
    // the left, and a model 7 m wide, px is 700, the scale 0.01 and the shift 0.5 m to the left.
    // That leaves 140 pixels before the model and 40 after it, which is the 40 pixel margin on
    // both sides plus the symbols.
    const double cx = (v.AusschnittXMin + v.AusschnittXMax) / 2 + (rand.rechts - rand.links) * mpp / 2;
    const double cy = (v.AusschnittYMin + v.AusschnittYMax) / 2 + (rand.oben - rand.unten) * mpp / 2;
    v.BildBreitePix = breite;
    v.BildHoehePix = hoehe;
    v.MeterProPixelX = v.MeterProPixelY = mpp;
    Zentriere(v, cx, cy, breite * mpp, hoehe * mpp);
    SetzeUrsprung(v);
    return true;
}

// A factor below 1 zooms in. It needs an earlier fit for the pixel size; the negated comparisons
// also reject NaN.
bool SkaliereFenster(TAusschnitt& v, double faktor)
{
    if (v.BildBreitePix <= 0 || v.BildHoehePix <= 0 || !(faktor > 0.0) || !std::isfinite(faktor)) return false;
    const double w = (v.AusschnittXMax - v.AusschnittXMin) * faktor;
    const double h = (v.AusschnittYMax - v.AusschnittYMin) * faktor;
    if (!(w > 0.0) || !(h > 0.0) || !std::isfinite(w) || !std::isfinite(h)) return false;
    Zentriere(v, (v.AusschnittXMin + v.AusschnittXMax) / 2, (v.AusschnittYMin + v.AusschnittYMax) / 2, w, h);
    v.MeterProPixelX = w / v.BildBreitePix;
    v.MeterProPixelY = h / v.BildHoehePix;
    SetzeUrsprung(v);
    return true;
}

// Going from 800 to 1000 pixels at 0.01 m per pixel widens the window from 8 to 10 m, 1 m on
// either side.
bool BehalteMassstab(TAusschnitt& v, int links, int oben, int rechts, int unten)
{
    const int breite = rechts - links, hoehe = unten - oben;
    if (breite <= 0 || hoehe <= 0 || !v.Gueltig()) return false;
    v.BildBreitePix = breite;
    v.BildHoehePix = hoehe;
    const double w = breite * v.MeterProPixelX, h = hoehe * v.MeterProPixelY;
    Zentriere(v, (v.AusschnittXMin + v.AusschnittXMax) / 2, (v.AusschnittYMin + v.AusschnittYMax) / 2, w, h);
    SetzeUrsprung(v);
    return true;
}

// Example: 11 m on 800 pixels with a spacing of 15 gives n = 54 and e = 0.204 m. The steps run up
// to 0.2, which is still too small, and stop at 0.5 m, about 36 pixels.
double Rasterweite(const TAusschnitt& v, int minAbstandPix, double rasterCm)
{
    const int p = minAbstandPix > 0 ? minAbstandPix : 5;
    const int n = v.BildBreitePix / p + 1;
    const double e = (v.AusschnittXMax - v.AusschnittXMin) / std::max(n, 1);
    double r = 0.001;
    // An infinite width would drive the step to infinity; here it stays at 0.001 m before the
    // lower limit is applied.
    if (std::isfinite(e)) {
        while (r < e) {
            // The factors 2, 2.5 and 2 make one decade, 1, 2, 5, 10; the tests between them stop
            // at the first step that is large enough.
            r *= 2.0;
            if (r < e) r *= 2.5;
            if (r < e) r *= 2.0;
        }
    }
    if (r < rasterCm / 100.0) r = rasterCm / 100.0;
    return r;
}

double RundeAufRaster(double x, double rasterweite, bool rasterAktiv)
{
    if (!rasterAktiv || !(rasterweite > 0.0) || !std::isfinite(rasterweite)) return x;
    // The half is added away from zero because trunc cuts towards it. With a step of 0.5, 1.3
    // gives 3.1, cut to 3, so 1.5; -0.75 gives -2, so -1.
    const double q = x >= 0.0 ? x / rasterweite + 0.5 : x / rasterweite - 0.5;
    return std::trunc(q) * rasterweite;
}

std::string AusschnittText(const TAusschnitt& v)
{
    return " x = [ " + ZahlZuText5(v.AusschnittXMin) + " / " + ZahlZuText5(v.AusschnittXMax) + " ]  " +
           "y = [ " + ZahlZuText5(v.AusschnittYMin) + " / " + ZahlZuText5(v.AusschnittYMax) + " ]";
}

} // namespace rahmex
