#pragma once

#include "platform/core/Canvas.h"

namespace rahmex {

// Fillings of a load area; the drawing of each load kind chooses its own.
enum class Lastsymbolart {
    Laengs,         // arrows along the bar
    Ordinaten,      // ordinates with arrows onto the bar
    Vordehnung,     // pre-strain and pre-curvature bands
    DehnungsBand,   // hatched band of a pre-strain
    KruemmungsBand, // hatched band of a pre-curvature
    Bettung,        // bedding springs with their spring-law numbers
    Auflagerbreite, // support width
};

// Load area with the corners P1 … P4: P1 → P4 lies on the bar (or support), P2 → P3 is the
// load line. Drawn in the current pen.
void ZeichneLastsymbol(platform::Canvas& c, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                       double wert1, double wert2, Lastsymbolart art);

} // namespace rahmex
