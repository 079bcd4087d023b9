/*
 * Gives the section makers their materials, fresh file names and copies of finished sections.
 * Library materials and file names go through the global U, so they need a running fixture, while
 * Beton and Stahl read the frame program's own list. Geladen ends the path by adding a copy of a
 * loaded section to the maker's list.
 */
#include "EigeneQuerschnitte.h"

#include <gtest/gtest.h>

#include "platform/core/Sammlung.h"
#include "rahmex/model/Globals.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test::eigene {

namespace S = sektra2;

std::unique_ptr<S::QuerschnittsListen> Kopie(const S::QuerschnittsListen& q)
{
    auto k = std::make_unique<S::QuerschnittsListen>();
    platform::HaengeKopienAn(q.Pkt, k->Pkt);
    platform::HaengeKopienAn(q.Gruppe, k->Gruppe);
    platform::HaengeKopienAn(q.BewGr, k->BewGr);
    platform::HaengeKopienAn(q.Material, k->Material);
    platform::HaengeKopienAn(q.Last, k->Last);
    return k;
}

Umgebung* U = nullptr;

const S::TMaterial& Bibliotheksbaustoff(const std::string& name)
{
    for (const auto& m : *U->bibliothek)
        if (m->Name == name) return *m;
    // ADD_FAILURE does not return, so the empty material below gives the caller something to refer
    // to.
    ADD_FAILURE() << "no material " << name << " in Baustoffe.qsk";
    static const S::TMaterial keiner;
    return keiner;
}

std::string NeueDatei()
{
    return (U->ordner / ("q" + std::to_string(++U->dateien) + ".qsk")).string();
}

const S::TMaterial& Beton() { return BaustoffListe[0]; }
const S::TMaterial& Stahl() { return BaustoffListe[1]; }
const S::TMaterial& Spannstahl() { return Bibliotheksbaustoff("Y1770 Bemessungswerte"); }

void Geladen(Querschnitte& l, const std::string& name, int nr)
{
    // A failed ASSERT leaves only this function: nothing is added, the maker goes on, and the test
    // stops at its HasFatalFailure check.
    ASSERT_TRUE(S::KSektra2.Gueltig(nr)) << name << ": " << nr;
    l.push_back({name, Kopie(S::KSektra2[nr].Listen)});
}

} // namespace rahmex::test::eigene
