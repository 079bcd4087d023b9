/*
 * Appends a regular frame to the global model lists that tests calculate or draw: the section
 * first, then the grid nodes, then storey by storey the columns, beams and loads. Bars refer to
 * nodes and section by list index, so the order of adding fixes the numbering. The load case is
 * switched on and its assignment checked once all loads exist.
 */
#include "Geschossrahmen.h"

#include "rahmex/model/Globals.h"
#include "rahmex/model/Lastarten.h"
#include "rahmex/model/LastfallBelegung.h"
#include "rahmex/model/ModellZiel.h"

namespace rahmex::test {

// Node and section indices count from 0, so both lists must be empty on entry.
void BaueGeschossrahmen(int geschosse, int felder, bool gelenkig, bool geteilt)
{
    constexpr double Hoehe = 3.5, Spannweite = 6.0, Starr = 1e16;
    SystemBezeichnung = "Geschossrahmen";
    TQuerschnitt& q = QSListe.Add();
    q.Name = "Linear 40/60";
    q.Typ = QSTyp::Linear;
    q.EI = 3e7 * 0.4 * 0.6 * 0.6 * 0.6 / 12.0;
    q.EA = 3e7 * 0.4 * 0.6;
    q.GA = 1e12;
    q.Hoehe = 0.6;
    q.Breite = 0.4;

    // Grid node f of level g has index g · spalten + f; with 2 bays, level 1 holds nodes 3 to 5.
    const int spalten = felder + 1;
    for (int g = 0; g <= geschosse; ++g)
        for (int f = 0; f < spalten; ++f) {
            TKnoten& k = KnotenListe.Add();
            k.xReal = f * Spannweite;
            k.yReal = g * Hoehe;
            if (g == 0) {
                k.Lagertyp = gelenkig ? 2 : 1;
                k.xT = k.yT = 2;
                k.xS = k.yS = Starr;
                // Zero rotational stiffness lets a pinned foot turn, while its displacements stay
                // held.
                k.rT = gelenkig ? 0 : 2;
                k.rS = gelenkig ? 0.0 : Starr;
            }
        }
    // The length is stored as passed and must match the distance between the nodes.
    auto stab = [](int a, int e, double laenge) -> TStab& {
        TStab& s = NeuerStab(StabListe);
        s.KnA = a;
        s.KnE = e;
        s.QNrA = s.QNrE = 0;
        for (int i = 1; i <= 3; ++i) s.TypAnf[i] = s.TypEnd[i] = 1;
        s.LGes = laenge;
        return s;
    };
    for (int g = 1; g <= geschosse; ++g) {
        for (int f = 0; f < spalten; ++f) stab((g - 1) * spalten + f, g * spalten + f, Hoehe);
        for (int f = 0; f < felder; ++f) {
            auto last = [](TStab& s) {
                TBelastung& l = s.Last1F.Add();
                l.Lastfall = 1;
                l.Typ = Lastart::LinienlastGlobalY;
                l.Wert1 = 30.0;
                l.xAnfg = 0.0;
                l.xEnde = -1.0;   // to the bar end
            };
            const int a = g * spalten + f, e = a + 1;
            if (!geteilt) {
                last(stab(a, e, Spannweite));
                continue;
            }
            // The middle node after the frame's grid of nodes.
            TKnoten& m = KnotenListe.Add();
            m.xReal = (f + 0.5) * Spannweite;
            m.yReal = g * Hoehe;
            // With 2 storeys and 2 bays the grid takes 0 to 8, so the first middle node is 9.
            const int mitte = KnotenListe.Count() - 1;
            last(stab(a, mitte, Spannweite / 2));
            last(stab(mitte, e, Spannweite / 2));
        }
        TKnotenlast& w = KnotenlastListe.Add();
        w.Lastfall = 1;
        w.Typ = KnotenlastArt::KraftX;
        w.KnNr = g * spalten;
        w.Wert1 = -10.0;
    }
    LastfallListe[1].Anzeige = true;
    PruefeLastfallBelegung(GlobalesModellZiel());
}

} // namespace rahmex::test
