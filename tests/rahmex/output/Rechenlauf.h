/*
 * Builds a small model in the global lists and runs it. NeuesRechenmodell comes first because it
 * resets the globals; nodes and sections follow, since bars and loads refer to them by the index
 * their builders return. RechneModell comes last and works on whatever the lists then hold.
 */
#pragma once

#include "platform/core/Dialoge.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/calc/Rechnung.h"
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "rahmex/calc/SystemPruefung.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/NeuesModell.h"

// A frame of linear bars in the global model, calculated in load steps as the program does.
namespace rahmex::test {

// The load curves are computed last, from the same step count that goes into the parameters, so
// the two agree.
inline void NeuesRechenmodell(int anzLastschritte)
{
    SetzeGlobalsZurueck();
    SetzeRechenStandardEinstellungen(IntEinstellungen, RealEinstellungen);
    NeuesModell();
    Berechnungsparameter.AnzLastschritte = anzLastschritte;
    BerechneLastverlaeufe(LastverlaufListe, anzLastschritte);
}

// A clamped node gets the stiffness 1e16 in x, y and rotation; any other keeps the defaults of a
// new node. Returns the index of the node just appended.
inline int Rechenknoten(double x, double y, bool eingespannt)
{
    TKnoten& k = KnotenListe.Add();
    k.xReal = x;
    k.yReal = y;
    if (eingespannt) {
        k.xT = k.yT = k.rT = 1;
        k.xS = k.yS = k.rS = 1e16;
    }
    return KnotenListe.Count() - 1;
}

inline int Rechenquerschnitt(double EI, double EA = 1e8)
{
    TQuerschnitt& q = QSListe.Add();
    q.Name = "Linear";
    q.Typ = QSTyp::Linear;
    q.EI = EI;
    q.EA = EA;
    q.GA = 1e14;
    q.ExtraVar[4] = 1e14;
    q.eps[1] = -3.5;
    q.eps[2] = -2.0;
    q.eps[3] = 25.0;
    q.eps[4] = -5.0;
    q.eps[5] = 100.0;
    return QSListe.Count() - 1;
}

// One section serves both ends, and all three end flags are set to 1 at each; the indices are not
// checked here.
inline void Rechenstab(int a, int e, int q)
{
    TStab& s = NeuerStab(StabListe);
    s.KnA = a;
    s.KnE = e;
    s.QNrA = s.QNrE = q;
    s.TypAnf = {{1, 1, 1}};
    s.TypEnd = {{1, 1, 1}};
}

// Every load goes into load case 1, so several calls act together in it.
inline void Rechenknotenlast(int knoten, int typ, double wert)
{
    TKnotenlast& k = KnotenlastListe.Add();
    k.KnNr = knoten;
    k.Typ = typ;
    k.Wert1 = wert;
    k.Lastfall = 1;
}

// Check and run with every question answered by its default; true when the run converged.
inline bool RechneModell()
{
    // The redirection lasts until the function returns and so covers the check as well as the
    // calculation.
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung(dialoge);
    SetzeRechenfaktoren(LastfallListe, LFKombiListe);
    Sektra2Bibliothek bib;
    KeineMarkierung markierung;
    // A failed check also gives false, so the result alone does not tell it from a run without
    // convergence.
    if (!CheckSystem(bib, markierung)) return false;
    return RechneGlobalesModell(bib).Ende == Laufende::Konvergiert;
}

} // namespace rahmex::test
