#include "sektra2/engine/Arbeitsquerschnitt.h"

#include <algorithm>
#include <cmath>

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
    for (int i = 0; i < quelle.Count(); ++i) jedeKopie(ziel[i] = quelle[i]);
}

} // namespace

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

double MaxPunktAbstand(const platform::Sammlung<TPkt>& punkte)
{
    double r = 0.0;
    for (const auto& p : punkte) r = std::max(r, std::sqrt(p->yReal * p->yReal + p->zReal * p->zReal));
    return r;
}

void TeileStahlBeton(QuerschnittsListen& q, std::vector<int>& Beton, std::vector<int>& Stahl,
                     int& AnzStahl, int& AnzBeton)
{
    const int anzahl = q.Pkt.Count();
    std::vector<char> istBeton(static_cast<std::size_t>(anzahl), 0);
    std::vector<char> istStahl(static_cast<std::size_t>(anzahl), 0);
    auto markiere = [&](int punkt, const TMaterial& m) {
        if (!q.Pkt.Gueltig(punkt)) return;
        (m.Beton ? istBeton : istStahl)[static_cast<std::size_t>(punkt)] = 1;
    };

    if (!q.BewGr.Leer()) q.BewGr[0].MatNr = -1;
    for (const auto& g : q.Gruppe) {
        const TMaterial* m = q.Material.Zeiger(g->MatNr);
        if (m == nullptr || !(m->EModul > 0.0)) continue;
        for (int k = 1; k <= g->AnzahlEcken(); ++k) markiere(g->NrPkt[static_cast<std::size_t>(k)], *m);
    }
    for (int i = 0; i < anzahl; ++i) {
        const TBewGr* gruppe = q.BewGr.Zeiger(q.Pkt[i].BewGr);
        if (gruppe == nullptr || gruppe->MatNr < 0) continue;
        if (const TMaterial* m = q.Material.Zeiger(gruppe->MatNr)) markiere(i, *m);
    }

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
