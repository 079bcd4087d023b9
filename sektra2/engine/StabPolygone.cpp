/*
 * Finds the polygon that a bar lies in and the polygon that a point of negative area is a hole in.
 * Sections without recess polygons can answer for bars by a direct winding test in list order;
 * otherwise Polygonschichten names the covering polygons and the choice is made among them. The
 * loops over all points reuse one set of layers and one buffer for the covering polygons, whose
 * content is valid only until the next query.
 */
#include "sektra2/engine/StabPolygone.h"

#include "sektra2/engine/MaterialVorbereitung.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sektra2 {

int WindungUm(const QuerschnittsListen& q, const TGruppe& g, double y, double z) { return WindungUm(q, g, y, z, nullptr); }

namespace {

bool HatModul(const QuerschnittsListen& q, int matNr)
{
    // An unknown material number counts as having no modulus, here and in MitModul, which looks at
    // the stored EModul instead of the initial modulus.
    const TMaterial* m = q.Material.Zeiger(matNr);
    return m != nullptr && AnfangsModul(*m) > 0.0;
}

bool MitModul(const QuerschnittsListen& q, const TGruppe& g)
{
    const TMaterial* m = q.Material.Zeiger(g.MatNr);
    return m != nullptr && m->EModul > 0.0;
}

// SuchePolygonAmPunkt in a section without recess polygons, where every solid polygon around the
// point covers it: the first with a modulus, the layers' answer without making them (the copies of
// the calculation ask it for every bar).
int ErstesMitModul(const QuerschnittsListen& q, double y, double z)
{
    for (int i = 0; i < q.Gruppe.Count(); ++i)
        if (MitModul(q, q.Gruppe[i]) && WindungUm(q, q.Gruppe[i], y, z, nullptr) != 0) return i;
    return -1;
}

int SuchePolygonAmPunkt(const QuerschnittsListen& q, const Polygonschichten& s, double y, double z,
                        std::vector<int>& deckende)
{
    bool umschlossen = false;
    s.Deckende(y, z, deckende, umschlossen);
    for (int i : deckende)
        if (MitModul(q, q.Gruppe[i])) return i;
    return -1;
}

// Of the polygons covering a point, the one a point of negative area of a group of material
// gruppenMatNr (and of the prestrain of gruppe, where given) is a hole in.
Loch Waehle(const QuerschnittsListen& q, const Polygonschichten& s, const std::vector<int>& deckende,
            bool umschlossen, int gruppenMatNr, const TBewGr* gruppe)
{
    // Nothing covers the point: either polygons surround it and it lies in a recess, or it lies
    // outside.
    if (deckende.empty()) return {-1, umschlossen ? Lochlage::InAussparung : Lochlage::AusserhalbPolygon, {}};
    if (deckende.size() == 1) return {deckende.front(), Lochlage::ImPolygon, {}};
    std::vector<int> wahl = deckende, eng;
    // Keeps those that pass, where any does.
    auto engeEin = [&](auto&& passt) {
        // A criterion that no candidate meets is passed over, so wahl never becomes empty and
        // wahl.front() below stays valid.
        eng.clear();
        for (int i : wahl)
            if (passt(q.Gruppe[i])) eng.push_back(i);
        if (!eng.empty()) wahl.swap(eng);
    };
    // The criteria apply in order of weight: material, prestrain, then the Beton flag. The flag
    // decides only when no candidate has the group's own material, as the candidates left
    // otherwise share it.
    if (const TMaterial* m = q.Material.Zeiger(gruppenMatNr)) {
        engeEin([&](const TGruppe& g) { return g.MatNr == gruppenMatNr; });
        if (gruppe != nullptr) engeEin([&](const TGruppe& g) { return GleicheWerte(*gruppe, g); });
        engeEin([&](const TGruppe& g) {
            const TMaterial* p = q.Material.Zeiger(g.MatNr);
            return p != nullptr && p->Beton == m->Beton;
        });
    }
    engeEin([&](const TGruppe& g) { return HatModul(q, g.MatNr); });
    // Candidates of different classes cannot be ranked against each other, so the result has no
    // index and hands back the remaining ones.
    for (int i : wahl)
        if (s.Klasse(i) != s.Klasse(wahl.front())) return {-1, Lochlage::Mehrdeutig, wahl};
    // One material and prestrain: the innermost.
    const int innerstes = *std::max_element(wahl.begin(), wahl.end(), [&](int a, int b) { return s.Rang(a) < s.Rang(b); });
    return {innerstes, Lochlage::ImPolygon, {}};
}

Loch SucheLoch(const QuerschnittsListen& q, const Polygonschichten& s, double y, double z, int gruppenMatNr,
               const TBewGr* gruppe, std::vector<int>& deckende)
{
    bool umschlossen = false;
    s.Deckende(y, z, deckende, umschlossen);
    return Waehle(q, s, deckende, umschlossen, gruppenMatNr, gruppe);
}

} // namespace

int SuchePolygonAmPunkt(const QuerschnittsListen& q, double y, double z)
{
    if (!HatAussparungspolygone(q)) return ErstesMitModul(q, y, z);
    std::vector<int> deckende;
    return SuchePolygonAmPunkt(q, Polygonschichten(q, false), y, z, deckende);
}

int SuchePolygonAmPunkt(const QuerschnittsListen& q, const Polygonschichten& s, double y, double z)
{
    std::vector<int> deckende;
    return SuchePolygonAmPunkt(q, s, y, z, deckende);
}

std::vector<Loch> Loecher(const QuerschnittsListen& q, const Polygonschichten& s)
{
    // One entry per point, at the same index as in q.Pkt; points that are no holes or whose group
    // is unknown keep the default Loch.
    std::vector<Loch> l(static_cast<std::size_t>(q.Pkt.Count()));
    std::vector<int> deckende;
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const TPkt& p = q.Pkt[i];
        if (p.BewGr <= 0 || !(p.Flaeche < 0.0)) continue;
        if (const TBewGr* b = q.BewGr.Zeiger(p.BewGr))
            l[static_cast<std::size_t>(i)] = SucheLoch(q, s, p.yReal, p.zReal, b->MatNr, b, deckende);
    }
    return l;
}

void BestimmeStabPolygone(const QuerschnittsListen& q, std::vector<int>& stabPolygon, const Polygonschichten* s)
{
    const int anzahl = q.Pkt.Count();
    stabPolygon.assign(static_cast<std::size_t>(anzahl), -1);
    std::optional<Polygonschichten> eigene;
    // Layers are built here only if the caller gave none and recesses exist. eigene owns them
    // until the function returns; s staying null selects the direct test below.
    if (s == nullptr && HatAussparungspolygone(q)) s = &eigene.emplace(q, false);
    std::vector<int> deckende;
    for (int i = 0; i < anzahl; ++i) {
        const TPkt& p = q.Pkt[i];
        if (!(p.BewGr > 0 && p.Flaeche > 0.0)) continue;
        bool allein = true;
        for (int j = 0; j < anzahl && allein; ++j) {
            if (j == i) continue;
            // Another point closer than 1e-5 in both directions, whatever its area, leaves this
            // bar at -1. Two bars at y = 0.1 and 0.100005 with equal z therefore both stay without
            // a polygon.
            allein = !(std::fabs(q.Pkt[j].yReal - p.yReal) < 1e-5 && std::fabs(q.Pkt[j].zReal - p.zReal) < 1e-5);
        }
        if (!allein) continue;
        stabPolygon[static_cast<std::size_t>(i)] =
            s != nullptr ? SuchePolygonAmPunkt(q, *s, p.yReal, p.zReal, deckende) : ErstesMitModul(q, p.yReal, p.zReal);
    }
}

} // namespace sektra2
