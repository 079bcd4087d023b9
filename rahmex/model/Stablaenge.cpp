#include "rahmex/model/Stablaenge.h"

#include <cmath>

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
    const double xe = b.xEnde >= 0.0 ? b.xEnde : s.LGes;
    double anteil = 1.0;
    if (IstProjizierteLinienlast(b.Typ)) {
        anteil = 0.0;
        const double l = knoten.Gueltig(s.KnA) && knoten.Gueltig(s.KnE) ? Stablaenge(s, knoten) : 0.0;
        if (l > 0.0) {
            const TKnoten& a = knoten[s.KnA];
            const TKnoten& e = knoten[s.KnE];
            anteil = ProjektionsAnteil(b.Typ, std::fabs(e.xReal - a.xReal) / l, std::fabs(e.yReal - a.yReal) / l);
        }
    }
    return (xe - b.xAnfg) * anteil * b.Wert2 + b.Wert1;
}

} // namespace rahmex
