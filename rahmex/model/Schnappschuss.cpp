#include "rahmex/model/Schnappschuss.h"

#include <utility>

#include "platform/core/LeserLE.h"
#include "platform/core/SchreiberLE.h"
#include "rahmex/model/ModellDateiFormat.h"
#include "rahmex/model/ModellLeser.h"
#include "rahmex/model/ModellSchreiber.h"
#include "rahmex/model/Textlaenge.h"

namespace rahmex {

namespace F = ModellDateiFormat;

namespace {

// The fields that the model file holds, copied from an item read back (z receives them).
void Dateifelder(TKnoten& z, const TKnoten& g)
{
    z.xReal = g.xReal;
    z.yReal = g.yReal;
    z.xS = g.xS;
    z.yS = g.yS;
    z.rS = g.rS;
    z.alpha = g.alpha;
    z.Lagertyp = g.Lagertyp;
    z.xT = g.xT;
    z.yT = g.yT;
    z.rT = g.rT;
    z.ABreiteX = g.ABreiteX;
    z.ABreiteY = g.ABreiteY;
}

void Dateifelder(TQuerschnitt& z, const TQuerschnitt& g)
{
    z.Name = g.Name;
    z.Typ = g.Typ;
    z.EI = g.EI;
    z.GA = g.GA;
    z.EA = g.EA;
    z.Breite = g.Breite;
    z.Hoehe = g.Hoehe;
    z.d1 = g.d1;
    z.d2 = g.d2;
    z.As1 = g.As1;
    z.As2 = g.As2;
    z.AsSeite = g.AsSeite;
    z.MaterialBeton = g.MaterialBeton;
    z.MaterialStahl = g.MaterialStahl;
    z.TypR = g.TypR;
    z.eps = g.eps;
    z.Sektra2Name = g.Sektra2Name;
    z.BzgPktSektra2 = g.BzgPktSektra2;
    z.BzgPktR = g.BzgPktR;
    z.ExtraVar = g.ExtraVar;
}

void Dateifelder(TLastfall& z, const TLastfall& g)
{
    z.Name = g.Name;
    z.Anzeige = g.Anzeige;
    z.Belegt = g.Belegt;
    z.Berechnet = g.Berechnet;
    z.Lastverlauf = g.Lastverlauf;
}

void Dateifelder(TBeschriftung& z, const TBeschriftung& g)
{
    z.Typ = g.Typ;
    z.AnzPunkte = g.AnzPunkte;
    z.xR = g.xR;
    z.yR = g.yR;
    z.txt = g.txt;
    z.Eigenschaften = g.Eigenschaften;
}

void Dateifelder(sektra2::TMaterial& z, const sektra2::TMaterial& g)
{
    z.Name = g.Name;
    z.Beton = g.Beton;
    z.Typ = g.Typ;
    switch (g.Typ) {
    case 1:
        z.EModul = g.EModul;
        break;
    case 2:
        z.PRL = g.PRL;
        break;
    case 4:
        z.pAnz = g.pAnz;
        z.Spline = g.Spline;
        for (std::size_t i = 0; i < static_cast<std::size_t>(g.pAnz); ++i) {
            z.px[i] = g.px[i];
            z.py[i] = g.py[i];
        }
        break;
    case 16:
        z.PEC2 = g.PEC2;
        break;
    default:
        break;
    }
    z.MWB = g.MWB;
}

// Item read back := the source item with the file's fields of the item read back.
template <class T>
void Ergaenze(platform::Sammlung<T>& gelesen, const platform::Sammlung<T>& quelle)
{
    for (int i = 0; i < gelesen.Count(); ++i) {
        T t = quelle[i];
        Dateifelder(t, gelesen[i]);
        gelesen[i] = std::move(t);
    }
}

void Ergaenze(ModellPuffer& p, const ModellBezug& q)
{
    for (int i = 0; i < p.Staebe.Count(); ++i) {
        TStab& s = p.Staebe[i];
        const TStab& qs = q.Staebe[i];
        s.LGes = qs.LGes;
        s.Selected = qs.Selected;
        for (int j = 0; j < s.Last1F.Count(); ++j) {
            s.Last1F[j].Kommentar = ErsteZeichen(qs.Last1F[j].Kommentar, F::NameLaenge);
            s.Last1F[j].Selected = qs.Last1F[j].Selected;
        }
    }
    for (int i = 0; i < p.Knotenlasten.Count(); ++i) p.Knotenlasten[i].Selected = q.Knotenlasten[i].Selected;
    for (int i = 0; i < p.Lastverlaeufe.Count(); ++i) p.Lastverlaeufe[i].Benutzt = q.Lastverlaeufe[i].Benutzt;
    Ergaenze(p.Knoten, q.Knoten);
    Ergaenze(p.Querschnitte, q.Querschnitte);
    Ergaenze(p.Lastfaelle, q.Lastfaelle);
    Ergaenze(p.Baustoffe, q.Baustoffe);
    Ergaenze(p.Beschriftungen, q.Beschriftungen);
    p.Parameter.SteigungKehrwert = q.Parameter.SteigungKehrwert;
}

bool GleicheAnzahlen(const ModellPuffer& p, const ModellBezug& q)
{
    if (p.Staebe.Count() != q.Staebe.Count()) return false;
    for (int i = 0; i < p.Staebe.Count(); ++i)
        if (p.Staebe[i].Last1F.Count() != q.Staebe[i].Last1F.Count()) return false;
    return p.Knoten.Count() == q.Knoten.Count() && p.Querschnitte.Count() == q.Querschnitte.Count() &&
           p.Knotenlasten.Count() == q.Knotenlasten.Count() && p.Lastfaelle.Count() == q.Lastfaelle.Count() &&
           p.LFKombis.Count() == q.LFKombis.Count() && p.Lastverlaeufe.Count() == q.Lastverlaeufe.Count() &&
           p.Federn.Count() == q.Federn.Count() && p.Baustoffe.Count() == q.Baustoffe.Count() &&
           p.Beschriftungen.Count() == q.Beschriftungen.Count();
}

} // namespace

bool KopiereModell(const ModellBezug& quelle, const ModellZiel& ziel)
{
    platform::SchreiberLE w;
    SchreibeModell(w, quelle, {});
    SchreibeBeschriftungen(w, quelle.Beschriftungen);

    ModellPuffer p;
    LeseInfo info;
    platform::LeserLE l(w.Daten());
    if (LiesModell(l, p, LeseModus::Schnappschuss, info) != LeseStatus::Ok ||
        !LiesBeschriftungen(l, p.Beschriftungen, LeseModus::Schnappschuss) || !l.AmEnde() ||
        !GleicheAnzahlen(p, quelle))
        return false;
    Ergaenze(p, quelle);
    UebertrageModell(p, ziel);
    return true;
}

} // namespace rahmex
