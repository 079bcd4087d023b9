#pragma once

#include <string>

#include "rahmex/model/Lastarten.h"

namespace rahmex {

// A load, spring or bedding placed on a bar (item of TStab::Last1F).
// Kinds 41 and 42 hold their spring law in Wert1, kind 43 in xAnfg and xEnde (positions in
// FederListe as whole numbers in Doubles); these kinds always belong to load case 0.
struct TBelastung {
    std::string Kommentar;   // up to 40 characters
    int Lastfall = 0;        // position in LastfallListe
    bool Selected = false;
    int Typ = 0;             // see Lastart
    double Wert1 = 0.0, Wert2 = 0.0;
    double xAnfg = 0.0, xEnde = 0.0; // m from the bar start; negative xEnde of a line load = to the end
    int x1Pix = 0, y1Pix = 0, x1bPix = 0, y1bPix = 0, x2Pix = 0, y2Pix = 0; // drawn symbol (not stored)
    int x3Pix = 0, y3Pix = 0, x4Pix = 0, y4Pix = 0, x4bPix = 0, y4bPix = 0;

    bool IstFederOderBettung() const { return rahmex::IstFederOderBettung(Typ); }
    bool IstLinienlast() const { return rahmex::IstLinienlast(Typ); }
    bool IstStreckenlast() const { return rahmex::IstStreckenlast(Typ); }

    bool operator==(const TBelastung&) const = default;
};

// A load item of the bar solution (item of TStab::Last2F).
struct TBelastungR {
    int Typ = 0;        // see LastelementArt
    int Lastfall = 0;
    double Wert1 = 0.0, Wert2 = 0.0;
    double x = 0.0;     // position from the bar start, m
    double Erg = 0.0;   // result of the item, e.g. a spring force

    bool operator==(const TBelastungR&) const = default;
};

} // namespace rahmex
