/*
 * Finds the factor by which given forces can grow until the section fails. The ultimate planes are
 * described by two numbers, an angle alpha and DKZ, and Gammasuche varies both until the resultant
 * of the plane points in the direction of the forces; the factor is then the ratio of the two
 * lengths. SicherheitsfaktorGeladen translates the pointers of the exports,
 * SicherheitsfaktorDienst chooses the start and catches exceptions, and Iteriere moves the origin
 * and restarts the search from other DKZ values when a run fails. A carried start in
 * Stand.Bruchstart links successive calls.
 */
#include "sektra2/engine/DienstSicherheit.h"

#include "sektra2/engine/Bezugspunkt.h"
#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/IdealeQuerschnittswerte.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/Sicherheitsschritt.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

namespace sektra2 {

namespace {

constexpr double kVoll = 6.283185307;
constexpr double kAlphaSchritt = 1e-5;
// Bound for the sum of the squared angle errors, so about 3.2e-5 rad for a single angle.
constexpr double kGrenze = 1e-9;

// An angle difference into −π..π.
double Umlauf(double w)
{
    // fmod leaves a value within one turn of zero, so a single correction is enough. From 3.1 to
    // -3.1 the difference 6.2 becomes about -0.083, the short way round.
    w = std::fmod(w, kVoll);
    if (w > std::numbers::pi) w -= kVoll;
    else if (w < -std::numbers::pi) w += kVoll;
    return w;
}

// Direction angles of the resultant of the ultimate plane (α, DKZ).
struct Punkt {
    double alpha = 0.0;
    double dkz = 0.0;
    double phi = 0.0;    // atan2(My, Mz)
    // 0 is pure tension and π pure compression.
    double theta = 0.0;  // atan2(|M|, N)
    double e = 0.0, ky = 0.0, kz = 0.0; // the plane
    double N = 0.0, My = 0.0, Mz = 0.0; // its resultants
    // Exact comparison is intended: it asks whether p was computed from these very numbers.
    bool Bei(double a, double d) const { return alpha == a && dkz == d; }
};

// Holds references to the context and the section, so it must not outlive them. The targets are
// fixed for its whole life; only the iterate changes, and that belongs to the caller.
class Gammasuche {
public:
    Gammasuche(Rechenkontext& k, const TSektra2Querschnitt& q, double phiZiel, double thetaZiel, bool ohneMoment)
        : k_(k), q_(q), phiZ_(phiZiel), thetaZ_(thetaZiel), ohneMoment_(ohneMoment)
    {
    }

    void Ebene(double alpha, double dkz, double& e, double& ky, double& kz) const
    {
        DehnungsebeneAusDKZ(k_, q_.PBeton, q_.PStahl, q_.AnzBeton, dkz, alpha, q_.AnzStahl, e, ky, kz);
    }

    Punkt Werte(double alpha, double dkz) const
    {
        Punkt p{alpha, dkz};
        ++k_.Stand.Bruchebenen;
        Ebene(alpha, dkz, p.e, p.ky, p.kz);
        ResultantenAusDehnung(k_, p.N, p.My, p.Mz, p.e, p.ky, p.kz, q_.PStahl, q_.AnzStahl);
        p.phi = std::atan2(p.My, p.Mz);
        p.theta = std::atan2(std::hypot(p.My, p.Mz), p.N);
        return p;
    }

    double Fehler(const Punkt& p) const
    {
        // phi can jump at ±π and needs the wrap; theta lies in 0..π on both sides and does not.
        const double ef = Umlauf(phiZ_ - p.phi);
        const double et = thetaZ_ - p.theta;
        return ef * ef + et * et;
    }

    // The stopping rule of a run: without moment only the direction to the N axis counts.
    bool Getroffen(const Punkt& p) const
    {
        const double et = thetaZ_ - p.theta;
        return !((ohneMoment_ ? et * et : Fehler(p)) >= kGrenze);
    }

    // NaechsterLauf asks Iteriere for another start and is returned only before run 11; from then
    // on a failure is final.
    enum class Ende { Konvergiert, NaechsterLauf, Singulaer, NichtKonvergiert };

    // One run from p = Werte(alpha, dkz); p, alpha and dkz hold the last iterate afterwards
    // (p may lag behind them). A start that already meets the stopping rule is the answer.
    Ende Lauf(Punkt& p, double& alpha, double& dkz, int r, bool& nullGeprueft)
    {
        // A start below 0.1 is not accepted here, so that the check at DKZ = 0 further down still
        // gets its turn.
        if (dkz >= 0.1 && dkz <= 33.0 && Getroffen(p)) return Ende::Konvergiert;
        double E = 1.0;
        double dA = 0.0, dD = 0.0;
        double dkzVorVorher = -1.0;
        double dkzVorher = dkz;
        for (int n = 0; n < k_.MaxIterationen;) {
            ++n;
            dkz = std::clamp(dkz, 0.0, 33.0);
            // p is reused if it belongs to the current iterate; clamping, averaging or a step back
            // makes a new evaluation necessary.
            if (p.alpha != alpha || p.dkz != dkz) p = Werte(alpha, dkz);
            // Differences forward up to 16 and backward above, so dkz + h stays within 0..33 at
            // both ends.
            const double h = dkz <= 16.0 ? 0.001 : -0.001;
            const Punkt pa = Werte(alpha + kAlphaSchritt, dkz);
            const Punkt ph = Werte(alpha, dkz + h);
            Winkeljacobi J;
            J.J11 = Umlauf(pa.phi - p.phi) / kAlphaSchritt;
            J.J12 = Umlauf(ph.phi - p.phi) / h;
            J.J21 = (pa.theta - p.theta) / kAlphaSchritt;
            J.J22 = (ph.theta - p.theta) / h;
            J.Det = J.J11 * J.J22 - J.J12 * J.J21;
            // Written as a negation so that a NaN determinant also counts as singular.
            if (!(std::fabs(J.Det) >= 1e-12)) {
                if (dkz <= 16.0) return r < 11 ? Ende::NaechsterLauf : Ende::Singulaer;
                if (ohneMoment_) E = (p.theta - thetaZ_) * (p.theta - thetaZ_);
                if (E > kGrenze) {
                    // Without a usable last step, 4.0 is assumed: dkz = 20 goes back by 4/3 to
                    // 18.67, and the next retreat is 0.7 times as long.
                    if (std::fabs(dD) < 1e-6) dD = 4.0;
                    alpha -= dA / 3.0;
                    dkz -= dD / 3.0;
                    dA *= 0.7;
                    dD *= 0.7;
                }
            } else {
                const double ef = Umlauf(p.phi - phiZ_);
                const double et = Umlauf(p.theta - thetaZ_);
                Newtonschritt(Schrittregel::Dienst, J, ef, et, dkz, dA, dD);
                auto werte = [this](double a, double d) { return Werte(a, d); };
                auto fehler = [this](const Punkt& t) { return Fehler(t); };
                const Punkt t = Liniensuche(Schrittregel::Dienst, alpha, dkz, dA, dD, werte, fehler);
                alpha += dA;
                double neu = dkz + dD;
                // Breaks a bounce between two values. Going 10, 12 and then 10 again matches the
                // value before last, so the search continues at 11.
                if (std::fabs(neu - dkzVorVorher) < 1e-5) neu = (neu + dkz) / 2.0;
                dkzVorVorher = dkzVorher;
                dkzVorher = neu;
                dkz = neu;
                alpha = std::fmod(alpha, kVoll);
                p = t;
                // Uses the errors from before the step, so when the bound is met the iterate has
                // already moved one step further.
                E = ohneMoment_ ? et * et : ef * ef + et * et;
            }
            // Done once per search, not per run, as the flag belongs to Iteriere. If the target
            // lies nearer to pure tension than the plane at DKZ = 0, this angle cannot lead there:
            // the search turns by half a turn, restarts at 0.5 and gets ten more steps.
            if (!nullGeprueft && dkz < 0.1) {
                nullGeprueft = true;
                const Punkt null = Werte(alpha, 0.0);
                if (thetaZ_ < null.theta) {
                    alpha += std::numbers::pi;
                    dkz = 0.5;
                    n -= 10;
                }
            }
            if (!(E >= kGrenze)) return Ende::Konvergiert;
        }
        return r < 11 ? Ende::NaechsterLauf : Ende::NichtKonvergiert;
    }

private:
    Rechenkontext& k_;
    const TSektra2Querschnitt& q_;
    double phiZ_;
    double thetaZ_;
    bool ohneMoment_;
};

bool Iteriere(Rechenkontext& k, const TSektra2Querschnitt& q, double N, double My, double Mz, DienstGamma& r)
{
    const double dkzStart = r.DKZ;
    // A start angle is only used together with a start DKZ; alone it is ignored.
    const bool mitAlpha = r.MitAlpha && dkzStart > 0.0 && std::isfinite(r.Alpha);
    const double alphaStart = r.Alpha;
    double e = 0.0, kys = 0.0, kzs = 0.0, ys = 0.0, zs = 0.0;
    const double faktor = std::fabs(N) <= 1e-5 ? 0.0 : N / std::fabs(N);
    IdealeQuerschnittswerteGemerkt(k, e, kys, kzs, N, My, Mz, ys, zs, faktor, q.PStahl, q.AnzStahl);
    // The shift lasts until this function returns, so every plane and resultant of the search
    // refers to the moved origin. The moment has to follow: N = 100, My = 30 and zs = 0.1 give My1
    // = 20.
    Bezugsverschiebung verschoben(k.Querschnitt, 0.0, zs);
    r.zs = zs;
    const double My1 = My - N * zs;
    const double Mz1 = Mz;
    const double M1 = std::hypot(My1, Mz1);
    const double thetaZ = std::atan2(M1, N);
    const double phiZ = M1 < 1e-6 ? 0.0 : std::atan2(My1, Mz1);
    Gammasuche suche(k, q, phiZ, thetaZ, M1 < 1e-6);

    bool nullGeprueft = false;
    double alpha = 0.0, dkz = 0.0;
    Punkt p;
    for (int lauf = 1;; ++lauf) {
        // Without a start DKZ the guess grows from 16 at pure tension to at most 20; thetaZ = 0.2
        // gives about 17.9. Runs 2 to 5 then start at 5, 4, 3, 2 and runs 6 to 11 at their own
        // number.
        if (lauf == 1) dkz = dkzStart > 0.0 ? dkzStart : std::min(20.0, thetaZ * 30.0 / std::numbers::pi + 16.0);
        else dkz = lauf <= 5 ? 7.0 - lauf : lauf;
        alpha = -std::atan2(kzs, kys);
        // A neighbouring failure state's angle, when its plane is nearer the forces' direction
        // (or already meets the stopping rule).
        if (lauf == 1 && mitAlpha) {
            const Punkt nachbar = suche.Werte(alphaStart, dkz);
            if (dkz >= 0.1 && suche.Getroffen(nachbar)) {
                p = nachbar;
            } else {
                p = suche.Werte(alpha, dkz);
                if (suche.Fehler(nachbar) < suche.Fehler(p)) p = nachbar;
            }
            alpha = p.alpha;
        } else {
            p = suche.Werte(alpha, dkz);
        }
        const auto ende = suche.Lauf(p, alpha, dkz, lauf, nullGeprueft);
        if (ende == Gammasuche::Ende::Konvergiert) break;
        if (ende == Gammasuche::Ende::Singulaer) {
            // NurGamma makes the caller leave the plane, DKZ and Alpha untouched, whereas the
            // reset after run 11 lets them be overwritten with zeros.
            r.Gamma = 0.0;
            r.NurGamma = true;
            return false;
        }
        if (ende == Gammasuche::Ende::NichtKonvergiert) {
            r = {};
            r.zs = zs;
            return false;
        }
    }
    // The last step may have moved alpha and dkz past p; the returned plane must belong to the
    // returned pair.
    if (!p.Bei(alpha, dkz)) p = suche.Werte(alpha, dkz);
    r.Eps0 = p.e, r.Ky = p.ky, r.Kz = p.kz;
    const double N1 = p.N, My2 = p.My, Mz2 = p.Mz;
    // Both force vectors point the same way by now, so the ratio of lengths is the load factor:
    // (3, 4, 0) against (6, 8, 0) gives 10 / 5 = 2.
    r.Gamma = std::sqrt(N1 * N1 + My2 * My2 + Mz2 * Mz2) / std::sqrt(N * N + My1 * My1 + Mz1 * Mz1);
    r.DKZ = dkz;
    r.Alpha = alpha;
    return true;
}

} // namespace

bool SicherheitsfaktorDienst(const Rechenkontext& k, const TSektra2Querschnitt& q, double N, double My, double Mz,
                             DienstGamma& r)
{
    // Forces near zero have no direction to search along, so a huge factor stands for the answer.
    if (std::fabs(N) < 1e-7 && std::fabs(My) < 1e-7 && std::fabs(Mz) < 1e-7) {
        r.Gamma = 1e12;
        r.NurGamma = true;
        return true;
    }
    Rechenkontext k50 = k;
    k50.MaxIterationen = 50;
    ++k.Stand.Bruchsuchen;
    // Without a start of its own the search begins at the caller's carried failure state (and
    // from the ideal plane's angle when it finds none from there); its answer is carried on.
    double* gemerkt = r.DKZ > 0.0 || r.MitAlpha ? nullptr : k.Stand.Bruchstart;
    try {
        if (gemerkt != nullptr && gemerkt[0] > 0.0 && std::isfinite(gemerkt[0]) && std::isfinite(gemerkt[1])) {
            // Tries on a copy, so that a failed attempt leaves r as it came in for the search from
            // the ideal plane.
            DienstGamma s = r;
            s.DKZ = gemerkt[0];
            s.Alpha = gemerkt[1];
            s.MitAlpha = true;
            if (Iteriere(k50, q, N, My, Mz, s)) {
                r = s;
                gemerkt[0] = r.DKZ;
                gemerkt[1] = r.Alpha;
                return true;
            }
        }
        const bool ok = Iteriere(k50, q, N, My, Mz, r);
        // Only a success is carried on; after a failure the earlier start stays in place.
        if (ok && gemerkt != nullptr) {
            gemerkt[0] = r.DKZ;
            gemerkt[1] = r.Alpha;
        }
        return ok;
    } catch (const std::exception&) {
        r = {};
        return false;
    }
}

std::uint8_t SicherheitsfaktorGeladen(const Rechenkontext& k, const TSektra2Querschnitt* q, double N, double My,
                                      double Mz, double* Gamma, double* Eps0, double* Ky, double* Kz, double* DKZ,
                                      double* Alpha)
{
    DienstGamma r;
    if (DKZ != nullptr) r.DKZ = *DKZ;
    if (Alpha != nullptr) {
        r.MitAlpha = true;
        r.Alpha = *Alpha;
    }
    const bool ok = q != nullptr && SicherheitsfaktorDienst(k, *q, N, My, Mz, r);
    // For a bad index only Gamma is written, as 0.
    if (q == nullptr) r.NurGamma = true;
    if (Gamma != nullptr) *Gamma = r.Gamma;
    if (!r.NurGamma) {
        if (Eps0 != nullptr) *Eps0 = r.Eps0;
        if (Ky != nullptr) *Ky = r.Ky;
        if (Kz != nullptr) *Kz = r.Kz;
        if (DKZ != nullptr) *DKZ = r.DKZ;
        if (Alpha != nullptr) *Alpha = r.Alpha;
    }
    return ok ? 1 : 0;
}

} // namespace sektra2

extern "C" std::uint8_t GetGammaSektra2(std::int32_t Index, double N, double My, double Mz, double* Gamma,
                                        double* Eps0, double* Ky, double* Kz, double* DKZ)
{
    using namespace sektra2;
    return SicherheitsfaktorGeladen(GlobalerRechenkontext(), GeladenerQuerschnitt(Index), N, My, Mz, Gamma, Eps0, Ky,
                                    Kz, DKZ);
}

extern "C" std::uint8_t GetGammaStartSektra2(std::int32_t Index, double N, double My, double Mz, double* Gamma,
                                             double* Eps0, double* Ky, double* Kz, double* DKZ, double* Alpha)
{
    using namespace sektra2;
    // Passing Alpha turns off the carried start, even if *DKZ is 0; GetGammaSektra2 can still use
    // it then.
    return SicherheitsfaktorGeladen(GlobalerRechenkontext(), GeladenerQuerschnitt(Index), N, My, Mz, Gamma, Eps0, Ky,
                                    Kz, DKZ, Alpha);
}
