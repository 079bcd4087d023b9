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
    k.Lagertyp = Lagerart::Gelenkig;
    k.xT = k.yT = Lagerwirkung::Starr;
    k.xS = k.yS = Starr;
}

void Eingespannt(TKnoten& k)
{
    k.Lagertyp = Lagerart::Fest;
    k.xT = k.yT = k.rT = Lagerwirkung::Starr;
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

    // HEA 240 in S235 with the values of the Euronorm profile table (h = 230 mm, b = 240 mm,
    // tw = 7.5 mm, tf = 12 mm, r = 21 mm): A = 76.84 cm², shear area Avz = 25.18 cm²,
    // Iy = 7763 cm⁴, Wel,y = 675.1 cm³, 60.3 kg/m; steel E = 210000 N/mm², G = 81000 N/mm², ν = 0.3.
    constexpr double E = 210000.0, G = 81000.0;              // N/mm²
    constexpr double A = 76.84e-4, Avz = 25.18e-4;           // m²
    constexpr double I = 7763e-8, W = 675.1e-6, h = 0.230;   // m⁴, m³, m
    TQuerschnitt& q = QSListe.Add();
    q.Name = "HEA 240 (S235)";
    q.Typ = QSTyp::Linear;
    q.EI = E * 1000.0 * I;
    q.EA = E * 1000.0 * A;
    q.GA = G * 1000.0 * Avz;
    q.Hoehe = h;
    q.Breite = 0.24;
    q.ExtraVar[QSForm::Slot] = QSForm::Querschnittswerte; // values given directly:
    q.ExtraVar[16] = A;
    q.ExtraVar[17] = Avz;
    q.ExtraVar[18] = I;
    q.ExtraVar[20] = E;
    q.ExtraVar[21] = W;       // top fibre
    q.ExtraVar[22] = W;       // bottom fibre
    q.ExtraVar[23] = 0.3;
    q.ExtraVar[25] = 0.603;   // weight, kN/m
    q.zo = -h / 2.0;
    q.zu = h / 2.0;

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
    Linienlast(riegel, 1, Lastart::LinienlastGlobalY, 12.0, "Dach");
    Linienlast(stuetzeLinks, 2, Lastart::LinienlastGlobalX, -2.5, "Winddruck");
    TKnotenlast& sog = KnotenlastListe.Add();
    sog.Lastfall = 2;
    sog.Typ = KnotenlastArt::KraftX;
    sog.KnNr = 1;
    sog.Wert1 = -8.0;
    sog.Kommentar = "Wind Riegel";

    PruefeLastfallBelegung(GlobalesModellZiel());
}

} // namespace rahmex::beispiele
