#pragma once

#include <string>

// The load copy dialog without its window: it counts the selected loads; it copies nothing.
namespace rahmex {

// Selected loads of the user load cases: bar loads of kinds below 7 are line loads, the others
// bar loads; nodal loads of kinds below 4 are forces, the others prescribed displacements.
struct MarkierteLasten {
    int Linienlasten = 0, Stablasten = 0, Knotenlasten = 0, Knotenwege = 0;
    bool operator==(const MarkierteLasten&) const = default;
};

MarkierteLasten ZaehleMarkierteLasten();

// The four label texts, "Linienlasten =  2" and so on, in the current language.
struct LastkopieTexte {
    std::string Linienlast, Stablast, Knotenlast, Knotenweg;
};
LastkopieTexte LastkopieBeschriftung(const MarkierteLasten& m);

} // namespace rahmex
