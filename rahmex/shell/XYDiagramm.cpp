/*
 * Draws a line diagram onto a canvas in one pass. The range of the values is first stretched until
 * it holds the origin, then widened by a margin, and the scales that turn values into pixels come
 * from it. Ground, grid with labels, axes, titles and curve follow in that order, so that later
 * parts lie over earlier ones. The grid step is a rounded raw step, which depends on the diagram's
 * size and the font size. The canvas keeps the pen, brush, font and text settings made here.
 */
#include "rahmex/shell/XYDiagramm.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Pixel.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

using platform::TruncPix;

// Below what the labels show (7 decimals): a range of such values counts as zero.
constexpr double Unmerklich = 5e-8;

// Both ends of a range so that the origin lies inside and the range is not empty; a range of
// zeros and rounding noise becomes −1 … 1, so that its curve lies flat on the axis.
void MitUrsprung(double& mn, double& mx)
{
    if (std::fabs(mn) < Unmerklich && std::fabs(mx) < Unmerklich) {
        mn = -1.0;
        mx = 1.0;
        return;
    }
    // A range on one side of zero is extended past it by a tenth of its far end: 2 … 10 becomes −1
    // … 10, and −10 … −2 becomes −10 … 1.
    if (mn >= 0) mn = -mx / 10.0;
    if (mx <= 0) mx = -mn / 10.0;
    if (mn == 0 && mx == 0) {
        mn = -1.0;
        mx = 1.0;
    }
}

// At most this many ticks per axis, so that a degenerate scale cannot loop for long.
constexpr int MaxStriche = 1000;

} // namespace

double XYRasterSchritt(double s)
{
    double v = 1.0;
    if (s > 1.0) {
        while (v < s) {
            for (double f : {2.0, 1.25, 2.0, 2.0})
                if (v < s) v *= f;
        }
    } else {
        while (v > s) {
            for (double f : {2.0, 2.0, 1.25, 2.0})
                if (v > s) v /= f;
        }
    }
    return v;
}

void ZeichneXYDiagramm(platform::Canvas& c, const double* X, const double* Y, int Anzahl, int Strichstaerke,
                       platform::Farbe Farbe, int Hoehe, int Breite, int Schriftgroesse, const std::string& TitelX,
                       const std::string& TitelY, int YWerteNegativ)
{
    if (Anzahl <= 0 || X == nullptr || Y == nullptr) return;
    const int f = Schriftgroesse;
    platform::Schrift schrift;
    schrift.groesse = f;
    c.SetzeSchrift(schrift);
    c.SetzeTextAusrichtung({});
    c.SetzeTextHintergrund(false, platform::clWhite);

    double xMin = X[0], xMax = X[0], yMin = Y[0], yMax = Y[0];
    for (int i = 1; i < Anzahl; ++i) {
        xMin = std::min(xMin, X[i]);
        xMax = std::max(xMax, X[i]);
        yMin = std::min(yMin, Y[i]);
        yMax = std::max(yMax, Y[i]);
    }
    MitUrsprung(xMin, xMax);
    MitUrsprung(yMin, yMax);
    double dx = xMax - xMin, dy = yMax - yMin;
    // A twentieth of the range is added on each side: −1 … 10 becomes −1.55 … 10.55.
    xMin -= dx / 20.0;
    xMax += dx / 20.0;
    yMin -= dy / 20.0;
    yMax += dy / 20.0;
    dx = xMax - xMin;
    dy = yMax - yMin;
    const double sx = (Breite - 2 * f) / dx, sy = (Hoehe - 2 * f) / dy;
    auto px = [&](double x) { return TruncPix((x - xMin) * sx) + f; };
    auto py = [&](double y) { return TruncPix((yMax - y) * sy) + f; };
    // The origin in pixels, equal to px(0) and py(0) because xMin is below 0 and yMax above 0 by
    // now.
    const int x0 = TruncPix(std::fabs(xMin) * sx) + f, y0 = TruncPix(yMax * sy) + f;

    c.SetzeStift({platform::clWhite, 1});
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    c.Rechteck(0, 0, Breite, Hoehe);
    c.SetzeStift({platform::RGB(207, 207, 207), 1});
    c.Polylinie({{0, 0}, {Breite, 0}, {Breite, Hoehe}, {0, Hoehe}, {0, 0}});
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});

    const platform::Stift gitter{platform::RGB(223, 223, 223), 1};
    const platform::Stift schwarz{platform::clBlack, 1};
    auto beschriftung = [](double w) { return platform::Trimme(ZahlZuText(7, 1, w)); };

    // x grid and ticks.
    const double vx = f > 0 ? XYRasterSchritt(dx / std::trunc(static_cast<double>(Breite) / (5.0 * f))) : 0.0;
    // A width below five font sizes truncates to zero steps, which makes the raw step infinite,
    // and the grid is left out. With 600 pixels and size 12 the raw step is dx / 10.
    if (std::isfinite(vx) && vx > 0) {
        auto strich = [&](int i) {
            const double w = i * vx;
            const int p = px(w);
            c.SetzeStift(gitter);
            c.Linie(p, f, p, Hoehe - f);
            // The grid line stays, but label and tick are dropped in the last twentieth of the
            // range, towards the arrowhead. With −1.55 … 10.55 the limit is 9.945, so a mark at 10
            // gets neither.
            if (i > 0 && w >= xMin + 0.95 * dx) return;
            const std::string t = beschriftung(w);
            c.Text(p - c.TextGroesse(t).cx / 2, y0 + f, t);
            c.SetzeStift(schwarz);
            c.Linie(p, y0 - f / 2, p, y0 + f / 2);
        };
        for (int i = 1; i * vx < xMax && i <= MaxStriche; ++i) strich(i);
        for (int i = -1; i * vx > xMin && i >= -MaxStriche; --i) strich(i);
    }
    // y grid and ticks.
    const double vy = f > 0 ? XYRasterSchritt(dy / std::trunc(static_cast<double>(Hoehe) / (3.0 * f))) : 0.0;
    if (std::isfinite(vy) && vy > 0) {
        auto strich = [&](int i) {
            const double w = i * vy;
            const int q = py(w);
            c.SetzeStift(gitter);
            c.Linie(f, q, Breite - f, q);
            if (i > 0 && w >= yMin + 0.95 * dy) return;
            // Only the label changes its sign; grid and curve keep their places.
            const std::string t = beschriftung(YWerteNegativ == 1 ? -w : w);
            c.Text(x0 + f, q - c.TextGroesse(t).cy / 2, t);
            c.SetzeStift(schwarz);
            c.Linie(x0 - f / 2, q, x0 + f / 2, q);
        };
        for (int i = 1; i * vy < yMax && i <= MaxStriche; ++i) strich(i);
        for (int i = -1; i * vy > yMin && i >= -MaxStriche; --i) strich(i);
    }

    // Axes with arrowheads and their titles.
    c.SetzeStift(schwarz);
    c.Linie(f, y0, Breite - f, y0);
    c.Linie(x0, f, x0, Hoehe - f);
    c.Linie(Breite - f, y0, Breite - 2 * f, y0 - f / 2);
    c.Linie(Breite - f, y0, Breite - 2 * f, y0 + f / 2);
    c.Linie(x0, f, x0 - f / 2, 2 * f);
    c.Linie(x0, f, x0 + f / 2, 2 * f);
    const platform::Groesse tx = c.TextGroesse(TitelX);
    c.Text(Breite - tx.cx - f, y0 - f - tx.cy, TitelX);
    c.Text(x0 + f, f, TitelY);

    // The curve, and the crosses.
    std::vector<platform::Punkt> kurve;
    kurve.reserve(static_cast<std::size_t>(Anzahl));
    for (int i = 0; i < Anzahl; ++i) kurve.push_back({px(X[i]), py(Y[i])});
    c.SetzeStift({Farbe, Strichstaerke});
    // A single point leaves no curve, and no cross either, since those begin at index 1.
    if (Anzahl > 1) c.Polylinie(kurve);
    if (IntEinstellungen[EinstPos::DiagrammKreuze] == 1) {
        c.SetzeStift({platform::clRed, 1});
        for (std::size_t i = 1; i < kurve.size(); ++i) {
            const platform::Punkt p = kurve[i];
            c.Linie(p.x, p.y - 3, p.x, p.y + 3);
            c.Linie(p.x - 3, p.y, p.x + 3, p.y);
        }
    }
}

} // namespace rahmex
