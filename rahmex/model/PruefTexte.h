#pragma once

#include <cmath>
#include <string>

#include "platform/core/FestKomma.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Positionen.h"

// Numbers and values in the texts of the model check.
namespace rahmex::pruefung {

// A position as stored; "?" for a value that is no position.
inline std::string Nr(int n) { return n == KeinePosition ? std::string("?") : std::to_string(n); }
// A position shown counted from 1.
inline std::string Nr1(int n)
{
    return n == KeinePosition ? std::string("?") : std::to_string(static_cast<long long>(n) + 1);
}

inline std::string Wert(int w) { return std::to_string(w); }
inline std::string Wert(double w)
{
    if (std::isnan(w)) return "NaN";
    if (std::isinf(w)) return w > 0 ? "inf" : "-inf";
    if (w == 0.0 || std::abs(w) >= 0.5e-10) return ZahlZuText(10, 1, w);
    // Too small for ten decimals: with an exponent rather than as 0.
    const std::string t = platform::ZahlUnterscheidbar(w, 10);
    std::string komma = t;
    if (const auto p = komma.find('.'); p != std::string::npos) komma[p] = ',';
    return SprachText(komma, t);
}

} // namespace rahmex::pruefung
