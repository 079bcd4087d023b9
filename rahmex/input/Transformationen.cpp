/*
 * Maps the selected geometry through a function of point and pass number. Mirror and rotate share
 * Abbilden and differ in that function and in the correction of the spring angles; the move has
 * its own loops, because without copying it keeps selected end nodes, and it leaves spring angles
 * alone. Bars are handled before nodes, so their end positions are read while the old nodes are
 * still in place. NeueLaengen runs last, when positions and end nodes are final.
 */
#include "rahmex/input/Transformationen.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "rahmex/calc/Staboperationen.h"
#include "rahmex/model/Lastarten.h"
#include "rahmex/model/Stablaenge.h"

namespace rahmex {

namespace {

constexpr double Grad = 180.0 / std::numbers::pi;

using Abbildung = std::function<TPunkt2(TPunkt2, int)>;

TPunkt2 Lage(const TKnoten& k) { return {k.xReal, k.yReal}; }

void Setze(TKnoten& k, TPunkt2 p)
{
    k.xReal = p.x;
    k.yReal = p.y;
}

// A node at p with the data of the source node (support, selection) and no nodal loads: the
// new end of a bar that leaves its old node behind.
int KnotenOhneLasten(const ModellZiel& m, int quelle, TPunkt2 p)
{
    TKnoten& neu = m.Knoten.Add();
    // The source is read by index after Add, so no reference to it has to outlive the growth of
    // the list.
    neu = m.Knoten[quelle];
    Setze(neu, p);
    return m.Knoten.Count() - 1;
}

// An unselected copy of the node at p with copies of its nodal loads.
int KnotenKopie(const ModellZiel& m, int quelle, TPunkt2 p, bool alleLasten)
{
    TKnoten& neu = KopiereKnoten(m, m.Knoten[quelle], alleLasten);
    Setze(neu, p);
    neu.Selected = false;
    return m.Knoten.Count() - 1;
}

void Beschriftungen(const ModellZiel& m, int n, const TTransformArt& art, const Abbildung& f, int pass)
{
    for (int b = 0; b < n; ++b) {
        const TBeschriftung& q = m.Beschriftungen[b];
        if (!q.Selected) continue;
        TBeschriftung& z = art.kopieren ? KopiereBeschriftung(m.Beschriftungen, q) : m.Beschriftungen[b];
        // Fetched by index after a copy may have been appended. Without copying, z and quelle are
        // the same object, so the mapped point is complete in p before either coordinate is
        // written.
        const TBeschriftung& quelle = m.Beschriftungen[b];
        for (int i = 1; i <= quelle.AnzPunkte && i <= MaxBeschriftungsPunkte; ++i) {
            const TPunkt2 p = f({quelle.xR[i], quelle.yR[i]}, pass);
            z.xR[i] = p.x;
            z.yR[i] = p.y;
        }
    }
}

void NeueLaengen(const ModellZiel& m)
{
    for (auto& s : m.Staebe)
        if (m.Knoten.Gueltig(s->KnA) && m.Knoten.Gueltig(s->KnE)) SetLength(*s, m.Knoten);
}

// Mirror and rotate: every selected bar gets new end nodes at the images of its end nodes
// (pass i of n), selected nodes follow, then annotations.
void Abbilden(const ModellZiel& m, const TTransformArt& art, const Abbildung& f,
              const std::function<void(TStab&, int)>& federn)
{
    const int n = art.kopieren ? std::max(art.kopien, 1) : 1;
    // Fixed ahead of the passes: nodes from KnotenOhneLasten inherit the selection of their
    // source, and without this limit the node loop below would map them a second time.
    const int knoten = m.Knoten.Count();
    for (int pass = 1; pass <= n; ++pass) {
        const int staebe = m.Staebe.Count();
        const int beschriftungen = m.Beschriftungen.Count();
        for (int s = 0; s < staebe; ++s) {
            if (!m.Staebe[s].Selected) continue;
            const int a = m.Staebe[s].KnA, e = m.Staebe[s].KnE;
            const TPunkt2 pa = f(Lage(m.Knoten[a]), pass), pe = f(Lage(m.Knoten[e]), pass);
            // Two selected bars that meet in a node get a new node each, so they are apart until
            // VereinigeKnoten runs.
            const int na = art.kopieren ? KnotenKopie(m, a, pa, art.alleLasten) : KnotenOhneLasten(m, a, pa);
            const int ne = art.kopieren ? KnotenKopie(m, e, pe, art.alleLasten) : KnotenOhneLasten(m, e, pe);
            TStab& ziel = art.kopieren ? KopiereStab(m.Staebe, m.Staebe[s], art.alleLasten) : m.Staebe[s];
            ziel.KnA = na;
            ziel.KnE = ne;
            // Called only after the new ends are set, because the mirror reads the bar's direction
            // from them.
            if (art.federnDrehen) federn(ziel, pass);
        }
        for (int k = 0; k < knoten; ++k) {
            if (!m.Knoten[k].Selected) continue;
            const TPunkt2 p = f(Lage(m.Knoten[k]), pass);
            if (art.kopieren)
                KnotenKopie(m, k, p, art.alleLasten);
            else
                Setze(m.Knoten[k], p);
        }
        Beschriftungen(m, beschriftungen, art, f, pass);
    }
    NeueLaengen(m);
}

} // namespace

// (fx, fy) is the foot of the perpendicular from the origin to the axis; the offset from it is
// reflected with cos 2α and sin 2α. An axis through (1, 0) at 90° has the foot (1, 0) and takes
// (3, 2) to (−1, 2).
TPunkt2 Spiegle(TPunkt2 p, double x0, double y0, double alpha)
{
    const double c = std::cos(alpha), s = std::sin(alpha);
    const double fx = x0 * s * s - y0 * s * c, fy = y0 * c * c - x0 * s * c;
    const double dx = p.x - fx, dy = p.y - fy;
    return {fx + (1 - 2 * s * s) * dx + 2 * s * c * dy, fy + 2 * s * c * dx + (1 - 2 * c * c) * dy};
}

// Turns the offset from the centre and adds the centre again: (2, 0) about (1, 0) by 90° becomes
// (1, 1).
TPunkt2 Drehe(TPunkt2 p, double cx, double cy, double phi)
{
    const double c = std::cos(phi), s = std::sin(phi);
    const double dx = p.x - cx, dy = p.y - cy;
    return {cx + c * dx - s * dy, cy + s * dx + c * dy};
}

// One correction only: 270 becomes −90 and 180 stays, while 600 becomes 240.
double Winkel180(double grad)
{
    if (grad > 180.0) return grad - 360.0;
    if (grad < -180.0) return grad + 360.0;
    return grad;
}

void SpiegleFederwinkel(TStab& stab, const platform::Sammlung<TKnoten>& knoten, double achseGrad)
{
    const TKnoten& a = knoten[stab.KnA];
    const TKnoten& e = knoten[stab.KnE];
    // Direction of the bar after its mirroring. A bar along x with a spring at 90°, mirrored at an
    // axis of 45°, now points to 90°, and 90 + 180 − 90 − 180 gives 0.
    const double beta = std::atan2(e.yReal - a.yReal, e.xReal - a.xReal) * Grad;
    for (auto& b : stab.Last1F)
        if (b->Typ == Lastart::Wegfeder || b->Typ == Lastart::Bettung)
            b->Wert2 = Winkel180(b->Wert2 + 2 * beta - 2 * achseGrad - 180.0);
}

void DreheFederwinkel(TStab& stab, double grad)
{
    for (auto& b : stab.Last1F)
        if (b->Typ == Lastart::Wegfeder || b->Typ == Lastart::Bettung) b->Wert2 = Winkel180(b->Wert2 + grad);
}

void SpiegelnAusfuehren(const ModellZiel& m, double x0, double y0, double alpha, const TTransformArt& art)
{
    TTransformArt einmal = art;
    // The mirror mapping ignores the pass number, so further passes would only stack copies in the
    // same place.
    einmal.kopien = 1;
    Abbilden(
        m, einmal, [&](TPunkt2 p, int) { return Spiegle(p, x0, y0, alpha); },
        [&](TStab& s, int) { SpiegleFederwinkel(s, m.Knoten, alpha * Grad); });
}

void RotierenAusfuehren(const ModellZiel& m, double cx, double cy, double phi, const TTransformArt& art)
{
    // Each copy starts from the unmoved originals: at 30° per step, copy 3 is turned by 90° at
    // once, and with federnDrehen its springs are too.
    Abbilden(
        m, art, [&](TPunkt2 p, int i) { return Drehe(p, cx, cy, i * phi); },
        [&](TStab& s, int i) { DreheFederwinkel(s, i * phi * Grad); });
}

void VerschiebenAusfuehren(const ModellZiel& m, double dx, double dy, const TTransformArt& art)
{
    const int knoten = m.Knoten.Count(), staebe = m.Staebe.Count(), beschriftungen = m.Beschriftungen.Count();
    const auto um = [&](TPunkt2 p, int i) { return TPunkt2{p.x + i * dx, p.y + i * dy}; };
    if (!art.kopieren) {
        for (int s = 0; s < staebe; ++s) {
            if (!m.Staebe[s].Selected) continue;
            for (int* ende : {&m.Staebe[s].KnA, &m.Staebe[s].KnE}) {
                // A selected node is shifted in the node loop and takes the bar end with it. An
                // unselected one stays for the other bars it may carry, so this end gets a shifted
                // node of its own.
                if (m.Knoten[*ende].Selected) continue;
                *ende = KnotenOhneLasten(m, *ende, um(Lage(m.Knoten[*ende]), 1));
            }
        }
        for (int k = 0; k < knoten; ++k)
            if (m.Knoten[k].Selected) Setze(m.Knoten[k], um(Lage(m.Knoten[k]), 1));
        Beschriftungen(m, beschriftungen, art, um, 1);
        NeueLaengen(m);
        return;
    }
    const int n = std::max(art.kopien, 1);
    for (int s = 0; s < staebe; ++s) {
        if (!m.Staebe[s].Selected) continue;
        // Copies are appended bar by bar, not pass by pass as in Abbilden: two bars with two
        // copies give bar 0 twice, then bar 1 twice.
        for (int i = 1; i <= n; ++i) {
            const int a = m.Staebe[s].KnA, e = m.Staebe[s].KnE;
            const int na = KnotenKopie(m, a, um(Lage(m.Knoten[a]), i), art.alleLasten);
            const int ne = KnotenKopie(m, e, um(Lage(m.Knoten[e]), i), art.alleLasten);
            TStab& kopie = KopiereStab(m.Staebe, m.Staebe[s], art.alleLasten);
            kopie.KnA = na;
            kopie.KnE = ne;
        }
    }
    for (int k = 0; k < knoten; ++k) {
        if (!m.Knoten[k].Selected) continue;
        for (int i = 1; i <= n; ++i) KnotenKopie(m, k, um(Lage(m.Knoten[k]), i), art.alleLasten);
    }
    for (int i = 1; i <= n; ++i) Beschriftungen(m, beschriftungen, art, um, i);
    NeueLaengen(m);
}

} // namespace rahmex
