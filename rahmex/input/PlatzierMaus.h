#pragma once

namespace platform {
class Canvas;
}

// The placing modes of the drawing area: the bar chain (modes 5 and 105), nodes (6), line
// loads (9), single loads (10) and nodal loads (13). Each click reads the fields the armed
// dialog left (Knotendialog.h, Stabdialog.h, Lastdialoge.h); a right click opens that dialog
// again while the mode stays armed.
namespace rahmex {

class TMausbearbeitung;

void SetzePlatzierModi(TMausbearbeitung& m);

// The bar-chain step on the pick square (left, top, right, bottom): the node nearest to its
// centre (not the chain end) becomes the chain end; from the second node on, a bar joins the
// previous chain end to it, or the bar that already joins them takes the dialog's choices.
void StabzugKlick(platform::Canvas& c, int x1, int y1, int x2, int y2);

} // namespace rahmex
