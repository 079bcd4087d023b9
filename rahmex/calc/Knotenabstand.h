#pragma once

#include "rahmex/model/TKnoten.h"

namespace rahmex {

// Distance from node b to node a after their displacements (m). The coordinates' difference and
// the displacements' difference are taken apart: at survey coordinates of some 1E5 m a sum of
// coordinate and displacement keeps only about 1E-10 m of the displacement, which an axially
// stiff bar turns into forces beyond the convergence limit.
struct Knotenabstand {
    double x = 0.0, y = 0.0;
};

inline Knotenabstand VerformterAbstand(const TKnoten& a, const TKnoten& b)
{
    return {(a.xReal - b.xReal) + (a.wX - b.wX), (a.yReal - b.yReal) + (a.wY - b.wY)};
}

} // namespace rahmex
