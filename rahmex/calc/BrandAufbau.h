#pragma once

#include <memory>
#include <string>

#include "rahmex/calc/QuerschnittsAufbau.h"
#include "rahmex/model/TQuerschnitt.h"

namespace rahmex {

// The build of a spun-concrete section in fire (type 5) from its record: a steel law per bar
// layer at the layer's temperature, a concrete law per ring at the ring's temperature, bar
// diameters of round bars of the table areas, and the imposed strains (thermal strain of each
// layer by its own steel kind plus its prestrain, thermal strain of every ring), the limit
// strains of the record. The ring count (TypR mod 1000) must lie in 1..8. Zeit: shrinkage 0, the
// creep coefficient and the tension reduction of the record.
SchleuderbetonAufbau SchleuderbetonBauwerte(const TQuerschnitt& q);

// The build for the calculation: as SchleuderbetonBauwerte, with all imposed strains shifted by
// e0 = half the thermal strain of ring 1 and the limit strains by +e0, so ring 1 carries e0.
struct Brandaufbau {
    std::unique_ptr<SchleuderbetonAufbau> Aufbau;
    double e0 = 0.0; // mm/m
};
Brandaufbau SchleuderbetonBrandAufbau(const TQuerschnitt& q);

// Fibre distance of a type-5 section: the corner radius of the twelve-sided polygon of the
// area of the circle of radius Hoehe / 2.
double SchleuderbetonFaserabstand(const TQuerschnitt& q);

// The library's spun-concrete builder with the values of a (its argument order: creep
// coefficient, then shrinkage strain). speichern ≠ 0 writes the section file `datei` and gives
// 0; otherwise the number of the new loaded section, −1 on failure.
int CreateSchleuderbetonAus(const SchleuderbetonAufbau& a, int speichern, const std::string& datei);

} // namespace rahmex
