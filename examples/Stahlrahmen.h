#pragma once

namespace rahmex::beispiele {

// A small steel portal frame into the global model (which the caller has emptied): columns of
// 4 m and a beam of 6 m in HEA 240, hinged on the left, clamped on the right, with dead load
// on the beam and wind from the left.
void BaueStahlrahmen();

} // namespace rahmex::beispiele
