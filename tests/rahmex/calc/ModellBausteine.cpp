/*
 * Appends bars, bar loads and nodal loads to the global model and returns references, so that a
 * test can set further fields. Indices are stored unchecked, so the caller must pass valid ones.
 */
#include "ModellBausteine.h"

namespace rahmex::test::Bausteine {

TStab& Stab(int a, int e, int q, Feld1<int, 3> anf, Feld1<int, 3> end)
{
    TStab& s = NeuerStab(StabListe);
    s.KnA = a;
    s.KnE = e;
    s.QNrA = s.QNrE = q;
    s.TypAnf = anf;
    s.TypEnd = end;
    return s;
}

TBelastung& Last(TStab& s, int typ, double w1, double w2, double xa, double xe, int lastfall)
{
    // The load goes into the bar's own list.
    TBelastung& b = s.Last1F.Add();
    b.Typ = typ;
    b.Wert1 = w1;
    b.Wert2 = w2;
    b.xAnfg = xa;
    b.xEnde = xe;
    b.Lastfall = lastfall;
    return b;
}

TKnotenlast& Knotenlast(int knoten, int typ, double wert, int lastfall)
{
    TKnotenlast& k = KnotenlastListe.Add();
    k.KnNr = knoten;
    k.Typ = typ;
    k.Wert1 = wert;
    k.Lastfall = lastfall;
    return k;
}

} // namespace rahmex::test::Bausteine
