#pragma once

#include <string>

namespace rahmex {

// Kinds of a nodal load (TKnotenlast::Typ).
namespace KnotenlastArt {
inline constexpr int KraftX = 1;         // kN
inline constexpr int KraftY = 2;         // kN
inline constexpr int Moment = 3;         // kNm
inline constexpr int VerschiebungX = 4;  // mm
inline constexpr int VerschiebungY = 5;  // mm
inline constexpr int Verdrehung = 6;     // mrad
} // namespace KnotenlastArt

// A nodal load or a prescribed nodal displacement.
struct TKnotenlast {
    std::string Kommentar;   // up to 40 characters
    int Lastfall = 0;        // position in LastfallListe
    bool Selected = false;
    int Typ = 0;
    int KnNr = 0;            // position in KnotenListe
    double Wert1 = 0.0;
    int x1Pix = 0, y1Pix = 0, x2Pix = 0, y2Pix = 0; // drawn symbol (not stored)

    bool operator==(const TKnotenlast&) const = default;
};

} // namespace rahmex
