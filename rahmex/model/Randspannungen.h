#pragma once

#include "rahmex/model/TQuerschnitt.h"

namespace rahmex {

// Linear sections (types 1 and 4) get their edge stresses from the shape values: shape 1 and 4
// from the height, 2 from the radius, 3 from the three rectangles, 5 from the two section
// moduli. False when one of these is zero or not a number, so that no stress can be formed;
// true for every other section (other shape codes and the library's sections).
bool HatRandspannungen(const TQuerschnitt& q);

// What the report shows for a stress that cannot be formed.
inline constexpr const char* KeineSpannung = "\u2013";

} // namespace rahmex
