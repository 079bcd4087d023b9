#include "rahmex/input/Eigenschaftsbilder.h"

#include <cmath>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "rahmex/shell/Lagersymbole.h"

namespace rahmex {

namespace {

using platform::Canvas;
using platform::Punkt;

constexpr double Grad = 3.14159265358979323846 / 180.0;
constexpr double Beispielwinkel = 30.0;  // the angle the pictures show, degrees

Punkt P(double x, double y) { return {platform::RoundPix(x), platform::RoundPix(y)}; }

void Leeren(Canvas& c, int breite, int hoehe)
{
    c.SetzeStift({platform::clWhite, 1});
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    c.Rechteck(0, 0, breite, hoehe);
}

// Shaft to the tip (x2, y2) with a filled head in the pen colour.
void Pfeil(Canvas& c, double x1, double y1, double x2, double y2)
{
    const double l = std::hypot(x2 - x1, y2 - y1);
    if (l <= 0.0) return;
    const double ux = (x2 - x1) / l, uy = (y2 - y1) / l;
    c.Linie(P(x1, y1).x, P(x1, y1).y, P(x2, y2).x, P(x2, y2).y);
    const double bx = x2 - 7 * ux, by = y2 - 7 * uy;
    c.SetzeBuerste({c.AktStift().farbe, platform::BuersteStil::Solid});
    c.Polygon({P(x2, y2), P(bx - 3 * uy, by + 3 * ux), P(bx + 3 * uy, by - 3 * ux)});
}

void Knotenpunkt(Canvas& c, int x, int y)
{
    c.SetzeStift({platform::clBlack, 1});
    c.SetzeBuerste({platform::clBlack, platform::BuersteStil::Solid});
    c.Ellipse(x - 3, y - 3, x + 3, y + 3);
}

// The unit vector on screen of a spring hanging down turned by winkel degrees counter-clockwise.
Punkt Richtung(double laenge, double winkel)
{
    return P(laenge * std::sin(winkel * Grad), laenge * std::cos(winkel * Grad));
}

// The red arc of the angle from the downward vertical to the direction turned by winkel, at (x, y).
void Winkelbogen(Canvas& c, int x, int y, int r, double winkel)
{
    c.SetzeStift({platform::clRed, 1});
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
    const Punkt d = Richtung(r, winkel);
    c.Bogen(x - r, y - r, x + r, y + r, x, y + r, x + d.x, y + d.y);
    c.SetzeSchrift({"Arial", 8, false, false, false, 0, platform::clRed});
    c.SetzeTextAusrichtung({platform::HAusrichtung::Links, platform::VAusrichtung::Oben});
    const Punkt t = Richtung(r + 4, winkel / 2);
    c.Text(x + t.x, y + t.y, "α");
}

void GestrichelteSenkrechte(Canvas& c, int x, int y, int laenge)
{
    c.SetzeStift({platform::RGB(128, 128, 128), 1, platform::StiftStil::Dash});
    c.Linie(x, y, x, y + laenge);
}

} // namespace

void ZeichneGelenkbild(Canvas& c, int breite, int hoehe, bool links, bool rechts)
{
    Leeren(c, breite, hoehe);
    const int ya = hoehe / 2, xa = 10, xe = breite - 10;
    c.SetzeStift({platform::clBlack, 3});
    c.Linie(xa, ya, xe, ya);
    Knotenpunkt(c, xa, ya);
    Knotenpunkt(c, xe, ya);
    // A hinge: an open circle on the bar just inside its end.
    c.SetzeStift({platform::clBlack, 2});
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    if (links) c.Ellipse(xa + 7, ya - 5, xa + 17, ya + 5);
    if (rechts) c.Ellipse(xe - 17, ya - 5, xe - 7, ya + 5);
}

void ZeichneFedervorzeichen(Canvas& c, int breite, int hoehe, bool drehfeder)
{
    Leeren(c, breite, hoehe);
    const int mx = breite / 2, my = hoehe / 3;
    c.SetzeStift({platform::clBlack, 2});
    c.Linie(8, my, breite - 8, my);
    c.SetzeStift({platform::clBlack, 1});
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    if (drehfeder) {
        ZeichneDrehfeder(c, mx, my);
        c.SetzeStift({platform::clRed, 2});
        ZeichneDrehpfeil(c, mx, my, 16, 1.0);
    } else {
        ZeichneFeder(c, mx, my, -Beispielwinkel);
        GestrichelteSenkrechte(c, mx, my, 36);
        Winkelbogen(c, mx, my, 20, Beispielwinkel);
        // A positive spring force acts on the bar along the spring, towards the bar.
        const Punkt a = Richtung(hoehe * 0.55, Beispielwinkel), e = Richtung(8, Beispielwinkel);
        c.SetzeStift({platform::clRed, 2});
        Pfeil(c, mx - 18 + a.x, my + a.y, mx - 18 + e.x, my + e.y);
    }
    Knotenpunkt(c, mx, my);
}

void ZeichneGlobalenWinkel(Canvas& c, int breite, int hoehe)
{
    Leeren(c, breite, hoehe);
    // Global axes at the lower left.
    const int ox = 8, oy = hoehe - 8;
    c.SetzeStift({platform::clBlue, 1});
    Pfeil(c, ox, oy, ox + 30, oy);
    Pfeil(c, ox, oy, ox, oy - 30);
    c.SetzeSchrift({"Arial", 7, false, false, false, 0, platform::clBlue});
    c.SetzeTextAusrichtung({platform::HAusrichtung::Links, platform::VAusrichtung::Unten});
    c.Text(ox + 24, oy - 2, "x");
    c.Text(ox + 3, oy - 24, "y");

    const int mx = breite / 2 + 6, my = hoehe / 4;
    c.SetzeStift({platform::clBlack, 2});
    c.Linie(mx - 30, my, mx + 30, my);
    GestrichelteSenkrechte(c, mx, my, hoehe / 2);
    c.SetzeStift({platform::clBlack, 1});
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    ZeichneFeder(c, mx, my, -Beispielwinkel);
    Winkelbogen(c, mx, my, 24, Beispielwinkel);
    Knotenpunkt(c, mx, my);
}

} // namespace rahmex
