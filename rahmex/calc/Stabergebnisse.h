#pragma once

#include <vector>

#include "platform/core/Sammlung.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TStab.h"

namespace rahmex {

class Laufanzeige;
struct Rechenmodell;
struct StabUmgebung;

// Results of every bar after a run (LoeseAlleStaebe): integrates every bar once more from its
// start values and rebuilds one TErgVektor per bar, the bars' summary fields, the result maxima
// and the largest support reaction; the run's warnings (RechenWarnungen) become the warnings of
// these results: library failures, bars whose last solution did not converge, utilisation
// above 1, failed designs and results that are no finite numbers. Returns the bars whose forces,
// rotations or displacements hold a value that is not finite (in bar order).
std::vector<int> LoeseAlleStaebe(Rechenmodell& m, StabUmgebung& u, Laufanzeige* anzeige);

// Collinear neighbours of every bar (NachbA, NachbE; −1 none).
void SucheNachbarstaebe(platform::Sammlung<TStab>& staebe, const platform::Sammlung<TKnoten>& knoten);

} // namespace rahmex
