#pragma once

#include <utility>
#include <vector>

#include "platform/core/Sammlung.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TStab.h"

namespace rahmex {

// A long bedded bar as a chain of parts between internal nodes: every part is solved by its
// own shooting, the internal nodes are brought into equilibrium inside the bar, and the chain
// is condensed onto the bar's two end nodes.
struct Stabteilung {
    platform::Sammlung<TKnoten> Knoten;  // 0 and K: the bar's end nodes, 1 .. K−1 internal
    platform::Sammlung<TStab> Teile;     // part k from node k to node k + 1
    std::vector<double> X;               // start of every part along the bar, X[K] = LGes
    // For every item of every part: the bar's item it comes from and whether it carries the
    // distributed load (or prestrain) of an earlier position over into the part.
    std::vector<std::vector<std::pair<int, bool>>> Herkunft;
    // Change of the internal node displacements per end node displacement (3(K−1) × 6, row by
    // row) and the end node displacements it was formed at.
    std::vector<double> Vorhersage;
    TVektor6 Endwege{};
    bool VorhersageGueltig = false;
    // The step of the internal nodes that the condensed forces of the last solution took for
    // granted (their equilibrium left short of the limit): made at the start of the next one.
    std::vector<double> Nachschritt;
};

} // namespace rahmex
