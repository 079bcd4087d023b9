#pragma once

#include "platform/core/Canvas.h"

// Small symbols at a pixel point, drawn with the canvas's current pen and brush.
namespace rahmex {

// Diagonal cross of half side Zeichenparameter.KreuzGroesse.
void ZeichneKreuz(platform::Canvas& c, int x, int y);
// Clamped support: a line with four hatch strokes below it.
void ZeichneEinspannung(platform::Canvas& c, int x, int y);
// Support triangle, apex at the point, turned by winkel degrees (0: below the point), filled white.
void ZeichneLagerdreieck(platform::Canvas& c, int x, int y, double winkel);
// Fixed rotation: quarter arc with a hatched line.
void ZeichneDrehlager(platform::Canvas& c, int x, int y);
// Translational spring ending in a support triangle (winkel in degrees, 0: downwards).
void ZeichneFeder(platform::Canvas& c, int x, int y, double winkel);
// Rotational spring: arc with a spring at 45°.
void ZeichneDrehfeder(platform::Canvas& c, int x, int y);
// Spring of the bedding symbol (winkel in radians), without a triangle.
void ZeichneBettungsfeder(platform::Canvas& c, int x, int y, double winkel);
// Curved arrow over the point, clockwise on screen for wert ≥ 0; the pen width is 1 afterwards.
void ZeichneMomentenpfeil(platform::Canvas& c, int x, int y, int radius, double wert);
// Curved arrow over the point, counter-clockwise on screen for wert > 0; pen width 1 afterwards.
void ZeichneDrehpfeil(platform::Canvas& c, int x, int y, int radius, double wert);

} // namespace rahmex
