#pragma once

namespace platform {
class Canvas;
}

namespace rahmex {

// Node `index` of KnotenListe at its stored pixel position: cross, number, support and spring
// symbols and support-width bands, red when selected. AktKnoten is left at the node.
void ZeichneKnoten(platform::Canvas& c, int index);

} // namespace rahmex
