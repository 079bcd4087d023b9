/*
 * Estimates the work of a run bar by bar from lengths, subdivision criteria and section types,
 * without computing any stiffness. Bars with invalid nodes or sections, or of near-zero length,
 * get no entry, so the result can be shorter than the bar list and stab carries the bar's index.
 */
#include "rahmex/calc/Rechenaufwand.h"

#include <algorithm>
#include <cmath>

namespace rahmex {

std::vector<Stabaufwand> Stabaufwaende(const platform::Sammlung<TStab>& staebe,
                                       const platform::Sammlung<TKnoten>& knoten,
                                       const platform::Sammlung<TQuerschnitt>& querschnitte,
                                       const TBerechnungsparameter& p)
{
    std::vector<Stabaufwand> r;
    for (int i = 0; i < staebe.Count(); ++i) {
        const TStab& s = staebe[i];
        if (!knoten.Gueltig(s.KnA) || !knoten.Gueltig(s.KnE)) continue;
        if (!querschnitte.Gueltig(s.QNrA) || !querschnitte.Gueltig(s.QNrE)) continue;
        const TKnoten& a = knoten[s.KnA];
        const TKnoten& e = knoten[s.KnE];
        const double l = std::hypot(e.xReal - a.xReal, e.yReal - a.yReal);
        if (!std::isfinite(l) || l < 1e-9) continue;
        Stabaufwand w;
        w.stab = i;
        w.laenge = l;
        // With MinTeil 4 and LTeil 1 m, a 2 m bar gets 0.5 m steps (4, flagged short) and a 10 m
        // bar 1 m steps (10).
        const double mindestzahl = l / std::max(p.MinTeil, 1);
        w.mindestzahl = mindestzahl < p.LTeil;
        w.abschnitt = std::min(p.LTeil, mindestzahl);
        w.voute = s.QNrA != s.QNrE;
        w.teile = std::ceil(l / w.abschnitt) * (w.voute ? std::max(p.VouteTeil, 1) : 1);
        w.integriert = IstBibliotheksTyp(querschnitte[s.QNrA].Typ) || IstBibliotheksTyp(querschnitte[s.QNrE].Typ);
        w.aufwand = (w.integriert ? GewichtIntegriert : 1.0) * w.teile * (1.0 + l / Laengenmass);
        r.push_back(w);
    }
    return r;
}

} // namespace rahmex
