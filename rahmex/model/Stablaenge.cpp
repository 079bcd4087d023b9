/*
 * Derives bar lengths from node coordinates and, from them, the ordinate at which a line load
 * ends.
 */
#include "rahmex/model/Stablaenge.h"

#include <cmath>

#include "rahmex/model/Lastposition.h"

namespace rahmex {

double Stablaenge(const TStab& s, const platform::Sammlung<TKnoten>& knoten)
{
    const TKnoten& a = knoten[s.KnA];
    const TKnoten& e = knoten[s.KnE];
    return std::sqrt((e.xReal - a.xReal) * (e.xReal - a.xReal) + (e.yReal - a.yReal) * (e.yReal - a.yReal));
}

void SetLength(TStab& s, const platform::Sammlung<TKnoten>& knoten) { s.LGes = Stablaenge(s, knoten); }

double Endordinate(const TBelastung& b, const TStab& s, const platform::Sammlung<TKnoten>& knoten)
{
    const bool knotenDa = knoten.Gueltig(s.KnA) && knoten.Gueltig(s.KnE);
    // The nodes win over the stored LGes, which is as old as the last SetLength.
    const double l = knotenDa ? Stablaenge(s, knoten) : s.LGes;
    double anteil = 1.0;
    if (IstProjizierteLinienlast(b.Typ)) {
        // Stays 0 for a bar of zero length, which also avoids the division by l below.
        anteil = 0.0;
        if (knotenDa && l > 0.0) {
            const TKnoten& a = knoten[s.KnA];
            const TKnoten& e = knoten[s.KnE];
            // A bar from (0, 0) to (3, 4) has l = 5 and passes the ratios 0.6 and 0.8.
            anteil = ProjektionsAnteil(b.Typ, std::fabs(e.xReal - a.xReal) / l, std::fabs(e.yReal - a.yReal) / l);
        }
    }
    return Endordinate(b, LageAufStab(b, l), anteil);
}

} // namespace rahmex
