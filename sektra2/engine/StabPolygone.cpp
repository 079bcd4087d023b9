#include "sektra2/engine/StabPolygone.h"

#include <algorithm>
#include <cmath>

namespace sektra2 {

namespace {

constexpr double ZweiPi = 6.283185307;

// Sum of the signed angles under which the edges of g are seen from (y, z).
double Umlaufwinkel(const QuerschnittsListen& q, const TGruppe& g, double y, double z)
{
    double summe = 0.0;
    const int n = g.AnzahlEcken();
    for (int k = 1; k <= n; ++k) {
        const TPkt* p1 = q.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(k)]);
        const TPkt* p2 = q.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(k % n + 1)]);
        if (p1 == nullptr || p2 == nullptr) continue;
        const double ay = p1->yReal - y;
        const double az = p1->zReal - z;
        const double by = p2->yReal - y;
        const double bz = p2->zReal - z;
        const double produkt = (ay * ay + az * az) * (by * by + bz * bz);
        if (produkt == 0.0) continue;
        // Rounding may push the cosine of nearly parallel vectors just beyond ±1.
        const double cosinus = std::clamp((ay * by + az * bz) / std::sqrt(produkt), -1.0, 1.0);
        const double winkel = std::acos(cosinus);
        summe += ay * bz - az * by > 0.0 ? winkel : -winkel;
    }
    return summe;
}

} // namespace

int SuchePolygonAmPunkt(const QuerschnittsListen& q, double y, double z)
{
    int ergebnis = -1;
    for (int i = q.Gruppe.Count() - 1; i >= 0; --i) {
        const TGruppe& g = q.Gruppe[i];
        const double summe = Umlaufwinkel(q, g, y, z);
        if (std::fabs(summe - ZweiPi) < 0.001) {
            const TMaterial* m = q.Material.Zeiger(g.MatNr);
            if (m != nullptr && m->EModul > 0.0) ergebnis = i;
        } else if (std::fabs(summe + ZweiPi) < 0.001) {
            return -1;
        }
    }
    return ergebnis;
}

void BestimmeStabPolygone(const QuerschnittsListen& q, std::vector<int>& stabPolygon)
{
    const int anzahl = q.Pkt.Count();
    stabPolygon.assign(static_cast<std::size_t>(anzahl), -1);
    for (int i = 0; i < anzahl; ++i) {
        const TPkt& p = q.Pkt[i];
        if (!(p.BewGr > 0 && p.Flaeche > 0.0)) continue;
        bool allein = true;
        for (int j = 0; j < anzahl && allein; ++j) {
            if (j == i) continue;
            allein = !(std::fabs(q.Pkt[j].yReal - p.yReal) < 1e-5 && std::fabs(q.Pkt[j].zReal - p.zReal) < 1e-5);
        }
        if (allein) stabPolygon[static_cast<std::size_t>(i)] = SuchePolygonAmPunkt(q, p.yReal, p.zReal);
    }
}

} // namespace sektra2
