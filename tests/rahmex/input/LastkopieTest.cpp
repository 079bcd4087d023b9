// The load copy dialog's counts of the selected loads.
#include "AssistentFixture.h"

#include "rahmex/input/Lastkopie.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex::test {
namespace {

// Appends a load to the bar with just the fields that the counting test varies: kind, load case
// and selection.
TBelastung& Last(TStab& s, int typ, int lastfall, bool markiert)
{
    TBelastung& b = s.Last1F.Add();
    b.Typ = typ;
    b.Lastfall = lastfall;
    b.Selected = markiert;
    return b;
}

TEST_F(AssistentTest, MarkierteLastenZaehlen)
{
    TStab& s = Stab(0, 0, 0, 5);
    Last(s, Lastart::LinienlastGlobalY, 1, true);
    Last(s, Lastart::LinienlastProjektionY, 1, true);
    Last(s, Lastart::Wegfeder, 0, true); // a spring of load case 0 never counts
    // Both line loads count, whatever their direction or projection; the other three counts stay
    // 0.
    ASSERT_EQ(ZaehleMarkierteLasten(), (MarkierteLasten{2, 0, 0, 0}));

    // Not selected, so the line load count must stay at 2.
    Last(s, Lastart::LinienlastLokalX, 2, false);
    Last(s, Lastart::EinzelkraftGlobalY, 2, true);
    Last(s, Lastart::Vordehnung, 1, true);
    Last(s, Lastart::Moment, 0, true);
    // Force and moment share one count, which gives 2, while the displacement goes into the last
    // one, giving 1.
    for (int typ : {KnotenlastArt::KraftX, KnotenlastArt::Moment, KnotenlastArt::VerschiebungY}) {
        TKnotenlast& k = KnotenlastListe.Add();
        k.Typ = typ;
        k.Lastfall = 1;
        k.Selected = true;
    }
    // Left unselected, so it must not raise the nodal load count to 3.
    KnotenlastListe.Add().Typ = KnotenlastArt::KraftY;
    const MarkierteLasten m = ZaehleMarkierteLasten();
    EXPECT_EQ(m, (MarkierteLasten{2, 2, 2, 1}));

    const LastkopieTexte de = LastkopieBeschriftung(m);
    EXPECT_EQ(de.Linienlast, "Linienlasten =  2");
    EXPECT_EQ(de.Stablast, "Stablasten =  2");
    EXPECT_EQ(de.Knotenlast, "Knotenlasten =  2");
    EXPECT_EQ(de.Knotenweg, "Weggröße am Knoten =  1");
    // The captions follow the language at the time of the call, so the same counts can be labelled
    // again without another count.
    SpracheEnglisch = true;
    const LastkopieTexte en = LastkopieBeschriftung(m);
    EXPECT_EQ(en.Linienlast, "Line Loads =  2");
    EXPECT_EQ(en.Stablast, "Beams Loads =  2");
    EXPECT_EQ(en.Knotenlast, "Nodal loads =  2");
    EXPECT_EQ(en.Knotenweg, "Nodal displacement =  1");
}

} // namespace
} // namespace rahmex::test
