#include "rahmex/shell/LastSkalierung.h"

#include <algorithm>
#include <cmath>

#include "rahmex/model/Globals.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex {

namespace {

bool Angezeigt(int lastfall)
{
    const TLastfall* lf = LastfallListe.Zeiger(lastfall);
    return lf && lf->Anzeige;
}

} // namespace

void LastSkalierung()
{
    TZeichenparameter& z = Zeichenparameter;
    z.MaxLinienlast = 0.0;
    z.MaxEinzelkraft = 0.0;
    for (const auto& s : StabListe) {
        for (const auto& l : s->Last1F) {
            if (!Angezeigt(l->Lastfall)) continue;
            if (l->Typ >= 1 && l->Typ <= 6) {
                const double xE = l->xEnde >= 0.0 ? l->xEnde : s->LGes;
                z.MaxLinienlast = std::max({z.MaxLinienlast, std::fabs(l->Wert1),
                                            std::fabs((xE - l->xAnfg) * l->Wert2 + l->Wert1)});
            } else if (l->Typ >= 11 && l->Typ <= 14) {
                z.MaxEinzelkraft = std::max({z.MaxEinzelkraft, std::fabs(l->Wert1), std::fabs(l->Wert2)});
            } else if (l->Typ == 15 || l->Typ == 16) {
                z.MaxEinzelkraft = std::max(z.MaxEinzelkraft, std::fabs(l->Wert1));
            }
        }
    }
    if (z.MaxLinienlast == 0.0) z.MaxLinienlast = 1.0;
    if (z.MaxEinzelkraft == 0.0) z.MaxEinzelkraft = 1.0;

    z.MaxKnotenkraft = 0.0;
    z.MaxKnotenweg = 0.0;
    for (const auto& k : KnotenlastListe) {
        if (!Angezeigt(k->Lastfall)) continue;
        if (k->Typ == 1 || k->Typ == 2) z.MaxKnotenkraft = std::max(z.MaxKnotenkraft, std::fabs(k->Wert1));
        if (k->Typ == 4 || k->Typ == 5) z.MaxKnotenweg = std::max(z.MaxKnotenweg, std::fabs(k->Wert1));
    }
    if (z.MaxKnotenkraft == 0.0) z.MaxKnotenkraft = 1.0;
    if (z.MaxKnotenweg == 0.0) z.MaxKnotenweg = 1.0;
}

} // namespace rahmex
