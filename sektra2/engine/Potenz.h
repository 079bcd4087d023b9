#pragma once

#include <cmath>

namespace sektra2 {

// x^p as exp(p·ln x); a whole exponent 1..4 by multiplication, within two units in the last
// place of the exact power (exp(p·ln x) is off by up to some 30) and several times cheaper.
// A negative x gives NaN, as the logarithm does.
[[gnu::always_inline]] inline double Potenz(double x, double p)
{
    const int ganz = p >= 1.0 && p <= 4.0 ? static_cast<int>(p) : 0;
    if (ganz != 0 && ganz == p && x >= 0.0) {
        const double x2 = x * x;
        switch (ganz) {
        case 1: return x;
        case 2: return x2;
        case 3: return x2 * x;
        default: return x2 * x2;
        }
    }
    return std::exp(p * std::log(x));
}

} // namespace sektra2
