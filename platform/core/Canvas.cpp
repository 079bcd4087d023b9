/*
 * Computes the box that a rotated text fills, and recolours a canvas pen by copying it, changing
 * colour and width, and setting it again.
 */
#include "platform/core/Canvas.h"

#include "platform/core/Pixel.h"

#include <cmath>
#include <numbers>

namespace platform {

Groesse GedrehteGroesse(int w, int h, int winkel)
{
    // Brings any angle into 0 to 3599: −900 becomes 2700.
    const int a = ((winkel % 3600) + 3600) % 3600;
    if (a == 0 || a == 1800) return {w, h};
    if (a == 900 || a == 2700) return {h, w};
    const double phi = a * std::numbers::pi / 1800.0;
    const double c = std::abs(std::cos(phi)), s = std::abs(std::sin(phi));
    return {RoundPix(w * c + h * s), RoundPix(w * s + h * c)};
}

void SetzeStiftFarbe(Canvas& c, Farbe farbe, int breite)
{
    Stift s = c.AktStift();
    s.farbe = farbe;
    s.breite = breite;
    c.SetzeStift(s);
}

} // namespace platform
