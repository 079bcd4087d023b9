#pragma once

#include <array>

namespace sektra2 {

// The seven limits of a section: strains in mm/m (compression negative), reinforcement ratios
// of the design in percent. Same order as StandardParameter[1..7].
struct Grenzwerte {
    double BetonDruck = -3.5;
    double BetonZentrisch = -2.0;
    double BetonZug = 100.0;
    double StahlZug = 25.0;
    double StahlDruck = -5.0;
    double BewehrungMin = 0.1;
    double BewehrungMax = 10.0;
};

// Repairs of the reinforcement ratios: both 0 → 0.1 and 10; min ≤ 0 → 0.01; max ≤ 0 → 10;
// min > max → max := 10·min; max > 100 → 100; min > 100 → 0.1. A value that is no finite
// number counts as ≤ 0.
void RepariereBewehrungsgrade(Grenzwerte& g);
// Clamps of the strain limits: concrete ultimate ≥ 0 → −3.5, centric ≥ 0 → −2.0, a centric strain
// beyond the ultimate one in magnitude → 4/7 of the ultimate one; concrete tension ≤ 0 → 100;
// steel tension ≤ 0 → 20; steel compression ≥ 0 → −5.0. Values that are no finite numbers or
// exceed 1000 ‰ in magnitude count as out of range.
void PruefeDehnungsgrenzen(Grenzwerte& g);
// Both of the above, as every reader of limits applies them.
void PruefeGrenzwerte(Grenzwerte& g);

// The active limits of the library (EpsBetonDruck … BewehrungMax) and StandardParameter[1..7].
Grenzwerte AktiveGrenzwerte();
void SetzeAktiveGrenzwerte(const Grenzwerte& g);
Grenzwerte StandardGrenzwerte();
void SetzeStandardGrenzwerte(const Grenzwerte& g);

} // namespace sektra2
