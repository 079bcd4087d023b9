/*
 * Decides which recesses follow a solid polygon whose material or prestrain changes, and passes
 * the new values on. Geaenderte picks the real changes, and Quelle accepts a set of polygons only
 * if all of them change to the same values. Recess polygons are judged by the areas they take off,
 * reinforcement groups by the place of their holes. The decision must be made on the lists before
 * the change, since it compares old values with new.
 */
#include "sektra2/editor/Aussparungsmitnahme.h"

#include "sektra2/engine/Aussparungsbilanz.h"
#include "sektra2/engine/StabPolygone.h"

#include <algorithm>
#include <cmath>

namespace sektra2 {

namespace {

// Compares exactly, without tolerance, so even the smallest edit of a prestrain counts as a
// change.
bool GleicheWerteGenau(const TGruppe& a, const TGruppe& b)
{
    return a.MatNr == b.MatNr && a.Eps0 == b.Eps0 && a.ky == b.ky && a.kz == b.kz;
}

// Per polygon of q: its entry of neu where the change alters it, else none.
std::vector<const PolygonNachher*> Geaenderte(const QuerschnittsListen& q, const std::vector<PolygonNachher>& neu)
{
    // Indexed by polygon number; the pointers lead into neu, which must outlive the result
    // unchanged.
    std::vector<const PolygonNachher*> g(static_cast<std::size_t>(q.Gruppe.Count()), nullptr);
    for (const PolygonNachher& n : neu) {
        const TGruppe* alt = q.Gruppe.Zeiger(n.Nr);
        if (alt != nullptr && alt->Polygonart == Polygonarten::Voll && n.Neu.Polygonart == Polygonarten::Voll &&
            !GleicheWerteGenau(*alt, n.Neu))
            g[static_cast<std::size_t>(n.Nr)] = &n;
    }
    return g;
}

// The lowest of the polygons where they are changed ones alone, all given the same values; else −1.
int Quelle(const std::vector<int>& polygone, const std::vector<const PolygonNachher*>& geaendert)
{
    if (polygone.empty()) return -1;
    const int erstes = *std::min_element(polygone.begin(), polygone.end());
    const PolygonNachher* e = geaendert[static_cast<std::size_t>(erstes)];
    // One unchanged polygon among them is enough to refuse, for the recess would then belong to
    // two different sets of values.
    for (int p : polygone) {
        const PolygonNachher* v = geaendert[static_cast<std::size_t>(p)];
        if (v == nullptr || e == nullptr || !GleicheWerteGenau(v->Neu, e->Neu)) return -1;
    }
    return erstes;
}

// The values that differ between alt and neu, written into ziel.
template <class T>
void UebernimmGeaenderte(T& ziel, const TGruppe& alt, const TGruppe& neu)
{
    // Values the change leaves alone keep what the recess has: if only MatNr differs, its own
    // prestrain stays.
    if (neu.MatNr != alt.MatNr) ziel.MatNr = neu.MatNr;
    if (neu.Eps0 != alt.Eps0) ziel.Eps0 = neu.Eps0;
    if (neu.ky != alt.ky) ziel.ky = neu.ky;
    if (neu.kz != alt.kz) ziel.kz = neu.kz;
}

} // namespace

std::vector<Mitnahme> MitgenommeneAussparungen(const QuerschnittsListen& q, const std::vector<PolygonNachher>& neu)
{
    std::vector<Mitnahme> m;
    const auto geaendert = Geaenderte(q, neu);
    // Without a real change the layers and the balance need not be built.
    if (std::none_of(geaendert.begin(), geaendert.end(), [](const PolygonNachher* v) { return v != nullptr; }))
        return m;
    const Polygonschichten s(q);
    const auto gewaehlt = [&](int i) {
        return std::any_of(neu.begin(), neu.end(), [i](const PolygonNachher& n) { return n.Nr == i; });
    };

    // The balance lists its pairs by recess polygon.
    const auto abzuege = BilanzDerAussparungen(q, s).Abzuege;
    std::vector<int> polygone;
    // Each pass consumes one run of pairs with the same recess. Pairs (4,0), (4,2), (5,0) give
    // polygons 0 and 2 for recess 4, then 0 for recess 5.
    for (std::size_t k = 0; k < abzuege.size();) {
        const int a = abzuege[k].Aussparung;
        const double merklich = Saum(q, q.Gruppe[a]);
        polygone.clear();
        for (; k < abzuege.size() && abzuege[k].Aussparung == a; ++k)
            if (abzuege[k].Flaeche > merklich) polygone.push_back(abzuege[k].Polygon);
        // A recess that is itself in neu gets its values from the caller and must not be
        // overwritten.
        const int quelle = gewaehlt(a) ? -1 : Quelle(polygone, geaendert);
        if (quelle >= 0) m.push_back({a, quelle, false});
    }

    // Group 0 is never carried along, so there has to be at least one more.
    if (q.BewGr.Count() <= 1) return m;
    const std::vector<Loch> loecher = Loecher(q, s);
    std::vector<std::vector<int>> inPolygonen(static_cast<std::size_t>(q.BewGr.Count()));
    std::vector<char> nurLoecher(static_cast<std::size_t>(q.BewGr.Count()), 1);
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const int g = q.Pkt[i].BewGr;
        if (g <= 0 || g >= q.BewGr.Count()) continue;
        const Loch& l = loecher[static_cast<std::size_t>(i)];
        // One bar, or one hole not lying in a polygon, rules out its whole group.
        if (q.Pkt[i].Flaeche < 0.0 && l.Lage == Lochlage::ImPolygon && l.Polygon >= 0)
            inPolygonen[static_cast<std::size_t>(g)].push_back(l.Polygon);
        else
            nurLoecher[static_cast<std::size_t>(g)] = 0;
    }
    for (int g = 1; g < q.BewGr.Count(); ++g) {
        if (!nurLoecher[static_cast<std::size_t>(g)]) continue;
        // A group without points still has its flag set, but its empty list makes Quelle return
        // -1.
        const int quelle = Quelle(inPolygonen[static_cast<std::size_t>(g)], geaendert);
        if (quelle >= 0 && q.BewGr[g].MatNr == q.Gruppe[quelle].MatNr) m.push_back({g, quelle, true});
    }
    return m;
}

void NimmAussparungenMit(QuerschnittsListen& q, const std::vector<PolygonNachher>& neu)
{
    // The list is complete before the first value is written, so no change made here can influence
    // the choice.
    for (const Mitnahme& m : MitgenommeneAussparungen(q, neu)) {
        const auto n = std::find_if(neu.begin(), neu.end(), [&](const PolygonNachher& p) { return p.Nr == m.Polygon; });
        // The source is a solid polygon and never among those written to, so alt keeps its old
        // values throughout the loop.
        const TGruppe& alt = q.Gruppe[m.Polygon];
        if (m.Lochgruppe) UebernimmGeaenderte(q.BewGr[m.Nr], alt, n->Neu);
        else UebernimmGeaenderte(q.Gruppe[m.Nr], alt, n->Neu);
    }
}

} // namespace sektra2
