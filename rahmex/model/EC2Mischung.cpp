#include "rahmex/model/EC2Mischung.h"

#include <algorithm>
#include <cmath>

namespace rahmex {

namespace {

// A value linear in x: w0 + w1·x.
struct Linear {
    double w0, w1;
};

Linear Zwischen(double a, double e) { return {a, e - a}; }

// Roots of c0 + c1·x + c2·x² inside (0, 1) (none for a polynomial that vanishes everywhere).
void Nullstellen(double c0, double c1, double c2, std::vector<double>& x)
{
    auto innen = [&](double r) {
        if (std::isfinite(r) && r > 0.0 && r < 1.0) x.push_back(r);
    };
    const double groesse = std::max({std::abs(c0), std::abs(c1), std::abs(c2)});
    if (!(groesse > 0.0) || !std::isfinite(groesse)) return;
    if (std::abs(c2) <= 1e-14 * groesse) {
        if (c1 != 0.0) innen(-c0 / c1);
        return;
    }
    const double d = c1 * c1 - 4.0 * c2 * c0;
    if (d < 0.0) {
        innen(-c1 / (2.0 * c2)); // a double root that rounding lost: the vertex
        return;
    }
    // Without cancellation: q = −(c1 + sign(c1)·√d)/2, roots q/c2 and c0/q.
    const double q = -0.5 * (c1 + std::copysign(std::sqrt(d), c1));
    innen(q / c2);
    if (q != 0.0) innen(c0 / q);
}

} // namespace

std::vector<double> EC2Mischstellen(const sektra2::TMaterial& a, const sektra2::TMaterial& e, double ga, double ge)
{
    const Linear f = Zwischen(a.PEC2[1], e.PEC2[1]);
    const Linear c = Zwischen(a.PEC2[2], e.PEC2[2]);
    const Linear k = Zwischen(a.PEC2[4], e.PEC2[4]);
    const Linear g = Zwischen(ga, ge);
    std::vector<double> x;
    for (const Linear& l : {f, c, k, g, Linear{2.0 - k.w0, -k.w1}}) Nullstellen(l.w0, l.w1, 0.0, x);
    // k·c − g: the numerator's sign at the limit.
    Nullstellen(k.w0 * c.w0 - g.w0, k.w0 * c.w1 + k.w1 * c.w0 - g.w1, k.w1 * c.w1, x);
    // c + (k − 2)·g: the denominator's sign at the limit, and where the pole passes the limit.
    Nullstellen(c.w0 + (k.w0 - 2.0) * g.w0, c.w1 + (k.w0 - 2.0) * g.w1 + k.w1 * g.w0, k.w1 * g.w1, x);
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    std::vector<double> stellen;
    double vorige = 0.0;
    for (double r : x) {
        stellen.push_back((vorige + r) / 2.0);
        vorige = r;
    }
    stellen.push_back((vorige + 1.0) / 2.0);
    return stellen;
}

sektra2::TMaterial EC2Gemischt(const sektra2::TMaterial& a, const sektra2::TMaterial& e, double x)
{
    sektra2::TMaterial m = a;
    for (std::size_t n = 1; n < m.PEC2.size(); ++n) m.PEC2[n] = (1.0 - x) * a.PEC2[n] + x * e.PEC2[n];
    return m;
}

} // namespace rahmex
