#pragma once

namespace rahmex {

class TMausbearbeitung;

// The entries of the Mini-CAD modes 22 to 31: the cursor's point goes into the window's
// current coordinate row as the mouse moves, with a preview of the figure; each click takes
// one point, and the window's create method runs when the tool has its points.
void SetzeMiniCADModi(TMausbearbeitung& m);

} // namespace rahmex
