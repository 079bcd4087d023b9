#pragma once

#include "rahmex/shell/Zeichenkontext.h"

namespace platform {
class Canvas;
}

namespace rahmex {

// Draws the Mini-CAD annotations of BeschriftungsListe from their stored pixel points (in a view
// of its own of `kontext`, from points computed for it), in list order: fills of areas and layer bands, red outlines of the selected ones, then lines, arrows,
// texts, height marks and dimension lines (red when selected). Layer bands span links..rechts.
// nr < 0 draws all; nr >= 0 redraws annotation nr only, outlined, without fill. Nothing while
// the annotations are hidden. A text's right edge goes into its points 2 and 3 (stored ones only).
void ZeichneBeschriftungen(platform::Canvas& c, int links, int oben, int rechts, int unten, int nr = -1,
                           const TZeichenkontext& kontext = {});

} // namespace rahmex
