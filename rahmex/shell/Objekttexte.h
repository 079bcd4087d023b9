#pragma once

#include <string>

namespace rahmex {

// One-line descriptions of picked objects for the status bar, by position in their lists.
std::string KnotenInfoText(int knoten);
std::string StabInfoText(int stab);
// A load, spring or bedding of bar `stab` (position `last` in its Last1F).
std::string StablastInfoText(int stab, int last);
std::string KnotenlastInfoText(int knotenlast);

// A position along a bar: up to 4 decimals without trailing zeros; a negative x (a line load
// reaching to the bar end) is "Stabende" / "end of beam".
std::string StabPositionText(double x);

} // namespace rahmex
