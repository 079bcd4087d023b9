#pragma once

// The view tools of the drawing area that take two points: the zoom window (modes 1 and 101),
// the pan (7 and 107; with Ctrl a wire-frame of the model follows the mouse, else the pan
// snapshot) and the screenshot (21 and 121).
namespace rahmex {

class TMausbearbeitung;

// Margins of the pan snapshot around the drawing area in pixels.
inline constexpr int PanRandX = 1000;
inline constexpr int PanRandY = 500;

void SetzeAnsichtsModi(TMausbearbeitung& m);

} // namespace rahmex
