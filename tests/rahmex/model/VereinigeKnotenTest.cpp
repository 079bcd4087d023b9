// Merging coincident nodes: which node stays, what follows it, which bars go.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "ModellFixture.h"
#include "rahmex/model/VereinigeKnoten.h"

namespace rahmex::test {
namespace {

class VereinigeKnotenTest : public ModellTest {
protected:
    static int Knoten(double x, double y)
    {
        TKnoten& k = KnotenListe.Add();
        k.xReal = x;
        k.yReal = y;
        return KnotenListe.Count() - 1;
    }
    static TStab& Stab(int a, int e)
    {
        TStab& s = NeuerStab(StabListe);
        s.KnA = a;
        s.KnE = e;
        return s;
    }
    static TKnotenlast& Last(int knoten, double wert)
    {
        TKnotenlast& k = KnotenlastListe.Add();
        k.KnNr = knoten;
        k.Lastfall = 1;
        k.Typ = KnotenlastArt::KraftY;
        k.Wert1 = wert;
        return k;
    }
};

// Nodes closer than 1E-4 m in x and in y are one; the tolerance itself is not.
TEST_F(VereinigeKnotenTest, ToleranzInXUndY)
{
    struct Fall {
        double dx, dy;
        bool eins;
    };
    for (Fall f : {Fall{0.0, 0.0, true}, Fall{0.99e-4, 0.99e-4, true}, Fall{-0.99e-4, 0.0, true},
                   Fall{1.01e-4, 0.0, false}, Fall{0.0, 1.01e-4, false}, Fall{0.5e-4, -2e-4, false}}) {
        SetzeGlobalsZurueck();
        Knoten(1.0, 2.0);
        Knoten(1.0 + f.dx, 2.0 + f.dy);
        VereinigeKnoten();
        EXPECT_EQ(KnotenListe.Count(), f.eins ? 1 : 2) << f.dx << " " << f.dy;
    }
}

// The node with the higher position stays; bar ends and nodal loads of the removed one move to
// it (its loads are kept), references behind it are renumbered.
TEST_F(VereinigeKnotenTest, HoehererKnotenBleibtUndLastenZiehenMit)
{
    const int a = Knoten(0.0, 0.0);
    const int b = Knoten(5.0, 0.0);
    const int c = Knoten(9.0, 0.0);
    const int d = Knoten(5.00005, 0.0); // coincides with b
    Stab(a, b);
    Stab(d, c);
    Last(b, 7.0).Typ = KnotenlastArt::KraftX; // a kind the joint does not carry yet
    Last(c, 3.0);
    Last(d, 2.0);
    KnotenListe[d].Selected = true;
    const std::vector<int> neu = VereinigeKnoten(GlobalesModellZiel());
    EXPECT_EQ(neu, (std::vector<int>{0, 2, 1, 2}));
    ASSERT_EQ(KnotenListe.Count(), 3);
    EXPECT_DOUBLE_EQ(KnotenListe[2].xReal, 5.00005);
    EXPECT_TRUE(KnotenListe[2].Selected);
    EXPECT_EQ(StabListe[0].KnA, 0);
    EXPECT_EQ(StabListe[0].KnE, 2);
    EXPECT_EQ(StabListe[1].KnA, 2);
    EXPECT_EQ(StabListe[1].KnE, 1);
    ASSERT_EQ(KnotenlastListe.Count(), 3);
    EXPECT_EQ(KnotenlastListe[0].KnNr, 2); // the load of the removed node, now on the joint
    EXPECT_EQ(KnotenlastListe[1].KnNr, 1);
    EXPECT_EQ(KnotenlastListe[2].KnNr, 2);
}

// Nodes merge in pairs from the highest position down, not along chains: of 0, 0.06 and
// 0.12 mm the last takes the middle one and the first stays; the bars follow their nodes.
TEST_F(VereinigeKnotenTest, KeineKetten)
{
    struct Fall {
        const char* name;
        std::vector<double> x;
        std::vector<double> bleiben;
    };
    const Fall faelle[] = {
        {"Aufsteigend", {0.0, 0.00006, 0.00012}, {0.0, 0.00012}},
        {"Absteigend", {0.00012, 0.00006, 0.0}, {0.00012, 0.0}},
        {"MitteZuletzt", {0.0, 0.00012, 0.00006}, {0.00006}},
        {"Vier", {0.0, 0.00006, 0.00012, 0.00018}, {0.00006, 0.00018}},
    };
    for (const Fall& f : faelle) {
        SetzeGlobalsZurueck();
        for (double x : f.x) Knoten(x, 0.0);
        const int fern = Knoten(3.0, 0.0);
        for (int i = 0; i < fern; ++i) Stab(i, fern);
        VereinigeKnoten();
        std::vector<double> bleiben;
        for (int i = 0; i + 1 < KnotenListe.Count(); ++i) bleiben.push_back(KnotenListe[i].xReal);
        EXPECT_EQ(bleiben, f.bleiben) << f.name;
        EXPECT_EQ(StabListe.Count(), static_cast<int>(f.bleiben.size())) << f.name;
        for (const auto& s : StabListe) EXPECT_EQ(s->KnE, KnotenListe.Count() - 1) << f.name;
    }
}

// Bars of zero length go; of bars joining the same nodes in either direction the one with the
// highest position stays with its loads.
TEST_F(VereinigeKnotenTest, NullstaebeUndDoppelteStaebe)
{
    const int a = Knoten(0.0, 0.0), b = Knoten(4.0, 0.0), c = Knoten(4.0, 3.0), b2 = Knoten(4.0, 0.0);
    Stab(a, b).Last1F.Add().Wert1 = 1.0;
    Stab(b, b2);               // zero length after the merge
    Stab(b2, a).Last1F.Add().Wert1 = 2.0; // the same nodes as the first bar, reversed
    Stab(b, c);
    Stab(c, c);                // zero length
    VereinigeKnoten();
    ASSERT_EQ(KnotenListe.Count(), 3);
    ASSERT_EQ(StabListe.Count(), 2);
    EXPECT_EQ(StabListe[0].KnA, 2);
    EXPECT_EQ(StabListe[0].KnE, 0);
    ASSERT_EQ(StabListe[0].Last1F.Count(), 1);
    EXPECT_EQ(StabListe[0].Last1F[0].Wert1, 2.0);
    EXPECT_EQ(StabListe[1].KnA, 2);
    EXPECT_EQ(StabListe[1].KnE, 1);
}

// A surviving node without a support takes over the support of a removed one; one with a
// support of its own keeps it.
TEST_F(VereinigeKnotenTest, LagerBleibtErhalten)
{
    const int gelagert = Knoten(0.0, 0.0);
    TKnoten& g = KnotenListe[gelagert];
    g.xT = g.yT = 1;
    g.xS = g.yS = 1e16;
    g.Lagertyp = 2;
    g.alpha = 30.0;
    g.ABreiteX = 0.2;
    Knoten(0.0, 0.0);
    const int zweites = Knoten(6.0, 0.0);
    KnotenListe[zweites].rT = 1;
    KnotenListe[zweites].rS = 5e3;
    const int eigenes = Knoten(6.0, 0.0);
    KnotenListe[eigenes].yT = 1;
    KnotenListe[eigenes].yS = 1e16;
    VereinigeKnoten();
    ASSERT_EQ(KnotenListe.Count(), 2);
    const TKnoten& k0 = KnotenListe[0];
    EXPECT_EQ(k0.xT, 1);
    EXPECT_EQ(k0.yT, 1);
    EXPECT_EQ(k0.xS, 1e16);
    EXPECT_EQ(k0.Lagertyp, 2);
    EXPECT_EQ(k0.alpha, 30.0);
    EXPECT_EQ(k0.ABreiteX, 0.2);
    const TKnoten& k1 = KnotenListe[1];
    EXPECT_EQ(k1.yT, 1);
    EXPECT_EQ(k1.rT, 0);
    EXPECT_EQ(k1.rS, 0.0);
}

TEST_F(VereinigeKnotenTest, AktKnotenFolgtSeinemKnoten)
{
    Knoten(0.0, 0.0);
    Knoten(1.0, 0.0);
    Knoten(0.0, 0.0);
    Knoten(2.0, 0.0);
    AktKnoten = &KnotenListe[0];
    VereinigeKnoten();
    ASSERT_EQ(KnotenListe.Count(), 3);
    EXPECT_EQ(AktKnoten, &KnotenListe[1]);
    AktKnoten = &KnotenListe[2];
    Knoten(7.0, 7.0);
    VereinigeKnoten();
    EXPECT_EQ(AktKnoten, &KnotenListe[2]);
}

// Three nodes at one place: the highest takes over every bar; bars between two of them go.
// Loads of the removed nodes move to it unless it holds one of the same load case and kind
// (its own wins, then the higher removed node's); a support comes from a removed node.
TEST_F(VereinigeKnotenTest, DreiKnotenAnEinerStelle)
{
    const int a = Knoten(0.0, 0.0), b = Knoten(0.00005, 0.0), fern = Knoten(4.0, 0.0), c = Knoten(0.0, 0.00005);
    KnotenListe[a].xT = KnotenListe[a].yT = 2;
    KnotenListe[a].Lagertyp = 2;
    Stab(a, fern);
    Stab(b, a);
    Stab(fern, c);
    Last(a, 1.0);                              // KraftY LF 1: c has its own, dropped
    Last(a, 4.0).Typ = KnotenlastArt::Moment;  // moves
    Last(b, 2.0).Typ = KnotenlastArt::Moment;  // higher than a: wins over a's moment
    Last(b, 5.0).Lastfall = 2;                 // other load case: moves
    Last(c, 3.0);
    VereinigeKnoten();
    ASSERT_EQ(KnotenListe.Count(), 2);
    EXPECT_EQ(KnotenListe[1].yReal, 0.00005);
    EXPECT_EQ(KnotenListe[1].Lagertyp, 2);
    EXPECT_EQ(KnotenListe[1].yT, 2);
    ASSERT_EQ(StabListe.Count(), 1);   // the zero bar goes, a–fern and fern–c coincide
    EXPECT_EQ(StabListe[0].KnA, 0);
    EXPECT_EQ(StabListe[0].KnE, 1);
    std::vector<std::tuple<int, int, int, double>> lasten;
    for (const auto& k : KnotenlastListe) lasten.emplace_back(k->KnNr, k->Lastfall, k->Typ, k->Wert1);
    EXPECT_EQ(lasten, (std::vector<std::tuple<int, int, int, double>>{
                          {1, 1, KnotenlastArt::Moment, 2.0}, {1, 2, KnotenlastArt::KraftY, 5.0},
                          {1, 1, KnotenlastArt::KraftY, 3.0}}));
}

// 1E-4 m apart is not one node, 0.9E-4 m is.
TEST_F(VereinigeKnotenTest, GrenzeDerToleranz)
{
    for (auto [d, anzahl] : {std::pair{1e-4, 2}, std::pair{0.9e-4, 1}}) {
        SetzeGlobalsZurueck();
        Knoten(0.0, 0.0);
        Knoten(d, 0.0);
        VereinigeKnoten();
        EXPECT_EQ(KnotenListe.Count(), anzahl) << d;
    }
}

} // namespace
} // namespace rahmex::test
