#pragma once

#include "platform/core/DXFPolylinien.h"

#include "rahmex/model/ModellZiel.h"

namespace rahmex {

using platform::BogenAlsPolygon;
using platform::BogenWinkel;
using platform::DXFPunkte;
using platform::MaxBogenSehnen;

// Appends a node at (skala·X − dx, skala·Y − dy) for every point in order, and a bar from the
// previous node to it whenever the previous point is joined: both ends with section
// `querschnitt`, an ordinary bar (StabTyp 0) held at all six end conditions, its length from
// the nodes.
void ErzeugeStabzuege(const DXFPunkte& p, const ModellZiel& m, double skala, double dx, double dy, int querschnitt);

} // namespace rahmex
