/*
 * Draws the load histories as curves over the load steps and moves the vertical marker of the
 * selected step across the finished drawing. The scale is found first from all histories together,
 * then frame, grid, axes and curves are painted in that order, so that later parts cover earlier
 * ones. The drawing returns the lower end of the plot area, which the caller passes on when moving
 * the marker. The marker uses the same margins as the curves and relies on being drawn twice to
 * disappear.
 */
#include "rahmex/calc/LastverlaufBild.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {
namespace {

using platform::RoundPix;

constexpr platform::Farbe Grau = platform::RGB(128, 128, 128);
constexpr platform::Farbe Silber = platform::RGB(192, 192, 192);
constexpr int Rand = 11;         // plot area from (11, 11)
constexpr int Rasterabstand = 20; // smallest distance of grid lines in pixels

void Stift(platform::Canvas& c, platform::Farbe f, int breite)
{
    platform::Stift s;
    s.farbe = f;
    s.breite = breite;
    c.SetzeStift(s);
}

void Schrift(platform::Canvas& c, int groesse, platform::Farbe f)
{
    platform::Schrift s;
    s.groesse = groesse;
    s.farbe = f;
    c.SetzeSchrift(s);
}

void Ausrichtung(platform::Canvas& c, platform::HAusrichtung h)
{
    c.SetzeTextAusrichtung({h, platform::VAusrichtung::Oben});
}

// Number of steps that a history holds of 0..n.
int Schritte(const TLastverlauf& h, int n)
{
    // The shorter of the two arrays decides, so both can be indexed up to the result. Empty arrays
    // give -1, and loops up to it do not run.
    return std::min(n, static_cast<int>(std::min(h.Lastschritte.size(), h.LastschrittF.size())) - 1);
}

// Smallest g ≥ 1 with g·dx ≥ 20; every step when the steps are no pixel apart.
int Gitterintervall(double dx, int n)
{
    if (!(dx > 0.0)) return std::max(n, 1);
    // For dx = 7 the quotient 2.86 is rounded up to 3, which makes 21 pixels. The two loops after
    // it correct a result that floating-point rounding has put one step off.
    int g = std::max(1, static_cast<int>(std::ceil(Rasterabstand / dx)));
    while (g > 1 && (g - 1) * dx >= Rasterabstand) --g;
    while (g * dx < Rasterabstand) ++g;
    return g;
}

// Grid step of the values: 0.01, 0.02, 0.025, 0.05, 0.1, … until it is 20 pixels at least.
double Wertintervall(double sy)
{
    // One pass of the loop multiplies by 2, 1.25, 2 and 2, ten in all, which keeps the values
    // round. At 3 pixels per percent, 5 would give only 15 pixels, so the result is 10.
    double v = 0.01;
    // With a scale of zero the loop below would never reach the required distance.
    if (!(sy > 0.0) || !std::isfinite(sy)) return v;
    while (sy * v < Rasterabstand) {
        v *= 2;
        if (sy * v < Rasterabstand) v *= 1.25;
        if (sy * v < Rasterabstand) v *= 2;
        if (sy * v < Rasterabstand) v *= 2;
    }
    return v;
}

} // namespace

int ZeichneLastverlauf(platform::Canvas& c, int breite, int hoehe, const platform::Sammlung<TLastverlauf>& verlaeufe,
                       const TBerechnungsparameter& p, int gewaehlt)
{
    const int n = p.AnzLastschritte;
    Schrift(c, 6, platform::clBlack);
    c.SetzeTextHintergrund(false, platform::clWhite);
    Ausrichtung(c, platform::HAusrichtung::Links);

    // Both limits start at 0, so the zero line lies inside the plot even when all values have the
    // same sign.
    double lmax = 0.0, lmin = 0.0;
    for (const auto& h : verlaeufe)
        for (int s = 0; s <= Schritte(*h, n); ++s) {
            const double l = h->Lastschritte[static_cast<std::size_t>(s)];
            // One infinite value or NaN would otherwise spoil the scale of all curves.
            if (!std::isfinite(l)) continue;
            lmax = std::max(lmax, l);
            lmin = std::min(lmin, l);
        }
    // Histories that are zero throughout still get a scale.
    const double bereich = lmax - lmin > 0.0 ? lmax - lmin : 100.0;

    int w = breite - 2, h = hoehe - 2;
    Stift(c, Grau, 1);
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
    c.Rechteck(1, 1, w, h);
    Stift(c, platform::clWhite, 1);
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    c.Rechteck(2, 2, w - 2, h - 2);
    w -= 22;
    h -= 22;
    // When hardly anything lies below zero, the step axis runs along the bottom edge. Its numbers
    // are written under the axis and need these 10 pixels.
    if (std::fabs(lmin / bereich) < 0.05) h -= 10;
    Stift(c, Silber, 1);
    c.Rechteck(Rand, Rand, w + Rand, h + Rand);
    const int unten = h + Rand;
    // Without steps there is no axis to divide; the frame is already drawn, and the caller still
    // gets a bottom edge.
    if (n < 1) return unten;

    // Step axis: grid lines at every g-th step and at the last.
    const double dx = static_cast<double>(w) / n;
    const int g = Gitterintervall(dx, n);
    // For n = 10 and g = 3 the lines stand at 0, 3, 6, 9 and 10. The list is used again for the
    // step numbers, so that lines and numbers agree.
    std::vector<int> gitter;
    for (int s = 0; s <= n; ++s)
        if (s % g == 0 || s == n) gitter.push_back(s);
    for (int s : gitter) {
        const int x = RoundPix(s * dx + Rand);
        c.Linie(x, Rand, x, unten);
    }

    // Value axis: grid lines with their labels above and below zero.
    const double sy = h / bereich;
    const double v = Wertintervall(sy);
    Schrift(c, 8, Grau);
    // A canvas lower than its margins has no positive scale and gets no value grid.
    if (sy > 0.0) {
        for (int k = 1;; ++k) {
            // y is measured down from the upper edge of the plot, with zero at sy * lmax. For lmax
            // = 100, sy = 3 and v = 10, zero lies at 300 and the line for 10 % at 270. Lines
            // within 2 pixels of the edge are left out.
            const double y = sy * lmax - sy * k * v;
            if (!(y > 2)) break;
            const int yi = RoundPix(y) + Rand;
            c.Linie(Rand, yi, w + Rand, yi);
            c.Text(15, yi - 6, ZahlZuText(2, 1, k * v));
        }
        for (int k = 1;; ++k) {
            const double y = sy * lmax + sy * k * v;
            if (!(y < h - 2)) break;
            const int yi = RoundPix(y) + Rand;
            c.Linie(Rand, yi, w + Rand, yi);
            c.Text(13, yi - 6, ZahlZuText(2, 1, -k * v));
        }
    }

    // Axes with arrow heads, titles and step numbers.
    Stift(c, platform::clBlack, 1);
    Schrift(c, 6, platform::clBlack);
    // Row of the value 0, not the lower edge: the step axis moves up as soon as a history has
    // negative percentages.
    const int y0 = RoundPix(sy * lmax) + Rand;
    c.Linie(Rand, y0, w + Rand, y0);
    c.Linie(w + Rand, y0, w + Rand - 15, y0 - 5);
    c.Linie(w + Rand, y0, w + Rand - 15, y0 + 5);
    Ausrichtung(c, platform::HAusrichtung::Rechts);
    c.Text(w + Rand - 5, y0 - 20, SprachText("Lastschritte", "Loadsteps"));
    Ausrichtung(c, platform::HAusrichtung::Mitte);
    for (int s : gitter) c.Text(RoundPix(s * dx + Rand), y0 + 2, std::to_string(s));
    Ausrichtung(c, platform::HAusrichtung::Links);
    c.Linie(Rand, unten, Rand, Rand);
    c.Linie(Rand, Rand, Rand - 5, 26);
    c.Linie(Rand, Rand, Rand + 5, 26);
    c.Text(19, 14, SprachText("Last in %", "Load in %"));

    // The histories; the selected one again on top.
    auto punkte = [&](const TLastverlauf& lv) {
        std::vector<platform::Punkt> pt;
        for (int s = 0; s <= Schritte(lv, n); ++s)
            pt.push_back({RoundPix(static_cast<double>(s) / n * w) + Rand,
                          RoundPix((lmax - lv.Lastschritte[static_cast<std::size_t>(s)]) * sy) + Rand});
        return pt;
    };
    Stift(c, Grau, 1);
    for (const auto& lv : verlaeufe) c.Polylinie(punkte(*lv));
    // An index that names no history leaves only the grey curves, without crosses or captions.
    if (const TLastverlauf* lv = verlaeufe.Zeiger(gewaehlt)) {
        const std::vector<platform::Punkt> pt = punkte(*lv);
        Stift(c, platform::clBlue, 2);
        c.Polylinie(pt);
        Stift(c, platform::clRed, 2);
        for (std::size_t s = 0; s < pt.size(); ++s) {
            // Step 0 gets its cross even when it is not marked. The flag can be read at s because
            // the points end with the shorter array.
            if (s > 0 && lv->LastschrittF[s] != 1) continue;
            c.Linie(pt[s].x - 3, pt[s].y - 3, pt[s].x + 3, pt[s].y + 3);
            c.Linie(pt[s].x - 3, pt[s].y + 3, pt[s].x + 3, pt[s].y - 3);
        }
        Stift(c, platform::clBlack, 1);

        Schrift(c, 6, platform::clBlue);
        if (gewaehlt == p.LVSchwinden) c.Text(breite - 80, hoehe - 86, SprachText("Schwinden", "Shrinkage"));
        if (gewaehlt == p.LVVorspannung) c.Text(breite - 80, hoehe - 73, SprachText("Vorspannung", "Prestress"));
        // The creep index counts histories from 1, since 0 means a constant 100 %.
        if (gewaehlt + 1 == p.LVKriechen) c.Text(breite - 80, hoehe - 60, SprachText("Kriechen", "Creep"));
    }
    Stift(c, platform::clBlack, 1);
    return unten;
}

int SchrittmarkeX(int breite, int n, int s)
{
    // 24 is the sum of the 2 and 22 pixels taken off the width in ZeichneLastverlauf; if one
    // changes, the other must too, or the marker misses the grid lines. With a width of 324 and n
    // = 10, step 5 lies at 161. n must not be 0.
    return RoundPix(static_cast<double>(breite - 24) / n * s) + Rand;
}

void BewegeSchrittmarke(platform::Canvas& c, int breite, int unten, int n, int von, int nach)
{
    if (n < 1) return;
    platform::Stift s;
    s.modus = platform::StiftModus::NotMerge;
    c.SetzeStift(s);
    // The line at von wipes out the marker standing there, and the one at nach sets the new one.
    // If both are the same step, the lines cancel and the picture stays as it was. After a fresh
    // drawing von must lie outside 0..n, or a marker would appear there.
    for (int schritt : {von, nach}) {
        if (schritt < 0 || schritt > n) continue;
        const int x = SchrittmarkeX(breite, n, schritt);
        c.Linie(x, Rand, x, unten);
    }
    c.SetzeStift(platform::Stift{});
}

} // namespace rahmex
