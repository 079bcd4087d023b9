/*
 * Works out secant stiffnesses of a section for axial force and bending, separately for the
 * positive and the negative direction. A trial plane is integrated to get a force, the plane
 * carrying this force alone is iterated, and the force is divided by that plane's distance from
 * the rest state. GetLinStiffnessSektra2 does this once and stores the result in the loaded
 * section; GetLinStiffnessVouteSektra2 repeats it at four stations between two sections and fits a
 * cubic to each value. Planes are in mm/m, hence the factors of 1000.
 */
#include "sektra2/engine/DienstArbeitsquerschnitt.h"
#include "sektra2/engine/DienstSteifigkeit.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cmath>

namespace sektra2 {

namespace {

// Plane (e, k) and its resultants; then the plane for (N of it, 0) or (0, M of it).
struct Probe {
    double Ziel = 0.0;      // N+ or M+
    double Eps0 = 0.0;      // plane found
    double Kz = 0.0;
    bool ok = false;
};

// The trial plane only supplies a force of suitable size. Its M is dropped, and the iteration,
// started from the same plane, looks for the plane that carries N alone, so Eps0 and Kz may end up
// different from e and kz.
Probe AxialProbe(Rechenkontext& k, const TSektra2Querschnitt& q, double e, double kz)
{
    Probe p;
    double N = 0.0, M = 0.0;
    ResultantenNM(k, q, e, kz, N, M);
    p.Ziel = N;
    p.Eps0 = e;
    p.Kz = kz;
    double n = N, m = 0.0;
    p.ok = IteriereEbeneNM(k, n, m, p.Eps0, q, p.Kz);
    return p;
}

Probe BiegeProbe(Rechenkontext& k, const TSektra2Querschnitt& q, double e, double kz)
{
    Probe p;
    double N = 0.0, M = 0.0;
    ResultantenNM(k, q, e, kz, N, M);
    p.Ziel = M;
    p.Eps0 = e;
    p.Kz = kz;
    // Here the N of the trial plane is dropped instead, so the plane found is one of pure bending.
    double n = 0.0, m = M;
    p.ok = IteriereEbeneNM(k, n, m, p.Eps0, q, p.Kz);
    return p;
}

// Gaussian elimination without row exchange for the rows (1, x, x², x³) at x = 0, 1/3, 2/3, 1.
void LoeseKubisch(const std::array<std::array<double, LineareWerte::Anzahl>, 4>& werte, double* Voute)
{
    constexpr int n = 4;
    constexpr int r = LineareWerte::Anzahl;
    double a[n][n];
    double b[n][r];
    for (int i = 0; i < n; ++i) {
        const double x = i / 3.0;
        a[i][0] = 1.0;
        a[i][1] = x;
        a[i][2] = x * x;
        a[i][3] = x * x * x;
        for (int q = 0; q < r; ++q) b[i][q] = werte[static_cast<std::size_t>(i)][static_cast<std::size_t>(q)];
    }
    // This works without row exchange because the pivots of these four rows are fixed: 1, 1/3, 2/9
    // and 2/9. Two equal stations would make a pivot zero.
    for (int k = 0; k < n; ++k)
        for (int i = k + 1; i < n; ++i) {
            const double f = a[i][k] / a[k][k];
            for (int j = k; j < n; ++j) a[i][j] -= f * a[k][j];
            for (int q = 0; q < r; ++q) b[i][q] -= f * b[k][q];
        }
    // Solves from the cubic term down, since row i needs the coefficients j > i. Coefficient j of
    // value q lands in Voute[4 * q + j], so the x² term of value 2 is in Voute[10].
    for (int q = 0; q < r; ++q)
        for (int i = n - 1; i >= 0; --i) {
            double s = b[i][q];
            for (int j = i + 1; j < n; ++j) s -= a[i][j] * Voute[4 * q + j];
            Voute[4 * q + i] = s / a[i][i];
        }
}

} // namespace

bool BerechneLineareWerte(Rechenkontext& k, const TSektra2Querschnitt& q, int v, double bpktZ, LineareWerte& w)
{
    w = {};
    bool ok = true;
    if (v == 0) {
        double N0 = 0.0, M0 = 0.0;
        // Resultants of the zero plane, taken off below so that the secants start at this plane.
        ResultantenNM(k, q, 0.0, 0.0, N0, M0);
        const Probe zug = AxialProbe(k, q, 0.003, 0.0);
        const Probe druck = AxialProbe(k, q, -0.003, 0.0);
        // The two start values put zero strain at z = bpktZ: for bpktZ = 0.2 the strain there is
        // -0.002 + 0.01 * 0.2 = 0.
        const Probe positiv = BiegeProbe(k, q, -bpktZ / 100.0, 0.01);
        const Probe negativ = BiegeProbe(k, q, bpktZ / 100.0, -0.01);
        w.EA_p = std::fabs((zug.Ziel - N0) * 1000.0 / zug.Eps0);
        w.Nx_p = zug.Ziel;
        w.EA_n = std::fabs((druck.Ziel - N0) * 1000.0 / druck.Eps0);
        w.Nx_n = druck.Ziel;
        w.EI_p = std::fabs((positiv.Ziel - M0) * 1000.0 / positiv.Kz);
        w.My_p = positiv.Ziel;
        w.EI_n = std::fabs((negativ.Ziel - M0) * 1000.0 / negativ.Kz);
        w.My_n = negativ.Ziel;
        ok = zug.ok && druck.ok && positiv.ok && negativ.ok;
        return ok;
    }
    double N = 0.0, M = 0.0, er = 0.0, kr = 0.0;
    // The rest state is now the plane with N = M = 0, and the probes are offset from it. Its
    // resultants are zero, so only er and kr have to be taken off in the quotients. A failure here
    // is kept in ok while the probes still run.
    ok = IteriereEbeneNM(k, N, M, er, q, kr);
    w.eps0 = er;
    w.k0 = kr;
    const Probe zug = AxialProbe(k, q, er + 0.003, kr);
    const Probe druck = AxialProbe(k, q, er - 0.003, kr);
    const Probe positiv = BiegeProbe(k, q, er, kr + 0.01);
    const Probe negativ = BiegeProbe(k, q, er, kr - 0.01);
    w.EA_p = std::fabs(zug.Ziel * 1000.0 / (zug.Eps0 - er));
    w.Nx_p = zug.Ziel;
    w.EA_n = std::fabs(druck.Ziel * 1000.0 / (druck.Eps0 - er));
    w.Nx_n = druck.Ziel;
    w.EI_p = std::fabs(positiv.Ziel * 1000.0 / (positiv.Kz - kr));
    w.My_p = positiv.Ziel;
    w.EI_n = std::fabs(negativ.Ziel * 1000.0 / (negativ.Kz - kr));
    w.My_n = negativ.Ziel;
    return ok && zug.ok && druck.ok && positiv.ok && negativ.ok;
}

bool PruefeLinearbereich(Rechenkontext& k, const TSektra2Querschnitt& q, const LineareWerte& w)
{
    // Equal within 1 % of the larger magnitude; the <= lets two exact zeros pass.
    const auto gleich = [](double a, double b) {
        return std::fabs(a - b) <= 0.01 * std::max(std::fabs(a), std::fabs(b));
    };
    // Half of each probe force, in all four sign pairs. N and M act together here, whereas each
    // probe carried only one of them, so this also tests whether the two effects may be added.
    for (const double N : {w.Nx_p / 2.0, w.Nx_n / 2.0})
        for (const double M : {w.My_p / 2.0, w.My_n / 2.0}) {
            // the planes of the stored values (mm/m, mm/m per m)
            const double eps = w.eps0 + N * 1000.0 / (N >= 0.0 ? w.EA_p : w.EA_n);
            const double kz = w.k0 + M * 1000.0 / (M >= 0.0 ? w.EI_p : w.EI_n);
            // A stiffness of zero makes the quotient infinite or NaN; such a plane must not become
            // the start of an iteration.
            if (!std::isfinite(eps) || !std::isfinite(kz)) return false;
            double n = N, m = M, e = eps, kr = kz;
            if (!IteriereEbeneNM(k, n, m, e, q, kr) || !gleich(e, eps) || !gleich(kr, kz)) return false;
        }
    return true;
}

} // namespace sektra2

extern "C" std::uint8_t GetLinStiffnessSektra2(std::int32_t Index, std::int32_t* v, double* EI_p, double* EI_n,
                                               double* EA_p, double* EA_n, double* My_p, double* My_n, double* Nx_p,
                                               double* Nx_n, double* vk0, double* vEps0)
{
    using namespace sektra2;
    Rechenkontext k = GlobalerRechenkontext();
    k.MaxIterationen = 30;
    TSektra2Querschnitt* q = GeladenerQuerschnitt(Index);
    LineareWerte w;
    int art = 0;
    bool ok = false;
    if (q != nullptr) {
        art = NullzustandBelastet(k, *q) ? 1 : 0;
        ok = BerechneLineareWerte(k, *q, art, q->BPktZ, w);
        q->My_p = w.My_p;
        q->My_n = w.My_n;
        q->Nx_p = w.Nx_p;
        q->Nx_n = w.Nx_n;
        q->EA_p = w.EA_p;
        q->EA_n = w.EA_n;
        q->EI_p = w.EI_p;
        q->EI_n = w.EI_n;
        // The section keeps the rest plane as plain strain, while vEps0 and vk0 receive it in mm/m
        // further down.
        q->eps0 = w.eps0 / 1000.0;
        q->k0 = w.k0 / 1000.0;
        // The check needs usable stiffnesses, so it is skipped, and the flag becomes false, when
        // any of the iterations failed.
        q->LinearbereichStimmt = ok && PruefeLinearbereich(k, *q, w);
    }
    auto setze = [](auto* ziel, auto wert) {
        if (ziel != nullptr) *ziel = wert;
    };
    setze(v, art);
    setze(EI_p, w.EI_p);
    setze(EI_n, w.EI_n);
    setze(EA_p, w.EA_p);
    setze(EA_n, w.EA_n);
    setze(My_p, w.My_p);
    setze(My_n, w.My_n);
    setze(Nx_p, w.Nx_p);
    setze(Nx_n, w.Nx_n);
    setze(vk0, w.k0);
    setze(vEps0, w.eps0);
    return ok ? 1 : 0;
}

extern "C" std::uint8_t GetLinStiffnessVouteSektra2(std::int32_t Index1, std::int32_t Index2, std::int32_t* v,
                                                    double fEpsS, double fVordehnung, double fZeit, double* Voute)
{
    using namespace sektra2;
    Rechenkontext k = GlobalerRechenkontext();
    k.MaxIterationen = 30;
    const TSektra2Querschnitt* q1 = GeladenerQuerschnitt(Index1);
    const TSektra2Querschnitt* q2 = GeladenerQuerschnitt(Index2);
    if (v != nullptr) *v = 0;
    if (Voute != nullptr)
        for (int i = 0; i < 40; ++i) Voute[i] = 0.0;
    if (q1 == nullptr || q2 == nullptr || Voute == nullptr) return 0;

    int art = 0;
    // If either end is loaded in its zero state, all four stations use that variant. Mixing the
    // two would fit one cubic through values with different reference planes.
    for (double x : {0.0, 1.0}) {
        KopiereVoutenQuerschnitt(k, *q1, *q2, x, fEpsS, fVordehnung, fZeit);
        if (NullzustandBelastet(k, *q1)) art = 1;
    }
    if (v != nullptr) *v = art;

    bool ok = true;
    std::array<std::array<double, LineareWerte::Anzahl>, 4> werte{};
    for (int i = 0; i < 4; ++i) {
        const double x = i / 3.0;
        KopiereVoutenQuerschnitt(k, *q1, *q2, x, fEpsS, fVordehnung, fZeit);
        LineareWerte w;
        // The call stands left of && so that every station is computed even after one has failed;
        // the cubic needs all four rows.
        ok = BerechneLineareWerte(k, *q1, art, (1.0 - x) * q1->BPktZ + x * q2->BPktZ, w) && ok;
        w.eps0 /= 1000.0;
        w.k0 /= 1000.0;
        werte[static_cast<std::size_t>(i)] = w.Feld();
    }
    LoeseKubisch(werte, Voute);
    return ok ? 1 : 0;
}
