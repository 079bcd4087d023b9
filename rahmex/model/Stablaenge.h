#pragma once

#include "platform/core/Sammlung.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TStab.h"

namespace rahmex {

// Distance of the bar's end nodes in m (positions KnA, KnE in `knoten`, which must be valid).
double Stablaenge(const TStab& s, const platform::Sammlung<TKnoten>& knoten);

// LGes := the distance of the end nodes.
void SetLength(TStab& s, const platform::Sammlung<TKnoten>& knoten);

} // namespace rahmex
