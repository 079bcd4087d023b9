#pragma once

#include <climits>
#include <cmath>

namespace rahmex {

// Stands for a position held in a Double that is no whole number in the Integer range.
inline constexpr int KeinePosition = INT_MIN;

// Position held as a whole number in a Double, cut towards zero (as the section editor reads it).
inline int PositionAbgeschnitten(double w)
{
    if (!std::isfinite(w)) return KeinePosition;
    const double t = std::trunc(w);
    if (t <= static_cast<double>(INT_MIN) || t > static_cast<double>(INT_MAX)) return KeinePosition;
    return static_cast<int>(t);
}

// Position held as a whole number in a Double, rounded (as the bar element reads spring laws).
inline int PositionGerundet(double w)
{
    if (!std::isfinite(w)) return KeinePosition;
    const double r = std::nearbyint(w);
    if (r <= static_cast<double>(INT_MIN) || r > static_cast<double>(INT_MAX)) return KeinePosition;
    return static_cast<int>(r);
}

} // namespace rahmex
