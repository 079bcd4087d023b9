/*
 * Numerical steps of the search for the factor at which γ is 1. ParabelFaktor proposes the next
 * factor and falls back to the middle of the bounds, so Wurzel and Gerade may return infinity or
 * NaN without checking their divisors or the root.
 */
#include "sektra2/engine/Bemessungsschritt.h"

#include "sektra2/engine/Gleichungssystem3.h"

#include <algorithm>
#include <cmath>

namespace sektra2 {

namespace {

// Factor at γ = 1 on the straight line through a and b.
double Gerade(const Bemessungspunkt& a, const Bemessungspunkt& b)
{
    return a.F + (1.0 - a.g) * (b.F - a.F) / (b.g - a.g);
}

// With the points (0, 0.5), (1, 0.9) and (2, 1.1) the scaled coefficients are -100, 500 and 500,
// so p = -2.5, q = 5 and w = 1.118. The first root, -1.118 + 2.5 = 1.382, lies within the bounds
// and is taken.
double Wurzel(const Bemessungspunkt& lo, const Bemessungspunkt& m, const Bemessungspunkt& hi)
{
    const Matrix3 A{{{lo.F * lo.F, lo.F, 1.0}, {m.F * m.F, m.F, 1.0}, {hi.F * hi.F, hi.F, 1.0}}};
    Vektor3 abc{1000.0 * lo.g, 1000.0 * m.g, 1000.0 * hi.g};
    LoeseGleichungssystem3(A, abc);
    const double a = abc[0];
    if (std::fabs(a) <= 1e-5) return m.g > 1.0 ? Gerade(lo, m) : Gerade(m, hi);
    const double p = abc[1] / (2.0 * a);
    const double q = (abc[2] - 1000.0) / a;
    const double w = std::sqrt(p * p - q);
    const double r2 = -w - p;
    if (lo.F <= r2 && r2 <= hi.F) return r2;
    return w - p;
}

} // namespace

double ParabelFaktor(const Bemessungspunkt& lo, const Bemessungspunkt& m, const Bemessungspunkt& hi)
{
    const double F = Wurzel(lo, m, hi);
    const double unten = std::min(lo.F, hi.F);
    const double oben = std::max(lo.F, hi.F);
    if (std::isfinite(F) && unten <= F && F <= oben) return F;
    return (lo.F + hi.F) / 2.0;
}

bool GammaZwischen(const Bemessungspunkt& lo, const Bemessungspunkt& m, const Bemessungspunkt& hi)
{
    return std::min(lo.g, hi.g) <= m.g && m.g <= std::max(lo.g, hi.g);
}

double FaktorInnerhalb(double wunsch, double Fmin, double Fmax)
{
    if (wunsch > Fmin && wunsch < Fmax && wunsch - Fmin >= 1e-6 && Fmax - wunsch >= 1e-6) return wunsch;
    return (Fmin + Fmax) / 2.0;
}

} // namespace sektra2
