#pragma once

#include <string>

#include "rahmex/model/Lastarten.h"

namespace rahmex {

// A nodal load or a prescribed nodal displacement.
struct TKnotenlast {
    std::string Kommentar;   // up to 40 characters
    int Lastfall = 0;        // position in LastfallListe
    bool Selected = false;
    int Typ = 0;             // see KnotenlastArt
    int KnNr = 0;            // position in KnotenListe
    double Wert1 = 0.0;
    int x1Pix = 0, y1Pix = 0, x2Pix = 0, y2Pix = 0; // drawn symbol (not stored)

    bool operator==(const TKnotenlast&) const = default;
};

} // namespace rahmex
