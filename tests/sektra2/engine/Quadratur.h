#pragma once

#include <cmath>
#include <functional>

// Adaptive Simpson quadrature, independent of the engine's closed forms.
namespace quadratur {

namespace detail {
inline double Simpson(const std::function<double(double)>& f, double a, double b, double fa, double fm,
                      double fb, double ganz, double tol, int tiefe, int mindestTiefe)
{
    const double m = (a + b) / 2.0;
    const double lm = (a + m) / 2.0;
    const double rm = (m + b) / 2.0;
    const double flm = f(lm);
    const double frm = f(rm);
    const double links = (m - a) / 6.0 * (fa + 4.0 * flm + fm);
    const double rechts = (b - m) / 6.0 * (fm + 4.0 * frm + fb);
    const double fehler = links + rechts - ganz;
    // A few forced levels keep a kink from passing the error test by chance.
    if (tiefe <= 0 || (mindestTiefe <= 0 && std::fabs(fehler) <= 15.0 * tol)) return links + rechts + fehler / 15.0;
    return Simpson(f, a, m, fa, flm, fm, links, tol / 2.0, tiefe - 1, mindestTiefe - 1) +
           Simpson(f, m, b, fm, frm, fb, rechts, tol / 2.0, tiefe - 1, mindestTiefe - 1);
}
} // namespace detail

// ∫ f over [a, b] to the absolute tolerance tol.
inline double Integral(const std::function<double(double)>& f, double a, double b, double tol)
{
    const double fa = f(a);
    const double fb = f(b);
    const double fm = f((a + b) / 2.0);
    const double ganz = (b - a) / 6.0 * (fa + 4.0 * fm + fb);
    return detail::Simpson(f, a, b, fa, fm, fb, ganz, tol, 60, 6);
}

} // namespace quadratur
