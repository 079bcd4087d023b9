#pragma once

namespace rahmex {

struct TAusschnitt;
struct TBeschriftung;

// Pixel positions of everything on the global model for the view v, in this order: the
// anchors of the mouse editing, the nodes, the load maxima, length and angle of every bar
// with loads, the annotations. The caller makes sure that v is valid.
void BerechneBildschirmKoordinaten(const TAusschnitt& v);

// Screen points of one annotation by its kind; `breite` is the width of the drawing area
// (layer bands run across it). An aligned dimension chain (Typ 22) also gets its world point 4.
void BerechneBeschriftungsPunkte(TBeschriftung& b, const TAusschnitt& v, int breite);

// The width the annotations' points take for the view v: the main window's drawing area, else
// the view's picture.
int BeschriftungsBreite(const TAusschnitt& v);

} // namespace rahmex
