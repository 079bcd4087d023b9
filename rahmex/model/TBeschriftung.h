#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "rahmex/model/Feld1.h"

namespace rahmex {

// Largest number of points of an annotation.
inline constexpr int MaxBeschriftungsPunkte = 6;

// Kinds of an annotation (TBeschriftung::Typ); other values draw nothing. 0 is a kind (Flaeche),
// not "none", though the room check lets a field named Typ take 0: write the name for 0 too.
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

// The groups of annotation kinds, each the table of its kinds; the code asks a group by its
// predicate, never by a range of numbers.
namespace Beschriftungsgruppe {
// Figures drawn through their points: area, layer, line and arrow.
inline constexpr std::array Figuren{BeschriftungsArt::Flaeche, BeschriftungsArt::Schicht, BeschriftungsArt::Linie,
                                    BeschriftungsArt::Pfeil};
// Dimension lines.
inline constexpr std::array Masslinien{BeschriftungsArt::MassHorizontal, BeschriftungsArt::MassVertikal,
                                       BeschriftungsArt::MassAusgerichtet};
} // namespace Beschriftungsgruppe

template <std::size_t N>
constexpr bool InBeschriftungsgruppe(const std::array<int, N>& gruppe, int typ)
{
    return std::find(gruppe.begin(), gruppe.end(), typ) != gruppe.end();
}

constexpr bool IstFigur(int typ) { return InBeschriftungsgruppe(Beschriftungsgruppe::Figuren, typ); }
constexpr bool IstMasslinie(int typ) { return InBeschriftungsgruppe(Beschriftungsgruppe::Masslinien, typ); }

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
