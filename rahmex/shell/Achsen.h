#pragma once

#include "platform/core/Canvas.h"
#include "rahmex/shell/Zeichenkontext.h"

// Raster points and axis arrows of the drawings.
namespace rahmex {

// Grey raster points of the view's window (settings RasterSichtbar and RasterAktiv both 1).
void ZeichneRaster(platform::Canvas& c, const TZeichenkontext& kontext = {});
// x arrow to the right and y arrow upwards from (x, y), 50 pixels long, with their letters.
void ZeichneGlobaleAchsen(platform::Canvas& c, int x, int y, platform::Farbe farbe);
// The global axes in blue at the pixel position of the world origin.
void ZeichneUrsprungsachsen(platform::Canvas& c, const TZeichenkontext& kontext = {});
// Section axes in blue: y to the left, z downwards.
void ZeichneQuerschnittsAchsen(platform::Canvas& c, int x, int y);

} // namespace rahmex
