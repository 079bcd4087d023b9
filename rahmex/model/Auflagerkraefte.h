#pragma once

#include "platform/core/Sammlung.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TStab.h"

namespace rahmex {

// Reaction of a support on its node in global axes (kN, kNm).
struct Auflagerreaktion {
    double Fx = 0.0, Fy = 0.0, M = 0.0;
};

// The node has a support or a prescribed displacement.
bool IstGelagert(const TKnoten& k);
// Reaction of the support on node k: −spring·displacement where a support acts, −1E16·penalty
// offset where a prescribed displacement holds the node; a rotated support through its rotated
// spring constants.
Auflagerreaktion Auflagerkraft(const TKnoten& k);
// The largest reaction of a support or of a spring on a bar (MaxAuflagerkraft); 1 when none
// (below 1E-7 kN, the limit under which the force maxima count as none).
double MaxAuflagerkraft(const platform::Sammlung<TKnoten>& knoten, const platform::Sammlung<TStab>& staebe);

} // namespace rahmex
