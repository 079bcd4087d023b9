/*
 * Finds the largest absolute load values that set the drawing scale, in one pass over the bar
 * loads and one over the nodal loads. Each maximum starts again from 0, so deleted, reduced or
 * hidden loads no longer count. The results go straight into the shared Zeichenparameter.
 */
#include "rahmex/shell/LastSkalierung.h"

#include <algorithm>
#include <cmath>

#include "rahmex/model/Globals.h"
#include "rahmex/model/Stablaenge.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex {

namespace {

bool Angezeigt(int lastfall)
{
    // A load whose load case is not found counts as hidden.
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
            if (IstLinienlast(l->Typ)) {
                // Both ends are compared, since a line load may be larger at its far end.
                z.MaxLinienlast = std::max({z.MaxLinienlast, std::fabs(l->Wert1),
                                            std::fabs(Endordinate(*l, *s, KnotenListe))});
            } else if (IstKomponentenkraft(l->Typ)) {
                // Each component counts by itself, not the resultant: 3 and -4 give 4, not 5.
                z.MaxEinzelkraft = std::max({z.MaxEinzelkraft, std::fabs(l->Wert1), std::fabs(l->Wert2)});
            } else if (IstSchraegkraft(l->Typ)) {
                z.MaxEinzelkraft = std::max(z.MaxEinzelkraft, std::fabs(l->Wert1));
            }
        }
    }
    // Drawing code divides by these maxima, as ZeichneKnotenlasten does, so none may stay 0.
    if (z.MaxLinienlast == 0.0) z.MaxLinienlast = 1.0;
    if (z.MaxEinzelkraft == 0.0) z.MaxEinzelkraft = 1.0;

    z.MaxKnotenkraft = 0.0;
    z.MaxKnotenweg = 0.0;
    for (const auto& k : KnotenlastListe) {
        if (!Angezeigt(k->Lastfall)) continue;
        // Moments and rotations are left out, as their arcs have a radius that does not depend on
        // the value.
        if (k->Typ == KnotenlastArt::KraftX || k->Typ == KnotenlastArt::KraftY)
            z.MaxKnotenkraft = std::max(z.MaxKnotenkraft, std::fabs(k->Wert1));
        if (k->Typ == KnotenlastArt::VerschiebungX || k->Typ == KnotenlastArt::VerschiebungY)
            z.MaxKnotenweg = std::max(z.MaxKnotenweg, std::fabs(k->Wert1));
    }
    if (z.MaxKnotenkraft == 0.0) z.MaxKnotenkraft = 1.0;
    if (z.MaxKnotenweg == 0.0) z.MaxKnotenweg = 1.0;
}

} // namespace rahmex
