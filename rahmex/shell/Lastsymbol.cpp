/*
 * Fills the four-cornered area of a bar load with the marks of its kind and writes its values.
 * ZeichneLastsymbol draws three sides of the area and hands the corners to one filling function.
 * Pre-strain comes back into ZeichneLastsymbol through Flaeche, once for each of its two bands;
 * the band kinds then end in Ordinaten, which returns before any text, so the recursion stops
 * there. The fillings take their colour from the current pen and may leave font colour and brush
 * changed.
 */
#include "rahmex/shell/Lastsymbol.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Lagersymbole.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

namespace {

using platform::Punkt;
using platform::RoundPix;

// A second value up to this size counts as no gradient: no second number is written and the
// arrowheads keep one direction.
constexpr double MitGefaelle = 0.00001;

// Callers add k times the step to a fixed start point, so rounding errors do not add up from mark
// to mark.
Punkt Plus(Punkt p, double dx, double dy) { return {p.x + RoundPix(dx), p.y + RoundPix(dy)}; }

double Laenge(Punkt a, Punkt b) { return std::hypot(b.x - a.x, b.y - a.y); }

void SetzeBuerste(platform::Canvas& c, platform::BuersteStil stil, platform::Farbe f = platform::clWhite)
{
    c.SetzeBuerste({f, stil});
}

void SchriftInStiftfarbe(platform::Canvas& c)
{
    platform::Schrift s = c.AktSchrift();
    s.farbe = c.AktStift().farbe;
    c.SetzeSchrift(s);
}

// Text centred at the mean of the four corners.
int MitteX(const Punkt (&p)[4], int breite) { return (p[0].x + p[1].x + p[2].x + p[3].x - 2 * breite) / 4; }
// The corner sum less twice the size, divided by 4, is the mean less half the size: a sum of 400
// and a height of 20 give 90, which is 100 - 10.
int MitteY(const Punkt (&p)[4], int hoehe) { return (p[0].y + p[1].y + p[2].y + p[3].y - 2 * hoehe) / 4; }

void WertText(platform::Canvas& c, const Punkt (&p)[4], double w1, double w2, Lastsymbolart typ)
{
    SchriftInStiftfarbe(c);
    SetzeBuerste(c, platform::BuersteStil::Solid);
    // With a gradient both values are written, even for a support width; without one, a support
    // width shows only its letter and the other kinds show w1.
    const bool gefaelle = std::fabs(w2) > MitGefaelle;
    std::string t;
    if (gefaelle)
        t = ZahlZuText(2, 1, w1) + " /   " + ZahlZuText(2, 1, w2);
    else
        t = typ == Lastsymbolart::Auflagerbreite ? SprachText("A", "S") : ZahlZuText(2, 1, w1);
    const platform::Groesse g = c.TextGroesse(t);
    const int x = MitteX(p, g.cx), y = MitteY(p, g.cy);
    BuerstenText(c, x, y, t);
    if (gefaelle) {
        // The gradient sign (a capital delta) in the blanks after the slash.
        SetzeBuerste(c, platform::BuersteStil::Clear);
        c.Text(x + c.TextGroesse(ZahlZuText(2, 1, w1) + " / ").cx, y, "\u0394");
    }
}

void Pfeile(platform::Canvas& c, const Punkt (&p)[4], double w1)
{
    // One arrowhead for about every 20 pixels, and at least one, so that a very short line does
    // not divide by zero.
    const double n = std::max(1, RoundPix(Laenge(p[1], p[2]) / 20.0));
    const double f = (p[2].x - p[1].x) / n, g = (p[2].y - p[1].y) / n;
    const double h = std::atan2(g, f);
    const int sigma = w1 >= 0.0 ? 1 : -1;
    // A line of 100 pixels has n = 5. For w1 >= 0 the heads sit at 0 to 4 and point towards P2,
    // otherwise at 1 to 5 and point towards P3. Leaving out one end keeps the barbs within the
    // line.
    const int von = sigma == 1 ? 0 : 1, bis = sigma == 1 ? static_cast<int>(n) - 1 : static_cast<int>(n);
    for (int k = von; k <= bis; ++k) {
        const Punkt q = Plus(p[1], k * f, k * g);
        c.Linie(q.x + RoundPix(10 * sigma * std::cos(h) - 5 * std::sin(h)),
                q.y + RoundPix(10 * sigma * std::sin(h) + 5 * std::cos(h)), q.x, q.y);
        c.Linie(q.x + RoundPix(10 * sigma * std::cos(h) + 5 * std::sin(h)),
                q.y + RoundPix(10 * sigma * std::sin(h) - 5 * std::cos(h)), q.x, q.y);
    }
}

// Offset of a fraction of the load-line vector, rounded as trunc(v + 0.5).
Punkt Anteil(Punkt wu, double a)
{
    // Not symmetric about zero: 2.7 becomes 3, but -2.7 becomes -2.
    return {static_cast<int>(std::trunc(a * wu.x + 0.5)), static_cast<int>(std::trunc(a * wu.y + 0.5))};
}

Punkt operator+(Punkt a, Punkt b) { return {a.x + b.x, a.y + b.y}; }
Punkt operator-(Punkt a, Punkt b) { return {a.x - b.x, a.y - b.y}; }

void Flaeche(platform::Canvas& c, Punkt a, Punkt b, Punkt d, Punkt e, Lastsymbolart typ)
{
    // The zero values are never written, since Flaeche is called with band kinds only.
    ZeichneLastsymbol(c, a.x, a.y, b.x, b.y, d.x, d.y, e.x, e.y, 0.0, 0.0, typ);
}

// Draws one band near each end and the text in the middle. A strain band is a rectangle; a
// curvature band has crossing sides and looks like a bow tie. With only w1 set both are strain
// bands, with only w2 set both are curvature bands, and with both set the strain band is at the P1
// end and the curvature band at the P4 end.
void Vordehnung(platform::Canvas& c, const Punkt (&p)[4], double w1, double w2)
{
    const Punkt wu = p[2] - p[1];
    const Punkt s6 = Anteil(wu, 1.0 / 6), s3 = Anteil(wu, 1.0 / 3), v4 = Anteil(wu, 0.25), d4 = Anteil(wu, 0.75);
    if (w1 != 0.0)
        Flaeche(c, p[1] + s6, p[1] + s3, p[0] + s3, p[0] + s6, Lastsymbolart::DehnungsBand);
    else
        Flaeche(c, p[1] + v4, p[1] + v4 + s6, p[0] + v4 - s6, p[0] + v4, Lastsymbolart::KruemmungsBand);
    if (w2 != 0.0)
        Flaeche(c, p[1] + d4, p[1] + d4 + s6, p[0] + d4 - s6, p[0] + d4, Lastsymbolart::KruemmungsBand);
    else
        Flaeche(c, p[2] - s6, p[2] - s3, p[3] - s3, p[3] - s6, Lastsymbolart::DehnungsBand);

    std::string t;
    if (w1 != 0.0 && w2 != 0.0)
        t = "\u03B5=" + ZahlZuText(2, 1, w1) + " / \u03BA=" + ZahlZuText(2, 1, w2);
    else if (w1 != 0.0)
        t = "\u03B5=" + ZahlZuText(2, 1, w1);
    else if (w2 != 0.0)
        t = "\u03BA=" + ZahlZuText(2, 1, w2);
    // With both values 0 the bands are still drawn, but there is nothing to write.
    if (t.empty()) return;
    const platform::Schrift vorher = c.AktSchrift();
    platform::Schrift s = vorher;
    s.groesse += 2;
    s.farbe = c.AktStift().farbe;
    c.SetzeSchrift(s);
    SetzeBuerste(c, platform::BuersteStil::Solid);
    const platform::Groesse g = c.TextGroesse(t);
    BuerstenText(c, MitteX(p, g.cx), MitteY(p, g.cy), t);
    // Only the font size goes back to what it was; the pen's colour stays in the font.
    platform::Schrift zurueck = vorher;
    zurueck.farbe = s.farbe;
    c.SetzeSchrift(zurueck);
}

void Bettung(platform::Canvas& c, const Punkt (&p)[4], double w1, double w2)
{
    const double lx = p[3].x - p[0].x, ly = p[3].y - p[0].y;
    // The loop draws m + 1 springs, each in the middle of its share: 210 pixels give m = 3 and
    // four springs at 1/8, 3/8, 5/8 and 7/8 of the length.
    const int m = std::max(1, RoundPix(std::hypot(lx, ly) / 70.0));
    // Turns the direction from P1 to P2 into the angle of ZeichneBettungsfeder, where 0 points
    // down: P2 straight below P1 gives 0, and P2 to the right gives -90 degrees, in radians.
    const double winkel = -std::atan2(p[1].x - p[0].x, p[1].y - p[0].y);
    for (int k = 0; k <= m; ++k) {
        const double f = (k + 0.5) / (m + 1);
        const Punkt b = Plus(p[0], f * lx, f * ly);
        ZeichneBettungsfeder(c, b.x, b.y, winkel);
    }
    const int groesse = IntEinstellungen[EinstPos::Schriftgroesse];
    const int r = groesse / 2 + 7;
    // Draws a number in a disc halfway between bar and load line, at the fraction f of the length.
    // The solid brush hides the springs under the disc, and the clear one then keeps the text from
    // painting a box. The number shown is one higher than the value, so 0 reads as 1.
    auto kreis = [&](double f, double wert) {
        const int cx = RoundPix((p[0].x + p[1].x) / 2.0 + f * lx);
        const int cy = RoundPix((p[0].y + p[1].y) / 2.0 + f * ly);
        SetzeBuerste(c, platform::BuersteStil::Solid);
        c.Ellipse(cx - r, cy - r, cx + r, cy + r);
        SetzeBuerste(c, platform::BuersteStil::Clear);
        const std::string t = ZahlZuText(1, 1, wert + 1);
        c.Text(cx - c.TextGroesse(t).cx / 2, cy - groesse / 2 - 3, t);
    };
    // Equal laws need one disc in the middle; different ones get a disc at each quarter point.
    if (w1 == w2) {
        kreis(0.5, w1);
    } else {
        kreis(0.25, w1);
        kreis(0.75, w2);
    }
}

void Ordinaten(platform::Canvas& c, const Punkt (&p)[4], double w1, double w2, Lastsymbolart typ)
{
    // Distance of the cross lines in pixels along the bar: 7 and 5 for the bands, 20 for loads. A
    // side of 100 pixels thus gets n = 5 in a load area.
    const int o = typ == Lastsymbolart::DehnungsBand ? 7 : typ == Lastsymbolart::KruemmungsBand ? 5 : 20;
    const int n = std::max(1, RoundPix(Laenge(p[0], p[3]) / o));
    // Bar side (e, f) and load line (w, u) are cut into the same number of steps, so the k-th
    // points belong together even when the two differ in length or direction.
    const double e = static_cast<double>(p[3].x - p[0].x) / n, f = static_cast<double>(p[3].y - p[0].y) / n;
    const double w = static_cast<double>(p[2].x - p[1].x) / n, u = static_cast<double>(p[2].y - p[1].y) / n;
    if (typ == Lastsymbolart::DehnungsBand || typ == Lastsymbolart::KruemmungsBand) {
        for (int k = 1; k <= n - 1; ++k) {
            const Punkt a = Plus(p[0], k * e, k * f), b = Plus(p[1], k * w, k * u);
            c.Linie(a.x, a.y, b.x, b.y);
        }
        // The outline leaves the side from P4 to P1 open, which is right on a bar; a band needs it
        // closed.
        c.Linie(p[0].x, p[0].y, p[3].x, p[3].y);
        return;
    }
    const double dx = p[1].x - p[0].x, dy = p[1].y - p[0].y;
    double t = std::atan2(dy, dx);
    // Two strokes from q on the bar towards the load line, so that the tip touches the bar. It
    // reads t at the time of the call, so changes to t below turn the later heads.
    auto widerhaken = [&](Punkt q, double laengs, double quer) {
        c.Linie(q.x, q.y, q.x + RoundPix(laengs * std::cos(t) - quer * std::sin(t)),
                q.y + RoundPix(laengs * std::sin(t) + quer * std::cos(t)));
        c.Linie(q.x, q.y, q.x + RoundPix(laengs * std::cos(t) + quer * std::sin(t)),
                q.y + RoundPix(laengs * std::sin(t) - quer * std::cos(t)));
    };
    widerhaken(p[0], 13, 5);
    for (int k = 1; k <= n - 1; ++k) {
        const Punkt a = Plus(p[1], k * w, k * u), b = Plus(p[0], k * e, k * f);
        c.Linie(a.x, a.y, b.x, b.y);
        if (std::fabs(w2) > MitGefaelle) {
            // Angle of the k-th ordinate. Where a load changes sign along the bar, the ordinate
            // flips to the other side and the arrowheads must turn with it; differences up to 0.01
            // rad are ignored.
            const double tk = std::atan2(dy + k * (u - f), dx + k * (w - e));
            if (std::fabs(tk - t) > 0.01) t = tk;
        }
        widerhaken(b, 7, 2.5);
    }
    // Uses the last angle from the loop, so the end head also fits a load that has changed sign.
    widerhaken(p[3], 13, 5);
    WertText(c, p, w1, w2, typ);
}

} // namespace

void ZeichneLastsymbol(platform::Canvas& c, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                       double wert1, double wert2, Lastsymbolart typ)
{
    const Punkt p[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    c.Polylinie({p[0], p[1], p[2], p[3]});
    switch (typ) {
    case Lastsymbolart::Laengs:
        Pfeile(c, p, wert1);
        WertText(c, p, wert1, wert2, typ);
        break;
    case Lastsymbolart::Vordehnung:
        Vordehnung(c, p, wert1, wert2);
        break;
    case Lastsymbolart::Bettung:
        Bettung(c, p, wert1, wert2);
        break;
    // Takes plain ordinates, support widths and both band kinds; Ordinaten tells them apart.
    default:
        Ordinaten(c, p, wert1, wert2, typ);
        break;
    }
}

} // namespace rahmex
