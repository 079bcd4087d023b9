/*
 * Manages KSektra2, the list of loaded sections that callers address by index. After
 * NeuerQuerschnittEintrag has added an entry, PruefeGeladenenQuerschnitt copies the transfer lists
 * and file parameters into it and repairs its strain limits.
 */
#include "sektra2/engine/GeladeneQuerschnitte.h"

#include "sektra2/engine/Grenzwerte.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>

namespace sektra2 {

TSektra2Querschnitt& NeuerQuerschnittEintrag() { return KSektra2.Add(); }

TSektra2Querschnitt* GeladenerQuerschnitt(int Index) { return KSektra2.Zeiger(Index); }

void EntferneLetztenQuerschnitt()
{
    if (!KSektra2.Leer()) KSektra2.Delete(KSektra2.Count() - 1);
}

void RepariereDehnungsgrenzen(std::array<double, 21>& r)
{
    // The initialiser follows the field order of Grenzwerte, not the numbering of r; the last two
    // values only fill the struct and are not written back.
    Grenzwerte g{r[1], r[2], r[9], r[3], r[8], 0.1, 10.0};
    // Compression is negative, so the centric limit must not lie beyond BetonDruck: -3.5 with a
    // centric -4 gives -2.
    if (g.BetonDruck > g.BetonZentrisch) g.BetonZentrisch = g.BetonDruck * 4.0 / 7.0;
    if (std::fabs(g.StahlDruck) < 1e-8) g.StahlDruck = -g.StahlZug;
    if (std::fabs(g.BetonZug) < 1e-8) g.BetonZug = 20.0;
    PruefeDehnungsgrenzen(g);
    r[1] = g.BetonDruck;
    r[2] = g.BetonZentrisch;
    r[3] = g.StahlZug;
    r[8] = g.StahlDruck;
    r[9] = g.BetonZug;
}

bool PruefeGeladenenQuerschnitt(int Index)
{
    TSektra2Querschnitt* q = GeladenerQuerschnitt(Index);
    if (q == nullptr) return false;
    q->Listen.Leeren();
    platform::HaengeKopienAn(DGruppeF, q->KGruppeF);
    platform::HaengeKopienAn(DPktF, q->KPktF);
    platform::HaengeKopienAn(DBewGrF, q->KBewGrF, [](TBewGr& b) { b.BemFaktor = 1.0; });
    platform::HaengeKopienAn(DMaterialF, q->KMaterialF);
    platform::HaengeKopienAn(DLastF, q->KLastF);
    q->kDouble = DateiParameterReal;
    q->kInt = DateiParameterInt;
    q->kDouble[0] = 0.0;
    q->kInt[0] = 0;
    // Works on the entry's copy, so DateiParameterReal keeps its values.
    RepariereDehnungsgrenzen(q->kDouble);
    return true;
}

void VerschiebeListen(QuerschnittsListen& q, double ys, double zs)
{
    for (auto& p : q.Pkt) {
        p->yReal -= ys;
        p->zReal -= zs;
    }
    // Balances the shift so that Eps0 + y·ky + z·kz stays the same at a point: with Eps0 = 0, ys =
    // 2 and ky = 0.5, a point at y = 5 has 2.5 before and 1 + 3·0.5 = 2.5 after.
    for (auto& g : q.Gruppe) g->Eps0 += ys * g->ky + zs * g->kz;
    for (auto& b : q.BewGr) b->Eps0 += ys * b->ky + zs * b->kz;
}

} // namespace sektra2

extern "C" std::uint8_t DestroySektra2Querschnitt(std::int32_t Index)
{
    if (!sektra2::KSektra2.Gueltig(Index)) return 0;
    sektra2::KSektra2.Delete(Index);
    return 1;
}

extern "C" void ClearSektra2QuerschnittF()
{
    while (!sektra2::KSektra2.Leer()) sektra2::KSektra2.Delete(0);
}
