#include "rahmex/model/LastfallBelegung.h"

#include <algorithm>

namespace rahmex {

void PruefeLastfallBelegung(const ModellZiel& m)
{
    // The load cases the combinations name exist first, so that their loads mark them as they
    // will on every later check.
    int hoechste = 0;
    for (const auto& k : m.LFKombis)
        for (int lf : k->LF)
            if (lf <= MaxLastfallNummer) hoechste = std::max(hoechste, lf);
    while (m.Lastfaelle.Count() < hoechste + 1) {
        TLastfall& lf = m.Lastfaelle.Add();
        lf.Belegt = false;
        lf.Anzeige = false;
    }

    for (auto& lf : m.Lastfaelle) lf->Belegt = false;
    auto belege = [&](int nr) {
        if (m.Lastfaelle.Gueltig(nr)) m.Lastfaelle[nr].Belegt = true;
    };
    for (const auto& s : m.Staebe)
        for (const auto& b : s->Last1F) belege(b->Lastfall);
    for (const auto& k : m.Knotenlasten) belege(k->Lastfall);

    for (auto& k : m.LFKombis) {
        k->Belegt = false;
        for (int lf : k->LF)
            if (m.Lastfaelle.Gueltig(lf) && m.Lastfaelle[lf].Belegt) k->Belegt = true;
    }
}

void PruefeLastfallBelegung() { PruefeLastfallBelegung(GlobalesModellZiel()); }

} // namespace rahmex
