#pragma once

#include <string>

#include "sektra2/engine/TMaterial.h"

// Point laws (law type 4, straight segments) of steel and concrete at a temperature, for the
// spun-concrete sections in fire. Each builder overwrites the law of M (Typ, Beton, Spline,
// pAnz, px, py, MWB and PEC2 cleared; the steel builder also Name, the concrete builder EModul)
// and leaves the other fields as they were; the derived values come from the material
// preparation when the law is used. The result is the short report of the law (German in
// both language modes, numbers in the current language's format).
namespace rahmex {

// Steel law at T (clamped to 20 … 1200 °C), 49 points mirrored about the origin: linear up to
// the proportional limit, elliptic to the yield strain 20 mm/m, plateau to εt, linear drop to
// zero at εu, zero beyond 1.02·εu. Stahltyp 0 reinforcing steel (εt 150, εu 200 mm/m), else
// prestressing steel (εt 50, εu 100); kaltWarm as for StahlkennwerteT. Name: the law's name,
// at most 40 characters.
std::string BerechneMaterialgesetzStahl(sektra2::TMaterial& M, double T, int stahltyp, int kaltWarm);

// Concrete law at T (not clamped), 42 points: 40 on the compression curve from the ultimate
// strain crowding towards zero, the origin and (2.0, 0), so no tensile strength. fcd enters as
// the strength at normal temperature (negative, N/mm²) and leaves reduced to T; klasse is the
// aggregate class 0 … 3. EModul: the secant of the point next to the origin.
std::string BerechneMaterialgesetzBeton(sektra2::TMaterial& M, double& fcd, double T, int klasse);

} // namespace rahmex
