/*
 * Fills a load history with evenly rising percentages: four steps give 0, 25, 50, 75 and 100.
 */
#include "rahmex/model/TLastverlauf.h"

#include <algorithm>

namespace rahmex {

void StandardLastverlauf(TLastverlauf& h, int anzLastschritte)
{
    // A count of zero or less leaves a single entry of 100 % with flag 1.
    const int n = std::max(anzLastschritte, 0);
    h.LastschrittTyp = Verlaufsform::Linear;
    h.Lastschritte.assign(static_cast<std::size_t>(n) + 1, 0.0);
    h.LastschrittF.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 0; i <= n; ++i)
        h.Lastschritte[static_cast<std::size_t>(i)] = n > 0 ? static_cast<double>(i) / n * 100.0 : 100.0;
    h.LastschrittF.front() = 1;
    h.LastschrittF.back() = 1;
}

} // namespace rahmex
