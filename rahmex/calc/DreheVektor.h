#pragma once

#include <cmath>

namespace rahmex {

// Rotates the vector (x, y) in place by `winkel` (radians, counter-clockwise):
// x' = cos·x − sin·y, y' = sin·x + cos·y, both from the old x and y.
inline void DreheVektor(double& x, double& y, double winkel)
{
    const double c = std::cos(winkel), s = std::sin(winkel);
    const double xn = c * x - s * y;
    y = s * x + c * y;
    x = xn;
}

// The same with a known cosine and sine of the angle.
inline void DreheVektor(double& x, double& y, double c, double s)
{
    const double xn = c * x - s * y;
    y = s * x + c * y;
    x = xn;
}

// Straight line through (x1, y1) and (x2, y2) at x: y1 + (y2 − y1)/(x2 − x1)·(x − x1).
inline double InterpoliereLinear(double x, double y2, double x2, double y1, double x1)
{
    return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

} // namespace rahmex
