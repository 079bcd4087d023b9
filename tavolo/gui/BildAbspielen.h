#pragma once

#include "tavolo/TavoloExport.h"
#include "tavolo/TextDruckseiten.h"

namespace platform {
class Canvas;
class Picture;
}

namespace tavolo {

// Plays a picture onto a canvas of any resolution: x' = x·skala + dx. Picture units are pixels
// of 96 per inch, so font sizes follow the scale relative to the canvas's pixels per inch.
TAVOLO_EXPORT void SpieleBildAb(const platform::Picture& bild, platform::Canvas& ziel, double skala, int dx, int dy);

// Text extents with the fonts' own widths in picture units (96 per inch): a page laid out with it
// keeps its texts apart on every printer.
TAVOLO_EXPORT Textmass BildschirmTextmass();

} // namespace tavolo
