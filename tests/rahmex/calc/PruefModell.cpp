#include "PruefModell.h"

#include "rahmex/calc/SystemPruefung.h"
#include "rahmex/model/NeuesModell.h"

namespace rahmex::test {

namespace Modell {

int Knoten(double x, double y, bool fest)
{
    TKnoten& k = KnotenListe.Add();
    k.xReal = x;
    k.yReal = y;
    if (fest) {
        k.xS = k.yS = k.rS = 1e16;
        k.xT = k.yT = k.rT = 1;
    }
    return KnotenListe.Count() - 1;
}

TQuerschnitt& Querschnitt(int typ, const std::string& name)
{
    TQuerschnitt& q = QSListe.Add();
    q.Typ = typ;
    q.Name = name;
    q.eps[1] = -3.5;
    q.eps[2] = -2.0;
    q.eps[3] = 25.0;
    q.eps[4] = -5.0;
    q.eps[5] = 100.0;
    q.ExtraVar[4] = 1e12;
    return q;
}

int Linear(double EI, double GA, double EA, const std::string& name)
{
    TQuerschnitt& q = Querschnitt(QSTyp::Linear, name);
    q.EI = EI;
    q.GA = GA;
    q.EA = EA;
    q.ExtraVar[15] = 0.0;
    return QSListe.Count() - 1;
}

int Baustoff(bool beton)
{
    sektra2::TMaterial& m = BaustoffListe.Add();
    m.Name = beton ? "Beton" : "Stahl";
    m.Beton = beton;
    m.Typ = sektra2::Materialgesetz::Linear;
    m.EModul = beton ? 30000.0 : 200000.0;
    return BaustoffListe.Count() - 1;
}

void Rahmen()
{
    // On empty lists the section gets index 0 and the nodes 0 to 3, because the declarators are
    // evaluated from left to right. Bar 1 is then the beam.
    const int q = Linear();
    const int a = Knoten(0, 0, true), b = Knoten(0, 3), c = Knoten(4, 3), d = Knoten(4, 0, true);
    Stab(a, b, q);
    Stab(b, c, q);
    Stab(c, d, q);
}

} // namespace Modell

void NeuesPruefmodell()
{
    SetzeGlobalsZurueck();
    SetzeRechenStandardEinstellungen(IntEinstellungen, RealEinstellungen);
    NeuesModell();
    for (auto& lf : LastfallListe) {
        lf->Berechnet = true;
        lf->RFaktor = 1.0;
    }
}

void SystemPruefungTest::SetUp() { NeuesPruefmodell(); }

void SystemPruefungTest::TearDown() { SetzeGlobalsZurueck(); }

bool SystemPruefungTest::Pruefe() { return CheckSystem(bib, markierung); }

} // namespace rahmex::test
