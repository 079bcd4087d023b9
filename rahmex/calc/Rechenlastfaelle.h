#pragma once

#include "platform/core/Sammlung.h"
#include "rahmex/model/TKnotenlast.h"
#include "rahmex/model/TLFKombi.h"
#include "rahmex/model/TLastfall.h"

namespace rahmex {

// A load case takes part in the current run: its loads and prescribed displacements act, its
// load history is needed and counts in the load ratio of the start values. The calculation
// command sets Berechnet for the shown load cases (and their combination's), load case 0 always.
inline bool ImLaufAktiv(const TLastfall& lf) { return lf.Berechnet; }

// Degree of freedom of a prescribed displacement that acts in this run (Knotenfreiheit): a nodal
// displacement or rotation of an active load case with a factor; −1 for anything else.
int AktiveVorgabe(const TKnotenlast& k, const platform::Sammlung<TLastfall>& lastfaelle);
// Degree of freedom of a prescribed displacement that holds it in this run: one of a
// shown load case as well as an active one. A shown load case with the factor 0 holds the
// direction at a zero increment; −1 for anything else.
int GehalteneVorgabe(const TKnotenlast& k, const platform::Sammlung<TLastfall>& lastfaelle);

// Load factors of a run with the shown loads: every user load case is computed (factor 1) when
// shown, else not (factor 0); a shown combination is marked computed and gives its load cases
// its factors (a later combination wins); load case 0 is always computed, its factor untouched.
void SetzeRechenfaktoren(platform::Sammlung<TLastfall>& lastfaelle, platform::Sammlung<TLFKombi>& kombis);

} // namespace rahmex
