/*
 * Evaluates a material law at one strain: Sigma returns the stress and Tangentenmodul its
 * derivative. Both split by the same law types and strain ranges, so a change to one has to be
 * mirrored in the other. Except for the linear law they read values that BereiteMaterialVor
 * derives beforehand, such as the limits in EpsU, the end stresses or the table coefficients, so a
 * material must be prepared first. The tension factor Zug scales concrete at positive strain, but
 * a linear law returns before it is applied.
 */
#include "sektra2/engine/Potenz.h"
#include "sektra2/engine/TMaterial.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sektra2 {

namespace {

// f·(1 − (1 − |eps/e2|)^n); 0 where the power fails.
double ParabelSpannung(double f, double e2, double n, double eps)
{
    const double p = Potenz(1.0 - std::fabs(eps / e2), n);
    if (!std::isfinite(p)) return 0.0;
    return f * (1.0 - p);
}

// Its slope f·n·(1 − |eps/e2|)^(n−1) / e2; 0 where the power fails.
double ParabelModul(double f, double e2, double n, double eps)
{
    if (n == 1.0) return f / e2;
    const double p = Potenz(1.0 - std::fabs(eps / e2), n - 1.0);
    if (!std::isfinite(p)) return 0.0;
    return f * n * p / e2;
}

} // namespace

double TMaterial::GeradenSpannung(int b, double eps) const
{
    const double f = PRL[b + 1];
    const double e2 = PRL[b + 2];
    // Without a branch beyond e2 the stress stays at the peak; this also keeps the division below
    // from meeting a zero strain difference.
    if (std::fabs(e2) >= std::fabs(PRL[b + 5])) return f;
    const double sigma = f + (PRL[b + 4] - f) / (PRL[b + 5] - e2) * (eps - e2);
    // The branch keeps the sign of its peak: a falling branch ends at 0.
    return sigma * f < 0.0 ? 0.0 : sigma;
}

// Strain where the straight branch, extended beyond its end if need be, meets zero stress, or
// infinity if it never does. With -20 at -2 and -10 at -4 the slope is -5 and the result -6; with
// -30 at -4 the zero would lie at +2, behind the branch, so infinity is returned.
double TMaterial::GeradenNulldehnung(int b) const
{
    constexpr double keine = std::numeric_limits<double>::infinity();
    const double f = PRL[b + 1];
    const double e2 = PRL[b + 2];
    const double e5 = PRL[b + 5];
    if (f == 0.0 || std::fabs(e2) >= std::fabs(e5)) return keine;
    const double steigung = (PRL[b + 4] - f) / (e5 - e2);
    if (steigung == 0.0 || !std::isfinite(steigung)) return keine;
    const double e0 = e2 - f / steigung;
    return (e0 - e2) * (e5 - e2) > 0.0 ? e0 : keine;
}

double TMaterial::Sigma(double eps, double Zug) const
{
    double sigma = 0.0;
    switch (Typ) {
    case Materialgesetz::Linear:
        return EModul * eps;
    case Materialgesetz::ParabelRechteck: {
        // Compression values sit at PRL[1] to PRL[6] and the matching tension values ten places
        // higher; strain 0 counts as compression.
        const int b = eps > 0.0 ? 10 : 0;
        const double f = PRL[b + 1];
        const double e2 = PRL[b + 2];
        if (std::fabs(e2) > std::fabs(eps)) {
            sigma = ParabelSpannung(f, e2, PRL[b + 3], eps);
        } else {
            sigma = GeradenSpannung(b, eps);
            const double grenze = b == 0 ? EpsU[1] : EpsU[5];
            // Past the ultimate strain the stress is frozen at the end value stored by the
            // preparation.
            if (std::fabs(eps) > std::fabs(grenze)) sigma = PRL[b + 6];
        }
        break;
    }
    case Materialgesetz::Tabelle: {
        const int n = std::clamp(pAnz, 0, MaxTabellenPunkte);
        if (n == 0) return 0.0;
        const auto letzter = static_cast<std::size_t>(n - 1);
        if (eps < px[0]) {
            sigma = py[0];
        } else if (eps > px[letzter]) {
            sigma = py[letzter];
        } else {
            // Finds the segment whose right end is the first point not below eps, which needs
            // ascending px. With px 0, 2, 4 and eps 3, i is 2, j is 1 and d is 1.
            std::size_t i = 1;
            while (i < letzter && px[i] < eps) ++i;
            const std::size_t j = i - 1;
            const double d = eps - px[j];
            sigma = py[j] + d * (pb[j] + d * (pc[j] + d * pd[j]));
        }
        break;
    }
    case Materialgesetz::BetonEC2:
        if (eps > 0.0) {
            sigma = eps < PEC2[12] ? ParabelSpannung(PEC2[11], PEC2[12], PEC2[13], eps) : PEC2[11];
            if (eps > EpsU[3]) sigma = PEC2[16];
        } else {
            sigma = eps < EpsU[1] ? PEC2[6] : EC2Druckspannung(eps);
        }
        break;
    default:
        return 0.0;
    }
    if (Beton && eps > 0.0) sigma *= Zug;
    return sigma;
}

double TMaterial::Tangentenmodul(double eps, double Zug) const
{
    double modul = 0.0;
    switch (Typ) {
    case Materialgesetz::Linear:
        return EModul;
    case Materialgesetz::ParabelRechteck: {
        const int b = eps > 0.0 ? 10 : 0;
        const double f = PRL[b + 1];
        const double e2 = PRL[b + 2];
        const double grenze = b == 0 ? EpsU[1] : EpsU[5];
        if (std::fabs(e2) > std::fabs(eps)) {
            modul = ParabelModul(f, e2, PRL[b + 3], eps);
        } else if (std::fabs(eps) <= std::fabs(grenze) && std::fabs(e2) < std::fabs(PRL[b + 5])) {
            const double steigung = (PRL[b + 4] - f) / (PRL[b + 5] - e2);
            // Zero slope where GeradenSpannung cuts the stress off at 0, so that the two agree.
            modul = (f + steigung * (eps - e2)) * f < 0.0 ? 0.0 : steigung;
        }
        break;
    }
    case Materialgesetz::Tabelle: {
        const int n = std::clamp(pAnz, 0, MaxTabellenPunkte);
        if (n == 0) return 0.0;
        const auto letzter = static_cast<std::size_t>(n - 1);
        if (eps < px[0] || eps > px[letzter]) return 0.0;
        std::size_t i = 1;
        while (i < letzter && px[i] < eps) ++i;
        const std::size_t j = i - 1;
        const double d = eps - px[j];
        modul = pb[j] + d * (2.0 * pc[j] + 3.0 * d * pd[j]);
        break;
    }
    case Materialgesetz::BetonEC2:
        if (eps > 0.0) {
            if (eps < PEC2[12] && eps <= EpsU[3]) modul = ParabelModul(PEC2[11], PEC2[12], PEC2[13], eps);
        } else if (eps >= EpsU[1]) {
            // d/dε of f·(k·η − η²)/(1 + (k − 2)·η), η = eps/PEC2[2].
            const double eta = eps / PEC2[2];
            const double k = PEC2[4];
            const double nenner = 1.0 + (k - 2.0) * eta;
            // Quotient rule. At eta 0 the bracket is k, at eta 1 it is (k - 2)(k - 1) - (k - 1)(k
            // - 2) = 0, so the curve is level at its peak.
            modul = PEC2[1] / PEC2[2] * ((k - 2.0 * eta) * nenner - (k * eta - eta * eta) * (k - 2.0)) /
                    (nenner * nenner);
        }
        break;
    default:
        return 0.0;
    }
    // Zug counts as a constant factor here; its own change with strain is not included.
    if (Beton && eps > 0.0) modul *= Zug;
    return modul;
}

} // namespace sektra2
