#pragma once

#include "rahmex/shell/Zeichenkontext.h"

namespace platform {
class Canvas;
}

namespace rahmex {

// Nodal load `index` of KnotenlastListe when its load case is displayed: an arrow with its
// tip at the node (forces, displacements) or a curved arrow (moments, rotations), scaled by
// the largest value of its kind and at least 10 pixels long, with its value, in the view of
// `kontext`. In the main window's view it stores the symbol points of the load for picking.
void ZeichneKnotenlasten(platform::Canvas& c, int index, const TZeichenkontext& kontext = {});

} // namespace rahmex
