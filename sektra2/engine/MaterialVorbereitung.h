#pragma once

#include "platform/core/Sammlung.h"
#include "sektra2/engine/Rechenkontext.h"
#include "sektra2/engine/Sektra2Export.h"
#include "sektra2/engine/TMaterial.h"

namespace sektra2 {

// The four strain limits that the preparation of a law reads, mm/m.
struct Dehnungsgrenzen {
    double BetonDruck = -3.5;
    double BetonZug = 100.0;
    double StahlDruck = -5.0;
    double StahlZug = 25.0;
};

// The four of the limits g.
Dehnungsgrenzen DehnungsgrenzenAus(const Grenzwerte& g);
// The limits now in force (EpsBetonDruck, EpsBetonZug, EpsStahlDruck, EpsStahlZug).
Dehnungsgrenzen AktuelleDehnungsgrenzen();

// Derived values of one material: initial modulus, segment coefficients, characteristic
// strains, end stresses and the integrals of a point table. Exported: the frame program prepares
// its materials with its own limits.
SEKTRA2_EXPORT void BereiteMaterialVor(TMaterial& m, const Dehnungsgrenzen& grenzen);

// Initial modulus of a law as an import or the material dialog derives it: type 2
// PRL[1]·PRL[3]/PRL[2]; type 4 the secant from the point before the origin point (0, 0), 0 when
// the origin is missing or the first point; type 16 1.1·PEC2[3]; other types EModul. 0 where
// the value is not finite. Exported: the frame program's material dialog uses it too.
SEKTRA2_EXPORT double AnfangsModul(const TMaterial& m);

// Prepares every material of EditorBaustoffListe; AktBaustoff is left on the last one.
void BereiteMaterialienVor();
// Prepares every material of the working section with its limits; the current material is
// left on the last one.
void BereiteRMaterialienVor(Rechenkontext& k);
// The same for RMaterialF; AktRMaterial is left on the last one.
void BereiteRMaterialienVor();

// Tension-stiffening factor of a material for the prestrain difference dEps of the governing
// steel point and the concrete strain epsC there.
double MitwirkungsFaktorWert(const TMaterial& m, double dEps, double epsC);
// The same for AktRMaterial, stored in ZugAbminderung.
void MitwirkungsFaktor(double dEps, double epsC);

} // namespace sektra2
