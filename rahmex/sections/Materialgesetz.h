#pragma once

#include "sektra2/engine/TMaterial.h"

// The frame program's evaluation of its materials for display: stress of a law for a strain,
// and the preparation of the derived values with the frame program's four ultimate strains.
namespace rahmex {

// Ultimate strains of the preparation, mm/m; 0 until the first preparation gives them their
// values (−3.5, 10, −5, 10), which they keep for the rest of the run.
extern double BruchdehnungBetonDruck;
extern double BruchdehnungBetonZug;
extern double BruchdehnungStahlDruck;
extern double BruchdehnungStahlZug;

// Stress in kN/m² of the material at the strain eps in mm/m (no tension factor); 0 for laws
// without evaluation and where the power of a parabola fails. Needs a prepared material.
double Sigma(const sektra2::TMaterial& m, double eps);

// Gives every ultimate strain that is 0 its value.
void SetzeBruchdehnungen();
// Derived values of one material with the frame program's ultimate strains.
void BereiteMaterialVor(sektra2::TMaterial& m);
// Derived values of every material of BaustoffListe; AktMaterial is left on the last one.
void BereiteMaterialienVor();

} // namespace rahmex
