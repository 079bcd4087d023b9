#pragma once

#include "rahmex/shell/Zeichenkontext.h"

namespace platform {
class Canvas;
}

namespace rahmex {

// Bar `stabNr` of StabListe: its line (dashed for truss bars) with hinge circles, the fibre
// mark, its label and length as the settings ask (without them: `mitBeschriftung` false), red
// when selected; then the diagram of the shown result quantity. Nothing of a bar that the
// results window's hide list hides while a quantity is shown.
void ZeichneStabErgebnis(platform::Canvas& c, int stabNr, bool mitBeschriftung = true,
                         const TZeichenkontext& kontext = {});
// Label and length of bar `stabNr` alone (the whole drawing puts them above the loads). A label
// on the side of the fibre mark starts beyond it.
void ZeichneStabBeschriftung(platform::Canvas& c, int stabNr, const TZeichenkontext& kontext = {});

// Hinge circle of radius 5, 7 pixels from (x1, y1) towards (x2, y2); nothing below 10 pixels.
void ZeichneGelenk(platform::Canvas& c, int x1, int y1, int x2, int y2);
// Dashed mark 5 pixels beside the bar, on the side of positive diagram ordinates.
void ZeichneStabFaser(platform::Canvas& c, int xa, int ya, int xe, int ye);

} // namespace rahmex
