#pragma once

namespace rahmex {

// Recomputes the four load maxima of Zeichenparameter from the loads of the displayed load
// cases; a maximum that stays 0 becomes 1.
void LastSkalierung();

} // namespace rahmex
