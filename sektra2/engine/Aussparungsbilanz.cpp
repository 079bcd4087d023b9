#include "sektra2/engine/Aussparungsbilanz.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace sektra2 {

namespace {

// An edge that is not horizontal, from its lower end (y0, z0) to its upper end (y1, z1).
struct Kante {
    double y0, z0, y1, z1;
    int Polygon;
    double YBei(double z) const { return y0 + (z - z0) * (y1 - y0) / (z1 - z0); }
};

bool BoxenUeberlappen(const Polygonschichten& s, int a, int b)
{
    return s.yMin(a) <= s.yMax(b) && s.yMin(b) <= s.yMax(a) && s.zMin(a) <= s.zMax(b) && s.zMin(b) <= s.zMax(a);
}

void Kanten(const QuerschnittsListen& q, int polygon, std::vector<Kante>& kanten)
{
    const TGruppe& g = q.Gruppe[polygon];
    const int n = g.AnzahlEcken();
    for (int k = 1; k <= n; ++k) {
        const TPkt& a = q.Pkt[g.NrPkt[static_cast<std::size_t>(k)]];
        const TPkt& b = q.Pkt[g.NrPkt[static_cast<std::size_t>(k % n + 1)]];
        if (a.zReal < b.zReal) kanten.push_back({a.yReal, a.zReal, b.yReal, b.zReal, polygon});
        else if (b.zReal < a.zReal) kanten.push_back({b.yReal, b.zReal, a.yReal, a.zReal, polygon});
    }
}

// The heights at which the strips change: every end of an edge and every crossing of two edges.
std::vector<double> Hoehen(const std::vector<Kante>& kanten)
{
    std::vector<double> h;
    for (const Kante& k : kanten) {
        h.push_back(k.z0);
        h.push_back(k.z1);
    }
    for (std::size_t i = 0; i < kanten.size(); ++i) {
        const Kante& a = kanten[i];
        for (std::size_t j = i + 1; j < kanten.size(); ++j) {
            const Kante& b = kanten[j];
            if (a.z1 <= b.z0 || b.z1 <= a.z0 || std::max(a.y0, a.y1) < std::min(b.y0, b.y1) ||
                std::max(b.y0, b.y1) < std::min(a.y0, a.y1))
                continue;
            const double ay = a.y1 - a.y0, az = a.z1 - a.z0, by = b.y1 - b.y0, bz = b.z1 - b.z0;
            const double d = ay * bz - az * by;
            if (d == 0.0) continue;
            const double t = ((b.y0 - a.y0) * bz - (b.z0 - a.z0) * by) / d;
            const double u = ((b.y0 - a.y0) * az - (b.z0 - a.z0) * ay) / d;
            if (t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0) h.push_back(a.z0 + t * az);
        }
    }
    std::sort(h.begin(), h.end());
    h.erase(std::unique(h.begin(), h.end()), h.end());
    return h;
}

// The polygons of one class whose box meets a box of its recess polygons, in strips.
void BilanzDerKlasse(const QuerschnittsListen& q, const Polygonschichten& s, const std::vector<int>& polygone,
                     Aussparungsbilanz& b, std::map<std::pair<int, int>, double>& paare)
{
    std::vector<Kante> kanten;
    for (int p : polygone) Kanten(q, p, kanten);
    const std::vector<double> hoehen = Hoehen(kanten);
    const int n = q.Gruppe.Count();
    std::vector<char> innen(static_cast<std::size_t>(n), 0);
    std::vector<double> bestesStueck(static_cast<std::size_t>(n), 0.0);
    std::vector<std::pair<double, const Kante*>> streifen;
    for (std::size_t h = 0; h + 1 < hoehen.size(); ++h) {
        const double za = hoehen[h], zb = hoehen[h + 1], zm = (za + zb) / 2.0, dz = zb - za;
        streifen.clear();
        for (const Kante& k : kanten)
            if (k.z0 <= za && k.z1 >= zb) streifen.emplace_back(k.YBei(zm), &k);
        std::sort(streifen.begin(), streifen.end(),
                  [](const auto& a, const auto& c) { return a.first < c.first; });
        // Walking across the strip: the solid and the recess polygons inside, by rank.
        std::set<std::pair<int, int>> voll, aus;
        for (std::size_t j = 0; j + 1 < streifen.size(); ++j) {
            const int p = streifen[j].second->Polygon;
            const bool rein = !innen[static_cast<std::size_t>(p)];
            innen[static_cast<std::size_t>(p)] = rein;
            auto& menge = q.Gruppe[p].Polygonart == Polygonarten::Voll ? voll : aus;
            if (rein) menge.emplace(s.Rang(p), p);
            else menge.erase({s.Rang(p), p});
            if (aus.empty()) continue;
            const Kante& l = *streifen[j].second;
            const Kante& r = *streifen[j + 1].second;
            const double flaeche = ((r.YBei(za) - l.YBei(za)) + (r.YBei(zb) - l.YBei(zb))) / 2.0 * dz;
            if (!(flaeche > 0.0)) continue;
            NimmAb(
                voll, aus,
                [&](const auto& a, const auto& v) {
                    b.Abgezogen[static_cast<std::size_t>(v.second)] += flaeche;
                    paare[{a.second, v.second}] += flaeche;
                },
                [](const auto&) {},
                [&](const auto& a) {
                    const auto i = static_cast<std::size_t>(a.second);
                    b.Frei[i] += flaeche;
                    if (flaeche > bestesStueck[i]) {
                        bestesStueck[i] = flaeche;
                        b.FreiY[i] = (streifen[j].first + streifen[j + 1].first) / 2.0;
                        b.FreiZ[i] = zm;
                    }
                });
        }
        for (const auto& k : streifen) innen[static_cast<std::size_t>(k.second->Polygon)] = 0;
    }
}

} // namespace

Aussparungsbilanz BilanzDerAussparungen(const QuerschnittsListen& q, const Polygonschichten& s)
{
    const auto n = static_cast<std::size_t>(q.Gruppe.Count());
    Aussparungsbilanz b{std::vector<double>(n, 0.0), std::vector<double>(n, 0.0), std::vector<double>(n, 0.0),
                        std::vector<double>(n, 0.0)};
    std::vector<int> klassen;
    for (int i = 0; i < q.Gruppe.Count(); ++i)
        if (s.Gueltig(i) && q.Gruppe[i].Polygonart != Polygonarten::Voll) klassen.push_back(s.Klasse(i));
    std::sort(klassen.begin(), klassen.end());
    klassen.erase(std::unique(klassen.begin(), klassen.end()), klassen.end());
    std::vector<int> polygone;
    std::map<std::pair<int, int>, double> paare;
    for (int k : klassen) {
        polygone.clear();
        for (int i = 0; i < q.Gruppe.Count(); ++i) {
            if (!s.Gueltig(i) || s.Klasse(i) != k) continue;
            bool trifft = q.Gruppe[i].Polygonart != Polygonarten::Voll;
            for (int r = 0; r < q.Gruppe.Count() && !trifft; ++r)
                trifft = s.Gueltig(r) && s.Klasse(r) == k && q.Gruppe[r].Polygonart != Polygonarten::Voll &&
                         BoxenUeberlappen(s, i, r);
            if (trifft) polygone.push_back(i);
        }
        BilanzDerKlasse(q, s, polygone, b, paare);
    }
    for (const auto& [paar, flaeche] : paare) b.Abzuege.push_back({paar.first, paar.second, flaeche});
    return b;
}

} // namespace sektra2
