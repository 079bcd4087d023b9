#pragma once

#include <string>

#include "rahmex/output/GrafikDrucklayout.h"

class QPainter;
class QPrinter;

namespace platform {
class Canvas;
class Picture;
}

namespace rahmex {

// The printer's geometry as the print layout needs it.
DruckerGeometrie GeometrieVon(QPrinter& drucker);
// The graphic print job on the printer for a view of PW × PH pixels: checks the layout (its
// message in an error box when it fails), draws the page, and aborts the job when abbrechen is
// set after drawing or the printer fails. False when nothing was printed.
bool DruckeGrafik(QPrinter& drucker, const GrafikDruckEinstellungen& e, int PW, int PH, const bool& abbrechen);
// Plays the picture of the view into the graphic rectangle of the page, cut at its edges as the
// screen cuts the view: result diagrams that run beyond the view stay inside the page frame.
void SpieleAnsichtAb(QPainter& p, const platform::Picture& bild, platform::Canvas& c, double skala, int dx, int dy);

} // namespace rahmex
