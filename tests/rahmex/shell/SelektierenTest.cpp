/*
 * Marks and unmarks nodes, bars and loads in the global model and checks which Selected flags
 * result, then checks the titles and list entries shown for a selection. The fixture lays out the
 * same small frame before each test, and its helpers read the flags back as index lists. Loads
 * carry flags of their own, so the tests also check that marking them leaves the bars or nodes
 * unmarked. The global language and current load case steer only the texts in the last test.
 */
#include "ShellFixture.h"

#include "rahmex/model/Lastarten.h"
#include "rahmex/shell/Selektieren.h"

namespace rahmex::test {
namespace {

class Selektieren : public ShellTest {
protected:
    // Six nodes in a row, five bars between them; load cases 0 to 3; two sections.
    void SetUp() override
    {
        // The reset has to come first: everything below appends to global lists and counts on
        // indices starting at 0.
        ShellTest::SetUp();
        for (int i = 0; i < 6; ++i) Knoten(i, 0);
        QSListe.Add().Name = "HEB 200";
        QSListe.Add().Name = "IPE 300";
        // Bar i joins nodes i and i + 1. The section numbers keep their default 0, which the
        // section test relies on.
        for (int i = 0; i < 5; ++i) {
            TStab& s = StabListe.Add();
            s.KnA = i;
            s.KnE = i + 1;
        }
        while (LastfallListe.Count() < 4) LastfallListe.Add();
    }

    // Tests keep the returned references while adding further loads to the same bar, so the list
    // must not move its elements when it grows.
    static TBelastung& Last(int stab, int lastfall, int typ)
    {
        TBelastung& b = StabListe[stab].Last1F.Add();
        b.Lastfall = lastfall;
        b.Typ = typ;
        return b;
    }

    // Indices come out in ascending order, whatever order the nodes were marked in, so they
    // compare directly with a literal list.
    static std::vector<int> Knotenwahl()
    {
        std::vector<int> r;
        for (int i = 0; i < KnotenListe.Count(); ++i)
            if (KnotenListe[i].Selected) r.push_back(i);
        return r;
    }
    static std::vector<int> Stabwahl()
    {
        std::vector<int> r;
        for (int i = 0; i < StabListe.Count(); ++i)
            if (StabListe[i].Selected) r.push_back(i);
        return r;
    }
};

// Each call changes the existing selection instead of replacing it: 1 to 4 are marked, then "0 -
// 2" takes away 1 and 2, and 3 and 4 stay. Node 0 was not marked, and unmarking it does no harm.
TEST_F(Selektieren, AddierenUndSubtrahieren)
{
    MarkiereKnoten("1-4", true);
    EXPECT_EQ(Knotenwahl(), (std::vector<int>{1, 2, 3, 4}));
    MarkiereKnoten("0 - 2", false);
    EXPECT_EQ(Knotenwahl(), (std::vector<int>{3, 4}));
    MarkiereStaebe("9", true);   // beyond the largest index: the last bar
    EXPECT_EQ(Stabwahl(), (std::vector<int>{4}));
    MarkiereAlleStaebe(true);
    EXPECT_EQ(Stabwahl().size(), 5u);
    MarkiereAlleKnoten(false);
    EXPECT_TRUE(Knotenwahl().empty());
    EXPECT_EQ(Stabwahl().size(), 5u);
}

// An empty list has no last index to fall back on, so the calls must return without reaching for a
// node or adding one.
TEST_F(Selektieren, OhneKnotenGeschiehtNichts)
{
    KnotenListe.Clear();
    MarkiereKnoten("0", true);
    MarkiereKnotenlasten(1, nullptr, true);
    EXPECT_EQ(KnotenListe.Count(), 0);
}

TEST_F(Selektieren, StablastenNurDesLastfallsAufDenGenanntenStaeben)
{
    TBelastung& a = Last(1, 2, Lastart::LinienlastGlobalY);
    TBelastung& b = Last(4, 2, Lastart::EinzelkraftGlobalY);
    TBelastung& c = Last(4, 1, Lastart::LinienlastGlobalY);
    TBelastung& d = Last(2, 2, Lastart::LinienlastGlobalY);
    // Both lie on listed bars, so it is their load case 0 alone that keeps them unmarked.
    TBelastung& feder = Last(1, 0, 41);
    TBelastung& bettung = Last(4, 0, 43);
    const std::string liste = "1, 4";
    MarkiereStablasten(2, &liste, true);
    EXPECT_TRUE(a.Selected);
    EXPECT_TRUE(b.Selected);
    EXPECT_FALSE(c.Selected);
    EXPECT_FALSE(d.Selected);
    EXPECT_FALSE(feder.Selected);
    EXPECT_FALSE(bettung.Selected);
    MarkiereStablasten(0, nullptr, true);   // load case 0 is never offered
    EXPECT_FALSE(feder.Selected);
    MarkiereStablasten(2, nullptr, false);
    EXPECT_FALSE(a.Selected);
    EXPECT_FALSE(b.Selected);
    EXPECT_TRUE(Stabwahl().empty());
}

TEST_F(Selektieren, KnotenlastenDesLastfalls)
{
    // Returns a reference into the global list; the test holds three of them while the list grows.
    auto last = [](int knoten, int lastfall) -> TKnotenlast& {
        TKnotenlast& l = KnotenlastListe.Add();
        l.KnNr = knoten;
        l.Lastfall = lastfall;
        return l;
    };
    TKnotenlast& a = last(2, 1);
    TKnotenlast& b = last(3, 1);
    TKnotenlast& c = last(2, 3);
    const std::string liste = "2";
    MarkiereKnotenlasten(1, &liste, true);
    EXPECT_TRUE(a.Selected);
    EXPECT_FALSE(b.Selected);
    EXPECT_FALSE(c.Selected);
    // A null list lifts the restriction to named nodes, so the load on node 3 is marked too; the
    // load case still filters.
    MarkiereKnotenlasten(1, nullptr, true);
    EXPECT_TRUE(b.Selected);
    EXPECT_FALSE(c.Selected);
    EXPECT_TRUE(Knotenwahl().empty());
}

// A bar matches when either end has the section. Bar 1 has it only at its end, bar 3 at both ends.
TEST_F(Selektieren, NachAnfangsOderEndquerschnitt)
{
    StabListe[1].QNrE = 1;
    StabListe[3].QNrA = 1;
    StabListe[3].QNrE = 1;
    for (int i : {0, 2, 4}) StabListe[i].Selected = true;
    MarkiereNachQuerschnitt(1, true);
    EXPECT_EQ(Stabwahl(), (std::vector<int>{0, 1, 2, 3, 4}));
    MarkiereNachQuerschnitt(1, false);
    EXPECT_EQ(Stabwahl(), (std::vector<int>{0, 2, 4}));
    StabListe[1].Selected = true;
    MarkiereNachQuerschnitt(0, false);   // bar 1 starts with section 0, bar 3 does not
    EXPECT_TRUE(Stabwahl().empty());
    // Bar 3 has section 1 at both ends, so unmarking section 0 must leave it selected.
    StabListe[3].Selected = true;
    MarkiereNachQuerschnitt(0, false);
    EXPECT_EQ(Stabwahl(), std::vector<int>{3});
}

TEST_F(Selektieren, TitelUndEintraege)
{
    SpracheEnglisch = false;
    EXPECT_EQ(AuswahlTitel(AuswahlSeite::Knoten), "Knoten selektieren, von 0 bis 5");
    EXPECT_EQ(AuswahlTitel(AuswahlSeite::Stablast), "Stablast selektieren, von Stab 0 bis 4");
    EXPECT_EQ(AuswahlBereich(KnotenListe.Count()), "0 bis 5");
    EXPECT_EQ(AuswahlLastfaelle(), (std::vector<std::string>{"LF 1", "LF 2", "LF 3"}));
    EXPECT_EQ(AuswahlQuerschnitte(), (std::vector<std::string>{"1 - HEB 200", "2 - IPE 300"}));
    // The preselection is an index into the entries, which leave out load case 0: case 2 gives
    // index 1. Case 7 does not exist and gives the last entry, index 2.
    AktLastfallNr = 2;
    EXPECT_EQ(AuswahlLastfallVorwahl(), 1);
    AktLastfallNr = 7;
    EXPECT_EQ(AuswahlLastfallVorwahl(), 2);
    SpracheEnglisch = true;
    EXPECT_EQ(AuswahlTitel(AuswahlSeite::Knotenlast), "Select nodal forces, from node 0 to 5");
    EXPECT_EQ(AuswahlTitel(AuswahlSeite::Querschnitt), "Select section-type");
    EXPECT_EQ(AuswahlLastfaelle().front(), "LC 1");
}

} // namespace
} // namespace rahmex::test
