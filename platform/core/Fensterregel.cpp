/*
 * Computes window positions per axis from the frame size, which is the client size plus both
 * margins.
 */
#include "platform/core/Fensterregel.h"

#include <algorithm>

namespace platform {

Punkt ClientPosition(Punkt rahmenWunsch, Groesse innen, Rahmenrand rand, Flaeche bereich)
{
    const int breite = innen.cx + rand.links + rand.rechts, hoehe = innen.cy + rand.oben + rand.unten;
    // A frame 300 wide in an area from 0 to 1000 caps x at 700. std::max keeps the bounds in
    // order, as std::clamp needs, when the frame is larger.
    const int x = std::clamp(rahmenWunsch.x, bereich.x, std::max(bereich.x, bereich.x + bereich.breite - breite));
    const int y = std::clamp(rahmenWunsch.y, bereich.y, std::max(bereich.y, bereich.y + bereich.hoehe - hoehe));
    return {x + rand.links, y + rand.oben};
}

Punkt MittigerRahmen(Groesse innen, Rahmenrand rand, Flaeche bereich)
{
    const int breite = innen.cx + rand.links + rand.rechts, hoehe = innen.cy + rand.oben + rand.unten;
    return {bereich.x + (bereich.breite - breite) / 2, bereich.y + (bereich.hoehe - hoehe) / 2};
}

} // namespace platform
