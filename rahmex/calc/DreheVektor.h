#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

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

// Cosine and sine of an angle, for several turns by it. Um(w) takes them over where w is bit
// for bit the same angle.
struct Drehung {
    double winkel = 0.0, c = 1.0, s = 0.0;
    Drehung() = default;
    explicit Drehung(double w) : winkel(w), c(std::cos(w)), s(std::sin(w)) {}
    Drehung Um(double w) const
    {
        return std::bit_cast<std::uint64_t>(w) == std::bit_cast<std::uint64_t>(winkel) ? *this : Drehung(w);
    }
};

inline void DreheVektor(double& x, double& y, const Drehung& d) { DreheVektor(x, y, d.c, d.s); }

// Below this a sub-step's turn takes its cosine and sine from the series.
inline constexpr double kKleineDrehung = 0.0009765625; // 2⁻¹⁰

// Cosine and sine of a small angle by their series to x⁶ and x⁵ (also for two lanes at once).
template <class T>
inline void DrehungsReihe(T winkel, T& c, T& s)
{
    const T q = winkel * winkel;
    c = 1.0 + q * (-0.5 + q * (1.0 / 24.0 - q * (1.0 / 720.0)));
    s = winkel + winkel * q * (-1.0 / 6.0 + q * (1.0 / 120.0));
}

// Cosine and sine of the small turn of one sub-step. Below 2⁻¹⁰ rad by their series (the next
// terms lie far below the last bit, so both stay within one unit in the last place of std::cos
// and std::sin), else by std::cos and std::sin.
inline void KleineDrehung(double winkel, double& c, double& s)
{
    if (std::fabs(winkel) < kKleineDrehung) {
        DrehungsReihe(winkel, c, s);
        return;
    }
    c = std::cos(winkel);
    s = std::sin(winkel);
}

// Straight line through (x1, y1) and (x2, y2) at x: y1 + (y2 − y1)/(x2 − x1)·(x − x1).
inline double InterpoliereLinear(double x, double y2, double x2, double y1, double x1)
{
    return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

} // namespace rahmex
