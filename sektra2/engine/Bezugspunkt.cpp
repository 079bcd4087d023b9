#include "sektra2/engine/Bezugspunkt.h"

#include <algorithm>

namespace sektra2 {

void VerschiebeQuerschnitt(QuerschnittsListen& q, double ys, double zs)
{
    for (auto& p : q.Pkt) {
        p->yReal -= ys;
        p->zReal -= zs;
    }
    for (auto& g : q.Gruppe) g->Eps0 += ys * g->ky + zs * g->kz;
    for (auto& b : q.BewGr) b->Eps0 += ys * b->ky + zs * b->kz;
}

double BetonFlaeche(QuerschnittsListen& q)
{
    double a = 0.0;
    for (auto& g : q.Gruppe) {
        g->Schliessen();
        const TMaterial* m = q.Material.Zeiger(g->MatNr);
        if (m == nullptr || !m->Beton) continue;
        const int n = g->AnzahlEcken();
        double flaeche = 0.0;
        for (int k = 1; k <= n; ++k) {
            const TPkt* p1 = q.Pkt.Zeiger(g->NrPkt[static_cast<std::size_t>(k)]);
            const TPkt* p2 = q.Pkt.Zeiger(g->NrPkt[static_cast<std::size_t>(k) + 1]);
            if (p1 == nullptr || p2 == nullptr) continue;
            flaeche += (p1->yReal * p2->zReal - p2->yReal * p1->zReal) / 2.0;
        }
        a += flaeche;
    }
    for (const auto& p : q.Pkt) {
        if (!p->IstStab()) continue;
        const TBewGr* b = q.BewGr.Zeiger(p->BewGr);
        const TMaterial* m = b != nullptr ? q.Material.Zeiger(b->MatNr) : nullptr;
        if (m != nullptr && m->Beton) a += p->Flaeche / 10000.0;
    }
    return a;
}

void SetzeBemessungsfaktor(QuerschnittsListen& q, const std::vector<int>& Gruppen, int Anzahl, double Faktor)
{
    const int n = std::min(Anzahl, static_cast<int>(Gruppen.size()));
    for (int i = 0; i < n; ++i)
        if (TBewGr* b = q.BewGr.Zeiger(Gruppen[static_cast<std::size_t>(i)])) b->BemFaktor = Faktor;
}

} // namespace sektra2
