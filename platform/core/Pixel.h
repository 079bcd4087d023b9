#pragma once

#include <climits>
#include <cmath>

namespace platform {

// Double to pixel, saturating at the int range; NaN gives 0.
inline int TruncPix(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// Rounds half to even (default rounding mode), saturating like TruncPix.
inline int RoundPix(double v)
{
    if (std::isnan(v)) return 0;
    return TruncPix(std::nearbyint(v));
}

} // namespace platform
