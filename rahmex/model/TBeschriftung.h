#pragma once

#include <string>

#include "rahmex/model/Feld1.h"

namespace rahmex {

// Largest number of points of an annotation.
inline constexpr int MaxBeschriftungsPunkte = 6;

// Kinds of an annotation (TBeschriftung::Typ); other values draw nothing.
namespace BeschriftungsArt {
inline constexpr int Flaeche = 0;          // filled polygon, up to 6 points
inline constexpr int Schicht = 1;          // layer band across the drawing width
inline constexpr int Linie = 2;
inline constexpr int Pfeil = 3;            // head at the second point
inline constexpr int Text = 10;
inline constexpr int HoeheNN = 11;         // height mark
inline constexpr int MassHorizontal = 20;  // dimension lines: measured points 1 and 4, line from 2 to 3
inline constexpr int MassVertikal = 21;
inline constexpr int MassAusgerichtet = 22;
} // namespace BeschriftungsArt

// Dimension lines, kinds 20 to 22.
inline bool IstMasslinie(int typ)
{
    return typ >= BeschriftungsArt::MassHorizontal && typ <= BeschriftungsArt::MassAusgerichtet;
}

// An annotation of the Mini-CAD tools drawn on the model.
struct TBeschriftung {
    int Typ = BeschriftungsArt::Flaeche;
    int AnzPunkte = 0;                    // 1 to 6
    Feld1<double, 6> xR{}, yR{};          // points in m
    Feld1<int, 6> xI{}, yI{};             // points in pixels (not stored)
    std::string txt;                      // up to 100 characters
    bool Selected = false;
    Feld1<int, 5> Eigenschaften{};        // drawing properties

    bool operator==(const TBeschriftung&) const = default;
};

} // namespace rahmex
