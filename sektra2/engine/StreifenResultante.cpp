#include "sektra2/engine/Potenz.h"
#include "sektra2/engine/TMaterial.h"

#include <algorithm>
#include <cmath>

namespace sektra2 {

namespace {

// Six-point Gauss–Legendre rule.
constexpr double GaussX6[6] = {-0.932469514203152, -0.661209386466265, -0.238619186083197,
                               0.238619186083197,  0.661209386466265,  0.932469514203152};
constexpr double GaussW6[6] = {0.171324492379170, 0.360761573048139, 0.467913934572691,
                               0.467913934572691, 0.360761573048139, 0.171324492379170};

// x^p, 0 for x = 0.
double PotenzOderNull(double x, double p) { return x == 0.0 ? 0.0 : Potenz(x, p); }

// Sum of part resultants Rk with their distances sk from the strip start.
struct Teile {
    double R = 0.0;
    double RS = 0.0;

    void Add(double r, double s)
    {
        if (r == 0.0) return;  // an empty part adds nothing, whatever its lever
        R += r;
        RS += r * s;
    }
    // Part of a parabola from strain 0 to ε2 over the length l.
    void VolleParabel(double f, double n, double l)
    {
        Add(f * l * n / (n + 1.0), (n + 3.0) / (2.0 * (n + 2.0)) * l);
    }
    // Parabola from strain 0 to eps (|eps| ≤ |ε2|) over the strip length delta.
    void TeilParabel(double f, double e2, double n, double eps, double delta)
    {
        const double L = delta * e2 / eps;
        const double x = eps / e2;   // 1 − d
        if (x < KleineParabel) {
            TeilParabelReihe(f, n, x, delta);
            return;
        }
        const double d = 1.0 - x;
        const double a = x - (1.0 - PotenzOderNull(d, n + 1.0)) / (n + 1.0);
        const double hebel = a != 0.0 ? L * (1.0 - ((x * (2.0 - x)) / 2.0 - (1.0 - PotenzOderNull(d, n + 2.0)) / (n + 2.0)) / a) : 0.0;
        Add(a * f * L, hebel);
    }
    // The same for a small strain ratio x = eps/ε2 by the series of σ/f = 1 − (1 − u)^n =
    // Σ c_k u^k: the closed form subtracts nearly equal powers and loses the lever's digits
    // (at x = 1e-5 all of them).
    void TeilParabelReihe(double f, double n, double x, double delta)
    {
        double c = n;       // c_k
        double xk = x * x;  // x^(k+1)
        double A0 = 0.0;    // ∫σ/f du from 0 to x
        double A1 = 0.0;    // ∫σ/f·u du from 0 to x
        for (int k = 1; k <= 40; ++k) {
            const double t0 = c * xk / (k + 1.0);
            A0 += t0;
            A1 += c * xk * x / (k + 2.0);
            if (std::fabs(t0) <= 1e-17 * std::fabs(A0)) break;
            c *= -(n - k) / (k + 1.0);
            xk *= x;
        }
        if (A0 == 0.0) return;
        Add(f * delta * A0 / x, delta * A1 / (x * A0));
    }
    // Strain ratio below which a part parabola is summed as a series.
    static constexpr double KleineParabel = 0.1;

    // Straight branch from sA at distance lA to sB over the length lB.
    void Gerade(double sA, double sB, double lA, double lB)
    {
        const double summe = sA + sB;
        if (summe == 0.0) return;  // no resultant
        Add(summe * lB / 2.0, lA + lB * (2.0 * sB + sA) / (3.0 * summe));
    }
    // Constant stress sC behind the distance l0 over the length lC.
    void Konstant(double sC, double l0, double lC) { Add(sC * lC, l0 + lC / 2.0); }
};

// Six-point rule on Sigma for the strip from strain 0 to e over the length lambda.
void GaussStreifen(const TMaterial& m, double e, double lambda, double zug, double& r, double& rs)
{
    r = 0.0;
    rs = 0.0;
    for (int i = 0; i < 6; ++i) {
        const double t = (1.0 + GaussX6[i]) / 2.0;
        const double teil = GaussW6[i] * lambda / 2.0 * m.Sigma(e * t, zug);
        r += teil;
        rs += teil * lambda * t;
    }
}

// Type 2, one side b (0 compression, 10 tension) with ultimate strain eu.
void ParabelRechteck(const TMaterial& m, int b, double eu, double eps, double delta, Teile& teile)
{
    const double f = m.PRL[b + 1];
    const double e2 = m.PRL[b + 2];
    const double n = m.PRL[b + 3];
    auto laenge = [&](double e) { return delta * e / eps; };

    if (std::fabs(eps) <= std::fabs(e2)) {
        teile.TeilParabel(f, e2, n, eps, delta);
        return;
    }
    const double l2 = laenge(e2);
    teile.VolleParabel(f, n, l2);
    // The straight branch from ε2 to the strain e at the distance le (stress sE there); a branch
    // that reaches 0 before e ends there, the rest of it carries nothing.
    const double e0 = m.GeradenNulldehnung(b);
    auto gerade = [&](double e, double le, double sE) {
        if (std::fabs(e) > std::fabs(e0)) {
            teile.Gerade(f, 0.0, l2, laenge(e0) - l2);
        } else {
            teile.Gerade(f, sE, l2, le - l2);
        }
    };
    if (std::fabs(eps) <= std::fabs(eu)) {
        gerade(eps, delta, m.GeradenSpannung(b, eps));
        return;
    }
    // Beyond the ultimate strain: the branch up to it (none when it lies inside the parabola),
    // then the constant end stress.
    double lKonstant = l2;
    if (std::fabs(eu) > std::fabs(e2)) {
        const double lu = laenge(eu);
        const bool plateau = std::fabs(e2) >= std::fabs(m.PRL[b + 5]);
        gerade(eu, lu, plateau ? f : m.PRL[b + 6]);
        lKonstant = lu;
    }
    teile.Konstant(m.PRL[b + 6], lKonstant, delta - lKonstant);
}

// Type 16 compression from strain 0 to e (< 0) over lambda, closed form; false when the
// six-point rule is to be used instead.
bool Ec2Druck(const TMaterial& m, double e, double lambda, Teile& teile)
{
    const double k = m.PEC2[4];
    const double kappa = k - 2.0;
    const double eta = e / m.PEC2[2];
    const double u = kappa * eta;  // D − 1
    if (std::fabs(u) <= 0.02) return false;
    // The sums of D = 1 + u are written around D = 1 to keep their small values exact.
    const double lnD = std::log1p(u);
    const double c2 = (u * u / 2.0 - u + lnD) / (kappa * kappa * kappa);
    const double c3 = u - u * u / 2.0 + u * u * u / 3.0 - lnD;
    const double a = (k / kappa) * (1.0 - lnD / u) - c2 / eta;
    const double kappa4 = kappa * kappa * kappa * kappa;
    const double hebel = (k * c2 - c3 / kappa4) * lambda / (a * eta * eta);
    teile.Add(a * lambda * m.PEC2[1], hebel);
    return true;
}

// Type 4: strip from strain 0 to eps over delta through the strain integral
// I(eps) = ∫σ de (from eps to 0 when eps < 0) and its centroid strain c.
void TabellenStreifen(const TMaterial& m, double eps, double xIB1, double delta, double& R, double& s)
{
    R = 0.0;
    s = xIB1;
    const int n = std::clamp(m.pAnz, 0, MaxTabellenPunkte);
    if (n < 2) return;
    const auto letzter = static_cast<std::size_t>(n - 1);
    const auto& px = m.px;
    const auto& py = m.py;

    double I = 0.0;
    double c = 0.0;
    if (eps < px[0]) {
        const double rest = (px[0] - eps) * py[0];
        I = m.Area[0] + rest;
        c = I != 0.0 ? (m.Area[0] * m.AreaS[0] + (px[0] + eps) / 2.0 * rest) / I : 0.0;
    } else if (eps > px[letzter]) {
        if (px[letzter] > 0.0) {
            const double rest = (eps - px[letzter]) * py[letzter];
            I = m.Area[letzter - 1] + rest;
            c = I != 0.0 ? (m.Area[letzter - 1] * m.AreaS[letzter - 1] + (px[letzter] + eps) / 2.0 * rest) / I : 0.0;
        }
    } else {
        std::size_t a = 1;
        while (a < letzter && px[a] <= eps) ++a;
        const std::size_t j = a - 1;  // segment holding eps

        double basis = 0.0;
        double basisS = 0.0;
        if (eps <= 0.0 || a >= 2) {
            const std::size_t b = eps > 0.0 ? a - 2 : a - 1;
            if (m.Area[b] * eps >= 0.0) {
                basis = m.Area[b];
                basisS = m.AreaS[b];
            }
        }

        double P = 0.0;
        double pS = px[j];
        const double d = eps - px[j];
        if (std::fabs(d) > 1e-9) {
            P = d * (py[j] + d * (m.pb[j] / 2.0 + d * (m.pc[j] / 3.0 + d * m.pd[j] / 4.0)));
            if (P != 0.0)
                pS = px[j] + d * d * (py[j] / 2.0 + d * (m.pb[j] / 3.0 + d * (m.pc[j] / 4.0 + d * m.pd[j] / 5.0))) / P;
        }
        if (eps < 0.0) P = -P;
        I = basis + P;
        c = std::fabs(I) > 1e-9 ? (basis * basisS + P * pS) / I : 0.0;
    }
    R = delta * I / std::fabs(eps);
    s = xIB1 + delta * c / eps;
}

} // namespace

void TMaterial::ResultanteDNL(double eps, double xIB1, double xIB2, double Zug, double& R, double& s) const
{
    R = 0.0;
    s = 0.0;
    const double delta = xIB2 - xIB1;
    if (std::fabs(delta) < 1e-8) return;

    if (Typ == Materialgesetz::Linear) {
        R = delta * eps / 2.0 * EModul;
        s = xIB2 - delta / 3.0;
        return;
    }
    if (!IstNichtlinearesGesetz(Typ)) return;
    if (eps == 0.0) {
        // No strain, no stress.
        if (Typ == Materialgesetz::Tabelle) s = xIB1;
        return;
    }

    if (Typ == Materialgesetz::Tabelle) {
        TabellenStreifen(*this, eps, xIB1, delta, R, s);
    } else {
        Teile teile;
        if (Typ == Materialgesetz::ParabelRechteck) {
            if (eps > 0.0) {
                if (PRL[12] > 1e-8) ParabelRechteck(*this, 10, EpsU[5], eps, delta, teile);
            } else {
                ParabelRechteck(*this, 0, EpsU[1], eps, delta, teile);
            }
        } else if (eps > 0.0) {
            if (PEC2[12] > 1e-8) {
                const double f = PEC2[11];
                const double e2 = PEC2[12];
                const double n = PEC2[13];
                if (eps >= EpsU[3]) {
                    const double l2 = delta * EpsU[3] / eps;
                    teile.VolleParabel(f, n, l2);
                    teile.Konstant(f, l2, delta - l2);
                } else {
                    teile.TeilParabel(f, e2, n, eps, delta);
                }
            }
        } else {
            const bool ueberGrenze = eps < EpsU[1];
            const double e = ueberGrenze ? EpsU[1] : eps;
            const double lambda = ueberGrenze ? delta * EpsU[1] / eps : delta;
            if (!Ec2Druck(*this, e, lambda, teile)) {
                double r = 0.0;
                double rs = 0.0;
                GaussStreifen(*this, e, lambda, Zug, r, rs);
                if (!ueberGrenze) {
                    if (std::fabs(r) > 1e-9) {
                        R = r;
                        s = xIB1 + rs / r;
                    }
                    return;
                }
                if (r != 0.0) teile.Add(r, rs / r);
            }
            if (ueberGrenze) teile.Konstant(PEC2[6], lambda, delta - lambda);
        }
        R = teile.R;
        s = std::fabs(R) > 1e-9 ? xIB1 + teile.RS / R : 0.0;
    }
    if (Beton && eps > 0.0) R *= Zug;
}

void TMaterial::ResultanteYAchse(double eps1, double eps2, double x1, double x2, double Zug, double& R,
                                 double& s) const
{
    R = 0.0;
    s = 0.0;
    const double delta = x2 - x1;
    const double em = (eps1 + eps2) / 2.0;
    if (Typ == Materialgesetz::Linear) {
        R = delta * em * EModul;
        s = R != 0.0 ? x1 + delta * (eps1 / 6.0 + eps2 / 3.0) / em : 0.0;
        return;
    }
    if (!IstNichtlinearesGesetz(Typ)) return;
    double rs = 0.0;
    for (int i = 0; i < 6; ++i) {
        const double xi = GaussX6[i];
        const double teil = GaussW6[i] * delta / 2.0 * Sigma(em + xi * (eps2 - eps1) / 2.0, Zug);
        R += teil;
        rs += teil * (x1 + (1.0 + xi) * delta / 2.0);
    }
    s = std::fabs(R) > 1e-9 ? rs / R : 0.0;
}

} // namespace sektra2
