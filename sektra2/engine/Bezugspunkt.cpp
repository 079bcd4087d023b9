/*
 * Moves the working section to another reference point and back, computes its concrete area and
 * sets the design factor of bar groups. Bezugsverschiebung saves the coordinates and prestrains
 * before it calls VerschiebeQuerschnitt, and Zurueck writes them back in the same order.
 */
#include "sektra2/engine/Bezugspunkt.h"

#include <algorithm>

namespace sektra2 {

void VerschiebeQuerschnitt(QuerschnittsListen& q, double ys, double zs)
{
    for (auto& p : q.Pkt) {
        p->yReal -= ys;
        p->zReal -= zs;
    }
    // The strain at a point is Eps0 + ky·y + kz·z, so what the smaller coordinates take away is
    // added to Eps0. With ky = 2 and ys = 0.1, Eps0 grows by 0.2.
    for (auto& g : q.Gruppe) g->Eps0 += ys * g->ky + zs * g->kz;
    for (auto& b : q.BewGr) b->Eps0 += ys * b->ky + zs * b->kz;
}

Bezugsverschiebung::Bezugsverschiebung(QuerschnittsListen& q, double ys, double zs) : q_(q)
{
    werte_.reserve(static_cast<std::size_t>(2 * q.Pkt.Count() + q.Gruppe.Count() + q.BewGr.Count()));
    for (const auto& p : q.Pkt) {
        werte_.push_back(p->yReal);
        werte_.push_back(p->zReal);
    }
    for (const auto& g : q.Gruppe) werte_.push_back(g->Eps0);
    for (const auto& b : q.BewGr) werte_.push_back(b->Eps0);
    VerschiebeQuerschnitt(q, ys, zs);
}

void Bezugsverschiebung::Zurueck()
{
    if (!aktiv_) return;
    // Cleared first, so that the destructor does not overwrite later changes after an explicit
    // call.
    aktiv_ = false;
    std::size_t i = 0;
    auto naechster = [&](double& w) {
        if (i < werte_.size()) w = werte_[i++];
    };
    for (auto& p : q_.Pkt) {
        naechster(p->yReal);
        naechster(p->zReal);
    }
    for (auto& g : q_.Gruppe) naechster(g->Eps0);
    for (auto& b : q_.BewGr) naechster(b->Eps0);
}

double BetonFlaeche(QuerschnittsListen& q)
{
    double a = 0.0;
    for (auto& g : q.Gruppe) {
        // Closing gives the corner list its entry n + 1, which the loop below reads for the last
        // edge.
        g->Schliessen();
        const TMaterial* m = q.Material.Zeiger(g->MatNr);
        if (m == nullptr || !m->Beton) continue;
        const int n = g->AnzahlEcken();
        double flaeche = 0.0;
        for (int k = 1; k <= n; ++k) {
            const TPkt* p1 = q.Pkt.Zeiger(g->NrPkt[static_cast<std::size_t>(k)]);
            const TPkt* p2 = q.Pkt.Zeiger(g->NrPkt[static_cast<std::size_t>(k) + 1]);
            if (p1 == nullptr || p2 == nullptr) continue;
            // Shoelace formula: the direction of travel sets the sign, so a concrete polygon
            // running the other way is subtracted.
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
