// The popup command "Schnittpunkt von 2 Stäben erzeugen" of the main window.
#include "HauptfensterFixture.h"

#include "rahmex/model/Globals.h"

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

} // namespace
} // namespace rahmex::test
