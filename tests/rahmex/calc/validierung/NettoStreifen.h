#pragma once

#include "sektra2/engine/QuerschnittsListen.h"

#include <algorithm>
#include <cmath>
#include <vector>

// N and M.y of a section for the strain plane eps(z) = e0 + kz·z, integrated without the engine:
// every polygon in horizontal strips (its width at a strip's middle from the crossings of its
// edges, solid ones added, recesses taken off by their kind), every bar at its point in its
// group's material and prestrain, and every point of negative area as a hole in the solid polygon
// that covers it (Loch, by the crossings of a ray), in that polygon's material and prestrain. A lone bar
// in a solid polygon takes that polygon's material off too, as the net concrete setting does.
// Prestrain curvatures k.y are taken as 0.
namespace nettostreifen {

struct NM {
    double N = 0.0, My = 0.0;
};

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

inline bool Innen(const std::vector<std::pair<double, double>>& e, double y, double z)
{
    bool innen = false;
    for (std::size_t k = 0; k < e.size(); ++k) {
        const auto [y1, z1] = e[k];
        const auto [y2, z2] = e[(k + 1) % e.size()];
        if ((z1 <= z && z < z2) || (z2 <= z && z < z1))
            if (y < y1 + (z - z1) * (y2 - y1) / (z2 - z1)) innen = !innen;
    }
    return innen;
}

// The solid polygon of lowest index around (y, z) that no recess polygon covers there, or −1: the
// polygon a lone bar takes off with the net concrete setting.
inline int Stabpolygon(const sektra2::QuerschnittsListen& q, double y, double z)
{
    int polygon = -1;
    for (int i = q.Gruppe.Count() - 1; i >= 0; --i) {
        if (!Innen(Ecken(q, q.Gruppe[i]), y, z)) continue;
        if (q.Gruppe[i].Polygonart != sektra2::Polygonarten::Voll) return -1;
        polygon = i;
    }
    return polygon;
}

// The polygon a point of negative area of a group of material gruppenMat at (y, z) is a hole in:
// of the solid polygons around it whose material is left there (more solid polygons of it around
// the point than recess polygons), the first of the group's material, else the first of a
// material with a modulus, else the first; −1 for none.
inline int Loch(const sektra2::QuerschnittsListen& q, double y, double z, int gruppenMat)
{
    auto anzahl = [&](int mat) {
        int n = 0;
        for (const auto& g : q.Gruppe)
            if (g->MatNr == mat && Innen(Ecken(q, *g), y, z)) n += g->Polygonart == sektra2::Polygonarten::Voll ? 1 : -1;
        return n;
    };
    auto modul = [&](int mat) {
        return q.Material.Gueltig(mat) && q.Material[mat].Sigma(1e-3) - q.Material[mat].Sigma(-1e-3) != 0.0;
    };
    int eigenes = -1, mitModul = -1, jedes = -1;
    for (int i = q.Gruppe.Count() - 1; i >= 0; --i) {
        const sektra2::TGruppe& g = q.Gruppe[i];
        if (g.Polygonart != sektra2::Polygonarten::Voll || !Innen(Ecken(q, g), y, z) || anzahl(g.MatNr) <= 0) continue;
        if (g.MatNr == gruppenMat) eigenes = i;
        if (modul(g.MatNr)) mitModul = i;
        jedes = i;
    }
    return eigenes >= 0 ? eigenes : mitModul >= 0 ? mitModul : jedes;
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
            const int l = Loch(q, p.yReal, p.zReal, q.BewGr[p.BewGr].MatNr);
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
