#pragma once

#include <string>

#include "platform/core/Canvas.h"

namespace rahmex {

// Line diagram of the Anzahl points (X[i], Y[i]) in (0, 0)-(Breite, Hoehe): white ground, grey
// grid at round steps, axes through the origin with arrowheads and labels, the two titles and
// the curve; crosses at the points from the second on when the setting asks for them. Nothing
// is drawn for no points.
void ZeichneXYDiagramm(platform::Canvas& c, const double* X, const double* Y, int Anzahl, int Strichstaerke,
                       platform::Farbe Farbe, int Hoehe, int Breite, int Schriftgroesse, const std::string& TitelX,
                       const std::string& TitelY, int YWerteNegativ);

// Grid step for the raw step s: the smallest of 1, 2, 2.5, 5 times a power of ten not below s
// when s > 1, else the largest not above s.
double XYRasterSchritt(double s);

} // namespace rahmex
