#pragma once

#include <cmath>
#include <string>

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
    return ZahlZuText(10, 1, w);
}

} // namespace rahmex::pruefung
