/*
 * Keeps the displacements and bar start values of each load step, indexed by step.
 * AllocStepResults has to run first, since storing skips steps and items for which there is no
 * room; scaling follows once at the end, as a second call would multiply again. The two 3 × 3
 * routines work as a pair: one elimination serves any number of right-hand sides.
 */
#include "rahmex/calc/Lastschrittergebnisse.h"

#include "rahmex/calc/Rechenmodell.h"

namespace rahmex {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

} // namespace

void AllocStepResults(Rechenmodell& m, int anzLastschritte)
{
    // One value more than there are steps, for step 0: 10 steps give 11 values. A negative number
    // counts as 0.
    const std::size_t n = Z(anzLastschritte < 0 ? 0 : anzLastschritte) + 1;
    m.Zwischenpunkte.Clear();
    m.Zwischenstaebe.Clear();
    for (int i = 0; i < m.Knoten.Count(); ++i) {
        TZwischenpunkt& p = m.Zwischenpunkte.Add();
        p.x.assign(n, 0.0);
        p.y.assign(n, 0.0);
        p.p.assign(n, 0.0);
    }
    for (int i = 0; i < m.Staebe.Count(); ++i) {
        TZwischenStab& s = m.Zwischenstaebe.Add();
        for (DArray* a : {&s.wx, &s.wy, &s.phi, &s.Nx, &s.Qz, &s.My}) a->assign(n, 0.0);
    }
}

void StoreStepResults(Rechenmodell& m, int j)
{
    for (int i = 0; i < m.Knoten.Count() && i < m.Zwischenpunkte.Count(); ++i) {
        const TKnoten& k = m.Knoten[i];
        TZwischenpunkt& p = m.Zwischenpunkte[i];
        if (j < 0 || Z(j) >= p.x.size()) continue;
        p.x[Z(j)] = k.wX;
        p.y[Z(j)] = k.wY;
        p.p[Z(j)] = k.phiR;
    }
    for (int i = 0; i < m.Staebe.Count() && i < m.Zwischenstaebe.Count(); ++i) {
        const TStab& s = m.Staebe[i];
        TZwischenStab& z = m.Zwischenstaebe[i];
        if (j < 0 || Z(j) >= z.wx.size()) continue;
        // WertA alternates displacement and force: the odd indexes 1, 3, 5 are wx, wy, phi, the
        // even ones Nx, Qz, My.
        z.wx[Z(j)] = s.WertA[1];
        z.Nx[Z(j)] = s.WertA[2];
        z.wy[Z(j)] = s.WertA[3];
        z.Qz[Z(j)] = s.WertA[4];
        z.phi[Z(j)] = s.WertA[5];
        z.My[Z(j)] = s.WertA[6];
    }
}

void ScaleStepResults(Rechenmodell& m, double faktor)
{
    auto skaliere = [faktor](DArray& a) {
        for (std::size_t j = 1; j < a.size(); ++j) a[j] *= faktor;
    };
    for (auto& p : m.Zwischenpunkte) {
        skaliere(p->x);
        skaliere(p->y);
        skaliere(p->p);
    }
    // The forces Nx, Qz and My keep their units, so they are left out here.
    for (auto& s : m.Zwischenstaebe) {
        skaliere(s->wx);
        skaliere(s->wy);
        skaliere(s->phi);
    }
}

// The caller must ensure that a[0], a[4] and the resulting a[8] are not zero, as nothing is
// checked.
void Decompose3x3(double a[9])
{
    if (a[3] != 0.0) {
        const double f = -a[3] / a[0];
        a[3] = f;
        a[4] += f * a[1];
        a[5] += f * a[2];
    }
    if (a[6] != 0.0) {
        const double f = -a[6] / a[0];
        a[6] = f;
        a[7] += f * a[1];
        a[8] += f * a[2];
    }
    if (a[7] != 0.0) {
        const double f = -a[7] / a[4];
        a[7] = f;
        a[8] += f * a[5];
    }
}

void Solve3x3(const double a[9], double x[3], double b[3])
{
    // Works with b[0] and the already changed b[1], so the order of these two lines matters.
    b[1] = b[1] + a[3] * b[0];
    b[2] = b[2] + a[6] * b[0] + a[7] * b[1];
    x[2] = b[2] / a[8];
    x[1] = (b[1] - a[5] * x[2]) / a[4];
    x[0] = (b[0] - a[1] * x[1] - a[2] * x[2]) / a[0];
}

} // namespace rahmex
