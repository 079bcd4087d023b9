// The global system: supports and springs, nodal forces, prescribed displacements, the
// support-width items and the stability of a tangent matrix.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LaufModell.h"
#include "rahmex/calc/Gesamtsystem.h"
#include "rahmex/calc/Gleichgewicht.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "tavolo/Gleichungsloeser.h"

namespace rahmex::test {
namespace {

TEST(Auflager, KnotenOhneLagerKennungBekommtKeineFedern)
{
    platform::Sammlung<TKnoten> k;
    TKnoten& n = k.Add();
    n.xS = n.yS = n.rS = 1e16;
    n.wX = 1.0;
    Gesamtsystem g;
    AllocGlobalArrays(g, 1);
    AddSupportStiffness(g, k);
    for (double v : g.K.a) EXPECT_EQ(v, 0.0);
    for (double v : g.R) EXPECT_EQ(v, 0.0);
}

TEST(Auflager, FedernUndRestkraefteDerVerschiebungen)
{
    platform::Sammlung<TKnoten> k;
    k.Add();
    TKnoten& n = k.Add();
    n.xT = 1;
    n.xS = 100.0, n.yS = 200.0, n.rS = 300.0;
    n.wX = 0.01, n.wY = -0.02, n.phiR = 0.003;
    n.yT2 = 1; // a prescribed displacement holds y: no spring there
    Gesamtsystem g;
    AllocGlobalArrays(g, 2);
    AddSupportStiffness(g, k);
    EXPECT_EQ(g.k(3, 3), 100.0);
    EXPECT_EQ(g.k(4, 4), 0.0);
    EXPECT_EQ(g.k(5, 5), 300.0);
    EXPECT_DOUBLE_EQ(g.R[3], -1.0);
    EXPECT_EQ(g.R[4], 0.0);
    EXPECT_DOUBLE_EQ(g.R[5], -0.9);
}

TEST(Auflager, GedrehtUm90GradWieVertauschteFedernOhneMarken)
{
    platform::Sammlung<TKnoten> a, b;
    TKnoten& g1 = a.Add();
    g1.xT = g1.yT = 1;
    g1.xS = 100.0, g1.yS = 700.0;
    g1.alpha = 90.0;
    g1.xT2 = g1.yT2 = 1; // ignored by a rotated support
    g1.wX = 0.1, g1.wY = 0.2;
    TKnoten& g2 = b.Add();
    g2.xT = g2.yT = 1;
    g2.xS = 700.0, g2.yS = 100.0;
    g2.wX = 0.1, g2.wY = 0.2;
    Gesamtsystem s1, s2;
    AllocGlobalArrays(s1, 1);
    AllocGlobalArrays(s2, 1);
    AddSupportStiffness(s1, a);
    AddSupportStiffness(s2, b);
    for (std::size_t i = 0; i < s1.K.a.size(); ++i) EXPECT_NEAR(s1.K.a[i], s2.K.a[i], 1e-12) << i;
    for (std::size_t i = 0; i < s1.R.size(); ++i) EXPECT_NEAR(s1.R[i], s2.R[i], 1e-12) << i;
}

// Assembly and one update of the iteration for a cantilever (clamped node 0, free node 1).
struct Kragarmsystem {
    LaufModell m{1};
    Gesamtsystem g;
    Rechenlauf lauf{m.Warnungen, m.AktSektra2Nr, m.Abbrechen, m.Stoppen};
    double L = 4.0, EI = 2e4;

    Kragarmsystem()
    {
        const int q = m.Linear(EI);
        const int a = m.NeuerKnoten(0, 0, true);
        const int e = m.NeuerKnoten(L, 0);
        m.Stab(a, e, q);
    }
    void Schritt(int it, int q)
    {
        Rechenmodell r = m.Modell();
        StabUmgebung u = StabUmgebungVon(r, lauf);
        ASSERT_TRUE(AssembleSystem(g, it, q, r, u));
        ASSERT_EQ(g.Loese(), 0);
        AddiereInkremente(g, m.Knoten, it == 1 && q == 1);
    }
    void Start()
    {
        ASSERT_TRUE(m.Vorbereiten());
        lauf.Bibliothek = &m.Bibliothek;
        AllocGlobalArrays(g, m.Knoten.Count());
    }
};

TEST(Vorgabeweg, ErsteIterationBautDenWegExaktEin)
{
    Kragarmsystem k;
    k.m.Knotenlast(1, KnotenlastArt::VerschiebungY, -8.0); // 8 mm down at the free end
    k.Start();
    k.Schritt(1, 1);
    const TKnoten& e = k.m.Knoten[1];
    EXPECT_EQ(e.wY, -0.008);
    EXPECT_EQ(k.g.EingepraegteWege[4], -0.008);
    EXPECT_EQ(k.g.Vorgabe[4], 1);
    // The penalty offset holds the force of the holding spring: 3·EI·d/L³ downwards.
    const double F = -3 * k.EI * 0.008 / (k.L * k.L * k.L);
    EXPECT_NEAR(-Strafsteifigkeit * e.wY2, F, 1e-6);
    // Later iterations hold the node by the penalty spring and keep the displacement.
    k.Schritt(2, 1);
    EXPECT_EQ(k.g.EingepraegteWege[4], 1e-30);
    EXPECT_EQ(e.wY, -0.008);
    EXPECT_NEAR(-Strafsteifigkeit * e.wY2, F, 1e-4);
    Rechenmodell r = k.m.Modell();
    StabUmgebung u = StabUmgebungVon(r, k.lauf);
    ASSERT_TRUE(AssembleSystem(k.g, 3, 1, r, u));
    EXPECT_EQ(k.g.k(4, 4), Strafsteifigkeit); // replaces the assembled diagonal
    EXPECT_NEAR(k.g.R[4], 0.0, 1e-4);         // bar force and holding force balance
}

// A prescribed displacement of zero still holds its degree of freedom (the value itself
// cannot serve as the mark).
TEST(Vorgabeweg, NullWegHaeltDenFreiheitsgrad)
{
    Kragarmsystem k;
    k.m.Knotenlast(1, KnotenlastArt::VerschiebungY, 0.0);
    k.m.Knotenlast(1, KnotenlastArt::KraftY, 10.0); // 10 kN down at the held end
    k.Start();
    k.Schritt(1, 1);
    const TKnoten& e = k.m.Knoten[1];
    EXPECT_EQ(k.g.Vorgabe[4], 1);
    EXPECT_EQ(e.wY, 0.0);
    EXPECT_NEAR(-Strafsteifigkeit * e.wY2, 10.0, 1e-6); // the holding force carries the load
    k.Schritt(2, 1);
    EXPECT_EQ(e.wY, 0.0);
    EXPECT_NEAR(-Strafsteifigkeit * e.wY2, 10.0, 1e-6);
}

TEST(Vorgabeweg, NurAktiveLastfaelleMitFaktor)
{
    platform::Sammlung<TLastfall> lf;
    TLastfall& a = lf.Add();
    a.Berechnet = true, a.RFaktor = 1.5;
    TLastfall& b = lf.Add();
    b.Anzeige = true, b.RFaktor = 1.0; // shown, not part of the run
    TLastfall& c = lf.Add();
    c.Berechnet = true, c.RFaktor = 0.0;
    TKnotenlast k;
    k.Typ = KnotenlastArt::Verdrehung;
    EXPECT_EQ(AktiveVorgabe(k, lf), 2);
    k.Lastfall = 1;
    EXPECT_EQ(AktiveVorgabe(k, lf), -1);
    k.Lastfall = 2;
    EXPECT_EQ(AktiveVorgabe(k, lf), -1);
    k.Lastfall = 0;
    k.Typ = KnotenlastArt::KraftX;
    EXPECT_EQ(AktiveVorgabe(k, lf), -1);
}

TEST(Knotenlasten, FolgenDemAktivenLastfallMitDenFaktoren)
{
    Kragarmsystem k;
    k.m.Knotenlast(1, KnotenlastArt::KraftX, 4.0);
    k.m.Knotenlast(1, KnotenlastArt::Moment, 2.0);
    TLastfall& aus = k.m.Lastfaelle.Add();
    aus.Anzeige = true;
    aus.RFaktor = 1.0;
    k.m.Knotenlast(1, KnotenlastArt::KraftY, 100.0, 2); // not computed
    k.m.Lastfaelle[1].RFaktor = 1.5;
    k.Start();
    k.m.Lastfaelle[1].AktLastfaktor = 0.5;
    Rechenmodell r = k.m.Modell();
    StabUmgebung u = StabUmgebungVon(r, k.lauf);
    ASSERT_TRUE(AssembleSystem(k.g, 2, 1, r, u));
    EXPECT_NEAR(k.g.R[3], -3.0, 1e-9);
    EXPECT_NEAR(k.g.R[4], 0.0, 1e-9);
    EXPECT_NEAR(k.g.R[5], -1.5, 1e-9);
}

TEST(Rechenfaktoren, AngezeigteLastfaelleUndKombination)
{
    platform::Sammlung<TLastfall> lf;
    platform::Sammlung<TLFKombi> kombis;
    for (int i = 0; i < 4; ++i) lf.Add().RFaktor = 7.0;
    lf[1].Anzeige = true;
    lf[3].Anzeige = true;
    TLFKombi& k1 = kombis.Add();
    k1.Anzeige = true;
    k1.SetzeAnzLF(2);
    k1.LF = {1, 2};
    k1.LF_F = {1.35, 1.5};
    TLFKombi& k2 = kombis.Add();
    k2.Berechnet = true;
    SetzeRechenfaktoren(lf, kombis);
    EXPECT_TRUE(lf[0].Berechnet);
    EXPECT_EQ(lf[0].RFaktor, 7.0);
    EXPECT_TRUE(lf[1].Berechnet);
    EXPECT_EQ(lf[1].RFaktor, 1.35);
    EXPECT_FALSE(lf[2].Berechnet);
    EXPECT_EQ(lf[2].RFaktor, 1.5);
    EXPECT_TRUE(lf[3].Berechnet);
    EXPECT_EQ(lf[3].RFaktor, 1.0);
    EXPECT_TRUE(k1.Berechnet);
    EXPECT_FALSE(k2.Berechnet);
}

TEST(Abbruch, AssemblierungEndetSofort)
{
    Kragarmsystem k;
    k.Start();
    k.m.Abbrechen.store(true);
    Rechenmodell r = k.m.Modell();
    StabUmgebung u = StabUmgebungVon(r, k.lauf);
    EXPECT_FALSE(AssembleSystem(k.g, 1, 1, r, u));
    for (double v : k.g.K.a) EXPECT_EQ(v, 0.0);
}

// Support-width items of a horizontal bar (nodes with widths in y) and of a vertical bar
// (widths in x): each carries 2·R/(b·m) over the half width and R/m off the node; a prescribed
// displacement counts with the force of its penalty spring.
TEST(Auflagerbreite, LastenAusDenReaktionen)
{
    platform::Sammlung<TKnoten> k;
    platform::Sammlung<TStab> s;
    TKnoten& A = k.Add();
    A.yS = 1000.0, A.wY = -0.02, A.ABreiteY = 0.4, A.AnzStY = 2;
    TKnoten& E = k.Add();
    E.xReal = 5.0;
    E.yS = 5.0, E.wY = -0.01, E.wY2 = -2e-15, E.ABreiteY = 0.2, E.AnzStY = 1;
    TKnoten& O = k.Add();
    O.yReal = 3.0;
    O.xS = 400.0, O.wX = 0.05, O.ABreiteX = 0.5, O.AnzStX = 1;
    TStab& h = NeuerStab(s);
    h.KnA = 0, h.KnE = 1;
    TStab& v = NeuerStab(s);
    v.KnA = 0, v.KnE = 2;
    v.phiA[1] = 3.1415926535897932385 / 2;
    using namespace LastelementArt;
    for (int typ :
         {BreiteAnfangH1, BreiteAnfangH2, BreiteAnfangKraft, BreiteEndeH1, BreiteEndeH2, BreiteEndeKraft, LinienlastZ})
        h.Last2F.Add().Typ = typ;
    for (int typ : {BreiteEndeV1, BreiteEndeV2, BreiteEndeKraft}) v.Last2F.Add().Typ = typ;
    ApplySupportWidthLoads(s, k);
    const double ra = 1000.0 * -0.02, re = Strafsteifigkeit * -2e-15, ro = 400.0 * 0.05;
    EXPECT_DOUBLE_EQ(h.Last2F[0].Wert1, ra / 0.4 * 2 / 2);
    EXPECT_DOUBLE_EQ(h.Last2F[1].Wert1, -ra / 0.4 * 2 / 2);
    EXPECT_DOUBLE_EQ(h.Last2F[2].Wert2, -ra / 2);
    EXPECT_DOUBLE_EQ(h.Last2F[3].Wert1, re / 0.2 * 2);
    EXPECT_DOUBLE_EQ(h.Last2F[4].Wert1, -re / 0.2 * 2);
    EXPECT_DOUBLE_EQ(h.Last2F[5].Wert2, -re);
    EXPECT_EQ(h.Last2F[6].Wert1, 0.0);
    // The vertical bar has items at its end node only, which has a width in x.
    EXPECT_DOUBLE_EQ(v.Last2F[0].Wert1, ro / 0.5 * 2);
    EXPECT_DOUBLE_EQ(v.Last2F[1].Wert1, -ro / 0.5 * 2);
    EXPECT_DOUBLE_EQ(v.Last2F[2].Wert1, -ro);
    EXPECT_EQ(v.Last2F[2].Wert2, 0.0);
}

// Symmetric systems of known inertia: the solution counts the pivots that are not positive,
// in either order of the nodes (law of inertia).
struct InertiaFall {
    const char* name;
    std::vector<double> k; // full matrix of order 6 (two nodes), row by row
    int negativ;           // negative eigenvalues
};

class Stabilitaet : public ::testing::TestWithParam<InertiaFall> {};

TEST_P(Stabilitaet, NichtPositivePivotsDerLoesung)
{
    const InertiaFall& f = GetParam();
    for (const bool getauscht : {false, true}) {
        Gesamtsystem g;
        AllocGlobalArrays(g, 2);
        if (getauscht) g.Stelle = {1, 0};
        for (int r = 0; r < 6; ++r) {
            g.R[static_cast<std::size_t>(r)] = 1.0 + r;
            for (int c = 0; c < 6; ++c) g.k(r, c) = f.k[static_cast<std::size_t>(6 * r + c)];
        }
        ASSERT_EQ(g.Loese(), 0);
        EXPECT_EQ(g.InstabileRichtungen, f.negativ) << (getauscht ? "node order swapped" : "own node order");
    }
}

// Blocks [a b; b a] have the eigenvalues a + b and a − b; blocks [d1 0; 0 d2] their diagonal.
std::vector<double> Bloecke(double a, double b, double d1, double d2, double e, double f)
{
    return {a, b, 0, 0, 0, 0, //
            b, a, 0, 0, 0, 0, //
            0, 0, d1, 0, 0, 0, //
            0, 0, 0, d2, 0, 0, //
            0, 0, 0, 0, e, f, //
            0, 0, 0, 0, f, e};
}

INSTANTIATE_TEST_SUITE_P(
    Traegheit, Stabilitaet,
    ::testing::Values(InertiaFall{"PositivDefinit", Bloecke(4, 1, 3, 2, 5, -2), 0},
                      InertiaFall{"EineRichtung", Bloecke(1, 2, 3, 2, 5, -2), 1}, // 3, −1
                      InertiaFall{"DreiRichtungen", Bloecke(1, 2, -3, 2, 1, 4), 3},
                      InertiaFall{"NegativDefinit", Bloecke(-4, 1, -3, -2, -5, 2), 6},
                      // a coupled tridiagonal matrix 2, −1 off the diagonal: positive definite
                      InertiaFall{"Kette", {2, -1, 0, 0, 0, 0, -1, 2, -1, 0, 0, 0, 0, -1, 2, -1, 0, 0,
                                            0, 0, -1, 2, -1, 0, 0, 0, 0, -1, 2, -1, 0, 0, 0, 0, -1, 2},
                                  0}),
    [](const auto& i) { return std::string(i.param.name); });

// The degree of freedom built in exactly in the first iteration stands with the pivot −1000 in
// the system; it is no unstable direction of the cantilever.
TEST(Stabilitaet, ExaktVorgegebenerWegIstKeineInstabileRichtung)
{
    Kragarmsystem k;
    k.m.Knotenlast(1, KnotenlastArt::VerschiebungY, -8.0);
    k.Start();
    k.Schritt(1, 1);
    EXPECT_EQ(k.g.ExaktVorgegeben, 1);
    EXPECT_EQ(k.g.InstabileRichtungen, 0);
    k.Schritt(2, 1);
    EXPECT_EQ(k.g.ExaktVorgegeben, 0);
    EXPECT_EQ(k.g.InstabileRichtungen, 0);
}

} // namespace
} // namespace rahmex::test
