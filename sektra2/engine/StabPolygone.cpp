#include "sektra2/engine/StabPolygone.h"

#include <algorithm>
#include <cmath>

namespace sektra2 {

namespace {

constexpr double ZweiPi = 6.283185307;

// A point closer than this (m) to an edge or a corner lies on the polygon's boundary.
constexpr double RandAbstand = 1e-9;

struct Umlauf {
    double Winkel = 0.0;   // sum of the signed angles under which the edges are seen
    bool AufRand = false;  // the point lies on an edge or a corner
    double Flaeche = 0.0;  // signed area of the polygon (counter-clockwise positive)
};

// Winding angle of g seen from (y, z), whether (y, z) lies on its boundary, and its signed area.
Umlauf Umlaufwinkel(const QuerschnittsListen& q, const TGruppe& g, double y, double z)
{
    Umlauf u;
    const int n = g.AnzahlEcken();
    for (int k = 1; k <= n; ++k) {
        const TPkt* p1 = q.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(k)]);
        const TPkt* p2 = q.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(k % n + 1)]);
        if (p1 == nullptr || p2 == nullptr) continue;
        u.Flaeche += (p1->yReal * p2->zReal - p2->yReal * p1->zReal) / 2.0;
        const double ay = p1->yReal - y;
        const double az = p1->zReal - z;
        const double by = p2->yReal - y;
        const double bz = p2->zReal - z;
        const double kreuz = ay * bz - az * by;
        const double kante = std::hypot(by - ay, bz - az);
        const bool aufEcke = std::hypot(ay, az) <= RandAbstand || std::hypot(by, bz) <= RandAbstand;
        if (aufEcke || (std::fabs(kreuz) <= RandAbstand * kante && ay * by + az * bz <= 0.0)) u.AufRand = true;
        const double produkt = (ay * ay + az * az) * (by * by + bz * bz);
        if (produkt == 0.0) continue;
        // Rounding may push the cosine of nearly parallel vectors just beyond ±1.
        const double cosinus = std::clamp((ay * by + az * bz) / std::sqrt(produkt), -1.0, 1.0);
        const double winkel = std::acos(cosinus);
        u.Winkel += kreuz > 0.0 ? winkel : -winkel;
    }
    return u;
}

// +1 when (y, z) lies in the polygon counter-clockwise (a solid part), −1 when it lies in it
// clockwise (a recess), else 0. A point on an edge or a corner lies in the polygon; the winding
// angle (about ±π there) would decide it by rounding.
int Windung(const Umlauf& u)
{
    if (u.AufRand) return u.Flaeche > 0.0 ? 1 : (u.Flaeche < 0.0 ? -1 : 0);
    if (std::fabs(u.Winkel - ZweiPi) < 0.001) return 1;
    if (std::fabs(u.Winkel + ZweiPi) < 0.001) return -1;
    return 0;
}

} // namespace

int SuchePolygonAmPunkt(const QuerschnittsListen& q, double y, double z)
{
    int ergebnis = -1;
    for (int i = q.Gruppe.Count() - 1; i >= 0; --i) {
        const TGruppe& g = q.Gruppe[i];
        const int w = Windung(Umlaufwinkel(q, g, y, z));
        if (w > 0) {
            const TMaterial* m = q.Material.Zeiger(g.MatNr);
            if (m != nullptr && m->EModul > 0.0) ergebnis = i;
        } else if (w < 0) {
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
