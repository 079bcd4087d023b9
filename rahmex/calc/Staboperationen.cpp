/*
 * Copies nodes, bars and labels, splits a bar at a node and joins two bars where their axes cross.
 * Splitting copies the bar with its loads, moves the end nodes and then trims the loads of both
 * parts to their own stretch. Joining finds the intersection, picks or creates the node there and
 * then splits or extends each bar as its position requires. The working functions receive their
 * model or list as an argument; the overloads at the end apply them to the global model.
 */
#include "rahmex/calc/Staboperationen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Dialoge.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lastposition.h"
#include "rahmex/model/ModellDateiFormat.h"
#include "rahmex/model/ModellFenster.h"
#include "rahmex/model/Stablaenge.h"
#include "rahmex/model/Textlaenge.h"
#include "rahmex/model/VereinigeKnoten.h"

namespace rahmex {

namespace {

// Positions closer than this to the cut count as at the cut (m).
constexpr double SchnittToleranz = 1e-9;
// A point of an axis closer than this to a bar end lies at that end (m).
constexpr double EndToleranz = 1e-5;

bool AlleLasten() { return IntEinstellungen[EinstPos::LastenKopieren] == 1; }

// Factor from the length along the bar to the projected length of a projected line load.
double Projektion(const TBelastung& b, double winkel)
{
    return ProjektionsAnteil(b.Typ, std::fabs(std::cos(winkel)), std::fabs(std::sin(winkel)));
}

// Cuts the loads down to the stretch from 0 to L1. With L1 = 4 a line load from 1 to 6 runs from 1
// to the bar end (xEnde = -1), and a point load exactly at 4 stays, because LastenZweitesStueck
// drops it. The loop runs backwards so that Delete does not shift entries still to be visited.
void LastenErstesStueck(TStab& s, double L1)
{
    for (int i = s.Last1F.Count() - 1; i >= 0; --i) {
        TBelastung& b = s.Last1F[i];
        if (b.Typ == Lastart::Bettung) continue;
        const bool dahinter = b.IstStreckenlast() ? b.xAnfg >= L1 - SchnittToleranz : b.xAnfg > L1 + SchnittToleranz;
        if (dahinter)
            s.Last1F.Delete(i);
        else if (b.xEnde > L1)
            b.xEnde = -1.0;
    }
}

// The loads of the part beyond L1 of a bar of length L: a line load running over the cut starts
// there with its value at the cut, as the calculation takes it on the whole bar (from its start on
// the bar, LageAufStab).
void LastenZweitesStueck(TStab& s, double L, double L1, double winkel)
{
    for (int i = s.Last1F.Count() - 1; i >= 0; --i) {
        TBelastung& b = s.Last1F[i];
        if (b.Typ == Lastart::Bettung) continue;
        if (b.IstStreckenlast()) {
            // A negative xEnde means up to the bar end, so such a load does not end before the
            // cut.
            const double ende = b.xEnde < 0.0 ? std::numeric_limits<double>::infinity() : b.xEnde;
            if (ende <= L1 + SchnittToleranz) {
                s.Last1F.Delete(i);
                continue;
            }
            const double anfang = LageAufStab(b, L).Anfang;
            // Wert2 is the increase per length: with 3 m before the cut, Wert2 = 2 and a factor of
            // 1, Wert1 goes from 5 to 11. anfang has to be read before xAnfg is shifted.
            if (b.IstLinienlast() && anfang < L1) b.Wert1 += (L1 - anfang) * b.Wert2 * Projektion(b, winkel);
            b.xAnfg = std::max(b.xAnfg - L1, 0.0);
            if (b.xEnde >= 0.0) b.xEnde -= L1;
        } else if (b.xAnfg <= L1 + SchnittToleranz) {
            s.Last1F.Delete(i);
        } else {
            b.xAnfg -= L1;
        }
    }
}

// The node goes to the end of the list; callers take Count() - 1 as its index.
TKnoten& NeuerKnoten(const ModellZiel& m, double x, double y)
{
    TKnoten& n = m.Knoten.Add();
    n.xReal = x;
    n.yReal = y;
    return n;
}

enum class Lage { Innen, Anfang, Ende, Aussen };

// Compares distances, not t, so the tolerance is the same for short and long bars: at length 5, t
// = 1.000001 lies 0.000005 past the end and counts as Ende, t = 1.2 as Aussen.
Lage LageAufStab(double t, double laenge)
{
    if (t * laenge > EndToleranz && (1.0 - t) * laenge > EndToleranz) return Lage::Innen;
    if (std::fabs(t) * laenge <= EndToleranz) return Lage::Anfang;
    if (std::fabs(1.0 - t) * laenge <= EndToleranz) return Lage::Ende;
    return Lage::Aussen;
}

// The bar's part of joining it at node j (the intersection at relative position t).
void Verbinde(const ModellZiel& m, TStab& s, Lage lage, double t, int j)
{
    if (lage == Lage::Innen) {
        // Splits with all loads, whatever is selected, so that both parts together carry what the
        // bar carried.
        TeileStabAnKnoten(m, s, j, true);
    } else if (lage == Lage::Aussen) {
        const int a = s.KnA, e = s.KnE;
        TStab& b = KopiereStabOhneLasten(m.Staebe, s);
        // The added bar closes the gap to j and keeps the direction of s: from e to j for t = 1.2,
        // from j to a for t = -0.3. SetLength replaces the length copied from s.
        b.KnA = t > 0.5 ? e : j;
        b.KnE = t > 0.5 ? j : a;
        SetLength(b, m.Knoten);
    }
}

} // namespace

TKnoten& KopiereKnoten(const ModellZiel& m, const TKnoten& knoten, bool alleLasten)
{
    const int quelle = m.Knoten.IndexOf(&knoten);
    TKnoten& neu = m.Knoten.Add();
    neu = knoten;
    const int ziel = m.Knoten.Count() - 1;
    // The count is taken before copies are added, so the loop does not visit them. Without an
    // index for the source node no loads are copied.
    const int n = m.Knotenlasten.Count();
    for (int i = 0; quelle >= 0 && i < n; ++i) {
        const TKnotenlast& q = m.Knotenlasten[i];
        if (q.KnNr != quelle || !(q.Selected || alleLasten)) continue;
        TKnotenlast& k = m.Knotenlasten.Add();
        k.Kommentar = ErsteZeichen(q.Kommentar, ModellDateiFormat::NameLaenge);
        k.Lastfall = q.Lastfall;
        k.Typ = q.Typ;
        k.Wert1 = q.Wert1;
        k.Selected = false;
        k.KnNr = ziel;
    }
    return neu;
}

// Leaves out the nodes and StabTyp besides the loads; the caller has to set KnA and KnE.
TStab& KopiereStabOhneLasten(platform::Sammlung<TStab>& staebe, const TStab& stab)
{
    TStab& s = NeuerStab(staebe);
    s.LGes = stab.LGes;
    s.QNrA = stab.QNrA;
    s.QNrE = stab.QNrE;
    s.TypAnf = stab.TypAnf;
    s.TypEnd = stab.TypEnd;
    s.Selected = false;
    return s;
}

TStab& KopiereStab(platform::Sammlung<TStab>& staebe, const TStab& stab, bool alleLasten)
{
    TStab& s = KopiereStabOhneLasten(staebe, stab);
    s.StabTyp = stab.StabTyp;
    for (const auto& q : stab.Last1F) {
        if (!(q->Selected || alleLasten)) continue;
        TBelastung& b = s.Last1F.Add();
        b.Kommentar = ErsteZeichen(q->Kommentar, ModellDateiFormat::NameLaenge);
        b.Lastfall = q->Lastfall;
        b.Typ = q->Typ;
        b.Wert1 = q->Wert1;
        b.Wert2 = q->Wert2;
        b.xAnfg = q->xAnfg;
        b.xEnde = q->xEnde;
        b.Selected = false;
    }
    return s;
}

TBeschriftung& KopiereBeschriftung(platform::Sammlung<TBeschriftung>& liste, const TBeschriftung& b)
{
    TBeschriftung& n = liste.Add();
    n.Typ = b.Typ;
    n.AnzPunkte = b.AnzPunkte;
    n.xR = b.xR;
    n.yR = b.yR;
    n.txt = ErsteZeichen(b.txt, ModellDateiFormat::BeschriftungsTextLaenge);
    n.Eigenschaften = b.Eigenschaften;
    n.Selected = false;
    return n;
}

void TeileStab(const ModellZiel& m, TStab& stab, double t, bool alleLasten)
{
    const TKnoten& a = m.Knoten[stab.KnA];
    const TKnoten& e = m.Knoten[stab.KnE];
    NeuerKnoten(m, a.xReal + (e.xReal - a.xReal) * t, a.yReal + (e.yReal - a.yReal) * t);
    TeileStabAnKnoten(m, stab, m.Knoten.Count() - 1, alleLasten);
}

// stab becomes the part up to the node, a new bar the rest. Angle, length and old end are read
// before KnE changes. The copy has to be made before the loads are trimmed and TypEnd[3] is set,
// or the second part would lose loads and the end type of the whole bar.
void TeileStabAnKnoten(const ModellZiel& m, TStab& stab, int knoten, bool alleLasten)
{
    const TKnoten& a = m.Knoten[stab.KnA];
    const TKnoten& e = m.Knoten[stab.KnE];
    const double winkel = std::atan2(e.yReal - a.yReal, e.xReal - a.xReal);
    const double L = std::hypot(e.xReal - a.xReal, e.yReal - a.yReal);
    const int ende = stab.KnE;
    stab.KnE = knoten;
    TStab& s2 = KopiereStab(m.Staebe, stab, alleLasten);
    s2.KnA = knoten;
    s2.KnE = ende;
    s2.TypAnf[3] = 1;
    stab.TypEnd[3] = 1;
    SetLength(stab, m.Knoten);
    SetLength(s2, m.Knoten);
    const double L1 = stab.LGes;
    LastenErstesStueck(stab, L1);
    LastenZweitesStueck(s2, L, L1, winkel);
}

bool StaebeParallel(const platform::Sammlung<TKnoten>& knoten, const TStab& stab1, const TStab& stab2)
{
    const TKnoten& a1 = knoten[stab1.KnA];
    const TKnoten& e1 = knoten[stab1.KnE];
    const TKnoten& a2 = knoten[stab2.KnA];
    const TKnoten& e2 = knoten[stab2.KnE];
    const double det = (e2.xReal - a2.xReal) * (e1.yReal - a1.yReal) - (e1.xReal - a1.xReal) * (e2.yReal - a2.yReal);
    // The negated comparison also counts NaN as parallel, as it does a bar of length zero, so
    // neither reaches the division by det in SchnittpunktStaebe.
    return !(std::fabs(det) > 1e-6);
}

bool SchnittpunktStaebe(const ModellZiel& m, TStab& stab1, TStab& stab2)
{
    const TKnoten& a1 = m.Knoten[stab1.KnA];
    const TKnoten& e1 = m.Knoten[stab1.KnE];
    const TKnoten& a2 = m.Knoten[stab2.KnA];
    const TKnoten& e2 = m.Knoten[stab2.KnE];
    const double d1x = e1.xReal - a1.xReal, d1y = e1.yReal - a1.yReal;
    const double d2x = e2.xReal - a2.xReal, d2y = e2.yReal - a2.yReal;
    const double Dx = a1.xReal - a2.xReal, Dy = a1.yReal - a2.yReal;
    const double det = d2x * d1y - d1x * d2y;
    if (StaebeParallel(m.Knoten, stab1, stab2)) {
        platform::MessageDlg(SprachText("Stäbe sind parallel, ein Schnittpunkt existiert nicht!",
                                        "Beams are parallel, an intersection does not exist!"),
                             platform::MsgTyp::Fehler, platform::Knopf::OK);
        return false;
    }
    // Solves a1 + t * d1 = a2 + s * d2. For stab1 from (0,0) to (4,0) and stab2 from (1,-1) to
    // (1,1) det is -8, s = -4 / -8 = 0.5 and t = -2 / -8 = 0.25, so P is (1,0).
    const double s = (Dx * d1y - Dy * d1x) / det;
    const double t = (Dx * d2y - Dy * d2x) / det;
    const double px = a1.xReal + t * d1x, py = a1.yReal + t * d1y;
    const Lage lage1 = LageAufStab(t, std::hypot(d1x, d1y));
    const Lage lage2 = LageAufStab(s, std::hypot(d2x, d2y));

    // The joint: an end node at P keeps its support and loads; else a new node.
    int j = -1;
    if (lage1 == Lage::Anfang || lage1 == Lage::Ende)
        j = lage1 == Lage::Anfang ? stab1.KnA : stab1.KnE;
    else if (lage2 == Lage::Anfang || lage2 == Lage::Ende)
        j = lage2 == Lage::Anfang ? stab2.KnA : stab2.KnE;
    else {
        NeuerKnoten(m, px, py);
        j = m.Knoten.Count() - 1;
    }
    Verbinde(m, stab1, lage1, t, j);
    Verbinde(m, stab2, lage2, s, j);
    // If both bars end at P with separate nodes, j is the one of stab1 and Verbinde leaves stab2
    // unchanged; joining the two nodes is left to this call.
    VereinigeKnoten(m);
    return true;
}

// This and the following overloads work on the global model; those that copy loads by selection
// read the setting anew at each call.
TKnoten& KopiereKnoten(const TKnoten& knoten) { return KopiereKnoten(GlobalesModellZiel(), knoten, AlleLasten()); }

TStab& KopiereStab(const TStab& stab) { return KopiereStab(StabListe, stab, AlleLasten()); }

TStab& KopiereStabOhneLasten(const TStab& stab) { return KopiereStabOhneLasten(StabListe, stab); }

TBeschriftung& KopiereBeschriftung(const TBeschriftung& b) { return KopiereBeschriftung(BeschriftungsListe, b); }

void TeileStab(TStab& stab, double t) { TeileStab(GlobalesModellZiel(), stab, t, AlleLasten()); }

bool SchnittpunktStaebe(TStab& stab1, TStab& stab2)
{
    if (!SchnittpunktStaebe(GlobalesModellZiel(), stab1, stab2)) return false;
    Fenster().BerechneBildschirmKoordinaten();
    Fenster().NeuZeichnen();
    return true;
}

} // namespace rahmex
