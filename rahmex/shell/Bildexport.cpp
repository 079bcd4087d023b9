/*
 * Finds the crop and selection rectangles for the picture export, sampling the drawing on a coarse
 * grid rather than testing every pixel.
 */
#include "rahmex/shell/Bildexport.h"

#include <algorithm>

namespace rahmex {

TBildRechteck ZuschnittAufInhalt(int w, int h, const std::function<bool(int x, int y)>& istWeiss)
{
    int oben = -1;
    for (int i = 1; i <= (h - 1) / 3 && oben < 0; ++i)
        for (int j = 1; j <= (w - 1) / 2; ++j)
            if (!istWeiss(2 * j, 3 * i)) {
                oben = 3 * i;
                break;
            }
    int links = -1;
    // For an odd top edge the halving starts one row above it: oben 9 gives ab 4, so row 8.
    const int ab = oben < 0 ? 0 : oben / 2;
    for (int i = 1; i <= (w - 1) / 2 && links < 0; ++i)
        for (int k = ab; k <= (h - 1) / 2; ++k)
            if (!istWeiss(2 * i, 2 * k)) {
                links = 2 * i;
                break;
            }
    return {std::max(links - 3, 0), std::max(oben - 5, 0), w, h};
}

TBildRechteck RechteckAusEcken(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

} // namespace rahmex
