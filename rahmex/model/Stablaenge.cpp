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

} // namespace rahmex
