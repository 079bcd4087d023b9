/*
 * Draws support, spring and moment symbols from fixed pixel offsets around the given point. The
 * larger symbols are built from the smaller ones: the rotational spring ends in the translational
 * one, which ends in the support triangle, and both curved arrows share PfeilBogen. Turned symbols
 * compute their corners from sine and cosine and round each offset to whole pixels. Some calls
 * leave the canvas's pen or brush changed, so callers must set what they need afterwards.
 */
#include "rahmex/shell/Lagersymbole.h"

#include <cmath>
#include <vector>

#include "platform/core/Pixel.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex {

namespace {

using platform::Punkt;
using platform::RoundPix;

constexpr double HalbPi = 1.570796327;

// Arc of the circle of radius r around (mx, my), counter-clockwise from (x3, y3) to the ray to (x4, y4).
void Kreisbogen(platform::Canvas& c, int mx, int my, int r, int x3, int y3, int x4, int y4)
{
    c.Bogen(mx - r, my - r, mx + r, my + r, x3, y3, x4, y4);
}

// The arc runs counter-clockwise from the right end to the left end, thus over the point, whose
// place a small square marks. The head sits at the right end for rechts, else at the left, and
// both its strokes rise from the tip.
void PfeilBogen(platform::Canvas& c, int x, int y, int r, bool rechts)
{
    Kreisbogen(c, x, y, r, x + r, y, x - r, y);
    c.Rechteck(x - 3, y - 3, x + 3, y + 3);
    if (rechts) {
        c.Linie(x + r, y, x + r + 1, y - 12);
        c.Linie(x + r, y, x + r - 9, y - 10);
    } else {
        c.Linie(x - r, y, x - r - 1, y - 12);
        c.Linie(x - r, y, x - r + 9, y - 10);
    }
    platform::Stift s = c.AktStift();
    s.breite = 1;
    c.SetzeStift(s);
}

} // namespace

void ZeichneKreuz(platform::Canvas& c, int x, int y)
{
    const int k = Zeichenparameter.KreuzGroesse;
    c.Linie(x + k, y + k, x - k, y - k);
    c.Linie(x - k, y + k, x + k, y - k);
}

void ZeichneEinspannung(platform::Canvas& c, int x, int y)
{
    c.Linie(x - 14, y, x + 14, y);
    // Each hatch stroke runs 8 pixels down and to the left; they start 6 pixels apart, from x - 8
    // to x + 10.
    for (int i = 0; i <= 3; ++i) c.Linie(x - 8 + 6 * i, y, x - 16 + 6 * i, y + 8);
}

void ZeichneLagerdreieck(platform::Canvas& c, int x, int y, double winkel)
{
    const double t = winkel / 57.2957795;
    const double co = std::cos(t), si = std::sin(t);
    // This brush stays set on return, also after ZeichneFeder and ZeichneDrehfeder.
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    // At 0 degrees the base corners are (x + 5, y + 14) and (x - 5, y + 14); at 90 degrees the
    // triangle lies to the left of the point.
    c.Polygon({{x, y},
               {x + RoundPix(5 * co - 14 * si), y + RoundPix(5 * si + 14 * co)},
               {x + RoundPix(-5 * co - 14 * si), y + RoundPix(-5 * si + 14 * co)}});
}

void ZeichneDrehlager(platform::Canvas& c, int x, int y)
{
    // The circle passes through the point itself; the arc ends near (x - 17, y + 7), the middle of
    // the hatched line.
    Kreisbogen(c, x - 10, y, 10, x, y, x - 20, y + 10);
    c.Linie(x - 27, y + 17, x - 7, y - 3);
    for (int i = 0; i <= 3; ++i) c.Linie(x - 23 + 4 * i, y + 13 - 4 * i, x - 23 + 4 * i, y + 21 - 4 * i);
}

void ZeichneFeder(platform::Canvas& c, int x, int y, double winkel)
{
    // The quarter turn makes 0 degrees point down the screen, in step with the triangle, which
    // gets winkel unchanged.
    const double b = winkel * 3.14159265358979323846 / 180.0 + HalbPi;
    const double co = std::cos(b), si = std::sin(b);
    const Punkt p{x + RoundPix(8 * co), y + RoundPix(8 * si)};
    // Maps a distance along the spring and one across it to pixels, counted from p, the end of the
    // straight lead.
    auto q = [&](double laengs, double quer) {
        return Punkt{p.x + RoundPix(laengs * co - quer * si), p.y + RoundPix(laengs * si + quer * co)};
    };
    const Punkt e{p.x + RoundPix(22 * co), p.y + RoundPix(22 * si)};
    c.Polylinie({{x, y}, p, q(2, 5), q(4, -5), q(8, 5), q(12, -5), q(16, 5), q(20, -5), e});
    ZeichneLagerdreieck(c, e.x, e.y, winkel);
}

void ZeichneDrehfeder(platform::Canvas& c, int x, int y)
{
    Kreisbogen(c, x - 10, y, 10, x, y, x - 20, y - 10);
    // The spring starts where the arc ends, at 45 degrees up and left of the circle's centre.
    ZeichneFeder(c, x - 17, y - 7, 45);
}

void ZeichneBettungsfeder(platform::Canvas& c, int x, int y, double winkel)
{
    const double b = winkel + HalbPi;
    const double co = std::cos(b), si = std::sin(b);
    const Punkt p{x + RoundPix(4 * co), y + RoundPix(4 * si)};
    auto q = [&](double laengs, double quer) {
        return Punkt{p.x + RoundPix(laengs * co - quer * si), p.y + RoundPix(laengs * si + quer * co)};
    };
    std::vector<Punkt> pkt{{x, y}, p};
    double seite = 5.0;
    pkt.push_back(q(2, seite));
    // The side flips every 4 pixels; the two points after the loop return to the axis, so the
    // spring is about 55 pixels long whatever the size of the load area.
    for (int d = 4; d <= 44; d += 4) {
        seite = -seite;
        pkt.push_back(q(d, seite));
    }
    pkt.push_back(q(46, 0));
    pkt.push_back(q(51, 0));
    c.Polylinie(pkt);
}

void ZeichneMomentenpfeil(platform::Canvas& c, int x, int y, int radius, double wert)
{
    PfeilBogen(c, x, y, radius, wert >= 0.0);
}

void ZeichneDrehpfeil(platform::Canvas& c, int x, int y, int radius, double wert)
{
    // The sign works against ZeichneMomentenpfeil: a value of 5 puts the head on the left here and
    // on the right there, while 0 puts it on the right in both.
    PfeilBogen(c, x, y, radius, !(wert > 0.0));
}

} // namespace rahmex
