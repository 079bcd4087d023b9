/*
 * Writes a model as a plain sequence of sections, each collection as its item count followed by
 * one record per item. The sections carry no tags, so the order of the calls is the file format
 * and a reader must follow it.
 */
#include "rahmex/model/ModellSchreiber.h"

#include "rahmex/model/ModellDateiFormat.h"
#include "rahmex/model/ModellSaetze.h"

namespace rahmex {

namespace F = ModellDateiFormat;

namespace {

using platform::SchreiberLE;

template <class T>
void SchreibeAbschnitt(SchreiberLE& w, const platform::Sammlung<T>& liste)
{
    w.I32(liste.Count());
    for (const auto& t : liste) Schreibe(w, *t);
}

} // namespace

void SchreibeModell(SchreiberLE& w, const ModellBezug& m, std::string_view bezeichnung)
{
    w.I32(F::Kennung);
    w.I32(F::Version);
    w.KurzText(bezeichnung, F::BezeichnungLaenge);
    SchreibeAbschnitt(w, m.Knoten);
    SchreibeAbschnitt(w, m.Staebe);
    SchreibeAbschnitt(w, m.Querschnitte);
    Schreibe(w, m.Parameter);
    // Not through SchreibeAbschnitt, because each history record also needs the number of load
    // steps from the criteria.
    w.I32(m.Lastverlaeufe.Count());
    for (const auto& h : m.Lastverlaeufe) Schreibe(w, *h, m.Parameter.AnzLastschritte);
    SchreibeAbschnitt(w, m.Lastfaelle);
    SchreibeAbschnitt(w, m.LFKombis);
    SchreibeAbschnitt(w, m.Knotenlasten);
    SchreibeAbschnitt(w, m.Baustoffe);
    SchreibeAbschnitt(w, m.Federn);
}

void SchreibeBeschriftungen(SchreiberLE& w, const platform::Sammlung<TBeschriftung>& b)
{
    SchreibeAbschnitt(w, b);
}

} // namespace rahmex
