#pragma once

#include <string>

#include "rahmex/shell/Zeichenkontext.h"

namespace platform {
class Canvas;
}

namespace rahmex {

// Reactions of every supported or spring-supported node and of the springs placed on bars:
// forces as thick arrows (at least 20 pixels long) with their values, moments as arcs; global
// components, or the supports' and springs' own directions with ErgebnisOptionen.AuflagerLokal.
// Widens the range of the values drawn by the drawn forces and writes the sums of the reactions
// (where `kontext` keeps them).
void ZeichneAuflagerkraefte(platform::Canvas& c, const TZeichenkontext& kontext = {});

// Arrow from (x1, y1) to (x2, y2), head at the first point for a positive wert, else at the
// second; the value across the arrow at its middle, in the labels' font of `kontext`, handed to
// its labels where it has them. Widens the range of the values drawn by wert.
void ZeichneReaktionsPfeil(platform::Canvas& c, int x1, int y1, int x2, int y2, double wert,
                           const TZeichenkontext& kontext = {});
// Arc of radius 30 above the point with its head on the left for a positive wert, and the value.
void ZeichneReaktionsMoment(platform::Canvas& c, int x, int y, double wert, const TZeichenkontext& kontext = {});

// "F.x,ges = … kN  /  F.y,ges = … kN" in the current language, both sums with 3 decimals.
std::string AuflagerSummen(double fx, double fy);

} // namespace rahmex
