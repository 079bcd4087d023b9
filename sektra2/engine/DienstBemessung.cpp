/*
 * Finds the factor on the bar area of group 1 at which the safety factor γ for N and M becomes 1,
 * within an area range given as percentages of Ac. BemessungGeladen guards pointers and
 * exceptions, BemesseGruppe1 prepares the section and the area bounds, and Dienstbemessung tries
 * the bounds before it iterates between them. Every trial writes its factor into the working
 * section, which therefore keeps the last one tried. With equal section indices nothing is copied,
 * so the working section must be filled beforehand.
 */
#include "sektra2/engine/Bemessung.h"
#include "sektra2/engine/Bemessungsschritt.h"
#include "sektra2/engine/DienstArbeitsquerschnitt.h"
#include "sektra2/engine/DienstErgebnisse.h"
#include "sektra2/engine/DienstSicherheit.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <utility>

namespace sektra2 {

namespace {

// Safety factor reported for a converged design.
constexpr double kGammaBemessen = 1.00000001;

// Outcome of a design of group 1.
struct Bemessungsergebnis {
    bool ok = false;
    double As = 0.0;     // cm²
    double Gamma = 0.0;
};

// Bar area of group 1 of the working section in m² (0 when the group holds no steel).
double FlaecheGruppe1(const QuerschnittsListen& R)
{
    const TBewGr* b = R.BewGr.Zeiger(1);
    const TMaterial* m = b != nullptr ? R.Material.Zeiger(b->MatNr) : nullptr;
    if (m == nullptr || m->Beton) return 0.0;
    double a = 0.0;
    for (const auto& p : R.Pkt)
        if (p->BewGr == 1) a += p->Flaeche / 10000.0;
    return a;
}

// Design of group 1 of the working section for N and M (as M.y); DKZ[0..2] are the start
// values of the safety service at the lower bound, the current factor and the upper bound.
class Dienstbemessung {
public:
    Dienstbemessung(Rechenkontext& k, const TSektra2Querschnitt& q, double N, double M, std::array<double, 3>& dkz)
        : k_(k), q_(q), N_(N), M_(M), dkz_(dkz)
    {
    }

    Bemessungsergebnis Rechne(double Agruppe, double Amin, double Amax, double& Faktor);

private:
    // γ at the factor F of group 1, restarted from other DKZ values while it is not positive;
    // false when it is not a number.
    bool GammaBei(double F, double& dkz, Bemessungspunkt& p) const
    {
        // The bar area changes with the factor, so ideal values kept from the last trial are
        // dropped.
        k_.Querschnitt.BewGr[1].BemFaktor = F;
        VergissIdealeWerte(k_.Stand);
        double g = 0.0, eps0 = 0.0, ky = 0.0, kz = 0.0;
        SicherheitsfaktorGeladen(k_, &q_, N_, M_, 0.0, &g, &eps0, &ky, &kz, &dkz);
        // The retries start at 0, 2 and so on up to 16. A NaN ends the loop at once because it is
        // not <= 0, and a finite γ still at or below zero is passed on to the caller.
        for (int i = 0; i <= 8 && g <= 0.0; ++i) {
            dkz = 2.0 * i;
            SicherheitsfaktorGeladen(k_, &q_, N_, M_, 0.0, &g, &eps0, &ky, &kz, &dkz);
        }
        p = {F, g};
        return std::isfinite(g);
    }

    bool Iteriere(Bemessungspunkt lo, Bemessungspunkt& m, Bemessungspunkt hi);

    Rechenkontext& k_;
    const TSektra2Querschnitt& q_;
    double N_;
    double M_;
    std::array<double, 3>& dkz_;
};

Bemessungsergebnis Dienstbemessung::Rechne(double Agruppe, double Amin, double Amax, double& Faktor)
{
    // Factors relative to the present area: 0.001 m² with bounds 0.0005 and 0.004 m² gives 0.5 and
    // 4. Foben is raised to Funten when the bounds are reversed.
    const double Funten = std::max(0.0, Amin / Agruppe);
    const double Foben = std::max(Amax / Agruppe, Funten);
    if (!std::isfinite(Funten) || !std::isfinite(Foben)) return {};
    if (!(Faktor > Funten && Faktor < Foben && Faktor - Funten >= 1e-6 && Foben - Faktor >= 1e-6))
        Faktor = FaktorInnerhalb((Faktor + Funten) / 2.0, Funten, Foben);
    auto flaeche = [&](double F) { return Agruppe * F * 10000.0; };

    if (std::fabs(N_) < 1e-7 && std::fabs(M_) < 1e-7) return {true, flaeche(Funten), GammaOhneLast};

    Bemessungspunkt lo, hi, m;
    if (!GammaBei(Funten, dkz_[0], lo)) return {};
    if (lo.g >= 1.0) return {true, flaeche(Funten), lo.g};
    if (!GammaBei(Foben, dkz_[2], hi) || hi.g == 0.0) return {};
    // Even the largest area stays below γ = 1. The result still counts as ok, so the caller has to
    // read Gamma to see it. Past this line lo.g < 1 <= hi.g holds, which the ordering in Iteriere
    // relies on.
    if (hi.g < 1.0) return {true, flaeche(Foben), hi.g};

    if (!GammaBei(Faktor, dkz_[1], m)) return {};
    const bool ok = std::fabs(m.g - 1.0) <= 1e-6 || Iteriere(lo, m, hi);
    // Stored even when the iteration failed, so a later call can start from the last point.
    Faktor = m.F;
    if (!ok) return {};
    return {true, flaeche(m.F), kGammaBemessen};
}

bool Dienstbemessung::Iteriere(Bemessungspunkt lo, Bemessungspunkt& m, Bemessungspunkt hi)
{
    if (m.g < lo.g) std::swap(m, lo);
    if (hi.g < m.g) std::swap(m, hi);
    for (int runde = 1; runde <= 21; ++runde) {
        if (lo.g * m.g * hi.g == 0.0) return false;
        Bemessungspunkt v;
        // When m sits close to lo, the middle of the wide upper part is tried first to even out
        // the bracket: 0.5, 0.6 and 2.0 give 1.5 > 5 · 0.1, so 1.3 is evaluated. The next block
        // mirrors this near hi.
        if (hi.F - lo.F > 5.0 * (m.F - lo.F) && m.F - lo.F > 0.01) {
            double dkz = (dkz_[1] + dkz_[2]) / 2.0;
            if (!GammaBei((hi.F + m.F) / 2.0, dkz, v)) return false;
            if (v.g > 1.0) {
                hi = v;
            } else {
                lo = m;
                m = v;
                dkz_[1] = dkz;
            }
        }
        if (m.F - lo.F > 5.0 * (hi.F - m.F) && hi.F - m.F > 0.01) {
            double dkz = (dkz_[0] + dkz_[1]) / 2.0;
            if (!GammaBei((lo.F + m.F) / 2.0, dkz, v)) return false;
            if (v.g >= 1.0) {
                hi = m;
                m = v;
                dkz_[1] = dkz;
            } else {
                lo = v;
            }
        }
        // The old m becomes the bound on its own side of the new factor: with m at 1.2 and neu at
        // 1.1 it becomes hi.
        const double neu = ParabelFaktor(lo, m, hi);
        (m.F > neu ? hi : lo) = m;
        if (!GammaBei(neu, dkz_[1], m)) return false;
        if (!GammaZwischen(lo, m, hi)) {
            if (std::fabs(m.g - 1.0) <= 1e-4) {
                m.g = 1.0;
            } else {
                if (!GammaBei((lo.F + hi.F) / 2.0, dkz_[1], m)) return false;
                // If even the midpoint is out of order, its γ is replaced by the mean of the
                // bounds, which keeps the three values ordered for the next round.
                if (!GammaZwischen(lo, m, hi)) m.g = (lo.g + hi.g) / 2.0;
            }
        }
        if (std::fabs(m.g - 1.0) <= 1e-4) break;
    }
    return std::fabs(m.g - 1.0) < 1e-4;
}

Bemessungsergebnis BemesseGruppe1(Rechenkontext& k, int Index1, int Index2, double N, double M, double xRel,
                                  double RhoMin, double RhoMax, double Ac, double& Faktor, std::array<double, 3>& dkz)
{
    // Without a moment the sign of Ac is dropped; with one, an Ac at or below zero ends the design
    // below.
    if (std::fabs(M) < 1e-10) Ac = std::fabs(Ac);
    if (Index1 != Index2 && !KopiereVoutenQuerschnitt(k, Index1, Index2, xRel, 1.0, 1.0, 1.0)) return {};
    const TSektra2Querschnitt* q = GeladenerQuerschnitt(Index1);
    if (q == nullptr) return {};
    // A section without concrete area or without bars in group 1 has nothing to design.
    if (!(Ac > 0.0) || !std::isfinite(Ac)) return {};
    const double Agruppe = FlaecheGruppe1(k.Querschnitt);
    if (!(Agruppe > 0.0)) return {};
    Dienstbemessung b(k, *q, N, M, dkz);
    // The ratios are percentages: Ac = 0.3 m² with RhoMin = 0.15 gives 0.00045 m².
    return b.Rechne(Agruppe, Ac * RhoMin / 100.0, Ac * RhoMax / 100.0, Faktor);
}

} // namespace

std::uint8_t BemessungGeladen(Rechenkontext& k, std::int32_t Index1, std::int32_t Index2, double N, double M,
                              double xRel, double RhoMin, double RhoMax, double Ac, double* As, double* Faktor,
                              double* Gamma, double* DKZ1, double* DKZ2, double* DKZ3)
{
    if (As == nullptr || Faktor == nullptr || Gamma == nullptr || DKZ1 == nullptr || DKZ2 == nullptr ||
        DKZ3 == nullptr)
        return 0;
    std::array<double, 3> dkz{*DKZ1, *DKZ2, *DKZ3};
    double F = *Faktor;
    Bemessungsergebnis r;
    try {
        r = BemesseGruppe1(k, Index1, Index2, N, M, xRel, RhoMin, RhoMax, Ac, F, dkz);
    } catch (const std::exception&) {
        r = {};
    }
    *Faktor = F;
    // A failed design hands back zeros, so the next call does not start from the DKZ values of a
    // failed run. On success they return as start values; Faktor is written back in both cases.
    if (!r.ok) dkz = {};
    *As = r.As;
    *Gamma = r.Gamma;
    *DKZ1 = dkz[0];
    *DKZ2 = dkz[1];
    *DKZ3 = dkz[2];
    return r.ok ? 1 : 0;
}

} // namespace sektra2

extern "C" std::uint8_t GetBemessungSektra2(std::int32_t Index1, std::int32_t Index2, double N, double M,
                                            double xRel, double RhoMin, double RhoMax, double Ac, double* As,
                                            double* Faktor, double* Gamma, double* DKZ1, double* DKZ2, double* DKZ3)
{
    using namespace sektra2;
    Rechenkontext k = GlobalerRechenkontext();
    return BemessungGeladen(k, Index1, Index2, N, M, xRel, RhoMin, RhoMax, Ac, As, Faktor, Gamma, DKZ1, DKZ2, DKZ3);
}
