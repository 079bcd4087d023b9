#include "rahmex/model/ModellSchreiber.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "rahmex/model/ModellDateiFormat.h"

namespace rahmex {

namespace F = ModellDateiFormat;

namespace {

using platform::SchreiberLE;

void Schreibe(SchreiberLE& w, const TKnoten& k)
{
    w.F64(k.xReal);
    w.F64(k.yReal);
    w.F64(k.xS);
    w.F64(k.yS);
    w.F64(k.rS);
    w.F64(k.alpha);
    w.I32(k.Lagertyp);
    w.I32(k.xT);
    w.I32(k.yT);
    w.I32(k.rT);
    w.F64(k.ABreiteX);
    w.F64(k.ABreiteY);
}

void Schreibe(SchreiberLE& w, const TBelastung& b)
{
    w.I32(b.Lastfall);
    w.I32(b.Typ);
    w.F64(b.Wert1);
    w.F64(b.Wert2);
    w.F64(b.xAnfg);
    w.F64(b.xEnde);
}

void Schreibe(SchreiberLE& w, const TStab& s)
{
    w.I32(s.QNrA);
    w.I32(s.QNrE);
    w.I32(s.KnA);
    w.I32(s.KnE);
    for (int i = 1; i <= 3; ++i) w.I32(s.TypAnf[i]);
    for (int i = 1; i <= 3; ++i) w.I32(s.TypEnd[i]);
    w.I32(s.StabTyp);
    w.I32(s.Last1F.Count());
    for (const auto& b : s.Last1F) Schreibe(w, *b);
}

void Schreibe(SchreiberLE& w, const TQuerschnitt& q)
{
    w.KurzText(q.Name, F::QSNameLaenge);
    w.I32(q.Typ);
    for (double v : {q.EI, q.GA, q.EA, q.Breite, q.Hoehe, q.d1, q.d2, q.As1, q.As2, q.AsSeite}) w.F64(v);
    w.I32(q.MaterialBeton);
    w.I32(q.MaterialStahl);
    w.I32(q.TypR);
    for (double e : q.eps) w.F64(e);
    w.KurzText(q.Sektra2Name, F::Sektra2NameLaenge);
    w.I32(q.BzgPktSektra2);
    w.I32(q.BzgPktR);
    for (double x : q.ExtraVar) w.F64(x);
}

void Schreibe(SchreiberLE& w, const TBerechnungsparameter& p)
{
    w.I32(p.MinTeil);
    w.F64(p.LTeil);
    w.F64(p.MinTeilnachVerf);
    w.I32(p.VouteTeil);
    w.I32(p.Verf);
    w.I32(p.Steigung);
    w.I32(p.MaxVerfeinerung);
    w.I32(p.StabExtrapolation);
    w.I32(p.AnzItUeb);
    w.F64(p.KonvergenzUe);
    w.I32(p.AnzLastschritte);
    w.I32(p.AnzItLS);
    w.I32(p.AbbruchIteration);
    w.F64(p.KonvergenzFE1);
    w.F64(p.KonvergenzFE2);
    w.F64(p.Divergenz);
    w.Nullen(8 * F::KriterienReserveDouble);
    w.I32(p.LVSchwinden);
    w.I32(p.LVVorspannung);
    w.I32(p.LVKriechen);
    w.Nullen(4 * F::KriterienReserveInteger);
}

// A history holds AnzLastschritte + 1 values; missing entries of a damaged history are written as 0.
void Schreibe(SchreiberLE& w, const TLastverlauf& h, int anzLastschritte)
{
    const std::size_t n = static_cast<std::size_t>(std::clamp(anzLastschritte, 0, MaxLastschritte)) + 1;
    w.I32(h.LastschrittTyp);
    for (std::size_t i = 0; i < n; ++i) w.F64(i < h.Lastschritte.size() ? h.Lastschritte[i] : 0.0);
    for (std::size_t i = 0; i < n; ++i) w.I32(i < h.LastschrittF.size() ? h.LastschrittF[i] : 0);
}

void Schreibe(SchreiberLE& w, const TLastfall& lf)
{
    w.KurzText(lf.Name, F::NameLaenge);
    w.Bool(lf.Anzeige);
    w.Bool(lf.Belegt);
    w.Bool(lf.Berechnet);
    w.U8(static_cast<std::uint8_t>(lf.Lastverlauf & 0xFF));
    w.I32(lf.Lastverlauf);
}

void Schreibe(SchreiberLE& w, const TLFKombi& k)
{
    const std::size_t anfang = w.Groesse();
    w.KurzText(k.Name, F::NameLaenge);
    const std::uint8_t namensLaenge = w.Daten()[anfang];
    w.Bool(k.Anzeige);
    w.Bool(k.Belegt);
    w.Bool(k.Berechnet);
    w.U8(namensLaenge);
    // Missing entries of damaged arrays are written as 0.
    const std::size_t n = static_cast<std::size_t>(std::max(k.AnzLF, 0));
    w.I32(static_cast<std::int32_t>(n));
    for (std::size_t i = 0; i < n; ++i) w.I32(i < k.LF.size() ? k.LF[i] : 0);
    for (std::size_t i = 0; i < n; ++i) w.F64(i < k.LF_F.size() ? k.LF_F[i] : 0.0);
}

void Schreibe(SchreiberLE& w, const TKnotenlast& k)
{
    w.KurzText(k.Kommentar, F::NameLaenge);
    w.I32(k.Lastfall);
    w.I32(k.Typ);
    w.I32(k.KnNr);
    w.F64(k.Wert1);
}

void Schreibe(SchreiberLE& w, const sektra2::TMaterial& m)
{
    w.KurzText(m.Name, F::NameLaenge);
    w.Bool(m.Beton);
    w.U8(static_cast<std::uint8_t>(std::bit_cast<std::uint64_t>(m.EModul) & 0xFF)); // byte without meaning
    w.I32(m.Typ);
    switch (m.Typ) {
    case 1:
        w.F64(m.EModul);
        break;
    case 2:
        for (int i = 1; i <= 20; ++i) w.F64(m.PRL[static_cast<std::size_t>(i)]);
        break;
    case 4: {
        const int n = std::clamp(m.pAnz, 0, sektra2::MaxTabellenPunkte);
        w.I32(n);
        w.I32(m.Spline);
        for (int i = 0; i < n; ++i) {
            w.F64(m.px[static_cast<std::size_t>(i)]);
            w.F64(m.py[static_cast<std::size_t>(i)]);
        }
        break;
    }
    case 16:
        for (int i = 1; i <= 20; ++i) w.F64(m.PEC2[static_cast<std::size_t>(i)]);
        break;
    default:
        break;
    }
    for (int i = 1; i <= 10; ++i) w.F64(m.MWB[static_cast<std::size_t>(i)]);
}

void Schreibe(SchreiberLE& w, const TFeder& f)
{
    w.KurzText(f.Name, F::NameLaenge);
    w.F64(f.FederD);
    w.F64(f.FederZ);
    w.I32(f.Typ);
    w.I32(f.AnzWerte);
    for (int i = 1; i <= F::FederWertePaare; ++i) {
        w.F64(f.WerteWeg[i]);
        w.F64(f.WerteKraft[i]);
    }
    w.I32(f.Spiegeln);
    w.I32(f.Benutzt);
}

void Schreibe(SchreiberLE& w, const TBeschriftung& b)
{
    w.I32(b.Typ);
    w.I32(b.AnzPunkte);
    for (int i = 1; i <= F::BeschriftungsPaare; ++i) {
        w.F64(b.xR[i]);
        w.F64(b.yR[i]);
    }
    w.KurzText(b.txt, F::BeschriftungsTextLaenge);
    for (int e : b.Eigenschaften) w.I32(e);
}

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
