#pragma once

#include "rahmex/model/Feld1.h"

namespace rahmex {

// Shapes of a load history (TLastverlauf::LastschrittTyp).
namespace Verlaufsform {
inline constexpr int Linear = 1;
inline constexpr int Quadratisch = 2;
inline constexpr int UmgedrehteParabel = 3;
inline constexpr int UmgedrehteKubischeParabel = 4;
inline constexpr int Schrittweise = 5;
inline constexpr int Benutzerdefiniert = 6;
inline constexpr int Sinus = 7;
} // namespace Verlaufsform

// A load history: the load factor in percent and a flag for every load step 0..AnzLastschritte.
struct TLastverlauf {
    DArray Lastschritte;      // AnzLastschritte + 1 percentages
    IArray LastschrittF;      // AnzLastschritte + 1 flags
    int LastschrittTyp = 0;   // shape the history was generated from, see Verlaufsform
    bool Benutzt = false;     // needed by the calculation (set by the system check)

    bool operator==(const TLastverlauf&) const = default;
};

// Fills h as the default history for `anzLastschritte` steps: linear from 0 to 100 %,
// flags 1 at the first and the last step, 0 elsewhere.
void StandardLastverlauf(TLastverlauf& h, int anzLastschritte);

} // namespace rahmex
