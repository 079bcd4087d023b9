#pragma once

#include "rahmex/model/Globals.h"

namespace rahmex::test::Bausteine {

// Items appended to the global model for tests.

// A bar from node a to node e with section q at both ends, all ends held unless given.
TStab& Stab(int a, int e, int q, Feld1<int, 3> anf = {{1, 1, 1}}, Feld1<int, 3> end = {{1, 1, 1}});
// A load on bar s.
TBelastung& Last(TStab& s, int typ, double w1, double w2, double xa, double xe, int lastfall = 1);
TKnotenlast& Knotenlast(int knoten, int typ, double wert, int lastfall = 1);

} // namespace rahmex::test::Bausteine
