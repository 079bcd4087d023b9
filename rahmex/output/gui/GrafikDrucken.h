#pragma once

#include <string>

#include "rahmex/output/GrafikDrucklayout.h"

class QPrinter;

namespace rahmex {

// The printer's geometry as the print layout needs it.
DruckerGeometrie GeometrieVon(QPrinter& drucker);
// The graphic print job on the printer for a view of PW × PH pixels: checks the layout (its
// message in an error box when it fails), draws the page, and aborts the job when abbrechen is
// set after drawing or the printer fails. False when nothing was printed.
bool DruckeGrafik(QPrinter& drucker, const GrafikDruckEinstellungen& e, int PW, int PH, const bool& abbrechen);

} // namespace rahmex
