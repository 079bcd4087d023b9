#pragma once

#include "rahmex/shell/Zeichenkontext.h"

namespace platform {
class Canvas;
}

namespace rahmex {

struct TStab;

// The result branch of a bar's drawing: the diagram of ErgebnisAnzeige from the bar's item of
// ErgVektorListe, scaled by DiagrammPixel / ErgebnisMaxima of its kind (flat where that maximum
// is 0), and the widening of the range of the values drawn by the bar's range of the quantity
// (where `kontext` keeps it).
// Nothing unless a quantity is shown and the filters of the results window let the bar through.
void ZeichneStabDiagramm(platform::Canvas& c, int stabNr, const TStab& s, const TZeichenkontext& kontext);

} // namespace rahmex
