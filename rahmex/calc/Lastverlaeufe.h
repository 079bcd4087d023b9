#pragma once

#include "platform/core/Sammlung.h"
#include "rahmex/model/Berechnungsparameter.h"
#include "rahmex/model/TLastfall.h"
#include "rahmex/model/TLastverlauf.h"

namespace rahmex {

// Factors of one load step: load case 0 and the histories of shrinkage, prestress and creep.
struct Schrittfaktoren {
    double Lastfaktor = 1.0;
    double FaktorSchwinden = 1.0;
    double FaktorVorspannung = 1.0;
    double FaktorKriechen = 1.0;
};

// Recomputes the percentages and the marks of history h for N = anzLastschritte steps from
// its shape; the arrays are sized to N + 1 entries (kept entries keep their values). A shape
// outside 1..7, or N < 1, leaves the history unchanged.
void BerechneLastverlauf(TLastverlauf& h, int anzLastschritte);
// The same for every history of the list.
void BerechneLastverlaeufe(platform::Sammlung<TLastverlauf>& verlaeufe, int anzLastschritte);

// Gives every history arrays of N + 1 = anzLastschritte + 1 entries for a new number of load
// steps, filled as the linear history (0 to 100 %, marks at both ends) until BerechneLastverlaeufe
// recomputes them; a user-defined history becomes linear. N < 1 changes nothing.
void DimensioniereLastverlaeufe(platform::Sammlung<TLastverlauf>& verlaeufe, int anzLastschritte);

// Sets AktLastfaktor and AlterLastfaktor of every load case for load step j (from 1) and
// returns the step factors. Throws std::out_of_range when a history index or step j lies
// outside the histories.
Schrittfaktoren SetLoadFactors(int j, platform::Sammlung<TLastfall>& lastfaelle,
                               const platform::Sammlung<TLastverlauf>& verlaeufe, const TBerechnungsparameter& p);

} // namespace rahmex
