/*
 * Evaluates spring laws at a displacement; the bedding force is built from one or two such
 * evaluations.
 */
#include "rahmex/calc/Federgesetz.h"

#include <stdexcept>
#include <string>

#include "rahmex/calc/DreheVektor.h"

namespace rahmex {

double FederKraft(const platform::Sammlung<TFeder>& federn, int federNr, double weg)
{
    if (!federn.Gueltig(federNr))
        throw std::out_of_range("Federgesetz " + std::to_string(federNr + 1) + " existiert nicht");
    const TFeder& f = federn[federNr];
    if (f.Typ == FederTyp::Linear) return weg < 0 ? weg * f.FederD : weg * f.FederZ;

    const int anzahl = f.AnzWerte < MaxFederWerte ? f.AnzWerte : MaxFederWerte;
    // Points count from 1 and must ascend in WerteWeg, as the search stops at the first larger
    // one. With 3 points b ends as 1 or 2, so b + 1 is still a point.
    int b = 1;
    for (int i = 1; i <= anzahl - 1; ++i) {
        if (f.WerteWeg[i] > weg) break;
        b = i;
    }
    if (b + 1 > MaxFederWerte) b = MaxFederWerte - 1;
    const double x1 = f.WerteWeg[b], x2 = f.WerteWeg[b + 1];
    // A segment of no width has no slope; its first force is used.
    if (x2 == x1) return f.WerteKraft[b];
    return InterpoliereLinear(weg, f.WerteKraft[b + 1], x2, f.WerteKraft[b], x1);
}

double BettungsKraft(const platform::Sammlung<TFeder>& federn, int nrA, int nrE, double gamma, double t,
                     double weg)
{
    const double f = FederKraft(federn, nrA, weg) / gamma;
    if (nrA == nrE) return f;
    return (1.0 - t) * f + t * FederKraft(federn, nrE, weg) / gamma;
}

} // namespace rahmex
