#pragma once

namespace rahmex {

struct TAusschnitt;

// Zoom and pan of the main window by keys and wheel, on a view and the size of the drawing
// area in pixels.

// Less than 0.1 m of the model is visible in x (zoom in, wheel) or in y (zoom window).
bool MaximalerZoomX(const TAusschnitt& v);
bool MaximalerZoomY(const TAusschnitt& v);
// The error box "Maximaler Zoom erreicht!" / "Maximum Zoom reached".
void MeldeMaximalenZoom();

// One wheel step at the point (px, py) of a w × h drawing area: the window is shifted by a
// 25th of its size times the point's distance from the centre in half-widths, towards the
// point when forward, away from it when backward. Returns the factor to zoom with afterwards
// (0.96 forward, 1 / 0.96 backward), so that each forward step moves the centre 8 % of the
// way towards the point.
double RadSchritt(TAusschnitt& v, int px, int py, int w, int h, bool vorwaerts);

// Arrow keys: the window moves by a 16th of the drawing area, dx, dy = −1, 0 or 1 (y upwards).
void PfeilSchritt(TAusschnitt& v, int dx, int dy, int w, int h);

} // namespace rahmex
