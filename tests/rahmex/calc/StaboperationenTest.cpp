// Bar operations: copies, division of a bar with its loads (sum checks), intersection of two
// bars and the editor command that joins the two selected bars.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ModellBausteine.h"
#include "PruefModell.h"
#include "platform/core/Dialoge.h"
#include "rahmex/calc/Staboperationen.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellPruefung.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Stabbefehle.h"

namespace rahmex::test {
namespace {

class Staboperationen : public ::testing::Test {
protected:
    void SetUp() override
    {
        NeuesPruefmodell();
        IntEinstellungen[EinstPos::LastenKopieren] = 1;
        FederListe.Add();
        FederListe.Add();
    }
    void TearDown() override { SetzeGlobalsZurueck(); }

    // A bar from (x1, y1) to (x2, y2) on section 0 with its own end nodes.
    static TStab& NeuerStab(double x1, double y1, double x2, double y2)
    {
        const int a = Modell::Knoten(x1, y1), e = Modell::Knoten(x2, y2);
        TStab& s = Bausteine::Stab(a, e, 0);
        s.LGes = std::hypot(x2 - x1, y2 - y1);
        return s;
    }
    static int BarEnden(int knoten)
    {
        int n = 0;
        for (const auto& s : StabListe) n += (s->KnA == knoten) + (s->KnE == knoten);
        return n;
    }

    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
};

// What a load puts on its bar, as sums over its extent with positions from the start of the
// undivided bar (offset: where the piece begins on it): the total value and its first moment
// for each of Wert1 and Wert2 (for line loads the intensity, for point-like loads the values at
// their point), and the number of point-like loads.
struct Summe {
    double w1 = 0.0, m1 = 0.0, w2 = 0.0, m2 = 0.0;
    int punkte = 0;
    void operator+=(const Summe& s)
    {
        w1 += s.w1;
        m1 += s.m1;
        w2 += s.w2;
        m2 += s.m2;
        punkte += s.punkte;
    }
};

// Closed forms of the load of one piece of length L at `versatz`; c is the projection of the bar
// for projected line loads (the slope Wert2 counts per projected metre).
Summe Belastung(const TBelastung& b, double L, double versatz, double c)
{
    Summe s;
    const double a = b.xAnfg;
    const double e = b.xEnde < 0.0 ? L : b.xEnde;
    const double l = e - a;
    if (b.IstLinienlast()) {
        const double q0 = b.Wert1, k = b.Wert2 * c;
        const double f = q0 * l + k * l * l / 2.0;
        s.w1 = f;
        s.m1 = (a + versatz) * f + q0 * l * l / 2.0 + k * l * l * l / 3.0;
    } else if (b.Typ == Lastart::Vordehnung) {
        s.w1 = b.Wert1 * l;
        s.m1 = b.Wert1 * l * (a + l / 2.0 + versatz);
        s.w2 = b.Wert2 * l;
        s.m2 = b.Wert2 * l * (a + l / 2.0 + versatz);
    } else if (b.Typ != Lastart::Bettung) {
        s.w1 = b.Wert1;
        s.m1 = b.Wert1 * (a + versatz);
        s.w2 = b.Wert2;
        s.m2 = b.Wert2 * (a + versatz);
        s.punkte = 1;
    }
    return s;
}

// Every kind of bar load on an inclined bar of 10 m (cos 0.6, sin 0.8) divided at 0.3: what the
// two pieces carry adds up to what the bar carried, and each load lies where the division puts it.
TEST_F(Staboperationen, TeilenVerteiltJedeLastartSummengleich)
{
    struct Fall {
        int typ;
        double w1, w2, xa, xe;
        int erstes, zweites; // loads on the first and the second piece
    };
    const Fall faelle[] = {
        {Lastart::LinienlastLokalX, 10.0, 1.0, 2.0, 8.0, 1, 1},
        {Lastart::LinienlastLokalY, -5.0, 0.5, 0.0, -1.0, 1, 1},
        {Lastart::LinienlastGlobalX, 4.0, 0.0, 1.0, 2.0, 1, 0},    // ends before the cut
        {Lastart::LinienlastGlobalY, 3.0, -0.2, 5.0, 9.0, 0, 1},   // begins beyond the cut
        {Lastart::LinienlastProjektionX, 6.0, 0.4, 0.0, -1.0, 1, 1},
        {Lastart::LinienlastProjektionY, 7.0, 1.0, 1.0, 9.0, 1, 1},
        {Lastart::LinienlastGlobalY, 2.0, 1.0, 0.0, 3.0, 1, 0},    // ends at the cut
        {Lastart::LinienlastLokalY, 2.0, 1.0, 3.0, 6.0, 0, 1},     // begins at the cut
        {Lastart::EinzelkraftLokalX, 5.0, 0.0, 7.0, 0.0, 0, 1},
        {Lastart::EinzelkraftLokalY, 0.0, 8.0, 2.0, 0.0, 1, 0},
        {Lastart::EinzelkraftGlobalX, 3.0, 4.0, 3.0, 0.0, 1, 0},   // at the cut: once, on the first piece
        {Lastart::EinzelkraftGlobalY, -2.0, 6.0, 9.5, 0.0, 0, 1},
        {Lastart::EinzelkraftLokalSchraeg, 10.0, 30.0, 4.0, 0.0, 0, 1},
        {Lastart::EinzelkraftGlobalSchraeg, 10.0, 45.0, 0.5, 0.0, 1, 0},
        {Lastart::Moment, 6.0, 0.0, 5.0, 0.0, 0, 1},
        {Lastart::Verdrehung, 2.0, 0.0, 1.0, 0.0, 1, 0},
        {Lastart::Vordehnung, 0.2, 0.01, 1.0, 6.0, 1, 1},
        {Lastart::Vordehnung, 0.3, 0.0, 4.0, -1.0, 0, 1},
        {Lastart::Wegfeder, 0.0, 90.0, 5.0, 0.0, 0, 1},
        {Lastart::Drehfeder, 1.0, 0.0, 3.0, 0.0, 1, 0},             // at the cut: once
        {Lastart::Bettung, 1.0, 0.0, 0.0, 1.0, 1, 1},
    };
    const double cosA = 0.6, sinA = 0.8;
    for (const Fall& f : faelle) {
        NeuesPruefmodell();
        IntEinstellungen[EinstPos::LastenKopieren] = 1;
        FederListe.Add();
        FederListe.Add();
        Modell::Linear();
        TStab& s = NeuerStab(1.0, 2.0, 7.0, 10.0);
        s.TypAnf = {{1, 0, 0}};
        s.TypEnd = {{0, 1, 0}};
        s.StabTyp = StabArt::NurZug;
        const TBelastung& b = Bausteine::Last(s, f.typ, f.w1, f.w2, f.xa, f.xe, f.typ >= Lastart::Wegfeder ? 0 : 1);
        const double c = f.typ == Lastart::LinienlastProjektionX ? sinA : f.typ == Lastart::LinienlastProjektionY ? cosA : 1.0;
        const Summe vorher = Belastung(b, 10.0, 0.0, c);
        const TBelastung original = b;

        TeileStab(s, 0.3);
        ASSERT_EQ(StabListe.Count(), 2);
        ASSERT_EQ(KnotenListe.Count(), 3);
        const TStab& s1 = StabListe[0];
        const TStab& s2 = StabListe[1];
        const double L1 = s1.LGes;
        EXPECT_NEAR(L1, 3.0, 1e-12);
        EXPECT_NEAR(s2.LGes, 7.0, 1e-12);
        ASSERT_EQ(s1.Last1F.Count(), f.erstes) << f.typ << " " << f.xa;
        ASSERT_EQ(s2.Last1F.Count(), f.zweites) << f.typ << " " << f.xa;
        if (f.typ == Lastart::Bettung) {
            EXPECT_EQ(s1.Last1F[0], original);
            EXPECT_EQ(s2.Last1F[0], original);
            continue;
        }
        Summe nachher;
        for (const auto& l : s1.Last1F) nachher += Belastung(*l, L1, 0.0, c);
        for (const auto& l : s2.Last1F) nachher += Belastung(*l, s2.LGes, L1, c);
        EXPECT_NEAR(nachher.w1, vorher.w1, 1e-9) << f.typ << " " << f.xa;
        EXPECT_NEAR(nachher.m1, vorher.m1, 1e-9) << f.typ << " " << f.xa;
        EXPECT_NEAR(nachher.w2, vorher.w2, 1e-9) << f.typ << " " << f.xa;
        EXPECT_NEAR(nachher.m2, vorher.m2, 1e-9) << f.typ << " " << f.xa;
        EXPECT_EQ(nachher.punkte, vorher.punkte) << f.typ << " " << f.xa;
        for (const TStab* t : {&s1, &s2})
            for (const auto& l : t->Last1F) {
                EXPECT_EQ(l->Typ, f.typ);
                EXPECT_EQ(l->Lastfall, original.Lastfall);
                EXPECT_FALSE(l->Selected);
            }
    }
}

// The cases worked out by hand on a horizontal bar of 10 m divided at 0.3, and what the pieces
// take of the bar.
TEST_F(Staboperationen, TeilenVonHand)
{
    Modell::Linear();
    Modell::Linear();
    TStab& s = NeuerStab(0.0, 0.0, 10.0, 0.0);
    s.QNrE = 1;
    s.TypAnf = {{1, 1, 0}};
    s.TypEnd = {{0, 1, 0}};
    s.StabTyp = StabArt::NurDruck;
    s.Selected = true;
    Bausteine::Last(s, Lastart::LinienlastGlobalY, 10.0, 1.0, 2.0, 8.0).Kommentar = std::string(45, 'k');
    Bausteine::Last(s, Lastart::EinzelkraftGlobalY, 0.0, 5.0, 7.0, 0.0);
    Bausteine::Last(s, Lastart::LinienlastGlobalY, 4.0, 0.5, 6.0, 9.0);
    Bausteine::Last(s, Lastart::LinienlastGlobalY, 4.0, 0.5, 0.5, 2.5);
    Bausteine::Last(s, Lastart::Bettung, 2.0, 15.0, 0.0, 1.0, 0);
    KnotenListe[1].xT = 1;
    TeileStab(s, 0.3);

    const TKnoten& n = KnotenListe[2];
    EXPECT_DOUBLE_EQ(n.xReal, 3.0);
    EXPECT_EQ(n.yReal, 0.0);
    TKnoten ohneLager;
    ohneLager.xReal = n.xReal;
    EXPECT_EQ(n, ohneLager);

    const TStab& a = StabListe[0];
    const TStab& b = StabListe[1];
    EXPECT_EQ(a.KnA, 0);
    EXPECT_EQ(a.KnE, 2);
    EXPECT_EQ(b.KnA, 2);
    EXPECT_EQ(b.KnE, 1);
    EXPECT_EQ(a.TypAnf, (Feld1<int, 3>{{1, 1, 0}}));
    EXPECT_EQ(a.TypEnd, (Feld1<int, 3>{{0, 1, 1}}));
    EXPECT_EQ(b.TypAnf, (Feld1<int, 3>{{1, 1, 1}}));
    EXPECT_EQ(b.TypEnd, (Feld1<int, 3>{{0, 1, 0}}));
    for (const TStab* t : {&a, &b}) {
        EXPECT_EQ(t->QNrA, 0);
        EXPECT_EQ(t->QNrE, 1);
        EXPECT_EQ(t->StabTyp, StabArt::NurDruck);
    }
    EXPECT_TRUE(a.Selected);
    EXPECT_FALSE(b.Selected);

    // First piece: the line load from 2 m to its end, the load before the cut, the bedding.
    ASSERT_EQ(a.Last1F.Count(), 3);
    EXPECT_EQ(a.Last1F[0].xAnfg, 2.0);
    EXPECT_EQ(a.Last1F[0].xEnde, -1.0);
    EXPECT_EQ(a.Last1F[0].Wert1, 10.0);
    EXPECT_EQ(a.Last1F[0].Wert2, 1.0);
    EXPECT_EQ(a.Last1F[1].xAnfg, 0.5);
    EXPECT_EQ(a.Last1F[1].xEnde, 2.5);
    EXPECT_EQ(a.Last1F[2].Typ, Lastart::Bettung);
    // Second piece: the line load from 0 to 5 m starting at its ordinate at the cut, the point
    // force at 4 m, the line load beyond the cut shifted with its values, the bedding.
    ASSERT_EQ(b.Last1F.Count(), 4);
    EXPECT_NEAR(b.Last1F[0].xAnfg, 0.0, 1e-12);
    EXPECT_NEAR(b.Last1F[0].xEnde, 5.0, 1e-12);
    EXPECT_NEAR(b.Last1F[0].Wert1, 11.0, 1e-12);
    EXPECT_EQ(b.Last1F[0].Wert2, 1.0);
    EXPECT_EQ(b.Last1F[0].Kommentar, std::string(40, 'k'));
    EXPECT_EQ(b.Last1F[1].Typ, Lastart::EinzelkraftGlobalY);
    EXPECT_NEAR(b.Last1F[1].xAnfg, 4.0, 1e-12);
    EXPECT_NEAR(b.Last1F[2].xAnfg, 3.0, 1e-12);
    EXPECT_NEAR(b.Last1F[2].xEnde, 6.0, 1e-12);
    EXPECT_EQ(b.Last1F[2].Wert1, 4.0);
    EXPECT_EQ(b.Last1F[3], a.Last1F[2]);
    EXPECT_EQ(b.Last1F[3].Wert2, 15.0);
}

// Copies: a bar copy takes length, sections, end conditions and kind, never its end nodes or its
// selection; loads as the copy-all setting says. A node copy keeps the node's selection.
TEST_F(Staboperationen, Kopien)
{
    TStab& s = NeuerStab(0.0, 0.0, 4.0, 0.0);
    s.QNrA = 2;
    s.QNrE = 3;
    s.TypAnf = {{1, 0, 1}};
    s.StabTyp = StabArt::NurZug;
    s.Selected = true;
    s.Nx = 12.0;
    Bausteine::Last(s, Lastart::Moment, 1.0, 0.0, 1.0, 0.0).Selected = true;
    Bausteine::Last(s, Lastart::Moment, 2.0, 0.0, 2.0, 0.0);

    IntEinstellungen[EinstPos::LastenKopieren] = 0;
    s.Last1F[0].Selected = false;
    const TStab& ohne = KopiereStab(s);
    EXPECT_TRUE(ohne.Last1F.Leer());
    EXPECT_FALSE(ohne.Selected);
    EXPECT_EQ(ohne.KnA, 0);
    EXPECT_EQ(ohne.KnE, 0);
    EXPECT_EQ(ohne.Nx, 0.0);
    EXPECT_EQ(ohne.QNrE, 3);
    EXPECT_EQ(ohne.StabTyp, StabArt::NurZug);
    EXPECT_EQ(ohne.TypAnf, s.TypAnf);
    EXPECT_EQ(ohne.LGes, 4.0);
    s.Last1F[0].Selected = true;
    const TStab& ausgewaehlt = KopiereStab(s);
    ASSERT_EQ(ausgewaehlt.Last1F.Count(), 1);
    EXPECT_EQ(ausgewaehlt.Last1F[0].Wert1, 1.0);
    EXPECT_FALSE(ausgewaehlt.Last1F[0].Selected);
    IntEinstellungen[EinstPos::LastenKopieren] = 1;
    EXPECT_EQ(KopiereStab(s).Last1F.Count(), 2);
    const TStab& gewoehnlich = KopiereStabOhneLasten(s);
    EXPECT_EQ(gewoehnlich.StabTyp, StabArt::Normal);
    EXPECT_TRUE(gewoehnlich.Last1F.Leer());
    EXPECT_EQ(StabListe.Count(), 5);

    KnotenListe[1].Selected = true;
    KnotenListe[1].rT = 1;
    Bausteine::Knotenlast(1, KnotenlastArt::KraftX, 5.0).Selected = false;
    Bausteine::Knotenlast(1, KnotenlastArt::Moment, 7.0).Selected = true;
    Bausteine::Knotenlast(0, KnotenlastArt::KraftY, 9.0);
    IntEinstellungen[EinstPos::LastenKopieren] = 0;
    const TKnoten& k = KopiereKnoten(KnotenListe[1]);
    EXPECT_EQ(k, KnotenListe[1]);
    EXPECT_TRUE(k.Selected);
    ASSERT_EQ(KnotenlastListe.Count(), 4);
    EXPECT_EQ(KnotenlastListe[3].KnNr, 2);
    EXPECT_EQ(KnotenlastListe[3].Wert1, 7.0);
    EXPECT_FALSE(KnotenlastListe[3].Selected);
    IntEinstellungen[EinstPos::LastenKopieren] = 1;
    KopiereKnoten(KnotenListe[2]); // the loads that the copy appends are not copied again
    EXPECT_EQ(KnotenlastListe.Count(), 5);
    EXPECT_EQ(KnotenlastListe[4].KnNr, 3);

    TBeschriftung& t = BeschriftungsListe.Add();
    t.Typ = BeschriftungsArt::Pfeil;
    t.AnzPunkte = 2;
    t.xR[2] = 1.5;
    t.yI[1] = 40;
    t.txt = std::string(120, 'x');
    t.Eigenschaften[5] = 9;
    t.Selected = true;
    const TBeschriftung& kopie = KopiereBeschriftung(t);
    EXPECT_EQ(kopie.Typ, BeschriftungsArt::Pfeil);
    EXPECT_EQ(kopie.AnzPunkte, 2);
    EXPECT_EQ(kopie.xR, t.xR);
    EXPECT_EQ(kopie.yI[1], 0);
    EXPECT_EQ(kopie.txt, std::string(100, 'x'));
    EXPECT_EQ(kopie.Eigenschaften, t.Eigenschaften);
    EXPECT_FALSE(kopie.Selected);
}

// Two crossing bars: one joint node with four bar ends, every load re-assigned whatever its
// selection and the copy-all setting, which keeps its value.
TEST_F(Staboperationen, KreuzendeStaebeEinGelenkknotenMitVierStabenden)
{
    Modell::Linear();
    TStab& a = NeuerStab(0.0, 0.0, 10.0, 0.0);
    TStab& b = NeuerStab(4.0, -3.0, 4.0, 5.0);
    Bausteine::Last(a, Lastart::LinienlastGlobalY, 2.0, 0.0, 0.0, -1.0);
    Bausteine::Last(b, Lastart::EinzelkraftGlobalX, 1.0, 0.0, 6.0, 0.0);
    IntEinstellungen[EinstPos::LastenKopieren] = 0;
    ASSERT_TRUE(SchnittpunktStaebe(a, b));
    EXPECT_EQ(IntEinstellungen[EinstPos::LastenKopieren], 0);
    ASSERT_EQ(KnotenListe.Count(), 5);
    ASSERT_EQ(StabListe.Count(), 4);
    const TKnoten& p = KnotenListe[4];
    EXPECT_NEAR(p.xReal, 4.0, 1e-12);
    EXPECT_NEAR(p.yReal, 0.0, 1e-12);
    EXPECT_EQ(BarEnden(4), 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(BarEnden(k), 1) << k;
    EXPECT_EQ(StabListe[0].Last1F.Count(), 1);
    EXPECT_EQ(StabListe[2].Last1F.Count(), 1); // the second piece of the first bar
    EXPECT_EQ(StabListe[1].Last1F.Count(), 0);
    ASSERT_EQ(StabListe[3].Last1F.Count(), 1);
    EXPECT_NEAR(StabListe[3].Last1F[0].xAnfg, 3.0, 1e-12);
    EXPECT_TRUE(PruefeModell(GlobalesModell()).empty());
    EXPECT_TRUE(dialoge.Texte().empty());
}

// Bars that touch at a shared end node, or that are parallel, give no joint: nothing changes
// (parallel ones show the error box). A bar ending on the other bar joins it at its own end node,
// which keeps its support.
TEST_F(Staboperationen, BeruehrendeUndParalleleStaebe)
{
    Modell::Linear();
    const int a = Modell::Knoten(0.0, 0.0), b = Modell::Knoten(4.0, 0.0, true), c = Modell::Knoten(4.0, 3.0);
    Bausteine::Stab(a, b, 0);
    Bausteine::Stab(b, c, 0);
    ASSERT_TRUE(SchnittpunktStaebe(StabListe[0], StabListe[1]));
    EXPECT_EQ(KnotenListe.Count(), 3);
    ASSERT_EQ(StabListe.Count(), 2);
    EXPECT_EQ(StabListe[0].KnE, 1);
    EXPECT_EQ(StabListe[1].KnA, 1);
    EXPECT_EQ(KnotenListe[1].xT, 1);

    NeuesPruefmodell();
    Modell::Linear();
    NeuerStab(0.0, 0.0, 4.0, 0.0);
    NeuerStab(0.0, 1.0, 4.0, 1.0 + 1e-8);
    EXPECT_FALSE(SchnittpunktStaebe(StabListe[0], StabListe[1]));
    EXPECT_EQ(KnotenListe.Count(), 4);
    EXPECT_EQ(StabListe.Count(), 2);
    SpracheEnglisch = true;
    EXPECT_FALSE(SchnittpunktStaebe(StabListe[0], StabListe[0]));
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"Stäbe sind parallel, ein Schnittpunkt existiert nicht!",
                                                         "Beams are parallel, an intersection does not exist!"}));

    NeuesPruefmodell();
    Modell::Linear();
    NeuerStab(0.0, 0.0, 10.0, 0.0);
    const int fuss = Modell::Knoten(4.0, 0.0, true);
    Bausteine::Knotenlast(fuss, KnotenlastArt::KraftY, -3.0);
    Bausteine::Stab(fuss, Modell::Knoten(4.0, 3.0), 0);
    ASSERT_TRUE(SchnittpunktStaebe(StabListe[0], StabListe[1]));
    ASSERT_EQ(KnotenListe.Count(), 4);
    ASSERT_EQ(StabListe.Count(), 3);
    EXPECT_EQ(BarEnden(fuss), 3);
    EXPECT_EQ(KnotenListe[fuss].xT, 1);
    EXPECT_EQ(KnotenlastListe[0].KnNr, fuss);
}

// A bar that the other axis meets beyond its end is extended by a load-free ordinary bar from
// its nearer end node; the other bar is divided.
TEST_F(Staboperationen, VerlaengerungBisZumSchnittpunkt)
{
    Modell::Linear();
    TStab& a = NeuerStab(0.0, 0.0, 10.0, 0.0);
    TStab& b = NeuerStab(4.0, 1.0, 4.0, 5.0);
    b.StabTyp = StabArt::NurZug;
    Bausteine::Last(b, Lastart::Moment, 1.0, 0.0, 1.0, 0.0);
    ASSERT_TRUE(SchnittpunktStaebe(a, b));
    ASSERT_EQ(KnotenListe.Count(), 5);
    ASSERT_EQ(StabListe.Count(), 4);
    EXPECT_EQ(BarEnden(4), 3);
    const TStab& verlaengerung = StabListe[3];
    EXPECT_EQ(verlaengerung.KnA, 4);
    EXPECT_EQ(verlaengerung.KnE, 2);
    EXPECT_NEAR(verlaengerung.LGes, 1.0, 1e-12);
    EXPECT_EQ(verlaengerung.StabTyp, StabArt::Normal);
    EXPECT_TRUE(verlaengerung.Last1F.Leer());

    // Both axes meet beyond the bars: both are extended, from the end nearer to P.
    NeuesPruefmodell();
    Modell::Linear();
    NeuerStab(0.0, 0.0, 3.0, 0.0);
    NeuerStab(5.0, 1.0, 5.0, 4.0);
    ASSERT_TRUE(SchnittpunktStaebe(StabListe[0], StabListe[1]));
    ASSERT_EQ(KnotenListe.Count(), 5);
    ASSERT_EQ(StabListe.Count(), 4);
    EXPECT_EQ(StabListe[2].KnA, 1);
    EXPECT_EQ(StabListe[2].KnE, 4);
    EXPECT_NEAR(StabListe[2].LGes, 2.0, 1e-12);
    EXPECT_EQ(StabListe[3].KnA, 4);
    EXPECT_EQ(StabListe[3].KnE, 2);
}

// The editor command: exactly two selected bars, one undo step, results of the old bars dropped;
// parallel bars store their undo step too but keep the results.
TEST_F(Staboperationen, BefehlFuerZweiAusgewaehlteStaebe)
{
    Modell::Linear();
    NeuerStab(0.0, 0.0, 10.0, 0.0).Selected = true;
    NeuerStab(0.0, 1.0, 10.0, 1.0).Selected = true;
    NeuerStab(4.0, -3.0, 4.0, 5.0);
    ErgebnisseVorhanden = true;
    SchnittpunktAusgewaehlterStaebe();
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_TRUE(ErgebnisseVorhanden);
    ErgebnisseVorhanden = false;
    LeereUndoRing();
    EXPECT_EQ(StabListe.Count(), 3);
    EXPECT_EQ(dialoge.Texte().size(), 1u);

    StabListe[1].Selected = false;
    SchnittpunktAusgewaehlterStaebe(); // one bar selected: nothing
    EXPECT_EQ(StabListe.Count(), 3);
    StabListe[2].Selected = true;
    ErgebnisseVorhanden = true;
    ErgVektorListe.Add();
    SchnittpunktAusgewaehlterStaebe();
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(UndoRing[0].Beschreibung, "Schnittpunkt von 2 Stäben erzeugen");
    EXPECT_EQ(StabListe.Count(), 5);
    EXPECT_FALSE(ErgebnisseVorhanden);
    EXPECT_TRUE(ErgVektorListe.Leer());
}

} // namespace
} // namespace rahmex::test
