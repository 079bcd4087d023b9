#pragma once

namespace platform {
class Canvas;
}

// Arrow pictures of the input dialogs, drawn without Qt.
namespace sektra2 {

inline constexpr int BezugspfeilSpitze = 6;  // half width and length of the head, pixels

// Paint box of the load grid: a grey arrow from the legend of the reference-point kinds
// towards the grid's Typ column. In a box of breite × hoehe pixels: the shaft runs from the left edge at three quarters of the
// height to the middle, then up to the head, whose point touches the top edge. Nothing for a
// box too small for the head.
void ZeichneBezugspfeil(platform::Canvas& c, int breite, int hoehe);

// Picture of the polygon dialog's "Details" button in a square of groesse pixels: a black
// triangle pointing down (details hidden) or up (shown), a quarter of the side from each edge;
// nothing below 4 pixels.
void ZeichneDetailspfeil(platform::Canvas& c, int groesse, bool nachOben);

} // namespace sektra2
