/*
 * Scales and shifts DXF points into model nodes and links joined neighbours by bars.
 */
#include "rahmex/model/DXFPunkte.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rahmex/model/Stablaenge.h"

namespace rahmex {

void ErzeugeStabzuege(const DXFPunkte& p, const ModellZiel& m, double skala, double dx, double dy, int querschnitt)
{
    for (int i = 0; i < p.Anzahl(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        TKnoten& n = m.Knoten.Add();
        n.xReal = skala * p.X[k] - dx;
        n.yReal = skala * p.Y[k] - dy;
        if (i == 0 || p.Verbinden[k - 1] != 1) continue;
        TStab& s = NeuerStab(m.Staebe);
        s.QNrA = s.QNrE = querschnitt;
        s.StabTyp = StabArt::Normal;
        s.TypAnf = s.TypEnd = {{1, 1, 1}};
        s.Selected = false;
        // The node just added is the last one: with 5 nodes beforehand, points 0 and 1 get indices
        // 5 and 6.
        s.KnA = m.Knoten.Count() - 2;
        s.KnE = m.Knoten.Count() - 1;
        SetLength(s, m.Knoten);
    }
}

} // namespace rahmex
