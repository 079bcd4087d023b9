#pragma once

#include <string>

#include "rahmex/model/Feld1.h"

namespace rahmex {

// Largest number of points of a spring-law polygon.
inline constexpr int MaxFederWerte = 50;

// Kind of a spring law (TFeder::Typ). The calculation takes any value but 0 as a table.
namespace FederTyp {
inline constexpr int Linear = 0;   // FederD under compression, FederZ under tension
inline constexpr int Tabelle = 1;  // polygon of AnzWerte points
} // namespace FederTyp

// A spring law: linear with a constant for compression and for tension, or a polygon.
struct TFeder {
    std::string Name;         // up to 40 characters
    double FederD = 0.0;      // constant under compression (kN/m or kNm/rad)
    double FederZ = 0.0;      // constant under tension
    int Typ = FederTyp::Linear;
    int AnzWerte = 0;         // points used
    TVektor50 WerteWeg{};     // displacements, m or rad (points from 1)
    TVektor50 WerteKraft{};   // forces, kN or kNm
    int Spiegeln = 0;         // 1 = the polygon is mirrored for the negative side
    int Benutzt = 0;          // used by a node or bar

    bool operator==(const TFeder&) const = default;
};

} // namespace rahmex
