#pragma once

namespace platform {
class Canvas;
}

namespace rahmex {

// Draws the model into the rectangle (links, oben) – (rechts, unten) of c: background, nodes
// with their supports, raster and origin axes, from the stored pixel positions.
void ZeichneSystem(platform::Canvas& c, int links, int oben, int rechts, int unten);

// Redraws the main window's drawing area (nothing without a main window).
void NeuZeichnen();

} // namespace rahmex
