#pragma once

#include "rahmex/shell/Zeichenkontext.h"

namespace platform {
class Canvas;
}

namespace rahmex {

// Tick step of the edge rulers (m) and the number of steps between labels: the smallest of
// 0.001, 0.002, 0.0025, 0.005, 0.01 m … that spans at least 15 pixels.
struct TLinealteilung {
    double Schritt = 0.001;
    int Beschriftung = 5;
};
TLinealteilung Linealteilung(double meterProPixel);

// Edge rulers at the four sides of the rectangle (setting Randmassstab): grey ticks of the
// world coordinates of the view of `kontext`, labelled every few ticks; the bottom labels keep
// clear of the text block (but on a printed page).
void ZeichneRandbemassung(platform::Canvas& c, int links, int oben, int rechts, int unten,
                          const TZeichenkontext& kontext = {});

// Sunken white frame used as background by the dialogs' own drawing areas.
void ZeichneRahmen(platform::Canvas& c, int breite, int hoehe, bool fuellen);

} // namespace rahmex
