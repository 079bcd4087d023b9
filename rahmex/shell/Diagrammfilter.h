#pragma once

namespace rahmex {

struct TStab;

// The bars of the ticked sections are hidden while a quantity is shown.
bool StabAusgeblendet(const TStab& s);

// The filters of the results window and the bar's results let quantity `groesse` of bar
// `stabNr` through (its section and bedding decide some quantities).
bool DiagrammDurchgelassen(int stabNr, const TStab& s, int groesse);

// Only bending bars get the diagram of the quantity.
bool NurBiegestab(int groesse);

// The bar's diagram of ErgebnisAnzeige is drawn with its labels: the bar is not hidden, has
// results and passes the filters of the results window, and it carries the quantity.
bool DiagrammGezeigt(int stabNr, const TStab& s);

} // namespace rahmex
