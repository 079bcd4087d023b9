#pragma once

// The mouse tools of the move, mirror and rotate dialogs: move (modes 2 and 102), move by
// dragging a picked node or bar (8 and 108), mirror (3 and 103) and rotate (4 and 104). They
// write the dialogs' fields, draw the inverted previews and run the OK step on release.
namespace rahmex {

class TMausbearbeitung;

void SetzeTransformModi(TMausbearbeitung& m);

} // namespace rahmex
