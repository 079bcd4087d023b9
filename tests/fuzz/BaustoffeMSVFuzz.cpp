// Grades of the model-column method "Baustoffe-MSV.txt": the table reader, then the design
// values of the default grades and the model column of a square section with them.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzHilfen.h"
#include "sektra2/analyses/BaustoffeMSV.h"
#include "sektra2/analyses/Modellstuetze.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace {

void PruefeListe(const platform::Sammlung<sektra2::TMaterial>& l, int standard, bool beton)
{
    // A default of 0 passes without asking Gueltig, so an empty list whose default stayed 0 is
    // accepted; any other number must lie in the list.
    fuzz::Erwarte(standard == 0 || l.Gueltig(standard), "the default entry is one of its list");
    for (const auto& m : l) {
        // size() counts bytes, and a UTF-8 character takes up to four, so 40 characters give a
        // limit of 160 bytes.
        fuzz::Erwarte(m->Name.size() <= 40 * 4, "a name of at most 40 characters");
        fuzz::Erwarte(m->Beton == beton, "a grade lies in the list of its kind");
        fuzz::Erwarte(m->Typ == sektra2::Materialgesetz::ParabelRechteck, "every grade has the law of type 2");
    }
}

sektra2::ModellstuetzenEingabe Quadrat(const sektra2::MSVBaustoffe& b, sektra2::MSVNorm norm)
{
    sektra2::ModellstuetzenEingabe e;
    e.Norm = norm;
    // An empty list gives -1 instead of its default, as a default of 0 passes PruefeListe there
    // too. This happens for the other norm: with EC2 grades only, the EC2 run gets -1 for both
    // OENorm grades.
    e.BetonEC2 = b.BetonEC2.Leer() ? -1 : b.StandardBetonEC2;
    e.StahlEC2 = b.StahlEC2.Leer() ? -1 : b.StandardStahlEC2;
    e.BetonOENorm = b.BetonOENorm.Leer() ? -1 : b.StandardBetonOENorm;
    e.StahlOENorm = b.StahlOENorm.Leer() ? -1 : b.StandardStahlOENorm;
    e.Breite = "0,30";
    e.Hoehe = "0,30";
    e.D12 = "0,05";
    e.Nx = "-1000";
    e.Y.M0 = "50";
    e.Y.L0 = "6";
    e.K2Durchgaenge = 3;
    return e;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::LeiteDialogeUm();
    sektra2::SetzeSektra2Zurueck();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    // Fresh for each input, so grades of an earlier table can't reach this one.
    sektra2::MSVBaustoffe b;
    sektra2::LeseBaustoffeMSVText(fuzz::Text(daten, groesse), b);
    PruefeListe(b.BetonOENorm, b.StandardBetonOENorm, true);
    PruefeListe(b.StahlOENorm, b.StandardStahlOENorm, false);
    PruefeListe(b.BetonEC2, b.StandardBetonEC2, true);
    PruefeListe(b.StahlEC2, b.StandardStahlEC2, false);
    for (const auto norm : {sektra2::MSVNorm::EC2, sektra2::MSVNorm::OENorm}) {
        const bool ec2 = norm == sektra2::MSVNorm::EC2;
        // A norm is calculated only with both a concrete and a steel; a table with grades of one
        // norm still tests that norm.
        if ((ec2 ? b.BetonEC2 : b.BetonOENorm).Leer() || (ec2 ? b.StahlEC2 : b.StahlOENorm).Leer()) continue;
        // The result is dropped: the call only has to return for whatever grades the table gave.
        sektra2::BerechneModellstuetze(Quadrat(b, norm), b);
    }
    return 0;
}
