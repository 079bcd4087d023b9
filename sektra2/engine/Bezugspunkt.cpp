#include "sektra2/engine/Bezugspunkt.h"

#include "sektra2/engine/HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>

namespace sektra2 {

void VerschiebeQuerschnitt(double ys, double zs)
{
    for (auto& p : RPktF) {
        p->yReal -= ys;
        p->zReal -= zs;
    }
    for (auto& g : RGruppeF) g->Eps0 += ys * g->ky + zs * g->kz;
    for (auto& b : RBewGrF) b->Eps0 += ys * b->ky + zs * b->kz;
}

void BezugspunktText(std::string& Text, double ys, double zs)
{
    VerschiebeQuerschnitt(ys, zs);
    Text.clear();
    switch (AktLast != nullptr ? AktLast->BzgPkt : 0) {
    case 1:
        Text = SprachText("Schnittgrößen bezogen auf den geometrischen Schwerpunkt der Polygone",
                          "Forces related to centre of gravity of polygons");
        break;
    case 2:
        Text = SprachText("Schnittgrößen bezogen auf den ideellen Schwerpunkt",
                          "Forces related to centre of gravity of polygons + reinforcement");
        break;
    case 3:
        Text = SprachText("Schnittgrößen bezogen auf den Koordinatenursprung",
                          "Forces related to origin of coordinate system");
        break;
    case 4:
        Text = SprachText("Schnittgrößen bezogen auf Punkt", "Forces related to point");
        break;
    default:
        break;
    }
    Text += " ( " + ZahlZuText(3, 1, ys) + " / " + ZahlZuText(3, 1, zs) + " )";
}

double BetonFlaeche()
{
    double a = 0.0;
    for (auto& g : RGruppeF) {
        g->Schliessen();
        const TMaterial* m = RMaterialF.Zeiger(g->MatNr);
        if (m == nullptr || !m->Beton) continue;
        const int n = g->AnzahlEcken();
        double flaeche = 0.0;
        for (int k = 1; k <= n; ++k) {
            const TPkt* p1 = RPktF.Zeiger(g->NrPkt[static_cast<std::size_t>(k)]);
            const TPkt* p2 = RPktF.Zeiger(g->NrPkt[static_cast<std::size_t>(k) + 1]);
            if (p1 == nullptr || p2 == nullptr) continue;
            flaeche += (p1->yReal * p2->zReal - p2->yReal * p1->zReal) / 2.0;
        }
        a += flaeche;
    }
    for (const auto& p : RPktF) {
        if (!p->IstStab()) continue;
        const TBewGr* b = RBewGrF.Zeiger(p->BewGr);
        const TMaterial* m = b != nullptr ? RMaterialF.Zeiger(b->MatNr) : nullptr;
        if (m != nullptr && m->Beton) a += p->Flaeche / 10000.0;
    }
    return a;
}

void SetzeBemessungsfaktor(const std::vector<int>& Gruppen, int Anzahl, double Faktor)
{
    const int n = std::min(Anzahl, static_cast<int>(Gruppen.size()));
    for (int i = 0; i < n; ++i)
        if (TBewGr* b = RBewGrF.Zeiger(Gruppen[static_cast<std::size_t>(i)])) b->BemFaktor = Faktor;
}

} // namespace sektra2
