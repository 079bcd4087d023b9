#include "rahmex/model/Schnappschuss.h"

#include <memory>

#include "platform/core/LeserLE.h"
#include "platform/core/SchreiberLE.h"
#include "rahmex/model/ModellDateiFormat.h"
#include "rahmex/model/ModellSaetze.h"
#include "rahmex/model/Textlaenge.h"

namespace rahmex {

namespace {

using platform::Sammlung;

// `quelle` written by its record writer and read back into `ziel`: ziel takes the record's
// fields as the file keeps them and keeps every other field. `a` is what the record pair needs
// besides the item (the load-step count of a history).
template <class T, class... A>
bool UeberDenSatz(const T& quelle, T& ziel, const A&... a)
{
    platform::SchreiberLE w;
    Schreibe(w, quelle, a...);
    platform::LeserLE l(w.Daten());
    return Lies(l, ziel, a...) && l.AmEnde();
}

// Items the snapshot keeps whole: a copy of the source item with its record read over it.
template <class T>
bool KopiereGanz(const Sammlung<T>& quelle, Sammlung<T>& ziel)
{
    for (const auto& q : quelle)
        if (!UeberDenSatz(*q, ziel.Add(std::make_unique<T>(*q)))) return false;
    return true;
}

// Items the snapshot keeps as their record holds them, with the fields `dazu` takes over from
// the source item; every other field is at its default.
template <class T, class Dazu, class... A>
bool KopiereSatz(const Sammlung<T>& quelle, Sammlung<T>& ziel, Dazu dazu, const A&... a)
{
    for (const auto& q : quelle) {
        T& t = ziel.Add();
        if (!UeberDenSatz(*q, t, a...)) return false;
        dazu(*q, t);
    }
    return true;
}

constexpr auto NurDerSatz = [](const auto&, auto&) {};

void StabDazu(const TStab& q, TStab& s)
{
    s.LGes = q.LGes;
    s.Selected = q.Selected;
    for (int j = 0; j < s.Last1F.Count(); ++j) {
        s.Last1F[j].Kommentar = ErsteZeichen(q.Last1F[j].Kommentar, ModellDateiFormat::NameLaenge);
        s.Last1F[j].Selected = q.Last1F[j].Selected;
    }
}

} // namespace

bool KopiereModell(const ModellBezug& q, const ModellZiel& ziel)
{
    ModellPuffer p;
    // The criteria first: their load-step count sizes the histories.
    if (!UeberDenSatz(q.Parameter, p.Parameter)) return false;
    p.Parameter.SteigungKehrwert = q.Parameter.SteigungKehrwert;
    const int anz = p.Parameter.AnzLastschritte;
    const bool ok =
        KopiereGanz(q.Knoten, p.Knoten) && KopiereSatz(q.Staebe, p.Staebe, StabDazu) &&
        KopiereGanz(q.Querschnitte, p.Querschnitte) &&
        KopiereSatz(q.Lastverlaeufe, p.Lastverlaeufe,
                    [](const TLastverlauf& h, TLastverlauf& t) { t.Benutzt = h.Benutzt; }, anz) &&
        KopiereGanz(q.Lastfaelle, p.Lastfaelle) && KopiereSatz(q.LFKombis, p.LFKombis, NurDerSatz) &&
        KopiereSatz(q.Knotenlasten, p.Knotenlasten,
                    [](const TKnotenlast& k, TKnotenlast& t) { t.Selected = k.Selected; }) &&
        KopiereGanz(q.Baustoffe, p.Baustoffe) && KopiereSatz(q.Federn, p.Federn, NurDerSatz) &&
        KopiereGanz(q.Beschriftungen, p.Beschriftungen);
    if (!ok) return false;
    UebertrageModell(p, ziel);
    return true;
}

} // namespace rahmex
