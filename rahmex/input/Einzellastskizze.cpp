#include "rahmex/input/Einzellastskizze.h"

#include <cmath>
#include <utility>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "rahmex/shell/Lagersymbole.h"

namespace rahmex {

namespace {

using platform::Canvas;
using platform::Punkt;

constexpr int Kopf = 7;      // arrow head length
constexpr int Lastpfeil = 30;

Punkt P(double x, double y) { return {platform::RoundPix(x), platform::RoundPix(y)}; }

// Shaft from (x1, y1) to the tip (x2, y2) with a filled head in the pen colour.
void Pfeil(Canvas& c, double x1, double y1, double x2, double y2)
{
    const double l = std::hypot(x2 - x1, y2 - y1);
    if (l <= 0.0) return;
    const double ux = (x2 - x1) / l, uy = (y2 - y1) / l;
    c.Linie(P(x1, y1).x, P(x1, y1).y, P(x2, y2).x, P(x2, y2).y);
    const double bx = x2 - Kopf * ux, by = y2 - Kopf * uy;
    c.SetzeBuerste({c.AktStift().farbe, platform::BuersteStil::Solid});
    c.Polygon({P(x2, y2), P(bx - 3 * uy, by + 3 * ux), P(bx + 3 * uy, by - 3 * ux)});
}

} // namespace

void ZeichneEinzellast(Canvas& c, int breite, int hoehe, Einzellastart art, int richtung)
{
    c.SetzeStift({platform::clWhite, 1});
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    c.Rechteck(0, 0, breite, hoehe);

    // Global axes at the lower left: 40-pixel shafts, heads reaching 55 pixels.
    const int ox = 10, oy = hoehe - 10;
    c.SetzeStift({platform::clBlue, 1});
    c.Linie(ox, oy, ox + 40, oy);
    Pfeil(c, ox + 40, oy, ox + 55, oy);
    c.Linie(ox, oy, ox, oy - 40);
    Pfeil(c, ox, oy - 40, ox, oy - 55);
    c.SetzeSchrift({"Arial", 7, false, false, false, 0, platform::clBlue});
    c.SetzeTextAusrichtung({platform::HAusrichtung::Links, platform::VAusrichtung::Unten});
    c.Text(ox + 48, oy - 2, "x");
    c.Text(ox + 3, oy - 46, "y");

    // The bar from the lower left to the upper right, short thick ticks across its ends.
    const double ax = 25, ay = hoehe - 30.0, ex = breite - 12.0, ey = 18;
    const double l = std::hypot(ex - ax, ey - ay);
    const double ux = (ex - ax) / l, uy = (ey - ay) / l;  // along the bar
    const double nx = uy, ny = -ux;                        // across, to the upper left
    c.SetzeStift({platform::clBlack, 2});
    c.Linie(P(ax, ay).x, P(ax, ay).y, P(ex, ey).x, P(ex, ey).y);
    c.SetzeStift({platform::clBlack, 3});
    for (const auto& [px, py] : {std::pair{ax, ay}, std::pair{ex, ey}})
        c.Linie(P(px - 4 * nx, py - 4 * ny).x, P(px - 4 * nx, py - 4 * ny).y, P(px + 4 * nx, py + 4 * ny).x,
                P(px + 4 * nx, py + 4 * ny).y);

    // The load in red at the middle of the bar.
    const double mx = (ax + ex) / 2, my = (ay + ey) / 2;
    c.SetzeStift({platform::clRed, 1});
    if (art != Einzellastart::Kraft) {
        ZeichneMomentenpfeil(c, P(mx, my).x, P(mx, my).y, 14, 1.0);
        return;
    }
    switch (richtung) {
    // A positive force acts against its axis, as the load symbols and the calculation take it.
    case Kraftrichtung::LokalX: Pfeil(c, mx + Lastpfeil * ux, my + Lastpfeil * uy, mx, my); break;
    case Kraftrichtung::LokalY: Pfeil(c, mx + Lastpfeil * nx, my + Lastpfeil * ny, mx, my); break;
    case Kraftrichtung::GlobalX: Pfeil(c, mx + Lastpfeil, my, mx, my); break;
    default: Pfeil(c, mx, my - Lastpfeil, mx, my); break;
    }
    if (richtung != Kraftrichtung::WinkelLokal && richtung != Kraftrichtung::WinkelGlobal) return;
    // The arc of the angle between the arrow and the bar, or the horizontal with its short line.
    const int r = 16;
    const int ix = P(mx, my).x, iy = P(mx, my).y;
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
    if (richtung == Kraftrichtung::WinkelLokal) {
        c.Bogen(ix - r, iy - r, ix + r, iy + r, P(mx + 20 * ux, my + 20 * uy).x, P(mx + 20 * ux, my + 20 * uy).y, ix,
                iy - 20);
    } else {
        c.Linie(ix, iy, ix + 22, iy);
        c.Bogen(ix - r, iy - r, ix + r, iy + r, ix + 20, iy, ix, iy - 20);
    }
}

void ZeichneKnotenlastBild(Canvas& c, int breite, int hoehe, int typ)
{
    const int freiheit = KnotenFreiheit(typ);
    c.SetzeStift({platform::clWhite, 1});
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    c.Rechteck(0, 0, breite, hoehe);
    // A positive nodal force points against its axis (tail right of or above the node), as drawn
    // in the model and taken by the calculation.
    const int mx = freiheit == Knotenfreiheit::X ? breite / 2 - 8 : breite / 2 + 8, my = hoehe / 2 + 8;
    c.SetzeStift({platform::clRed, 2});
    switch (freiheit) {
    case Knotenfreiheit::X: Pfeil(c, mx + 35, my, mx + 4, my); break;
    case Knotenfreiheit::Y: Pfeil(c, mx, my - 35, mx, my - 4); break;
    default: ZeichneMomentenpfeil(c, mx, my, 16, 1.0); break;
    }
    c.SetzeStift({platform::clBlack, 2});
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    c.Ellipse(mx - 4, my - 4, mx + 4, my + 4);
}

} // namespace rahmex
