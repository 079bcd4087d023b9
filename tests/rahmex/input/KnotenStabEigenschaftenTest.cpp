// Node, support-width and bar properties without windows.
#include <cmath>
#include "EigenschaftenFixture.h"

#include "rahmex/input/Knoteneigenschaften.h"
#include "rahmex/input/Stabeigenschaften.h"
#include "rahmex/model/EinstellungsPositionen.h"

namespace rahmex::test {
namespace {

// Checks the property dialogs for nodes, support widths and bars as a cycle of collect, edit and
// write. SammleKnoten and SammleStaebe merge the selected items into one set of fields, where
// differing values show as empty text or −1; click and choice functions change that copy, and the
// Schreibe functions carry it back to the global lists. Fields left mixed must not overwrite the
// individual values. The selection flags in the lists decide what is read and written, so each
// test sets them before collecting.
class KnotenEigenschaftenTest : public EigenschaftenTest {
protected:
    void SetUp() override
    {
        EigenschaftenTest::SetUp();
        Waehle({0, 3});
    }
    // Clears every flag first, so exactly the given nodes are selected. The numbers must exist in
    // KnotenListe.
    static void Waehle(std::initializer_list<int> nr)
    {
        for (int i = 0; i < KnotenListe.Count(); ++i) KnotenListe[i].Selected = false;
        for (int i : nr) KnotenListe[i].Selected = true;
    }
};

TEST_F(KnotenEigenschaftenTest, Sammeln)
{
    const KnotenEigenschaften e = SammleKnoten();
    EXPECT_EQ(e.Nummern, "Knoten-Nr.: 0, 3");
    // The nodes share y but not x, so only y has a text.
    EXPECT_EQ(e.X.Text, "");
    EXPECT_EQ(e.Y.Text, "0");
    EXPECT_EQ(e.Lagertyp.Wert, 3);
    // Index 0 is x, 1 is y, 2 the rotation. The model's xT holds 0 for free, 1 for elastic and 2
    // for fixed, and only fixed ticks the box.
    EXPECT_EQ(e.Fest[0].Wert, 0);  // elastic: not ticked
    EXPECT_EQ(e.Fest[1].Wert, 1);
    EXPECT_EQ(e.Fest[2].Wert, 0);
    EXPECT_EQ(e.Steifigkeit[0].Text, "");  // 1000 and 2000
    EXPECT_EQ(e.Steifigkeit[1].Text, "10000000000000000");
    EXPECT_EQ(e.Winkel.Text, "0");  // 0 and 5e-7 within 1e-6
    EXPECT_EQ(e.Verschiebung, "( # / # / # )");
    // A rigid direction locks its stiffness field.
    EXPECT_FALSE(e.SteifigkeitFrei(1));
}

// Nodes with the same elastic condition and different spring constants stay elastic.
TEST_F(KnotenEigenschaftenTest, ElastischBleibtElastisch)
{
    // Writing back without an edit keeps each node's own spring constant, and even the 5e-7 angle
    // that the field showed as 0.
    SchreibeKnoten(SammleKnoten());
    EXPECT_EQ(KnotenListe[0].xT, 1);
    EXPECT_EQ(KnotenListe[3].xT, 1);
    EXPECT_EQ(KnotenListe[0].xS, 1000.0);
    EXPECT_EQ(KnotenListe[3].xS, 2000.0);
    EXPECT_EQ(KnotenListe[3].alpha, 5e-7);
    EXPECT_EQ(IntEinstellungen[EinstPos::Knotenkreuz], 1);
    // A click on the box clears it and the field reads 0: free.
    KnotenEigenschaften e = SammleKnoten();
    KlickeFest(e, 0, false);
    SchreibeKnoten(e);
    EXPECT_EQ(KnotenListe[0].xT, 0);
    EXPECT_EQ(KnotenListe[3].xS, 0.0);
}

TEST_F(KnotenEigenschaftenTest, FestFuerMehrereKnoten)
{
    Waehle({0, 1, 3});
    KnotenEigenschaften e = SammleKnoten();
    // Node 1 has another support type than 0 and 3, so the common value is undecided until a type
    // is chosen.
    EXPECT_EQ(e.Lagertyp.Wert, -1);
    EXPECT_EQ(e.Fest[1].Wert, -1);  // grey
    WaehleLagertyp(e, Lagerart::Fest);
    SchreibeKnoten(e);
    for (int i : {0, 1, 3}) {
        const TKnoten& k = KnotenListe[i];
        EXPECT_EQ(k.Lagertyp, 1);
        EXPECT_EQ(k.xT, 2);
        EXPECT_EQ(k.yT, 2);
        EXPECT_EQ(k.rT, 2);
        EXPECT_EQ(k.xS, 1e16);
        EXPECT_EQ(k.rS, 1e16);
        EXPECT_EQ(k.alpha, 0.0);
    }
    // Node 2 was not selected and stays free.
    EXPECT_EQ(KnotenListe[2].xT, 0);
}

// Two nodes moved onto each other are merged; their loads stay, every bar gets its length.
TEST_F(KnotenEigenschaftenTest, ZusammengeschobeneKnotenWerdenVereinigt)
{
    Waehle({1, 2});
    KnotenEigenschaften e = SammleKnoten();
    EXPECT_EQ(e.X.Text, "");
    EXPECT_EQ(e.Y.Text, "4");
    // Both nodes have y = 4, so setting x = 3 puts them on the same spot.
    e.X.Setze("3");
    SchreibeKnoten(e);
    ASSERT_EQ(KnotenListe.Count(), 3);
    ASSERT_EQ(StabListe.Count(), 2);  // the bar between them is gone
    ASSERT_EQ(KnotenlastListe.Count(), 4);
    // Merging renumbers nodes, so the surviving number is taken from a load instead of being
    // assumed.
    const int n = KnotenlastListe[0].KnNr;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(KnotenlastListe[i].KnNr, n);
    EXPECT_EQ(KnotenListe[n].xReal, 3.0);
    // The outer bars now run from (0, 0) and (6, 0) to (3, 4), each 5 long.
    for (int s = 0; s < StabListe.Count(); ++s) EXPECT_DOUBLE_EQ(StabListe[s].LGes, 5.0);
}

TEST_F(KnotenEigenschaftenTest, VerschiebungEinesKnotens)
{
    Waehle({1});
    KnotenListe[1].wX = 0.001;
    KnotenListe[1].wX2 = 0.0005;
    KnotenListe[1].phiR = -0.002;
    // Both x parts are added and shown in thousandths: (0.001 + 0.0005) · 1000 = 1,5, and the
    // rotation −0.002 becomes −2.
    EXPECT_EQ(SammleKnoten().Verschiebung, "1,5 / 0 / -2");
    Waehle({2});
    EXPECT_EQ(SammleKnoten().Verschiebung, "0 / 0 / 0");
}

TEST_F(KnotenEigenschaftenTest, AuflagerbreitePruefungen)
{
    AuflagerbreiteEingabe a;
    // An empty result means the check passed. The steps below meet the refusals one after another:
    // several nodes, no support, a rotated support, no bars.
    EXPECT_EQ(PruefeAuflagerbreite(SammleKnoten(), a), "Es darf nur ein Auflagerknoten selektiert sein !");
    Waehle({1});
    KnotenEigenschaften e = SammleKnoten();
    EXPECT_EQ(PruefeAuflagerbreite(e, a), "Knoten muss als Festauflager definiert oder elastisch gelagert sein !");
    WaehleLagertyp(e, Lagerart::Fest);
    e.Winkel.Setze("10");  // typed, not yet applied
    // The check reads the dialog's fields, not the stored node. Only the first 34 bytes of the
    // message are compared.
    EXPECT_EQ(PruefeAuflagerbreite(e, a).substr(0, 34), "Der Knoten besitzt ein gedrehtes A");
    KnotenListe.Add().Selected = true;
    // The new node has no bars. The fields still come from node 1, so support and angle pass and
    // the bar check, which goes by the selection, is reached.
    Waehle({4});
    e.Winkel.Setze("0");
    e.Anzahl = 1;
    EXPECT_EQ(PruefeAuflagerbreite(e, a), "An den Knoten müssen Stäbe angeschlossen sein !");
}

// A fixed node with one vertical and one horizontal bar: tick row y, type 0,3, OK.
TEST_F(KnotenEigenschaftenTest, AuflagerbreiteBeispiel)
{
    Waehle({1});
    KnotenEigenschaften e = SammleKnoten();
    WaehleLagertyp(e, Lagerart::Fest);
    AuflagerbreiteEingabe a;
    ASSERT_EQ(PruefeAuflagerbreite(e, a), "");
    EXPECT_EQ(a.Staebe[0], "0");  // vertical bar for x
    EXPECT_EQ(a.Staebe[1], "1");  // horizontal bar for y
    EXPECT_EQ(a.Breite[0], "0");
    EXPECT_EQ(a.Breite[1], "0");
    EXPECT_TRUE(a.Frei[0] && a.Frei[1]);
    EXPECT_FALSE(a.Gesetzt[0] || a.Gesetzt[1]);
    // Only the ticked row is written: y gets 0,3 while x stays 0.
    a.Gesetzt[1] = true;
    a.Breite[1] = "0,3";
    SchreibeAuflagerbreite(a);
    EXPECT_EQ(KnotenListe[1].ABreiteY, 0.3);
    EXPECT_EQ(KnotenListe[1].ABreiteX, 0.0);
    EXPECT_EQ(UndoAnzahl, 1);
    // Free in x in the dialog: row x disabled although a vertical bar meets the node.
    KlickeFest(e, 0, false);
    ASSERT_EQ(PruefeAuflagerbreite(e, a), "");
    EXPECT_FALSE(a.Frei[0]);
    // The second check reads the stored width back, so row y comes up ticked with 0,3.
    EXPECT_TRUE(a.Gesetzt[1]);
    EXPECT_EQ(a.Breite[1], "0,3");
}

class StabEigenschaftenTest : public EigenschaftenTest {
protected:
    void SetUp() override
    {
        EigenschaftenTest::SetUp();
        // Bars 0 and 2 share the start section but differ at the end.
        for (int s : {0, 2}) StabListe[s].Selected = true;
    }
};

TEST_F(StabEigenschaftenTest, GleicherAnfangVerschiedenesEnde)
{
    StabEigenschaften e = SammleStaebe();
    EXPECT_EQ(e.Nummern, "Stab.-Nr.: 0, 2");
    EXPECT_EQ(e.QNrA.Wert, 0);
    EXPECT_EQ(e.QNrE.Wert, -1);
    EXPECT_FALSE(e.GleichesEnde);
    EXPECT_EQ(e.Hinweis.Text, "");
    EXPECT_EQ(e.StabTyp.Wert, 0);
    EXPECT_EQ(e.GelenkA.Wert, 0);
    // The flag picks the end of the bar: false for the start, true for the end. As the ends
    // differ, GleichesEnde is off and the start choice is not carried over.
    WaehleQuerschnitt(e, false, 1);
    SchreibeStaebe(e);
    EXPECT_EQ(StabListe[0].QNrA, 1);
    EXPECT_EQ(StabListe[2].QNrA, 1);
    EXPECT_EQ(StabListe[0].QNrE, 0);
    EXPECT_EQ(StabListe[2].QNrE, 1);
}

TEST_F(StabEigenschaftenTest, FachwerkstabUndGelenke)
{
    // The box is the inverse of the stored value: TypAnf[3] = 0 is a hinge, shown as 1.
    StabListe[2].TypAnf[3] = 0;
    StabEigenschaften e = SammleStaebe();
    EXPECT_EQ(e.GelenkA.Wert, -1);  // grey
    // A grey box writes nothing, so bar 0 stays rigid and bar 2 hinged.
    SchreibeStaebe(e);
    EXPECT_EQ(StabListe[0].TypAnf[3], 1);
    EXPECT_EQ(StabListe[2].TypAnf[3], 0);
    e = SammleStaebe();
    KlickeGelenk(e, false, true);
    SchreibeStaebe(e);
    EXPECT_EQ(StabListe[0].TypAnf[3], 0);
    e = SammleStaebe();
    WaehleStabTyp(e, StabArt::NurZug);
    // A tension-only bar is hinged at both ends, so the boxes are ticked and locked.
    EXPECT_FALSE(e.GelenkeFrei());
    EXPECT_EQ(e.GelenkE.Wert, 1);
    SchreibeStaebe(e);
    EXPECT_EQ(StabListe[2].StabTyp, StabArt::NurZug);
    EXPECT_EQ(StabListe[2].TypEnd[3], 0);
}

TEST_F(StabEigenschaftenTest, EinStabMitLaengeUndWinkel)
{
    for (int s : {0, 2}) StabListe[s].Selected = false;
    StabListe[1].Selected = true;
    // A length of 0 is recomputed while collecting. With node 2 raised to y = 10 the bar spans 6
    // by 6: √72 ≈ 8,4853 at 45°.
    StabListe[1].LGes = 0.0;
    KnotenListe[2].yReal = 10;
    const StabEigenschaften e = SammleStaebe();
    EXPECT_EQ(e.Nummern, "Stab.-Nr.: 1        Länge = 8,4853 m  alpha = 45°");
    EXPECT_DOUBLE_EQ(StabListe[1].LGes, std::sqrt(72.0));
}

TEST_F(StabEigenschaftenTest, UnvertraeglicheQuerschnitteSperrenOK)
{
    QSListe[0].Typ = QSListe[1].Typ = QSTyp::Stahlbeton;
    // Both sections are reinforced concrete but differ in TypR, so they cannot be start and end of
    // one bar.
    QSListe[1].TypR = 1;
    StabEigenschaften e = SammleStaebe();
    WaehleQuerschnitt(e, true, 1);
    EXPECT_FALSE(e.OKFrei());
    EXPECT_TRUE(e.Hinweis.Rot);
    // Copies start section 0 to the end, which removes the conflict and frees OK again.
    SetzeGleichesEnde(e, true);
    EXPECT_EQ(e.QNrE.Wert, 0);
    EXPECT_TRUE(e.OKFrei());
    EXPECT_EQ(e.Hinweis.Text, "");
}

} // namespace
} // namespace rahmex::test
