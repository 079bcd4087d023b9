#pragma once

#include <string>

#include "rahmex/model/Feld1.h"

namespace rahmex {

// A load-case combination: AnzLF load cases with their factors.
struct TLFKombi {
    bool Anzeige = false;     // selected in the load-case window
    bool Belegt = false;      // at least one of its load cases has loads (recomputed)
    bool Berechnet = false;
    std::string Name;         // up to 40 characters
    int AnzLF = 0;
    IArray LF;                // AnzLF load-case positions
    DArray LF_F;              // AnzLF factors

    // Sets AnzLF and sizes both arrays to it (new entries 0).
    void SetzeAnzLF(int n)
    {
        AnzLF = n < 0 ? 0 : n;
        LF.resize(static_cast<std::size_t>(AnzLF), 0);
        LF_F.resize(static_cast<std::size_t>(AnzLF), 0.0);
    }

    bool operator==(const TLFKombi&) const = default;
};

} // namespace rahmex
