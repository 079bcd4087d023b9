#pragma once

#include "platform/core/Sammlung.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TStab.h"

namespace rahmex {

// Distance of the bar's end nodes in m (positions KnA, KnE in `knoten`, which must be valid).
double Stablaenge(const TStab& s, const platform::Sammlung<TKnoten>& knoten);

// LGes := the distance of the end nodes.
void SetLength(TStab& s, const platform::Sammlung<TKnoten>& knoten);

// The ordinate at the end of line load `b` on bar `s` where the calculation ends it (LageAufStab on
// the length from the nodes, LGes while an end node is not valid): its gradient counts per metre
// along the bar, a projected kind's per metre of the bar's extent across the direction its table
// names (ProjektionsAnteil; none while an end node is not valid).
double Endordinate(const TBelastung& b, const TStab& s, const platform::Sammlung<TKnoten>& knoten);

} // namespace rahmex
