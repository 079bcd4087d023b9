/*
 * Sizes the arrays of one bar's results together, so that one index fits them all.
 */
#include "rahmex/model/Ergebnisse.h"

#include <algorithm>

namespace rahmex {

void TErgVektor::SetzeAnzahl(int n)
{
    // A negative count is treated as 0.
    Anzahl = std::max(n, 0);
    const auto m = static_cast<std::size_t>(Anzahl);
    for (DArray* a : {&x, &Qz, &GA, &Nx, &EA, &E0, &My, &EI, &kz, &phi, &GLx, &GLy, &RG, &EB, &RO, &RU,
                      &BU, &BO, &SU, &SO, &Astot})
        a->resize(m, 0.0);
}

} // namespace rahmex
