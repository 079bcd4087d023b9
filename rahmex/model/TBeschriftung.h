#pragma once

#include <string>

#include "rahmex/model/Feld1.h"

namespace rahmex {

// Largest number of points of an annotation.
inline constexpr int MaxBeschriftungsPunkte = 6;

// An annotation of the Mini-CAD tools drawn on the model.
struct TBeschriftung {
    int Typ = 0;
    int AnzPunkte = 0;                    // 1 to 6
    Feld1<double, 6> xR{}, yR{};          // points in m
    Feld1<int, 6> xI{}, yI{};             // points in pixels (not stored)
    std::string txt;                      // up to 100 characters
    bool Selected = false;
    Feld1<int, 5> Eigenschaften{};        // drawing properties

    bool operator==(const TBeschriftung&) const = default;
};

} // namespace rahmex
