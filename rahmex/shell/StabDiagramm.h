#pragma once

namespace platform {
class Canvas;
}

namespace rahmex {

struct TStab;

// The bars of the ticked sections are hidden while a quantity is shown.
bool StabAusgeblendet(const TStab& s);

// The bar's diagram of ErgebnisAnzeige is drawn with its labels: the bar is not hidden, has
// results and passes the filters of the results window, and it carries the quantity.
bool DiagrammGezeigt(int stabNr, const TStab& s);

// The result branch of a bar's drawing: the diagram of ErgebnisAnzeige from the bar's item of
// ErgVektorListe, scaled by DiagrammPixel / ErgebnisMaxima of its kind (flat where that maximum
// is 0), and the widening of ErgebnisMin / ErgebnisMax by the bar's range of the quantity.
// Nothing unless a quantity is shown and the filters of the results window let the bar through.
void ZeichneStabDiagramm(platform::Canvas& c, int stabNr, const TStab& s);

} // namespace rahmex
