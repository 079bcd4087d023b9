#pragma once

#include "platform/core/Canvas.h"
#include "platform/core/MausEreignis.h"

// Mouse tools whose gesture ends in a dialog: move (2, and the single move 8), mirror (3),
// rotate (4), polygon (5), point (6), circle (9) and rectangle (10). They write the clicked and
// dragged coordinates into the dialog's fields and run its OK handler (Werkzeugdialoge.h).
namespace sektra2 {

// Mouse-down of these tools and their second steps; false when Werkzeug is none of them.
bool DialogwerkzeugRunter(platform::Canvas& c, const platform::MausEreignis& e);
// Mouse move of 102 .. 105 and 108 .. 110; false when Werkzeug is none of them.
bool DialogwerkzeugBewegt(platform::Canvas& c, const platform::MausEreignis& e);
// Mouse-up of 102 .. 104 and 108 .. 110; false when Werkzeug is none of them. Sets *beendet
// when the event ends there (a refused circle or rectangle brings its dialog back with what was
// drawn, Wiederkehr of Dialogwerte.h, and repaints the drawing).
bool DialogwerkzeugHoch(platform::Canvas& c, const platform::MausEreignis& e, bool& beendet);
// Right click of 2 .. 6, 9, 10, 105 and 106: the tool's dialog again; false for other tools.
bool DialogwerkzeugRechts();
// After a repaint under a polygon being drawn (view moved or zoomed): the closing line dotted
// in white, the rubber line from the last corner to (MausX2, MausY2); MausX1, MausY1 := that
// corner.
void PolygonLinienWiederherstellen(platform::Canvas& c);

// Angle of (dy, dz) in [0, 2π); dy = 0 gives π/2 for dz > 0, else 3π/2.
double RichtungsWinkel(double dy, double dz);

} // namespace sektra2
