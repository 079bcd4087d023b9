// The popup command "Schnittpunkt von 2 Stäben erzeugen" of the main window.
#include "HauptfensterFixture.h"

#include <vector>

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex::test {
namespace {

TEST_F(HauptfensterTest, SchnittpunktZweierAusgewaehlterStaebe)
{
    Starte({SchreibeBeispiel()});
    const int knoten = KnotenListe.Count(), staebe = StabListe.Count();
    // Two diagonals of the portal frame, crossing at its middle.
    for (auto [a, e] : {std::pair{0, 2}, std::pair{1, 3}}) {
        TStab& s = NeuerStab(StabListe);
        s.KnA = a;
        s.KnE = e;
        s.TypAnf = s.TypEnd = {{1, 1, 1}};
        s.Selected = true;
    }
    fenster->AktualisiereAuswahlMenues();
    ASSERT_TRUE(Aktion("pm_Schnittpunkt")->isEnabled());
    Aktion("pm_Schnittpunkt")->trigger();
    EXPECT_EQ(KnotenListe.Count(), knoten + 1);
    EXPECT_EQ(StabListe.Count(), staebe + 4);
    EXPECT_NEAR(KnotenListe[knoten].xReal, 3.0, 1e-12);
    EXPECT_NEAR(KnotenListe[knoten].yReal, 2.0, 1e-12);
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "1 x Undo: Insert point of intersection of two beams");
    EXPECT_TRUE(dialoge.Texte().empty());
}

// Two parallel bars: the message, no change of the model, and the undo step all the same; undoing
// it gives the model as it was.
TEST_F(HauptfensterTest, SchnittpunktParallelerStaebeMitUndoSchritt)
{
    Starte({SchreibeBeispiel()});
    // The two columns of the portal frame.
    for (auto& s : StabListe) s->Selected = false;
    const std::vector<int> saeulen{0, 2};
    for (int i : saeulen) StabListe[i].Selected = true;
    const int knoten = KnotenListe.Count(), staebe = StabListe.Count();
    const double x0 = KnotenListe[StabListe[0].KnA].xReal;
    fenster->AktualisiereAuswahlMenues();
    ASSERT_TRUE(Aktion("pm_Schnittpunkt")->isEnabled());
    Aktion("pm_Schnittpunkt")->trigger();
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], SprachText("Stäbe sind parallel, ein Schnittpunkt existiert nicht!",
                                             "Beams are parallel, an intersection does not exist!"));
    EXPECT_EQ(KnotenListe.Count(), knoten);
    EXPECT_EQ(StabListe.Count(), staebe);
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), SprachText("1 x Rückgängig: Schnittpunkt von 2 Stäben erzeugen",
                                                     "1 x Undo: Insert point of intersection of two beams"));
    ASSERT_TRUE(Aktion("BtnRueckgaengig")->isEnabled());
    Aktion("BtnRueckgaengig")->trigger();
    EXPECT_EQ(KnotenListe.Count(), knoten);
    EXPECT_EQ(StabListe.Count(), staebe);
    EXPECT_EQ(KnotenListe[StabListe[0].KnA].xReal, x0);
}

} // namespace
} // namespace rahmex::test
