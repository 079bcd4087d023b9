#pragma once

#include "sektra2/engine/Rechenwerte.h"
#include "sektra2/engine/TLast.h"

// The reference point of a load case and the moves of its forces between that point and the
// coordinate origin, where the engine takes them.
namespace sektra2 {

// Reference point (m) of load case l in the present section: the polygons' centroid (kind 1),
// the ideal centroid with the bars (kind 2), the origin (kind 3) or its own point (kind 4).
// False for any other kind (y, z untouched).
bool LastBezugspunkt(const TLast& l, double& y, double& z);

// ErgebnisWerte row 1 := the forces of AktLast about the origin; BezugspunktY/Z := its point.
// An unknown kind leaves both as they are.
void LastAufUrsprung();
// Row 1 := the forces of AktLast as entered; row 2 related to its reference point.
void ResultanteAufBezugspunkt();

// ErgebnisWerte as the engine's record (rows 1..6 × columns 1..3 in field order) and back.
TRechenwerte ErgebnisAlsRechenwerte();
void SetzeErgebnisWerte(const TRechenwerte& w);
void LoescheErgebnisWerte();

} // namespace sektra2
