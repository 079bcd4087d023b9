/*
 * Prepares the section that a calculation works on and answers questions about it.
 * KopiereInArbeitsquerschnitt copies the lists, then AussparungenImPolygon changes the groups of
 * the copy so that recesses calculate with the values of their polygon; WirksamerQuerschnitt runs
 * both, but only where a point looks like a recess. Gruppenbaustoffe compares the section before
 * and after that step, relying on equal point indices. TeileStahlBeton sorts the points by
 * material.
 */
#include "sektra2/engine/Arbeitsquerschnitt.h"

#include "sektra2/engine/StabPolygone.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace sektra2 {

namespace {

template <class T>
T* Letztes(platform::Sammlung<T>& liste)
{
    return liste.Leer() ? nullptr : &liste[liste.Count() - 1];
}

// ziel takes copies of the items of quelle, each handed to jedeKopie: in place where it holds as
// many (the working section is refilled for every haunch station), else anew.
template <class T, class F>
void Uebernimm(const platform::Sammlung<T>& quelle, platform::Sammlung<T>& ziel, F&& jedeKopie)
{
    if (ziel.Count() != quelle.Count()) {
        ziel.Clear();
        platform::HaengeKopienAn(quelle, ziel, jedeKopie);
        return;
    }
    // The assignment yields the item in ziel, so jedeKopie changes the copy and never the source.
    for (int i = 0; i < quelle.Count(); ++i) jedeKopie(ziel[i] = quelle[i]);
}

} // namespace

// An empty list gives a null pointer. A refill with another count clears the lists first, so call
// this after the copying, not before.
void SetzeArbeitsZeiger(Rechenkontext& k)
{
    k.Stand.AktPkt = Letztes(k.Querschnitt.Pkt);
    k.Stand.AktGruppe = Letztes(k.Querschnitt.Gruppe);
    k.Stand.AktBewGr = Letztes(k.Querschnitt.BewGr);
    k.Stand.AktMaterial = Letztes(k.Querschnitt.Material);
}

void KopiereInArbeitsquerschnitt(const QuerschnittsListen& quelle, QuerschnittsListen& ziel)
{
    Uebernimm(quelle.Gruppe, ziel.Gruppe, [](TGruppe& g) { g.Schliessen(); });
    Uebernimm(quelle.Pkt, ziel.Pkt, [](TPkt&) {});
    Uebernimm(quelle.BewGr, ziel.BewGr, [](TBewGr& b) { b.BemFaktor = 1.0; });
    Uebernimm(quelle.Material, ziel.Material, [](TMaterial&) {});
}

bool HatPolygonwerte(const TBewGr& b, const TGruppe& g) { return GleicheWerte(b, g); }

namespace {

// A cheap first test on sign and group; whether such a point really is a recess is decided by
// Loecher.
bool HatAussparungen(const QuerschnittsListen& q)
{
    return std::any_of(q.Pkt.begin(), q.Pkt.end(), [](const auto& p) { return p->BewGr > 0 && p->Flaeche < 0.0; });
}

} // namespace

void AussparungenImPolygon(QuerschnittsListen& q, std::optional<Polygonschichten>* schichten)
{
    // Most sections hold no recess: nothing to look for, nothing to allocate.
    if (!HatAussparungen(q)) return;
    // Fixed before anything is appended: groups from this index on were made here, and only they
    // may take in further recesses below.
    const int eigene = q.BewGr.Count();
    std::optional<Polygonschichten> eigeneSchichten;
    std::optional<Polygonschichten>& s = schichten != nullptr ? *schichten : eigeneSchichten;
    if (!s) s.emplace(q);
    const std::vector<Loch> loch = Loecher(q, *s);
    // Per group: the polygon whose values it takes in place, as long as every point of it that
    // carries anything is a recess of a polygon of those values; −1 when it keeps its own.
    constexpr int Offen = -2;
    std::vector<int> vorbild(static_cast<std::size_t>(eigene), Offen);
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const TPkt& p = q.Pkt[i];
        const int b = p.BewGr;
        if (b <= 0 || b >= eigene || p.Flaeche == 0.0) continue;
        // A group's entry starts open, takes the first polygon found and falls to −1 for good at
        // the first contradiction. Recesses in polygons 3 and 5 of equal values leave 3; differing
        // values, or one ordinary bar, give −1.
        int& v = vorbild[static_cast<std::size_t>(b)];
        const int g = loch[static_cast<std::size_t>(i)].Polygon;
        if (g < 0) v = -1;
        else if (v == Offen) v = g;
        else if (v >= 0 && !GleicheWerte(q.Gruppe[v], q.Gruppe[g])) v = -1;
    }
    for (int b = 1; b < eigene; ++b) {
        const TGruppe* g = q.Gruppe.Zeiger(vorbild[static_cast<std::size_t>(b)]);
        TBewGr& gruppe = q.BewGr[b];
        if (g == nullptr || HatPolygonwerte(gruppe, *g)) continue;
        gruppe.MatNr = g->MatNr;
        gruppe.Eps0 = g->Eps0;
        gruppe.ky = g->ky;
        gruppe.kz = g->kz;
    }
    // The recesses of a group of bars or of several polygons: a group of their polygon's values.
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        TPkt& p = q.Pkt[i];
        const TGruppe* g = q.Gruppe.Zeiger(loch[static_cast<std::size_t>(i)].Polygon);
        if (g == nullptr || HatPolygonwerte(q.BewGr[p.BewGr], *g)) continue;
        int gruppe = eigene;
        while (gruppe < q.BewGr.Count() && !HatPolygonwerte(q.BewGr[gruppe], *g)) ++gruppe;
        // The search ended without a match, so gruppe is already the index the new item gets. With
        // four own groups the first new one is 4; later recesses of the same values find it again.
        if (gruppe == q.BewGr.Count()) {
            TBewGr& b = q.BewGr.Add();
            b.MatNr = g->MatNr;
            b.Eps0 = g->Eps0;
            b.ky = g->ky;
            b.kz = g->kz;
            b.BemFaktor = 1.0;
        }
        p.BewGr = gruppe;
    }
}

// The result refers to q or to kopie, so both must outlive it. Without a recess kopie is left
// untouched.
const QuerschnittsListen& WirksamerQuerschnitt(const QuerschnittsListen& q, QuerschnittsListen& kopie)
{
    if (!HatAussparungen(q)) return q;
    KopiereInArbeitsquerschnitt(q, kopie);
    AussparungenImPolygon(kopie);
    return kopie;
}

std::set<int> Gruppenbaustoffe(const QuerschnittsListen& q)
{
    QuerschnittsListen kopie;
    return Gruppenbaustoffe(q, WirksamerQuerschnitt(q, kopie));
}

std::set<int> Gruppenbaustoffe(const QuerschnittsListen& q, const QuerschnittsListen& w)
{
    assert(w.Pkt.Count() == q.Pkt.Count());
    std::set<int> baustoffe;
    std::vector<char> belegt(static_cast<std::size_t>(q.BewGr.Count()), 0);
    for (int i = 0; i < w.Pkt.Count(); ++i) {
        // Occupancy is taken from q, not w: a group whose recesses all moved away still counts as
        // occupied, so its own material stays out of the result.
        if (q.BewGr.Gueltig(q.Pkt[i].BewGr)) belegt[static_cast<std::size_t>(q.Pkt[i].BewGr)] = 1;
        if (const TBewGr* g = w.Pkt[i].BewGr >= 1 ? w.BewGr.Zeiger(w.Pkt[i].BewGr) : nullptr) baustoffe.insert(g->MatNr);
    }
    for (int i = 1; i < q.BewGr.Count(); ++i)
        if (!belegt[static_cast<std::size_t>(i)]) baustoffe.insert(q.BewGr[i].MatNr);
    return baustoffe;
}

double MaxPunktAbstand(const platform::Sammlung<TPkt>& punkte)
{
    double r = 0.0;
    for (const auto& p : punkte) r = std::max(r, std::sqrt(p->yReal * p->yReal + p->zReal * p->zReal));
    return r;
}

// A point may land in both lists, such as a steel bar on a corner of a concrete polygon. With
// concrete corners 0 to 3 and bars at points 3 and 4, Beton starts 0, 1, 2, 3 with AnzBeton 4, and
// Stahl starts 3, 4 with AnzStahl 2.
void TeileStahlBeton(QuerschnittsListen& q, std::vector<int>& Beton, std::vector<int>& Stahl,
                     int& AnzStahl, int& AnzBeton)
{
    const int anzahl = q.Pkt.Count();
    std::vector<char> istBeton(static_cast<std::size_t>(anzahl), 0);
    std::vector<char> istStahl(static_cast<std::size_t>(anzahl), 0);
    // Marks instead of appending, so a corner shared by several polygons is listed once and the
    // lists come out ascending.
    auto markiere = [&](int punkt, const TMaterial& m) {
        if (!q.Pkt.Gueltig(punkt)) return;
        (m.Beton ? istBeton : istStahl)[static_cast<std::size_t>(punkt)] = 1;
    };

    // The negative number makes the loop over the points pass over those of group 0; they count
    // only as polygon corners.
    if (!q.BewGr.Leer()) q.BewGr[0].MatNr = -1;
    for (const auto& g : q.Gruppe) {
        const TMaterial* m = q.Material.Zeiger(g->MatNr);
        // Written as a negation so that a NaN modulus is left out as well as zero and negative
        // ones.
        if (m == nullptr || !(m->EModul > 0.0)) continue;
        for (int k = 1; k <= g->AnzahlEcken(); ++k) markiere(g->NrPkt[static_cast<std::size_t>(k)], *m);
    }
    for (int i = 0; i < anzahl; ++i) {
        const TBewGr* gruppe = q.BewGr.Zeiger(q.Pkt[i].BewGr);
        if (gruppe == nullptr || gruppe->MatNr < 0) continue;
        if (const TMaterial* m = q.Material.Zeiger(gruppe->MatNr)) markiere(i, *m);
    }

    // Entries beyond the counts stay 0, which is also a valid point index, so readers must stop at
    // AnzBeton and AnzStahl.
    Beton.assign(static_cast<std::size_t>(anzahl), 0);
    Stahl.assign(static_cast<std::size_t>(anzahl), 0);
    AnzBeton = 0;
    AnzStahl = 0;
    for (int i = 0; i < anzahl; ++i) {
        if (istBeton[static_cast<std::size_t>(i)]) Beton[static_cast<std::size_t>(AnzBeton++)] = i;
        if (istStahl[static_cast<std::size_t>(i)]) Stahl[static_cast<std::size_t>(AnzStahl++)] = i;
    }
}

} // namespace sektra2
