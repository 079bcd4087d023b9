#pragma once

#include "rahmex/model/Feld1.h"

namespace rahmex {

// A load history: the load factor in percent and a flag for every load step 0..AnzLastschritte.
struct TLastverlauf {
    DArray Lastschritte;      // AnzLastschritte + 1 percentages
    IArray LastschrittF;      // AnzLastschritte + 1 flags
    int LastschrittTyp = 0;   // shape the history was generated from; 1 = linear
    bool Benutzt = false;     // needed by the calculation (set by the system check)

    bool operator==(const TLastverlauf&) const = default;
};

// Fills h as the default history for `anzLastschritte` steps: linear from 0 to 100 %,
// flags 1 at the first and the last step, 0 elsewhere.
void StandardLastverlauf(TLastverlauf& h, int anzLastschritte);

} // namespace rahmex
