#include "sektra2/editor/Aussparungsmitnahme.h"

#include "sektra2/engine/StabPolygone.h"

#include <algorithm>

namespace sektra2 {

namespace {

// Whether the change left the values of a polygon as they were.
bool Unveraendert(const TGruppe& a, const TGruppe& b)
{
    return a.MatNr == b.MatNr && a.Eps0 == b.Eps0 && a.ky == b.ky && a.kz == b.kz;
}

// Every corner of g lies in or on one of the polygone of q (whatever their orientation).
bool LiegtIn(const QuerschnittsListen& q, const TGruppe& g, const std::vector<const PolygonVorher*>& polygone)
{
    const int n = g.AnzahlEcken();
    if (n == 0) return false;
    for (int k = 1; k <= n; ++k) {
        const TPkt* p = q.Pkt.Zeiger(g.NrPkt[static_cast<std::size_t>(k)]);
        if (p == nullptr) return false;
        const bool drin = std::any_of(polygone.begin(), polygone.end(), [&](const PolygonVorher* v) {
            return WindungUm(q, q.Gruppe[v->Nr], p->yReal, p->zReal) != 0;
        });
        if (!drin) return false;
    }
    return true;
}

} // namespace

std::vector<Mitnahme> MitgenommeneAussparungen(const QuerschnittsListen& q, const std::vector<PolygonVorher>& vorher)
{
    std::vector<const PolygonVorher*> geaendert;
    for (const PolygonVorher& v : vorher) {
        const TGruppe* g = q.Gruppe.Zeiger(v.Nr);
        if (g != nullptr && v.Alt.Polygonart == Polygonarten::Voll && g->Polygonart == Polygonarten::Voll &&
            !Unveraendert(v.Alt, *g))
            geaendert.push_back(&v);
    }
    std::vector<Mitnahme> m;
    if (geaendert.empty()) return m;
    for (int a = 0; a < q.Gruppe.Count(); ++a) {
        const TGruppe& r = q.Gruppe[a];
        const bool gewaehlt = std::any_of(vorher.begin(), vorher.end(), [a](const PolygonVorher& v) { return v.Nr == a; });
        if (r.Polygonart == Polygonarten::Voll || gewaehlt) continue;
        std::vector<const PolygonVorher*> gleiche;
        for (const PolygonVorher* v : geaendert)
            if (GleicheWerte(r, v->Alt)) gleiche.push_back(v);
        if (gleiche.empty() || !LiegtIn(q, r, geaendert)) continue;
        // Of several, the one that holds it whole.
        const auto quelle = std::find_if(gleiche.begin(), gleiche.end(),
                                         [&](const PolygonVorher* v) { return LiegtIn(q, r, {v}); });
        m.push_back({a, (quelle != gleiche.end() ? *quelle : gleiche.front())->Nr});
    }
    return m;
}

void NimmAussparungenMit(QuerschnittsListen& q, const std::vector<PolygonVorher>& vorher)
{
    for (const Mitnahme& m : MitgenommeneAussparungen(q, vorher)) {
        const auto v = std::find_if(vorher.begin(), vorher.end(), [&](const PolygonVorher& p) { return p.Nr == m.Polygon; });
        const TGruppe& alt = v->Alt;
        const TGruppe& neu = q.Gruppe[m.Polygon];
        TGruppe& r = q.Gruppe[m.Aussparung];
        if (neu.MatNr != alt.MatNr) r.MatNr = neu.MatNr;
        if (neu.Eps0 != alt.Eps0) r.Eps0 = neu.Eps0;
        if (neu.ky != alt.ky) r.ky = neu.ky;
        if (neu.kz != alt.kz) r.kz = neu.kz;
    }
}

} // namespace sektra2
