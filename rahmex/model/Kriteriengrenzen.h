#pragma once

#include "rahmex/model/Berechnungsparameter.h"

namespace rahmex {

// Admissible range of one calculation criterion: unten ≤ w ≤ oben, or unten < w ≤ oben when
// the lower bound itself is excluded. Not-a-number and infinities are never admissible.
struct Kriteriumsgrenze {
    double unten = 0.0;
    double oben = 0.0;
    bool untenAusgeschlossen = false;

    constexpr bool Erlaubt(double w) const
    {
        return w <= oben && (untenAusgeschlossen ? w > unten : w >= unten);
    }
};

// Ranges of the criteria of Berechnungsparameter that the user edits. The integer ranges of the
// subdivision and the bar iteration are those of the dialog's up-down buttons. The model check
// refuses every value above its upper bound, the settings reader every value outside its range.
namespace KriterienGrenzen {
inline constexpr Kriteriumsgrenze MinTeil{8, 128};
inline constexpr Kriteriumsgrenze LTeil{0.001, 1000.0};               // m; shorter segments run away
inline constexpr Kriteriumsgrenze MinTeilnachVerf{0.0, 1000.0, true}; // m
inline constexpr Kriteriumsgrenze VouteTeil{1, 8};
inline constexpr Kriteriumsgrenze Verf{0, 6};
inline constexpr Kriteriumsgrenze Steigung{5, 50};
inline constexpr Kriteriumsgrenze MaxVerfeinerung{10, 150};
inline constexpr Kriteriumsgrenze AnzItUeb{10, 200};
inline constexpr Kriteriumsgrenze KonvergenzUe{0.0, 1.0, true};      // m
inline constexpr Kriteriumsgrenze AnzLastschritte{1, MaxLastschritte};
inline constexpr Kriteriumsgrenze AnzItLS{1, 10000};
inline constexpr Kriteriumsgrenze KonvergenzFE1{0.0, 1e6, true};     // kN or kNm
inline constexpr Kriteriumsgrenze KonvergenzFE2{0.0, 1e6, true};
inline constexpr Kriteriumsgrenze Divergenz{0.0, 1e12, true};
} // namespace KriterienGrenzen

} // namespace rahmex
