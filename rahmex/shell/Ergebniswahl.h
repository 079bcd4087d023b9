#pragma once

#include "rahmex/shell/ErgebnisOptionen.h"

// The results window's choice carried into the main view: above the view's commands, which the
// options themselves do not know.
namespace rahmex {

// The deformation slider's position when the deformed shape is chosen in the main window:
// SichtbareVerformung of the nodes' largest displacement at the scale of the model itself
// (ModellMeterProPixel), not at that of the drawing shown before, whose diagrams and labels a
// view that follows the model has made room for.
int VerformungsStart(int position);

// Writes the options into the display state: ErgebnisAnzeige, every DiagrammPixel, the
// deformation factor, line width and colours; redraws when a quantity is shown.
TAusgabeTexte CheckAusgabe(const TErgebnisOptionen& o);

} // namespace rahmex
