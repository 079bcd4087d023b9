#pragma once

#include <cmath>
#include <string>

#include "sektra2/engine/TMaterial.h"

namespace sektra2 {

// Fault of the point table of a type 4 law in German and English; both empty when sound.
struct TabellenBefund {
    std::string Deutsch;
    std::string Englisch;

    bool Ok() const { return Deutsch.empty(); }
};

// Checks what the preparation and the stress function of a point table rely on: 2 to 101
// points, finite values, strictly ascending strains and a point (0, 0) after a point of
// positive secant modulus, which gives the law its initial modulus. Header-only: the frame
// program checks the tables of its model without linking the section engine.
inline TabellenBefund PruefePunkttabelle(const TMaterial& m)
{
    const int n = m.pAnz;
    if (n < 2 || n > MaxTabellenPunkte)
        return {"die Punkttabelle hat " + std::to_string(n) + " Punkte (zulässig sind 2 bis " +
                    std::to_string(MaxTabellenPunkte) + ")",
                "the point table has " + std::to_string(n) + " points (2 to " + std::to_string(MaxTabellenPunkte) +
                    " allowed)"};
    const auto un = static_cast<std::size_t>(n);
    for (std::size_t i = 0; i < un; ++i)
        if (!std::isfinite(m.px[i]) || !std::isfinite(m.py[i]))
            return {"Punkt " + std::to_string(i + 1) + " der Punkttabelle ist keine endliche Zahl",
                    "point " + std::to_string(i + 1) + " of the point table is no finite number"};
    for (std::size_t i = 1; i < un; ++i)
        if (!(m.px[i] > m.px[i - 1]))
            return {"die Dehnungen der Punkttabelle steigen bei Punkt " + std::to_string(i + 1) + " nicht an",
                    "the strains of the point table do not ascend at point " + std::to_string(i + 1)};
    for (std::size_t a = 0; a < un; ++a) {
        if (m.px[a] != 0.0 || m.py[a] != 0.0) continue;
        if (a > 0 && m.py[a - 1] / m.px[a - 1] > 0.0) return {};
        break;
    }
    return {"die Punkttabelle hat keine Anfangssteifigkeit (kein Punkt (0, 0) nach einem Punkt mit positivem "
            "Sekantenmodul)",
            "the point table has no initial stiffness (no point (0, 0) after a point of positive secant modulus)"};
}

} // namespace sektra2
