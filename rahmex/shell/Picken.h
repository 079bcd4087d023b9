#pragma once

#include <cstdint>

namespace platform {
class Canvas;
}

// Picking objects of the global model with the mouse and selecting them by a window. Pixel
// rectangles are (left, top, right, bottom); their centre is the point of interest, and an
// object counts within the pick radius r = IntEinstellungen[Fangradius] when its squared pixel
// distance is below (r + 1)². Of objects of one kind the strictly nearest wins, so the lower
// position wins a tie.
namespace rahmex {

// Squared pixel distance of Q from the segment P1P2; `grenze` · 2 when the foot of the
// perpendicular is not strictly inside the segment (which never wins).
std::int64_t AbstandPunktStrecke(int x1, int y1, int x2, int y2, int qx, int qy, std::int64_t grenze);

// The node whose pixel position lies strictly inside the rectangle nearest to its centre, or −1;
// the node `ohne` is passed over.
int NaechsterKnoten(int x1, int y1, int x2, int y2, int ohne = -1);
// The bar nearest to the centre of the rectangle, or −1.
int NaechsterStab(int x1, int y1, int x2, int y2);

// In mode 0 a pick: without Ctrl the selection is cleared first; the kinds are tried (with
// Shift: annotations, nodal loads, bar loads, springs, bars, nodes; without: the reverse)
// until one is picked, which is selected (toggled with Ctrl), redrawn and described in status
// panel 3; nothing picked starts the selection window (mode 100). In mode 100 every object
// whose test points lie strictly inside the rectangle is selected as well, and the mode
// ends as 0. Kinds take part as they are shown: nodes with node crosses, loads with
// LastenAnzeigen (of displayed load cases), springs with FedernAnzeigen, annotations while
// the Mini-CAD window is open.
void ZeigeObjektInfo(platform::Canvas& c, int x1, int y1, int x2, int y2);

// The kind pickers: true when an object was picked (never in window mode).
bool ZeigeKnotenInfo(platform::Canvas& c, int x1, int y1, int x2, int y2);
bool ZeigeStabInfo(platform::Canvas& c, int x1, int y1, int x2, int y2);
bool ZeigeStablastInfo(platform::Canvas& c, int x1, int y1, int x2, int y2);
bool ZeigeFederInfo(platform::Canvas& c, int x1, int y1, int x2, int y2);
bool ZeigeKnotenlastInfo(platform::Canvas& c, int x1, int y1, int x2, int y2);
bool WaehleBeschriftung(platform::Canvas& c, int x1, int y1, int x2, int y2);

// A node or bar at (x, y) picked into the selection (bars first with Shift); the selection is
// not cleared. Run in mode 0.
bool WaehleKnotenOderStab(platform::Canvas& c, int x, int y);

} // namespace rahmex
