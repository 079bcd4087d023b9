#include "sektra2/engine/DienstArbeitsquerschnitt.h"
#include "sektra2/engine/DienstSicherheit.h"
#include "sektra2/engine/DienstSteifigkeit.h"
#include "sektra2/engine/DienstTragfaehigkeit.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace sektra2 {

namespace {

// The six outputs of GetStiffnessSektra2, always in the caller's units (kNm², 1/m, 1/kNm,
// kN, plain strain, 1/(m·kN)).
struct Tangente {
    double* EI;
    double* k0;
    double* deps_dM;
    double* EA;
    double* eps0;
    double* dkz_dN;
};

// Secant or tangent values in the units of the planes (mm/m): written scaled.
struct Sekante {
    double EI = 0.0, k0 = 0.0, deps_dM = 0.0, EA = 0.0, eps0 = 0.0, dkz_dN = 0.0;
};

// A state of forces and its plane.
struct Zustand {
    double N = 0.0, M = 0.0, Eps0 = 0.0, Kz = 0.0;
};

// Where the stored values answer inside the linear range.
enum class Linearbereich {
    Gespeichert, // throughout: they are the section's own answer (linear materials)
    Ungeladen,   // at the unloaded state only (a haunch of cracking sections: blended from its ends)
    Eigen,       // never (a cracking section): it answers from its integration
};

class Steifigkeitsdienst {
public:
    Steifigkeitsdienst(Rechenkontext& k, const TSektra2Querschnitt& q, const LineareWerte& L,
                       Linearbereich linearbereich, const Tangente& aus, double* jacobi)
        : k_(k), q_(q), L_(L), linearbereich_(linearbereich), aus_(aus), jacobi_(jacobi)
    {
    }

    // From the state found by the plane iteration; the caller's forces and plane in s.
    bool Berechne(Zustand& s)
    {
        // Inside the linear range the stored values without any integration where they are the
        // section's own answer; towards its border the section's own values blend in. Elsewhere
        // (a cracking section: uncracked under a little compression, the stored values cracked)
        // the section answers from its integration, and the stored values serve only when no
        // plane is found inside their range. So does a haunch of cracking sections: its stored
        // values, blended from its ends' cracked secants, are no more its answer (a column's
        // section that its normal force keeps uncracked is three times as stiff, a bent beam's
        // axial stiffness passes smoothly between the stored tension and compression values).
        // They answer only at the unloaded state itself, where every pass of a bar starts: the
        // parts of bedded haunches find their first solutions from there.
        const double randanteil = Eigenanteil(s);
        double w = 1.0;
        if (linearbereich_ == Linearbereich::Gespeichert) w = randanteil;
        else if (linearbereich_ == Linearbereich::Ungeladen && s.N == 0.0 && s.M == 0.0) w = 0.0;
        if (w <= 0.0) return Gespeichert(s);
        Zustand z = s;
        std::array<double, 4> T{};
        if (!Ebene(z, s.Eps0, s.Kz, true, &T)) return randanteil < 1.0 ? Gespeichert(s) : AmBruchzustand(s);
        // The tangent of the integration that gave the plane's resultants.
        const auto [a, b, c, d] = T;
        const double det = a * d - b * c;
        if (!(det >= 1e-9)) return randanteil < 1.0 ? Gespeichert(s) : BeiKleinererLast(s, z);
        if (jacobi_ != nullptr) std::copy(T.begin(), T.end(), jacobi_);

        double dM;
        if (z.M > 0.0) dM = z.M > 5.0 * L_.My_p ? L_.My_p / 10.0 : -L_.My_p;
        else dM = z.M >= 5.0 * L_.My_n ? -L_.My_n : L_.My_n / 10.0;
        const double M1 = z.M - dM;
        const double eps1 = z.Eps0 + b * dM / det;
        const double k1 = z.Kz - a * dM / det;
        double dN;
        if (z.N > 0.0) dN = z.N <= L_.Nx_p ? -L_.Nx_p / 10.0 : L_.Nx_p / 10.0;
        else dN = L_.Nx_n <= z.N ? -L_.Nx_n / 10.0 : L_.Nx_n / 10.0;
        const double N2 = z.N - dN;
        const double eps2 = z.Eps0 - d * dN / det;
        const double k2 = z.Kz + c * dN / det;

        Sekante t;
        t.EI = (z.M - M1) / (z.Kz - k1);
        t.k0 = z.Kz - z.M / t.EI;
        t.deps_dM = (z.Eps0 - eps1) / (z.M - M1);
        t.EA = (z.N - N2) / (z.Eps0 - eps2);
        t.eps0 = z.Eps0 - z.N / t.EA;
        t.dkz_dN = (z.Kz - k2) / (z.N - N2);
        Schreibe(t);
        if (t.EA >= 0.01 && t.EI >= 1e-5) {
            MischeLinear(s, w);
            s = z;
            return true;
        }
        return randanteil < 1.0 ? Gespeichert(s) : BeiKleinererLast(s, z);
    }

    // No iteration at all: the linear values (result False).
    void Linear(const Zustand& s)
    {
        const bool weitDraussen = s.N >= 30.0 * L_.Nx_p || s.N <= 30.0 * L_.Nx_n || s.M >= 10.0 * L_.My_p ||
                                  s.M <= 10.0 * L_.My_n;
        double EA = s.N >= 0.0 ? L_.EA_p : L_.EA_n;
        double EI = s.M >= 0.0 ? L_.EI_p : L_.EI_n;
        if (weitDraussen) {
            // Far outside: what an earlier stage wrote (always in kN, kNm²) stays when it is usable.
            if (*aus_.EA > 0.0 && *aus_.EI > 0.0) return;
            EA /= 10.0;
            EI /= 10.0;
        }
        *aus_.EA = EA;
        *aus_.EI = EI;
        *aus_.k0 = L_.k0;
        *aus_.eps0 = L_.eps0;
        *aus_.deps_dM = 0.0;
        *aus_.dkz_dN = 0.0;
    }

private:
    // The stored values of the linear range (result True); N, M, Eps0, Kz stay as they came.
    bool Gespeichert(const Zustand& s) const
    {
        *aus_.EA = s.N >= 0.0 ? L_.EA_p : L_.EA_n;
        *aus_.EI = s.M >= 0.0 ? L_.EI_p : L_.EI_n;
        *aus_.k0 = L_.k0;
        *aus_.eps0 = L_.eps0;
        *aus_.deps_dM = 0.0;
        *aus_.dkz_dN = 0.0;
        return true;
    }

    // Share of the section's own values in the answer: 0 inside the linear range up to half its
    // bounds, rising linearly to 1 at the border, 1 beyond it (and across a bound of a range that
    // does not enclose the unloaded state). A narrower band made the blend so steep that bars
    // near the unloaded state failed their passes.
    double Eigenanteil(const Zustand& s) const
    {
        constexpr double Band = 0.5; // of the bound
        // the force over its bound on its side
        const auto anteil = [](double x, double unten, double oben) {
            if (!(unten < 0.0 && oben > 0.0)) return unten < x && x < oben ? 0.0 : 1.0;
            return x >= 0.0 ? x / oben : x / unten;
        };
        const double f = std::max(anteil(s.N, L_.Nx_n, L_.Nx_p), anteil(s.M, L_.My_n, L_.My_p));
        if (!(f < 1.0)) return 1.0;
        return std::max(0.0, (f - (1.0 - Band)) / Band);
    }

    // The stored values do not meet the section's own answer at the border of the linear range
    // (N and M act together there: a section without concrete tension that the normal force
    // keeps in compression is uncracked at the border, its stored values are cracked ones).
    // Before the border the written values are a blend of both, with share w of the section's
    // own, so that no caller's answer jumps where its forces cross the border: a bar would have
    // two answers for the same end displacements there.
    void MischeLinear(const Zustand& s, double w) const
    {
        if (!(w < 1.0)) return;
        const double EA = s.N >= 0.0 ? L_.EA_p : L_.EA_n;
        const double EI = s.M >= 0.0 ? L_.EI_p : L_.EI_n;
        *aus_.EI = 1.0 / ((1.0 - w) / EI + w / *aus_.EI);
        *aus_.EA = 1.0 / ((1.0 - w) / EA + w / *aus_.EA);
        *aus_.k0 = (1.0 - w) * L_.k0 + w * *aus_.k0;
        *aus_.eps0 = (1.0 - w) * L_.eps0 + w * *aus_.eps0;
        *aus_.deps_dM *= w;
        *aus_.dkz_dN *= w;
    }

    // The plane for z.N, z.M from (e, k), else from (0, 0); z takes plane and resultants. The
    // first attempt starts with the caller's matrix when `mitStart` and it is regular. Forces
    // clearly beyond what any plane gives end the search once the first attempt has failed.
    bool Ebene(Zustand& z, double e, double k, bool mitStart = false, std::array<double, 4>* T = nullptr) const
    {
        std::array<double, 4> J{};
        if (jacobi_ != nullptr) J = {jacobi_[0], jacobi_[1], jacobi_[2], jacobi_[3]};
        mitStart = mitStart && std::fabs(J[0] * J[3] - J[1] * J[2]) >= 1e-9;
        const auto gefunden = [&z](double N, double M, double E0, double K) {
            z = {N, M, E0, K};
            return true;
        };
        const auto jenseits = [&] {
            if (!KlarJenseitsTragfaehigkeit(k_, z.N, z.M)) return false;
            ++k_.Stand.Abbrueche;
            return true;
        };
        if (mitStart) {
            double N = z.N, M = z.M, E0 = e, K = k;
            if (IteriereEbeneNMMitStart(k_, N, M, E0, q_, K, J, false, T)) return gefunden(N, M, E0, K);
            if (jenseits()) return false;
        }
        for (int versuch = 0; versuch < 2; ++versuch) {
            if (versuch == 1 && !mitStart && jenseits()) return false;
            double N = z.N, M = z.M;
            double E0 = versuch == 0 ? e : 0.0;
            double K = versuch == 0 ? k : 0.0;
            if (IteriereEbeneNM(k_, N, M, E0, q_, K, T)) return gefunden(N, M, E0, K);
        }
        return false;
    }

    void Schreibe(const Sekante& t) const
    {
        *aus_.EI = t.EI * 1000.0;
        *aus_.EA = t.EA * 1000.0;
        *aus_.k0 = t.k0 / 1000.0;
        *aus_.deps_dM = t.deps_dM / 1000.0;
        *aus_.eps0 = t.eps0 / 1000.0;
        *aus_.dkz_dN = t.dkz_dN / 1000.0;
    }

    static double Abgemindert(double w)
    {
        const double v = 0.99 * w;
        return std::fabs(v) < 1e-6 ? 1e-4 : v;
    }

    // Secants to the planes at 0.99 of N and of M from the state z; false after a double failure.
    bool Sekanten(const Zustand& z, Sekante& t) const
    {
        Zustand n{Abgemindert(z.N), z.M, 0.0, 0.0};
        if (!Ebene(n, z.Eps0, z.Kz)) return false;
        Zustand m{z.N, Abgemindert(z.M), 0.0, 0.0};
        if (!Ebene(m, z.Eps0, z.Kz)) return false;
        t.EI = (z.M - m.M) / (z.Kz - m.Kz);
        if (t.EI == 0.0) t.EI = 1e-7;
        t.k0 = z.Kz - z.M / t.EI;
        t.deps_dM = (z.Eps0 - m.Eps0) / (z.M - m.M);
        t.EA = (z.N - n.N) / (z.Eps0 - n.Eps0);
        if (t.EA == 0.0) t.EA = 1e-6;
        t.eps0 = z.Eps0 - z.N / t.EA;
        t.dkz_dN = (z.Kz - n.Kz) / (z.N - n.N);
        return true;
    }

    bool BeiKleinererLast(Zustand& s, const Zustand& z)
    {
        Sekante t;
        if (!Sekanten(z, t)) return AmBruchzustand(s);
        s = z;
        Schreibe(t);
        if (t.EA >= 1e-5 && t.EI >= 1e-6) return true;
        return AmBruchzustand(s);
    }

    // Secants at the failure state of the forces (result False).
    bool AmBruchzustand(Zustand& s)
    {
        DienstGamma g;
        if (!SicherheitsfaktorDienst(k_, q_, s.N, s.M, 0.0, g) || !std::isfinite(g.Gamma) || g.Gamma >= 1e12) {
            Linear(s);
            return false;
        }
        s.N *= g.Gamma;
        s.M *= g.Gamma;
        // The failure plane about the section's own reference point.
        const Zustand z{s.N, s.M, g.Eps0 - g.Kz * g.zs, g.Kz};
        Sekante t;
        if (!Sekanten(z, t)) {
            Linear(s);
            return false;
        }
        s.Eps0 = z.Eps0;
        s.Kz = z.Kz;
        Schreibe(t);
        if (!(t.EA >= 1e-5 && t.EI >= 1e-6)) Linear(s);
        return false;
    }

    Rechenkontext& k_;
    const TSektra2Querschnitt& q_;
    const LineareWerte& L_;
    Linearbereich linearbereich_;
    Tangente aus_;
    double* jacobi_; // the caller's start matrix (a, b, c, d), or null
};

LineareWerte GespeicherteWerte(const TSektra2Querschnitt& q)
{
    LineareWerte L;
    L.My_p = q.My_p;
    L.My_n = q.My_n;
    L.Nx_p = q.Nx_p;
    L.Nx_n = q.Nx_n;
    L.EI_p = q.EI_p;
    L.EI_n = q.EI_n;
    L.EA_p = q.EA_p;
    L.EA_n = q.EA_n;
    L.eps0 = q.eps0;
    L.k0 = q.k0;
    return L;
}

} // namespace

} // namespace sektra2

extern "C" std::uint8_t GetStiffnessSektra2(std::int32_t Index1, std::int32_t Index2, double* N, double* M,
                                            double* Eps0, double* Kz, double* EI, double* k0, double* deps_dM,
                                            double* EA, double* eps0, double* dkz_dN, double xL, double fEpsS,
                                            double fVordehnung, double fZeit, const double* Voute)
{
    return GetStiffnessStartSektra2(Index1, Index2, N, M, Eps0, Kz, EI, k0, deps_dM, EA, eps0, dkz_dN, xL, fEpsS,
                                    fVordehnung, fZeit, Voute, nullptr);
}

namespace sektra2 {

std::uint8_t TangenteGeladen(Rechenkontext k, std::int32_t Index1, std::int32_t Index2, double* N, double* M,
                             double* Eps0, double* Kz, double* EI, double* k0, double* deps_dM, double* EA, double* eps0,
                             double* dkz_dN, double xL, double fEpsS, double fVordehnung, double fZeit,
                             const double* Voute, double* Jacobi)
{
    if (N == nullptr || M == nullptr || Eps0 == nullptr || Kz == nullptr || EI == nullptr || k0 == nullptr ||
        deps_dM == nullptr || EA == nullptr || eps0 == nullptr || dkz_dN == nullptr)
        return 0;
    k.MaxIterationen = 30;
    const Tangente aus{EI, k0, deps_dM, EA, eps0, dkz_dN};
    const TSektra2Querschnitt* q = GeladenerQuerschnitt(Index1);
    const bool voute = Index1 != Index2;
    auto vouteFehlt = [&] {
        return Voute == nullptr || !KopiereVoutenQuerschnitt(k, Index1, Index2, xL, fEpsS, fVordehnung, fZeit);
    };
    if (q == nullptr || (voute && vouteFehlt())) {
        *EI = *k0 = *deps_dM = *EA = *eps0 = *dkz_dN = 0.0;
        return 0;
    }
    LineareWerte L = GespeicherteWerte(*q);
    if (voute) {
        std::array<double, LineareWerte::Anzahl> f{};
        for (int i = 0; i < LineareWerte::Anzahl; ++i) f[static_cast<std::size_t>(i)] = VoutenWert(Voute, i, xL);
        L = LineareWerte::AusFeld(f);
    }
    // A haunch's blended values are its answer where both ends' values are theirs.
    const TSektra2Querschnitt* q2 = GeladenerQuerschnitt(Index2);
    const bool gespeichert = q->LinearbereichStimmt && (!voute || (q2 != nullptr && q2->LinearbereichStimmt));
    const Linearbereich linearbereich = gespeichert ? Linearbereich::Gespeichert
                                        : voute     ? Linearbereich::Ungeladen
                                                    : Linearbereich::Eigen;
    Steifigkeitsdienst dienst(k, *q, L, linearbereich, aus, Jacobi);
    Zustand s{*N, *M, *Eps0, *Kz};
    bool ok = false;
    try {
        ok = dienst.Berechne(s);
    } catch (const std::exception&) {
        dienst.Linear(s);
        ok = false;
    }
    *N = s.N;
    *M = s.M;
    *Eps0 = s.Eps0;
    *Kz = s.Kz;
    return ok ? 1 : 0;
}

} // namespace sektra2

extern "C" std::uint8_t GetStiffnessStartSektra2(std::int32_t Index1, std::int32_t Index2, double* N, double* M,
                                                 double* Eps0, double* Kz, double* EI, double* k0, double* deps_dM,
                                                 double* EA, double* eps0, double* dkz_dN, double xL, double fEpsS,
                                                 double fVordehnung, double fZeit, const double* Voute,
                                                 double* Jacobi)
{
    return sektra2::TangenteGeladen(sektra2::GlobalerRechenkontext(), Index1, Index2, N, M, Eps0, Kz, EI, k0, deps_dM,
                                    EA, eps0, dkz_dN, xL, fEpsS, fVordehnung, fZeit, Voute, Jacobi);
}
