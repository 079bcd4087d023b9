#pragma once

#include "sektra2/engine/Sektra2Export.h"
#include "sektra2/engine/TMaterial.h"

#include <cstdint>
#include <string>

// Section builders of the calculation service: a reinforced-concrete section from a few numbers.
// With the save flag set the section is written to FileName (result 0); otherwise it becomes a
// new loaded section and the result is its index (−1 when that failed). Lengths in m, bar
// areas in cm², strains in mm/m; the materials are copied.
namespace sektra2 {

// Rectangle b × h, optionally with a central recess; bars As1 at the large-z face (two),
// As2 at the small-z face (two), AsSeite as ten bars on the z axis. BzgPkt: 0 centroid of the
// polygons, 1 ideal centroid, other origin. zo, zu receive the z of both faces about it.
SEKTRA2_EXPORT std::int32_t CreateRQuerschnitt(double b, double h, double bAussparung, double hAussparung, double d1,
                                               double d2, double As1, double As2, double AsSeite,
                                               const TMaterial& MaterialBeton, const TMaterial& MaterialStahl,
                                               const std::string& FileName, double Eps1, double Eps2, double Eps3,
                                               double Eps8, double Eps9, std::int32_t Speichern, std::int32_t BzgPkt,
                                               double EpsS, double phi, double AbminderungFct, double Vordehnung,
                                               double* zo, double* zu);

// T-beam: flange bf × hf above z = 0, web bw × hw below it (z = 0 at the underside of the flange).
SEKTRA2_EXPORT std::int32_t CreatePBQuerschnitt(double bf, double hf, double bw, double hw, double d1, double d2,
                                                double As1, double As2, double AsSeite, const TMaterial& MaterialBeton,
                                                const TMaterial& MaterialStahl, const std::string& FileName,
                                                double Eps1, double Eps2, double Eps3, double Eps8, double Eps9,
                                                std::int32_t Speichern, std::int32_t BzgPkt, double EpsS, double phi,
                                                double AbminderungFct, double Vordehnung, double* zo, double* zu);

// Circle or ring (inner radius > 0) of Ecken corners with one circle of Staebe bars.
SEKTRA2_EXPORT std::int32_t CreateKreisQuerschnitt(double r, double ri, double Abstand, double As,
                                                   const TMaterial& MaterialBeton, const TMaterial& MaterialStahl,
                                                   const std::string& FileName, double Eps1, double Eps2, double Eps3,
                                                   double Eps8, double Eps9, std::int32_t Speichern,
                                                   std::int32_t Ecken, std::int32_t Staebe, double EpsS, double phi,
                                                   double AbminderungFct, double Vordehnung);

// Ring with up to three bar circles, each of its own material and prestrain.
SEKTRA2_EXPORT std::int32_t CreateKreisQuerschnittSB(
    double r, double ri, const TMaterial& MaterialBeton, const TMaterial& MaterialStahl1,
    const TMaterial& MaterialStahl2, const TMaterial& MaterialStahl3, const std::string& FileName, double Abstand1,
    double Abstand2, double Abstand3, double Vordehnung1, double Vordehnung2, double Vordehnung3, double As1,
    double As2, double As3, double Eps1, double Eps2, double Eps3, double Eps8, double Eps9, std::int32_t Speichern,
    std::int32_t Ecken, std::int32_t Staebe, double EpsS, double phi, double AbminderungFct);

// Spun-concrete ring: elliptic outside (half-axes a in y, b in z), circular inside (radius c),
// o concrete rings (1..8) of 12-cornered polygons, two bar layers.
SEKTRA2_EXPORT std::int32_t CreateSchleuderbeton(
    double a, double b, double c, double Abstand1, double Abstand2, double Durchmesser1, double Durchmesser2,
    const TMaterial& Stahl1, const TMaterial& Stahl2, const TMaterial& Beton1, const TMaterial& Beton2,
    const TMaterial& Beton3, const TMaterial& Beton4, const TMaterial& Beton5, const TMaterial& Beton6,
    const TMaterial& Beton7, const TMaterial& Beton8, std::int32_t Ringe, std::int32_t Teilung, std::int32_t Staebe1,
    std::int32_t Staebe2, double Vordehnung1, double Vordehnung2, double Eps0Ring1, double Eps0Ring2,
    double Eps0Ring3, double Eps0Ring4, double Eps0Ring5, double Eps0Ring6, double Eps0Ring7, double Eps0Ring8,
    double Eps1, double Eps2, double Eps3, double Eps8, double Eps9, double phi, double EpsS, double AbminderungFct,
    std::int32_t Speichern, const std::string& FileName);

// Rectangle b × h with one central bar: normal force and secant axial stiffness (kN) for the
// strains 10·i/99 mm/m at Kraefte[i], Steifigkeiten[i], i = 1..99 (arrays of 100). Leaves that
// section in the working section. 0 without arrays.
SEKTRA2_EXPORT std::uint8_t GetEquivalentGA(double b, double h, double As, const TMaterial& MaterialBeton,
                                            const TMaterial& MaterialStahl, std::int32_t Frei, double* Kraefte,
                                            double* Steifigkeiten);

// Corner radius of a regular n-gon that has the area of the circle of radius r.
double KreisEckenRadius(double r, int n);

} // namespace sektra2
