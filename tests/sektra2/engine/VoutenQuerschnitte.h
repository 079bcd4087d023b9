#pragma once

#include "Rechteck30x50.h"
#include "Sektra2QuerschnittsAufbau.h"

#include "sektra2/engine/TGruppe.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

// The ends of haunches: a T whose web grows past its flange with the net area's holes on their
// joint, and a box with two voids, each in the orders of its lists a file may hold.
namespace tvoute {

using Q = sektra2::QuerschnittsListen;

// C30 and B500 in this order, or the other way round; with kopie a third material: a copy of C30
// (Gleich) or a C30 of a strength of 20 N/mm² (Staerker).
enum class Kopie { Keine, Gleich, Staerker };

struct Baustoffe {
    int C30 = 0, B500 = 1, Kopie = -1;
};

inline Baustoffe Baustoffliste(Q& q, bool umgekehrt, Kopie kopie)
{
    auto c30 = testmat::Parabel(true, -17000.0, -2.0, 2.0, -17000.0, -3.5);
    c30.Name = "C30";
    auto b500 = iterquer::Stahl435();
    b500.Name = "B500";
    Baustoffe m;
    if (umgekehrt) {
        m.B500 = testquer::Material(q, b500);
        m.C30 = testquer::Material(q, c30);
    } else {
        m.C30 = testquer::Material(q, c30);
        m.B500 = testquer::Material(q, b500);
    }
    if (kopie == Kopie::Staerker) c30.PRL[1] = c30.PRL[4] = -20000.0;
    if (kopie != Kopie::Keine) m.Kopie = testquer::Material(q, c30);
    return m;
}

// A T of C30: a flange of width flansch and depth 0.15 (polygon Nr. 1, of the third material where
// there is one) over a web 0.25 wide and steg deep (Nr. 2: points 4 to 7 listed from its corner
// ersteEcke, counter-clockwise from the upper left; where nrGedreht its corner list names them
// from the second on). Eight bars Ø16 of B500 (points 8 to 15): two on the joint of flange and web
// at y = ±0.08, two 5 cm above the web's foot, four in the flange; and the holes the net area
// writes for them (points 16 to 23) in a group of the flange's concrete, those of the bars on the
// joint lochVersatz into the flange.
struct T {
    double flansch = 0.6, steg = 0.30, lochVersatz = 0.0;
    bool umgekehrt = false;
    Kopie kopie = Kopie::Keine;
    int ersteEcke = 0;
    bool nrGedreht = false;
};

inline void BaueGevoutetesT(Q& q, const T& t)
{
    const Baustoffe m = Baustoffliste(q, t.umgekehrt, t.kopie);
    const int flansch = t.kopie != Kopie::Keine ? m.Kopie : m.C30;
    testquer::Rechteck(q, flansch, -t.flansch / 2, 0.0, t.flansch / 2, 0.15);
    const double fuss = 0.15 + t.steg;
    const std::pair<double, double> ecken[] = {{-0.125, 0.15}, {0.125, 0.15}, {0.125, fuss}, {-0.125, fuss}};
    std::vector<std::pair<double, double>> steg;
    for (int k = 0; k < 4; ++k) steg.push_back(ecken[(k + t.ersteEcke) % 4]);
    sektra2::TGruppe& g = q.Gruppe[testquer::Polygon(q, m.C30, sektra2::Polygonarten::Voll, steg)];
    if (t.nrGedreht) {
        std::rotate(g.NrPkt.begin() + 1, g.NrPkt.begin() + 2, g.NrPkt.begin() + 5);
        g.Schliessen();
    }
    testquer::Gruppe(q, -1);
    const int stahl = testquer::Gruppe(q, m.B500), loch = testquer::Gruppe(q, flansch);
    const std::pair<double, double> staebe[] = {{-0.08, 0.15},       {0.08, 0.15}, {-0.08, fuss - 0.05},
                                                {0.08, fuss - 0.05}, {-0.2, 0.05}, {0.2, 0.05},
                                                {-0.25, 0.1},        {0.25, 0.1}};
    for (const auto& [y, z] : staebe) testquer::Punkt(q, y, z, 2.01, stahl);
    for (const auto& [y, z] : staebe) testquer::Punkt(q, y, z == 0.15 ? z - t.lochVersatz : z, -2.01, loch);
}

// A box 0.6 wide and hoehe deep of C30 with two voids 0.4 × 0.25, the upper at z = 0.15, the lower
// at z = unten; four bars Ø20 of B500 5 cm from its corners. folge: the order of the polygons (box,
// upper void, lower void), each with its corners.
struct Kasten {
    double hoehe = 1.0, unten = 0.6;
    std::array<int, 3> folge = {0, 1, 2};
};

inline void BaueKasten(Q& q, const Kasten& k)
{
    const Baustoffe m = Baustoffliste(q, false, Kopie::Keine);
    for (const int p : k.folge) {
        if (p == 0) testquer::Rechteck(q, m.C30, -0.3, 0.0, 0.3, k.hoehe);
        if (p == 1) testquer::Rechteck(q, m.C30, -0.2, 0.15, 0.2, 0.4, sektra2::Polygonarten::Aussparung);
        if (p == 2) testquer::Rechteck(q, m.C30, -0.2, k.unten, 0.2, k.unten + 0.25, sektra2::Polygonarten::Aussparung);
    }
    testquer::Gruppe(q, -1);
    const int stahl = testquer::Gruppe(q, m.B500);
    for (const double z : {0.05, k.hoehe - 0.05})
        for (const double y : {-0.25, 0.25}) testquer::Punkt(q, y, z, 3.14, stahl);
}

} // namespace tvoute
