#pragma once

#include "sektra2/engine/QuerschnittsListen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

// Figures of the benchmark sections made of polygons: rings of many corners and self-crossing
// stars, with recess polygons and bars in them.
namespace bench {

using Ecken = std::vector<std::pair<double, double>>;

// A polygon of material mat through new corners, solid or a recess.
inline void Polygon(sektra2::QuerschnittsListen& q, int mat, const Ecken& ecken, bool voll)
{
    sektra2::TGruppe& g = q.Gruppe.Add();
    g.MatNr = mat;
    g.Polygonart = voll ? sektra2::Polygonarten::Voll : sektra2::Polygonarten::Aussparung;
    g.NrPkt[0] = static_cast<int>(ecken.size());
    for (std::size_t k = 0; k < ecken.size(); ++k) {
        sektra2::TPkt& p = q.Pkt.Add();
        p.yReal = ecken[k].first;
        p.zReal = ecken[k].second;
        g.NrPkt[k + 1] = q.Pkt.Count() - 1;
    }
    g.Schliessen();
}

// The corners k = 0, schritt, 2·schritt, … (mod n) of a regular n-gon of radius r about (y, z),
// turned by w0: a star polygon where schritt > 1.
inline Ecken Stern(double y, double z, double r, int n, int schritt, double w0 = 0.0)
{
    Ecken e;
    for (int k = 0; k < n; ++k) {
        const double w = w0 + 2.0 * std::numbers::pi * (k * schritt % n) / n;
        e.emplace_back(y + r * std::cos(w), z + r * std::sin(w));
    }
    return e;
}

inline Ecken Kreis(double y, double z, double r, int n) { return Stern(y, z, r, n, 1); }

inline Ecken Rueckwaerts(Ecken e)
{
    std::reverse(e.begin(), e.end());
    return e;
}

// A circle of r about (y, z) of n corners: one polygon up to 100 corners, else sectors of the
// centre and at most 99 corners of the arc each; clockwise for a recess.
inline void Kreisscheibe(sektra2::QuerschnittsListen& q, int mat, double y, double z, double r, int n, bool voll)
{
    const int sektoren = n <= 100 ? 1 : (n + 97) / 98;
    for (int s = 0; s < sektoren; ++s) {
        Ecken e;
        if (sektoren > 1) e.emplace_back(y, z);
        const int von = s * n / sektoren, bis = sektoren > 1 ? (s + 1) * n / sektoren : n - 1;
        for (int k = von; k <= bis; ++k)
            e.emplace_back(y + r * std::cos(2.0 * std::numbers::pi * k / n), z + r * std::sin(2.0 * std::numbers::pi * k / n));
        if (!voll) std::reverse(e.begin(), e.end());
        Polygon(q, mat, e, voll);
    }
}

// A ring of material mat: a circle of r = 0.3 with a round recess of r = 0.18, each of n corners
// (in sectors of at most 100 corners beyond 99).
inline void Ring(sektra2::QuerschnittsListen& q, int mat, int n)
{
    Kreisscheibe(q, mat, 0.0, 0.0, 0.3, n, true);
    Kreisscheibe(q, mat, 0.0, 0.0, 0.18, n, false);
}

// n self-crossing stars {11/5} of r = 0.3 of material mat about nearly one centre, turned against
// each other, and one round recess of r (mm) about the centre.
inline void Sterne(sektra2::QuerschnittsListen& q, int mat, int n, int r)
{
    for (int i = 0; i < n; ++i)
        Polygon(q, mat, Stern(0.002 * std::cos(i), 0.002 * std::sin(i), 0.3, 11, 5, 0.1 * i), true);
    Polygon(q, mat, Rueckwaerts(Kreis(0.0, 0.0, 0.001 * r, 24)), false);
}

// anzahl points of group bewGr and area flaeche (m², below 0 a hole) on a circle of r about the
// origin, the first at the angle w0.
inline void Punkte(sektra2::QuerschnittsListen& q, int bewGr, double r, int anzahl, double flaeche, double w0)
{
    for (int k = 0; k < anzahl; ++k) {
        sektra2::TPkt& p = q.Pkt.Add();
        const double w = w0 + 2.0 * std::numbers::pi * k / anzahl;
        p.yReal = r * std::cos(w);
        p.zReal = r * std::sin(w);
        p.Flaeche = flaeche;
        p.BewGr = bewGr;
    }
}

// The figures of the layers' benchmarks, of material mat: the ring (n corners) with 16 bars of
// 3 cm² of group stabGr and 16 holes of 1 cm² of group lochGr in its wall at r = 0.24, or n stars
// with a recess of r = 30 mm in their common core and 11 bars at r = 0.2 and 11 holes at r = 0.25
// on the axes of the first star's rays.
inline void Figur(sektra2::QuerschnittsListen& q, int mat, int stabGr, int lochGr, bool ring, int n)
{
    if (ring) {
        Ring(q, mat, n);
        Punkte(q, stabGr, 0.24, 16, 3e-4, 0.01);
        Punkte(q, lochGr, 0.24, 16, -1e-4, 0.2);
    } else {
        Sterne(q, mat, n, 30);
        Punkte(q, stabGr, 0.2, 11, 3e-4, 0.0);
        Punkte(q, lochGr, 0.25, 11, -1e-4, 0.0);
    }
}

// The figures as rows (range 0: 1 the ring, 0 the stars; range 1: its corners or stars).
inline void FigurArgumente(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"Ring", "n"});
    for (int n : {100, 1000, 10000}) b->Args({1, n});
    for (int n : {8, 16, 32}) b->Args({0, n});
    b->Unit(benchmark::kMillisecond);
}

} // namespace bench
