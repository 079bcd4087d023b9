// Commands on the selection: delete, properties, flip, insert a node, intersection.
#include <string>
#include <vector>

#include "MausFixture.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Auswahl.h"
#include "rahmex/shell/Stabbefehle.h"

namespace rahmex::test {
namespace {

// The commands work on the global model lists and on the selection flags of their elements.
// Answers and inputs are queued in dialoge before the command that asks for them, and fenster
// keeps the undo caption it set.
class AuswahlbefehleTest : public MausTest {
protected:
    void SetUp() override
    {
        // The base sets up first; the ring is then emptied because the tests compare the exact
        // number of undo steps.
        MausTest::SetUp();
        LeereUndoRing();
    }
    // A bar of 4 m along x from a new node A to a new node E, selected.
    static TStab& Stab4m()
    {
        // Taken before the nodes are added, so a second call connects its own two nodes rather
        // than 0 and 1.
        const int a = KnotenListe.Count();
        Knoten(0.0, 0.0);
        Knoten(4.0, 0.0);
        TStab& s = Stab(a, a + 1);
        s.LGes = 4.0;
        s.TypAnf = s.TypEnd = {{1, 1, 0}};
        s.Selected = true;
        return s;
    }
    // Adds a load in load case 1 and returns it, so that a test can still change its selection or
    // load case.
    static TBelastung& Last(TStab& s, int typ, double w1, double w2, double xa, double xe)
    {
        TBelastung& b = s.Last1F.Add();
        b.Lastfall = 1;
        b.Typ = typ;
        b.Wert1 = w1;
        b.Wert2 = w2;
        b.xAnfg = xa;
        b.xEnde = xe;
        return b;
    }
    // The part of a load that the tests compare; the second value is left out, so a wrong slope
    // after a cut would not show here.
    struct L {
        int typ;
        double w1, xa, xe;
        bool operator==(const L&) const = default;
    };
    // Keeps the order of the list, so the comparisons also fix the order in which a command leaves
    // the loads.
    static std::vector<L> Lasten(int stab)
    {
        std::vector<L> r;
        for (const auto& b : StabListe[stab].Last1F) r.push_back({b->Typ, b->Wert1, b->xAnfg, b->xEnde});
        return r;
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return; a failure ends
    // this helper but not the calling test. The empty callback fits models without results.
    void Einfuegen(const std::string& x)
    {
        dialoge.Eingabe(true, x);
        ASSERT_TRUE(FuegeKnotenInAusgewaehlteStaebeEin({}));
    }
};

TEST_F(AuswahlbefehleTest, KnotenMittigInStabMitGleichlast)
{
    TStab& s = Stab4m();
    Last(s, Lastart::LinienlastLokalY, 5.0, 0.0, 0.0, -1.0);
    s.LGes = 0.0;   // a stale length: the nodes decide
    // 0 stands for the middle: half of the 4 m between the nodes, although the stored length is 0.
    Einfuegen("0");
    ASSERT_EQ(KnotenListe.Count(), 3);
    EXPECT_EQ(KnotenListe[2].xReal, 2.0);
    EXPECT_FALSE(KnotenListe[2].HatLagerflags());
    ASSERT_EQ(StabListe.Count(), 2);
    EXPECT_EQ(StabListe[0].LGes, 2.0);
    EXPECT_EQ(StabListe[1].LGes, 2.0);
    EXPECT_EQ(StabListe[0].KnE, 2);
    EXPECT_EQ(StabListe[1].KnA, 2);
    // The bar had 0 as the third entry at both ends. The two ends that meet at the new node get 1.
    EXPECT_EQ(StabListe[0].TypEnd[3], 1);
    EXPECT_EQ(StabListe[1].TypAnf[3], 1);
    // An end of -1 means up to the end of the bar, so both halves carry the full load without any
    // conversion.
    EXPECT_EQ(Lasten(0), (std::vector<L>{{2, 5.0, 0.0, -1.0}}));
    EXPECT_EQ(Lasten(1), (std::vector<L>{{2, 5.0, 0.0, -1.0}}));
    EXPECT_EQ(fenster.rueck, "1 x Rückgängig: Knoten in Stab einfügen");
    EXPECT_EQ(dialoge.Protokoll().at(0).titel, "Stab bei Koordinate x [m] teilen");
}

TEST_F(AuswahlbefehleTest, KnotenBeiEinemMeterVerteiltDieLasten)
{
    TStab& s = Stab4m();
    Last(s, Lastart::LinienlastLokalY, 2.0, 1.0, 0.0, 4.0);   // 2 at the start, rising by 1 per m
    Last(s, Lastart::EinzelkraftLokalY, 7.0, 0.0, 3.0, 0.0);   // beyond the cut
    Last(s, Lastart::Vordehnung, 0.3, 0.0, 0.5, 3.0);          // across the cut
    Last(s, Lastart::EinzelkraftLokalY, 9.0, 0.0, 1.0, 0.0);   // exactly at the cut
    Einfuegen("-1");   // the distance counts without its sign
    ASSERT_EQ(StabListe.Count(), 2);
    EXPECT_EQ(KnotenListe[2].xReal, 1.0);
    // A load that reaches the cut gets -1 as its end. The force exactly at 1 m stays on the first
    // bar and does not appear on the second.
    EXPECT_EQ(Lasten(0), (std::vector<L>{{2, 2.0, 0.0, -1.0}, {31, 0.3, 0.5, -1.0}, {12, 9.0, 1.0, 0.0}}));
    // Positions lose the cut distance of 1 m: the force moves from 3 to 2, the strain ends at 3 -
    // 1 = 2. The line load starts with its value at the cut, 2 + 1 * 1 = 3.
    EXPECT_EQ(Lasten(1), (std::vector<L>{{2, 3.0, 0.0, 3.0}, {12, 7.0, 2.0, 0.0}, {31, 0.3, 0.0, 2.0}}));
}

// x not below the length: only the undo step; unselected bars stay whole.
TEST_F(AuswahlbefehleTest, KnotenEinfuegenOhnePassendenStab)
{
    Stab4m();
    Stab4m().Selected = false;
    // 4 is not below the length of 4 m, so no bar is cut. The command still reports true, which
    // Einfuegen asserts, and has stored its undo step.
    Einfuegen("4");
    EXPECT_EQ(StabListe.Count(), 2);
    EXPECT_EQ(KnotenListe.Count(), 4);
    EXPECT_EQ(UndoAnzahl, 1);
    // Cancelling the input returns false before an undo step is stored, so the count stays at 1.
    dialoge.Eingabe(false, "1");
    EXPECT_FALSE(FuegeKnotenInAusgewaehlteStaebeEin({}));
    EXPECT_EQ(UndoAnzahl, 1);
}

TEST_F(AuswahlbefehleTest, KnotenEinfuegenMitErgebnissenFragtErst)
{
    Stab4m();
    ErgebnisseVorhanden = true;
    ErgebnisAnzeige = 3;
    int geloescht = 0;
    // With No the command ends before it asks for the coordinate, so no input is queued; the
    // callback does not run and the model stays as it was.
    dialoge.Antworte(platform::mrNo);
    EXPECT_FALSE(FuegeKnotenInAusgewaehlteStaebeEin([&] { ++geloescht; }));
    EXPECT_EQ(geloescht, 0);
    EXPECT_EQ(StabListe.Count(), 1);
    dialoge.Antworte(platform::mrYes);
    dialoge.Eingabe(true, "2");
    // After Yes the callback runs once, the results are marked as gone and their display is
    // switched off, and the bar is then cut at 2 m.
    EXPECT_TRUE(FuegeKnotenInAusgewaehlteStaebeEin([&] { ++geloescht; }));
    EXPECT_EQ(geloescht, 1);
    EXPECT_FALSE(ErgebnisseVorhanden);
    EXPECT_EQ(ErgebnisAnzeige, 0);
    EXPECT_EQ(StabListe.Count(), 2);
}

TEST_F(AuswahlbefehleTest, StabrichtungUmdrehen)
{
    TStab& s = Stab4m();
    Last(s, Lastart::EinzelkraftLokalY, 7.0, 0.0, 3.0, 0.0);
    DreheAusgewaehlteStaebe();
    EXPECT_EQ(s.KnA, 1);
    EXPECT_EQ(s.KnE, 0);
    // The nodes are swapped but the load keeps its distance of 3, which counts from the start
    // node. In the model it therefore moves from x = 3 to x = 1.
    EXPECT_EQ(Lasten(0), (std::vector<L>{{12, 7.0, 3.0, 0.0}}));
    EXPECT_EQ(fenster.rueck, "1 x Rückgängig: Stabrichtung umdrehen");
}

TEST_F(AuswahlbefehleTest, SchnittpunktUndParalleleStaebe)
{
    Knoten(0.0, 0.0);
    Knoten(4.0, 4.0);
    Knoten(0.0, 4.0);
    Knoten(4.0, 0.0);
    Stab(0, 1).Selected = true;
    Stab(2, 3).Selected = true;
    // The diagonals of the 4 m square cross at (2, 2). One shared node is added and both bars are
    // cut there, which makes four bars.
    SchnittpunktAusgewaehlterStaebe();
    ASSERT_EQ(KnotenListe.Count(), 5);
    EXPECT_NEAR(KnotenListe[4].xReal, 2.0, 1e-12);
    EXPECT_NEAR(KnotenListe[4].yReal, 2.0, 1e-12);
    EXPECT_EQ(StabListe.Count(), 4);
    EXPECT_EQ(fenster.rueck, "1 x Rückgängig: Schnittpunkt von 2 Stäben erzeugen");

    // The second half starts from an empty model and an empty ring, so its counts do not include
    // the first intersection.
    SetzeGlobalsZurueck();
    LeereUndoRing();
    SpracheEnglisch = true;
    Knoten(0.0, 0.0);
    Knoten(4.0, 0.0);
    Knoten(0.0, 1.0);
    Knoten(4.0, 1.0);
    Stab(0, 1).Selected = true;
    Stab(2, 3).Selected = true;
    SchnittpunktAusgewaehlterStaebe();
    EXPECT_EQ(dialoge.Texte().back(), "Beams are parallel, an intersection does not exist!");
    EXPECT_EQ(KnotenListe.Count(), 4);
    EXPECT_EQ(StabListe.Count(), 2);
    // The command stores its undo step before the bars are tried, parallel or not.
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(fenster.rueck, "1 x Undo: Insert point of intersection of two beams");
}

// Deleting node 3 of 10 renumbers the references to nodes 4 to 9.
TEST_F(AuswahlbefehleTest, LoescheMarkierteNummeriertUm)
{
    for (int i = 0; i < 10; ++i) Knoten(i, 0.0);
    for (int i = 0; i < 9; ++i) Stab(i, i + 1);
    for (int i = 0; i < 10; ++i) {
        TKnotenlast& k = KnotenlastListe.Add();
        k.Lastfall = 1;
        k.KnNr = i;
    }
    KnotenListe[3].Selected = true;
    // Bars 2-3 and 3-4 and the load on node 3 go with the node. References above 3 drop by one, so
    // bar 4-5 becomes 3-4; 9 - 2 = 7 bars and 10 - 1 = 9 loads remain.
    LoescheMarkierte();
    ASSERT_EQ(KnotenListe.Count(), 9);
    std::vector<std::pair<int, int>> staebe;
    for (const auto& s : StabListe) staebe.emplace_back(s->KnA, s->KnE);
    EXPECT_EQ(staebe, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}}));
    std::vector<int> lasten;
    for (const auto& k : KnotenlastListe) lasten.push_back(k->KnNr);
    EXPECT_EQ(lasten, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// Without node crosses a selected node stays; loads of hidden load cases stay.
TEST_F(AuswahlbefehleTest, LoescheMarkierteLaesstVerborgenesStehen)
{
    IntEinstellungen[EinstPos::Knotenkreuz] = 0;
    TStab& s = Stab4m();
    s.Selected = false;
    KnotenListe[0].Selected = true;
    // The added load case is hidden. Both loads are selected, but the second one is moved to case
    // 2 below and survives, while the one in case 1 is deleted.
    LastfallListe.Add().Anzeige = false;
    Last(s, Lastart::EinzelkraftLokalY, 1.0, 0.0, 1.0, 0.0).Selected = true;
    Last(s, Lastart::EinzelkraftLokalY, 2.0, 0.0, 1.0, 0.0).Selected = true;
    s.Last1F[1].Lastfall = 2;
    LoescheMarkierte();
    EXPECT_EQ(KnotenListe.Count(), 2);
    EXPECT_EQ(StabListe.Count(), 1);
    EXPECT_EQ(Lasten(0), (std::vector<L>{{12, 2.0, 1.0, 0.0}}));
}

TEST_F(AuswahlbefehleTest, LoeschenMitRueckfrage)
{
    IntEinstellungen[EinstPos::LoeschenBestaetigen] = 1;
    Stab4m();
    dialoge.Antworte(platform::mrNo);
    // The question comes before any change: No returns false and leaves the bar in place.
    EXPECT_FALSE(LoescheAuswahl());
    EXPECT_EQ(StabListe.Count(), 1);
    dialoge.Antworte(platform::mrYes);
    EXPECT_TRUE(LoescheAuswahl());
    EXPECT_EQ(StabListe.Count(), 0);
    EXPECT_EQ(dialoge.Texte().back(), "Sollen die selektierten Objekte gelöscht werden?");
    EXPECT_EQ(fenster.rueck, "1 x Rückgängig: Löschen der markierten Objekte");
}

TEST_F(AuswahlbefehleTest, EigenschaftsfensterInIhrerReihenfolge)
{
    EXPECT_TRUE(EigenschaftsFenster().empty());
    TStab& s = Stab4m();
    // The bedding is added before the moment, yet its window comes last in the result: the order
    // follows the kind of window, not the order in the list. Stab4m has already selected the bar
    // itself.
    Last(s, Lastart::Bettung, 0, 0, 0, 0).Selected = true;
    Last(s, Lastart::Moment, 0, 0, 0, 0).Selected = true;
    KnotenListe[1].Selected = true;
    TKnotenlast& k = KnotenlastListe.Add();
    k.Typ = KnotenlastArt::VerschiebungY;
    k.Selected = true;
    EXPECT_EQ(EigenschaftsFenster(), (std::vector<std::string>{"TEigenschaftenKnoten", "TEigenschaftenStab",
                                                               "TEigenschaftenEinLastFrm", "TEigenschaftenKnotenWeg",
                                                               "TEigenschaftenElastBettung"}));
}

TEST_F(AuswahlbefehleTest, BenutzteQuerschnitte)
{
    for (int i = 0; i < 3; ++i) QSListe.Add();
    Stab4m().QNrE = 2;
    StabListe[0].QNrA = 7;   // no such section
    // Section numbers count from 0. The start refers past the end of the list and must be skipped
    // rather than used as an index, while the valid number at the other end of the same bar still
    // marks its section.
    MarkiereBenutzteQuerschnitte();
    EXPECT_FALSE(QSListe[0].Benutzt);
    EXPECT_FALSE(QSListe[1].Benutzt);
    EXPECT_TRUE(QSListe[2].Benutzt);
}

} // namespace
} // namespace rahmex::test
