/*
 * Settles which load cases a run computes and with what factor, and which prescribed nodal
 * displacements therefore act or hold. Both queries read the Berechnet and RFaktor that
 * SetzeRechenfaktoren writes, so they answer for the run only after it.
 */
#include "rahmex/calc/Rechenlastfaelle.h"

#include <algorithm>

namespace rahmex {

int AktiveVorgabe(const TKnotenlast& k, const platform::Sammlung<TLastfall>& lastfaelle)
{
    if (!IstKnotenverschiebung(k.Typ)) return -1;
    const TLastfall* lf = lastfaelle.Zeiger(k.Lastfall);
    if (lf == nullptr || !ImLaufAktiv(*lf) || lf->RFaktor == 0.0) return -1;
    return KnotenFreiheit(k.Typ);
}

int GehalteneVorgabe(const TKnotenlast& k, const platform::Sammlung<TLastfall>& lastfaelle)
{
    if (!IstKnotenverschiebung(k.Typ)) return -1;
    const TLastfall* lf = lastfaelle.Zeiger(k.Lastfall);
    if (lf == nullptr || !(lf->Anzeige || AktiveVorgabe(k, lastfaelle) >= 0)) return -1;
    return KnotenFreiheit(k.Typ);
}

void SetzeRechenfaktoren(platform::Sammlung<TLastfall>& lastfaelle, platform::Sammlung<TLFKombi>& kombis)
{
    for (int i = 1; i < lastfaelle.Count(); ++i) {
        TLastfall& lf = lastfaelle[i];
        lf.Berechnet = lf.Anzeige;
        lf.RFaktor = lf.Anzeige ? 1.0 : 0.0;
    }
    // Must follow the loop above, which would reset these factors: a shown case gets 1.0 there,
    // then 1.35 from its combination.
    for (auto& k : kombis) {
        k->Berechnet = k->Anzeige;
        if (!k->Anzeige) continue;
        // AnzLF may be negative or exceed either vector; the smallest of the three keeps the index
        // in range.
        const std::size_t n = std::min({static_cast<std::size_t>(std::max(k->AnzLF, 0)), k->LF.size(), k->LF_F.size()});
        for (std::size_t j = 0; j < n; ++j)
            if (TLastfall* lf = lastfaelle.Zeiger(k->LF[j])) lf->RFaktor = k->LF_F[j];
    }
    if (lastfaelle.Count() > 0) lastfaelle[0].Berechnet = true;
}

} // namespace rahmex
