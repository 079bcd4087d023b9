/*
 * Draws a dashed line as equal periods, the first half of each drawn and the second left blank.
 */
#include "rahmex/shell/Strichlinie.h"

#include <cmath>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"

namespace rahmex {

using platform::RoundPix;
using platform::TruncPix;

void ZeichneStrichlinie(platform::Canvas& c, int x1, int y1, int x2, int y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d <= 8.0) {
        c.Linie(x1, y1, x2, y2);
        return;
    }
    // At least 1, as d is above 8 here; 60 pixels give 5 periods with dashes of 6.
    const int n = RoundPix(d / 12.0);
    for (int i = 0; i < n; ++i)
        c.Linie(x1 + TruncPix(dx / n * i), y1 + TruncPix(dy / n * i), x1 + TruncPix(dx / n * (i + 0.5)),
                y1 + TruncPix(dy / n * (i + 0.5)));
}

} // namespace rahmex
