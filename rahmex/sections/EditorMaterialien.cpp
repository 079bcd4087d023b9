/*
 * Filters BaustoffListe by the Beton flag into lists of names and converts between an item of such
 * a list and a position in BaustoffListe. Nothing is cached, so an index is valid only until the
 * list changes.
 */
#include "rahmex/sections/EditorMaterialien.h"

#include "rahmex/model/Globals.h"

namespace rahmex {

namespace {

std::vector<std::string> Namen(bool beton)
{
    std::vector<std::string> n;
    for (const auto& m : BaustoffListe)
        if (m->Beton == beton) n.push_back(m->Name);
    return n;
}

int IndexZuNr(int i, bool beton)
{
    if (i < 0) return -1;
    int k = 0;
    // k advances only on materials of the wanted kind. With concrete, steel, concrete, item 1 of
    // the concrete list gives position 2.
    for (int p = 0; p < BaustoffListe.Count(); ++p)
        if (BaustoffListe[p].Beton == beton && k++ == i) return p;
    return -1;
}

int NrZuIndex(int n, bool beton)
{
    if (!BaustoffListe.Gueltig(n)) return -1;
    int k = 0;
    // Position n itself is counted, so IndexZuNr undoes this for a material of the same kind.
    for (int p = 0; p <= n; ++p)
        if (BaustoffListe[p].Beton == beton) ++k;
    return k - 1;
}

} // namespace

std::vector<std::string> VolleMaterialliste()
{
    std::vector<std::string> z;
    for (int i = 0; i < BaustoffListe.Count(); ++i) z.push_back(std::to_string(i + 1) + " - " + BaustoffListe[i].Name);
    return z;
}

std::vector<std::string> BetonMaterialliste() { return Namen(true); }
std::vector<std::string> StahlMaterialliste() { return Namen(false); }
int BetonIndexZuMaterialNr(int i) { return IndexZuNr(i, true); }
int StahlIndexZuMaterialNr(int i) { return IndexZuNr(i, false); }
int MaterialNrZuBetonIndex(int n) { return NrZuIndex(n, true); }
int MaterialNrZuStahlIndex(int n) { return NrZuIndex(n, false); }

} // namespace rahmex
