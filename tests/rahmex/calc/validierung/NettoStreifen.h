#pragma once

#include "NettoSchichten.h"
#include "sektra2/engine/QuerschnittsListen.h"

#include <algorithm>
#include <cmath>
#include <vector>

// N and M.y of a section for the strain plane eps(z) = e0 + kz·z, integrated without the engine:
// every polygon in horizontal strips (its width at a strip's middle from the crossings of its
// edges, solid ones added, recesses taken off by their kind), every bar at its point in its
// group's material and prestrain, and every point of negative area as a hole in the layer it takes
// off (Loch, nettoschichten::Lochschicht), in that layer's material and prestrain. A lone bar takes
// the layer present at it off too, as the net concrete setting does.
// Prestrain curvatures k.y are taken as 0.
namespace nettostreifen {

using NM = nettoschichten::NM;

inline std::vector<std::pair<double, double>> Ecken(const sektra2::QuerschnittsListen& q, const sektra2::TGruppe& g)
{
    std::vector<std::pair<double, double>> e;
    for (int k = 1; k <= g.AnzahlEcken(); ++k) {
        const sektra2::TPkt& p = q.Pkt[g.NrPkt[static_cast<std::size_t>(k)]];
        e.emplace_back(p.yReal, p.zReal);
    }
    return e;
}

// Width of the polygon on the line at height z (even-odd).
inline double Breite(const std::vector<std::pair<double, double>>& e, double z)
{
    std::vector<double> y;
    for (std::size_t k = 0; k < e.size(); ++k) {
        const auto [y1, z1] = e[k];
        const auto [y2, z2] = e[(k + 1) % e.size()];
        if ((z1 <= z && z < z2) || (z2 <= z && z < z1)) y.push_back(y1 + (z - z1) * (y2 - y1) / (z2 - z1));
    }
    std::sort(y.begin(), y.end());
    double b = 0.0;
    for (std::size_t i = 0; i + 1 < y.size(); i += 2) b += y[i + 1] - y[i];
    return b;
}

// The solid polygon of lowest index around (y, z) of the class of the layer given (nettoschichten),
// or −1 without one.
inline int PolygonDerSchicht(const sektra2::QuerschnittsListen& q, const std::vector<nettoschichten::Polygon>& p,
                             const nettoschichten::Klasse& k, double y, double z)
{
    for (int i = 0; i < q.Gruppe.Count(); ++i)
        if (p[static_cast<std::size_t>(i)].Voll && nettoschichten::Gleich(p[static_cast<std::size_t>(i)].K, k) &&
            nettoschichten::Um(p[static_cast<std::size_t>(i)], y, z))
            return i;
    return -1;
}

// The polygon a lone bar at (y, z) takes the material off with the net concrete setting: one of
// the layer present there, −1 where none or layers of several classes are.
inline int Stabpolygon(const sektra2::QuerschnittsListen& q, double y, double z)
{
    const auto p = nettoschichten::Polygone(q);
    const auto da = nettoschichten::Schichten(p, y, z);
    return da.size() == 1 ? PolygonDerSchicht(q, p, da[0].K, y, z) : -1;
}

// The polygon a point of negative area of group b at (y, z) is a hole in: one of the layer it takes
// off (nettoschichten::Lochschicht); −1 for none or an ambiguous one.
inline int Loch(const sektra2::QuerschnittsListen& q, double y, double z, const sektra2::TBewGr& b)
{
    const auto p = nettoschichten::Polygone(q);
    const nettoschichten::Lochwahl l = nettoschichten::Lochschicht(q, p, y, z, b);
    return l.Befund == nettoschichten::Lochbefund::InSchicht ? PolygonDerSchicht(q, p, l.K, y, z) : -1;
}

// With netto, lone bars take their polygon's material off. A point of negative area in no solid
// polygon gives N = NaN.
inline NM Integral(const sektra2::QuerschnittsListen& q, double e0, double kz, bool netto, int streifen = 4000)
{
    NM r;
    auto sigma = [&](int mat, double eps) { return q.Material.Gueltig(mat) ? q.Material[mat].Sigma(eps) : 0.0; };
    for (const auto& g : q.Gruppe) {
        const auto e = Ecken(q, *g);
        double zmin = e[0].second, zmax = zmin;
        for (const auto& [y, z] : e) zmin = std::min(zmin, z), zmax = std::max(zmax, z);
        const double h = (zmax - zmin) / streifen;
        const double vz = g->Polygonart == sektra2::Polygonarten::Voll ? 1.0 : -1.0;
        for (int s = 0; s < streifen; ++s) {
            const double z = zmin + (s + 0.5) * h;
            const double f = vz * sigma(g->MatNr, e0 + g->Eps0 + (kz + g->kz) * z) * Breite(e, z) * h;
            r.N += f;
            r.My += f * z;
        }
    }
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const sektra2::TPkt& p = q.Pkt[i];
        if (p.BewGr <= 0 || p.Flaeche == 0.0) continue;
        const double a = p.Flaeche / 1e4;
        double f = 0.0;
        if (p.Flaeche < 0.0) {
            const int l = Loch(q, p.yReal, p.zReal, q.BewGr[p.BewGr]);
            if (l < 0) return {std::nan(""), std::nan("")};
            const sektra2::TGruppe& g = q.Gruppe[l];
            f = sigma(g.MatNr, e0 + g.Eps0 + (kz + g.kz) * p.zReal) * a;
        } else {
            const sektra2::TBewGr& b = q.BewGr[p.BewGr];
            f = sigma(b.MatNr, e0 + b.Eps0 + (kz + b.kz) * p.zReal) * a;
            bool allein = true;
            for (int j = 0; j < q.Pkt.Count(); ++j)
                if (j != i && std::fabs(q.Pkt[j].yReal - p.yReal) < 1e-5 && std::fabs(q.Pkt[j].zReal - p.zReal) < 1e-5)
                    allein = false;
            if (const int l = netto && allein ? Stabpolygon(q, p.yReal, p.zReal) : -1; l >= 0) {
                const sektra2::TGruppe& g = q.Gruppe[l];
                f -= sigma(g.MatNr, e0 + g.Eps0 + (kz + g.kz) * p.zReal) * a;
            }
        }
        r.N += f;
        r.My += f * p.zReal;
    }
    return r;
}

} // namespace nettostreifen
