#pragma once

#include <numbers>

namespace rahmex {

// π/2 and 2π to ten significant digits: the label rules compare against these, and their small
// differences from the exact values decide the cases of horizontal and vertical bars.
inline constexpr double HalbPiZehn = 1.570796327;
inline constexpr double ZweiPiZehn = 6.283185307;

// Angle of a label across a bar of direction phi (radians): phi + π/2, minus 2π when above π,
// minus 0.001.
inline double Querwinkel(double phi)
{
    double t = phi + HalbPiZehn;
    if (t > std::numbers::pi) t -= ZweiPiZehn;
    return t - 0.001;
}

} // namespace rahmex
