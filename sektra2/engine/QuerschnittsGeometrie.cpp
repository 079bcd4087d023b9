#include "sektra2/engine/QuerschnittsGeometrie.h"

#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/StabPolygone.h"

#include <algorithm>
#include <cmath>

namespace sektra2 {

namespace {

// Signed area and first moments (∫y dA, ∫z dA) of a polygon's closed corner sequence.
struct Flaechenwerte {
    double A = 0.0;
    double Sy = 0.0;
    double Sz = 0.0;
};

Flaechenwerte PolygonFlaeche(const TGruppe& g, const platform::Sammlung<TPkt>& punkte)
{
    Flaechenwerte w;
    const int n = g.AnzahlEcken();
    for (int k = 1; k <= n; ++k) {
        const TPkt* p1 = punkte.Zeiger(g.NrPkt[static_cast<std::size_t>(k)]);
        const TPkt* p2 = punkte.Zeiger(g.NrPkt[static_cast<std::size_t>(k % n + 1)]);
        if (p1 == nullptr || p2 == nullptr) continue;
        const double kreuz = p1->yReal * p2->zReal - p2->yReal * p1->zReal;
        w.A += kreuz / 2.0;
        w.Sy += (p1->yReal + p2->yReal) * kreuz / 6.0;
        w.Sz += (p1->zReal + p2->zReal) * kreuz / 6.0;
    }
    return w;
}

// A = Σ (y_k − y_k+1)·(z_k + z_k+1)/2 over the closed corner sequence.
double OrientierteFlaeche(const TGruppe& g, const platform::Sammlung<TPkt>& punkte)
{
    double A = 0.0;
    const int n = g.AnzahlEcken();
    for (int k = 1; k <= n; ++k) {
        const TPkt* p1 = punkte.Zeiger(g.NrPkt[static_cast<std::size_t>(k)]);
        const TPkt* p2 = punkte.Zeiger(g.NrPkt[static_cast<std::size_t>(k % n + 1)]);
        if (p1 == nullptr || p2 == nullptr) continue;
        A += (p1->yReal - p2->yReal) * (p1->zReal + p2->zReal) / 2.0;
    }
    return A;
}

double ModulVon(const platform::Sammlung<TMaterial>& materialien, int nr, double ersatz)
{
    const TMaterial* m = materialien.Zeiger(nr);
    return m != nullptr ? m->EModul : ersatz;
}

} // namespace

void Schwerpunkt(QuerschnittsListen& q, const std::vector<int>& stabPolygon, bool netto, double& Y,
                 double& Z, int Modus)
{
    double a = 0.0;
    double sy = 0.0;
    double sz = 0.0;
    for (auto& g : q.Gruppe) {
        g->Schliessen();
        const Flaechenwerte w = PolygonFlaeche(*g, q.Pkt);
        const double e = ModulVon(q.Material, g->MatNr, 1.0);
        a += w.A * e;
        sy += w.Sy * e;
        sz += w.Sz * e;
    }
    if (Modus == LastBezug::Ideell) {
        auto addiere = [&](const TPkt& p, double e) {
            const double flaeche = p.Flaeche / 1e4 * e;
            a += flaeche;
            sy += flaeche * p.yReal;
            sz += flaeche * p.zReal;
        };
        const std::vector<Loch> loch = Loecher(q, Polygonschichten(q));
        for (int i = 0; i < q.Pkt.Count(); ++i) {
            const TPkt& p = q.Pkt[i];
            const TBewGr* gruppe = q.BewGr.Zeiger(p.BewGr);
            if (p.Flaeche != 0.0 && gruppe != nullptr && gruppe->MatNr >= 0) {
                // A recess takes off the material of its polygon.
                const TGruppe* polygon = q.Gruppe.Zeiger(loch[static_cast<std::size_t>(i)].Polygon);
                addiere(p, ModulVon(q.Material, polygon != nullptr ? polygon->MatNr : gruppe->MatNr, 0.0));
            }
            // The concrete displaced by the bar.
            if (netto && static_cast<std::size_t>(i) < stabPolygon.size()) {
                if (const TGruppe* g = q.Gruppe.Zeiger(stabPolygon[static_cast<std::size_t>(i)]))
                    addiere(p, -ModulVon(q.Material, g->MatNr, 0.0));
            }
        }
    }
    // Moduli that are not finite weigh nothing usable either.
    if (!std::isfinite(a) || !std::isfinite(sy) || !std::isfinite(sz) || std::fabs(a) <= 1e-6) {
        Y = 0.0;
        Z = 0.0;
        return;
    }
    Y = sy / a;
    Z = sz / a;
}

void PolygoneOrientieren(platform::Sammlung<TGruppe>& gruppen, const platform::Sammlung<TPkt>& punkte)
{
    for (auto& g : gruppen) {
        double A = OrientierteFlaeche(*g, punkte);
        // Reversed, the edges give the same terms with the other sign, summed in the other order:
        // for a polygon of almost no area both sums can round to the same sign. The order kept is
        // the one with the larger (solid) or smaller (recess) area, the given one on a tie, so that
        // orienting again changes nothing.
        const auto ecken = g->NrPkt.begin() + 1;
        const int n = g->AnzahlEcken();
        std::reverse(ecken, ecken + n);
        const double B = OrientierteFlaeche(*g, punkte);
        if ((g->Polygonart == Polygonarten::Voll && B > A) || (g->Polygonart == Polygonarten::Aussparung && B < A)) A = -A;
        else std::reverse(ecken, ecken + n);
        // The reversed list must stay closed (NrPkt[n+1] = NrPkt[1]).
        g->Schliessen();
        g->Flaeche = A;
    }
}

} // namespace sektra2
