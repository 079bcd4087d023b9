#pragma once

#include "rahmex/model/Feld1.h"
#include "rahmex/shell/Zeichenkontext.h"

namespace platform {
class Canvas;
}

namespace rahmex {

// Deflected line of bar `stabNr` magnified by VerformungsFaktor (both directions with the
// horizontal metres per pixel), with labels of the displacement at the ends and at maxima of
// its magnitude, and the chosen node displacements beside the displaced bar ends. x are the
// result positions, glx and gly the offsets of the deflected points from the displaced end node.
void ZeichneVerformung(platform::Canvas& c, const DArray& x, const DArray& glx, int stabNr, int anzahl,
                       const DArray& gly, const TZeichenkontext& kontext = {});

} // namespace rahmex
