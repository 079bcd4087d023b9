#pragma once

#include "TestMaterialien.h"

#include "sektra2/engine/QuerschnittsListen.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// Small helpers that build sections for the engine tests.
namespace testquer {

inline int Punkt(sektra2::QuerschnittsListen& q, double y, double z, double flaeche = 0.0, int gruppe = 0)
{
    auto& p = q.Pkt.Add();
    p.yReal = y;
    p.zReal = z;
    p.Flaeche = flaeche;
    p.BewGr = gruppe;
    return q.Pkt.Count() - 1;
}

// Polygon through new corner points, closed.
inline int Polygon(sektra2::QuerschnittsListen& q, int matNr, int querschnitt,
                   const std::vector<std::pair<double, double>>& ecken)
{
    auto g = std::make_unique<sektra2::TGruppe>();
    g->MatNr = matNr;
    g->Polygonart = querschnitt;
    int n = 0;
    for (const auto& [y, z] : ecken) g->NrPkt[static_cast<std::size_t>(++n)] = Punkt(q, y, z);
    g->NrPkt[0] = n;
    g->Schliessen();
    q.Gruppe.Add(std::move(g));
    return q.Gruppe.Count() - 1;
}

inline int Polygon(sektra2::QuerschnittsListen& q, int matNr, int querschnitt,
                   std::initializer_list<std::pair<double, double>> ecken)
{
    return Polygon(q, matNr, querschnitt, std::vector<std::pair<double, double>>(ecken));
}

inline int Rechteck(sektra2::QuerschnittsListen& q, int matNr, double y0, double z0, double y1, double z1,
                    int querschnitt = 1)
{
    if (querschnitt == 1) return Polygon(q, matNr, 1, {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}});
    return Polygon(q, matNr, 0, {{y0, z0}, {y0, z1}, {y1, z1}, {y1, z0}});
}

inline int Gruppe(sektra2::QuerschnittsListen& q, int matNr)
{
    q.BewGr.Add().MatNr = matNr;
    return q.BewGr.Count() - 1;
}

inline int Material(sektra2::QuerschnittsListen& q, sektra2::TMaterial m)
{
    q.Material.Add(std::make_unique<sektra2::TMaterial>(std::move(m)));
    return q.Material.Count() - 1;
}

// Every listing order of n polygons: each entry names, per place, the polygon (as built) listed there.
inline std::vector<std::vector<int>> Reihenfolgen(int n)
{
    std::vector<std::vector<int>> r;
    std::vector<int> o(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) o[static_cast<std::size_t>(i)] = i;
    do {
        r.push_back(o);
    } while (std::next_permutation(o.begin(), o.end()));
    return r;
}

// The polygons of q listed in the order given: ordnung[i] is the polygon (as built) listed i-th.
inline void Ordne(sektra2::QuerschnittsListen& q, const std::vector<int>& ordnung)
{
    std::vector<std::unique_ptr<sektra2::TGruppe>> gebaut;
    while (!q.Gruppe.Leer()) gebaut.push_back(q.Gruppe.Entnehmen(0));
    for (const int i : ordnung) q.Gruppe.Add(std::move(gebaut[static_cast<std::size_t>(i)]));
}

} // namespace testquer
