/*
 * Holds the program's four ultimate strains and hands them to the section library's preparation of
 * materials. Both preparing functions get the strains through ProgrammDehnungsgrenzen, which fills
 * them first, so a caller need not set them beforehand.
 */
#include "rahmex/sections/Materialgesetz.h"

#include "rahmex/model/Bruchdehnungen.h"
#include "rahmex/model/Globals.h"

namespace rahmex {

double BruchdehnungBetonDruck = 0.0;
double BruchdehnungBetonZug = 0.0;
double BruchdehnungStahlDruck = 0.0;
double BruchdehnungStahlZug = 0.0;

void SetzeBruchdehnungen()
{
    // 0 marks a strain as not yet set; another value stays, so repeated calls change nothing.
    if (BruchdehnungBetonDruck == 0.0) BruchdehnungBetonDruck = StandardBruchdehnungBetonDruck;
    if (BruchdehnungBetonZug == 0.0) BruchdehnungBetonZug = StandardBruchdehnungBetonZug;
    if (BruchdehnungStahlDruck == 0.0) BruchdehnungStahlDruck = StandardBruchdehnungStahlDruck;
    if (BruchdehnungStahlZug == 0.0) BruchdehnungStahlZug = StandardBruchdehnungStahlZug;
}

sektra2::Dehnungsgrenzen ProgrammDehnungsgrenzen()
{
    SetzeBruchdehnungen();
    sektra2::Dehnungsgrenzen g;
    g.BetonDruck = BruchdehnungBetonDruck;
    g.BetonZug = BruchdehnungBetonZug;
    g.StahlDruck = BruchdehnungStahlDruck;
    g.StahlZug = BruchdehnungStahlZug;
    return g;
}

void BereiteMaterialVor(sektra2::TMaterial& m) { sektra2::BereiteMaterialVor(m, ProgrammDehnungsgrenzen()); }

void BereiteMaterialienVor()
{
    for (auto& m : BaustoffListe) {
        // With an empty list AktMaterial keeps its old value.
        AktMaterial = m.get();
        BereiteMaterialVor(*m);
    }
}

} // namespace rahmex
