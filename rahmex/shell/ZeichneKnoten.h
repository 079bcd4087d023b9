#pragma once

#include <optional>

#include "rahmex/shell/Zeichenkontext.h"

namespace platform {
class Canvas;
}

namespace rahmex {

// Node `index` of KnotenListe at its pixel position in the view of `kontext`: cross, number, support and spring
// symbols and support-width bands, red when selected. AktKnoten is left at the node.
void ZeichneKnoten(platform::Canvas& c, int index, const TZeichenkontext& kontext = {});

// Where ZeichneKnoten writes the node's number, in the drawing's font (Arial of the size
// Schriftgroesse); none while node numbers are off. The canvas is left as it was.
std::optional<TTextRahmen> KnotennummerRahmen(platform::Canvas& c, int index, const TZeichenkontext& kontext = {});

} // namespace rahmex
