#pragma once

#include "platform/core/Canvas.h"

namespace rahmex {

// Fillings of a load area (the typ of ZeichneLastsymbol). Where they share a value with a
// bar-load kind, that kind draws with it: a line load passes its own kind (1 draws arrows
// along the bar, 2 to 4 ordinates).
namespace Lastsymbolart {
inline constexpr int Laengs = 1;          // arrows along the bar
inline constexpr int Ordinaten = 2;       // ordinates with arrows onto the bar (every other value)
inline constexpr int Vordehnung = 31;     // pre-strain and pre-curvature bands
inline constexpr int DehnungsBand = 32;   // hatched band of a pre-strain
inline constexpr int KruemmungsBand = 33; // hatched band of a pre-curvature
inline constexpr int Bettung = 43;        // bedding springs with their spring-law numbers
inline constexpr int Auflagerbreite = 50; // support width
} // namespace Lastsymbolart

// Load area with the corners P1 … P4: P1 → P4 lies on the bar (or support), P2 → P3 is the
// load line; typ is a Lastsymbolart. Drawn in the current pen.
void ZeichneLastsymbol(platform::Canvas& c, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                       double wert1, double wert2, int typ);

} // namespace rahmex
