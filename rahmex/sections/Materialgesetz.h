#pragma once

#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/TMaterial.h"

// The preparation of the frame program's materials with its four ultimate strains. The stress
// of a law is the section engine's (TMaterial::Sigma with the tension factor 1).
namespace rahmex {

// Ultimate strains of the preparation, mm/m; 0 until the first preparation gives them their
// values (−3.5, 10, −5, 10), which they keep for the rest of the run.
extern double BruchdehnungBetonDruck;
extern double BruchdehnungBetonZug;
extern double BruchdehnungStahlDruck;
extern double BruchdehnungStahlZug;

// Gives every ultimate strain that is 0 its value.
void SetzeBruchdehnungen();
// The four ultimate strains (set when still 0) as the library's preparation takes them.
sektra2::Dehnungsgrenzen ProgrammDehnungsgrenzen();
// Derived values of one material with the frame program's ultimate strains.
void BereiteMaterialVor(sektra2::TMaterial& m);
// Derived values of every material of BaustoffListe; AktMaterial is left on the last one.
void BereiteMaterialienVor();

} // namespace rahmex
