#pragma once

#include "platform/core/Sammlung.h"
#include "rahmex/model/TFeder.h"

namespace rahmex {

// Force of spring law federn[federNr] for the displacement `weg` (kN or kNm; the sign of the
// displacement). A linear law uses FederD below zero and FederZ from zero on; a polygon is
// interpolated and its first and last segments are extended. Throws std::out_of_range for a
// law number outside the list.
double FederKraft(const platform::Sammlung<TFeder>& federn, int federNr, double weg);

// Bedding force per length at the relative position t (0 start, 1 end) of a bar: the law
// nrA at the start and nrE at the end, blended linearly, divided by the safety factor gamma.
double BettungsKraft(const platform::Sammlung<TFeder>& federn, int nrA, int nrE, double gamma, double t,
                     double weg);

} // namespace rahmex
