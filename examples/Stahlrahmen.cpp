#include "Stahlrahmen.h"

#include <cmath>

#include "rahmex/model/Globals.h"
#include "rahmex/model/LastfallBelegung.h"
#include "rahmex/model/ModellZiel.h"

namespace rahmex::beispiele {

namespace {

constexpr double Starr = 1e16;

TKnoten& Knoten(double x, double y)
{
    TKnoten& k = KnotenListe.Add();
    k.xReal = x;
    k.yReal = y;
    return k;
}

void Gelenkig(TKnoten& k)
{
    k.Lagertyp = 2;
    k.xT = k.yT = 2;
    k.xS = k.yS = Starr;
}

void Eingespannt(TKnoten& k)
{
    k.Lagertyp = 1;
    k.xT = k.yT = k.rT = 2;
    k.xS = k.yS = k.rS = Starr;
}

TStab& Stab(int a, int e)
{
    TStab& s = NeuerStab(StabListe);
    s.KnA = a;
    s.KnE = e;
    s.QNrA = s.QNrE = 0;
    for (int i = 1; i <= 3; ++i) s.TypAnf[i] = s.TypEnd[i] = 1;
    s.LGes = std::hypot(KnotenListe[e].xReal - KnotenListe[a].xReal, KnotenListe[e].yReal - KnotenListe[a].yReal);
    return s;
}

void Linienlast(TStab& s, int lastfall, int typ, double q, const char* kommentar)
{
    TBelastung& l = s.Last1F.Add();
    l.Lastfall = lastfall;
    l.Typ = typ;
    l.Wert1 = q;
    l.xAnfg = 0.0;
    l.xEnde = -1.0;   // to the bar end
    l.Kommentar = kommentar;
}

} // namespace

void BaueStahlrahmen()
{
    SystemBezeichnung = "Stahlrahmen HEA 240, S235";

    // HEA 240 in S235: E = 210000 N/mm², I = 7763 cm⁴, A = 76.8 cm², shear area 25.18 cm², G = 81000 N/mm².
    TQuerschnitt& q = QSListe.Add();
    q.Name = "HEA 240 (S235)";
    q.Typ = 1;
    q.EI = 2.1e8 * 7.763e-5;
    q.EA = 2.1e8 * 76.8e-4;
    q.GA = 8.1e7 * 25.18e-4;
    q.Hoehe = 0.23;
    q.Breite = 0.24;
    q.ExtraVar[15] = 5;       // values given directly
    q.ExtraVar[25] = 0.603;   // weight, kN/m

    Gelenkig(Knoten(0.0, 0.0));
    Knoten(0.0, 4.0);
    Knoten(6.0, 4.0);
    Eingespannt(Knoten(6.0, 0.0));

    TStab& stuetzeLinks = Stab(0, 1);
    TStab& riegel = Stab(1, 2);
    Stab(2, 3);

    TLastfall& eigengewicht = LastfallListe[1];
    eigengewicht.Name = "Eigengewicht + Ausbau";
    eigengewicht.Anzeige = true;
    TLastfall& wind = LastfallListe.Add();
    wind.Name = "Wind von links";
    wind.Anzeige = true;
    wind.Lastverlauf = 0;

    // Loads in global y act downwards when positive, in global x to the left.
    Linienlast(riegel, 1, 4, 12.0, "Dach");
    Linienlast(stuetzeLinks, 2, 3, -2.5, "Winddruck");
    TKnotenlast& sog = KnotenlastListe.Add();
    sog.Lastfall = 2;
    sog.Typ = 1;
    sog.KnNr = 1;
    sog.Wert1 = -8.0;
    sog.Kommentar = "Wind Riegel";

    PruefeLastfallBelegung(GlobalesModellZiel());
}

} // namespace rahmex::beispiele
