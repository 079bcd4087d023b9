#pragma once

#include "platform/core/Canvas.h"

namespace rahmex {

// Load area with the corners P1 … P4: P1 → P4 lies on the bar (or support), P2 → P3 is the
// load line. Typ 1 arrows along the bar, 31 pre-strain and pre-curvature bands, 32 and 33
// hatched bands, 43 bedding springs with their spring-law numbers, 50 support width, any
// other Typ ordinates with arrows onto the bar. Drawn in the current pen.
void ZeichneLastsymbol(platform::Canvas& c, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                       double wert1, double wert2, int typ);

} // namespace rahmex
