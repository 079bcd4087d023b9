// The spun-concrete column of the fire-page tests: a ring of D.a = 0.55 m and D.i = 0.23 m, layer 1
// of 16 bars of 40 mm at D.1 = 0.045 m, layer 2 of 8 bars of 16 mm at D.2 = 0.115 m, neither
// prestrained.
#pragma once

#include "rahmex/sections/EditorSeiten.h"

namespace rahmex::test {

inline void Brandstuetze(SBSeite& p)
{
    p.Da = "0,55";
    p.Di = "0,23";
    p.D1 = "0,045";
    p.D2 = "0,115";
    p.AnzA1 = 16;
    p.DMA1 = 10;
    p.AnzA2 = 8;
    p.DMA2 = 4;
    p.EpsV1 = p.EpsV2 = "0";
}

} // namespace rahmex::test
