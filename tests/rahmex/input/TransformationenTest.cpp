// Mirror, rotate and move of the selection on a model of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "rahmex/input/Transformationen.h"
#include "rahmex/model/Lastarten.h"
#include "rahmex/model/VereinigeKnoten.h"

namespace rahmex::test {
namespace {

// Checks mirroring, rotating and moving, first as plain point functions and then as commands on a
// small model that each test builds itself. The fixture's helpers append nodes, bars and nodal
// loads. A test marks some of them Selected, runs one of the Ausfuehren functions and compares
// coordinates, indices and flags. The transforms take angles in radians, while spring angles are
// stored in degrees. Originals keep their indices and new elements are appended behind them, which
// the expected index numbers rely on. The transforms leave coinciding nodes separate, so tests
// that expect them joined call VereinigeKnoten afterwards.
constexpr double Pi = std::numbers::pi;
constexpr double Rad = Pi / 180.0;

class TransformTest : public ::testing::Test {
protected:
    ModellPuffer puffer;
    // Has to stay below puffer: members are initialised in declaration order, and m is obtained
    // from it.
    ModellZiel m = puffer.Ziel();

    int Knoten(double x, double y, bool sel = false)
    {
        TKnoten& k = m.Knoten.Add();
        k.xReal = x;
        k.yReal = y;
        k.Selected = sel;
        // The new node is the last in the list. After m.Leeren() the first one is therefore node 0
        // again, which lets tests write P(0).
        return m.Knoten.Count() - 1;
    }
    // Takes node indices, so both nodes must be added first. The returned reference is kept by
    // some tests while further loads and bars are added.
    TStab& Stab(int a, int e, bool sel = false)
    {
        TStab& s = NeuerStab(m.Staebe);
        s.KnA = a;
        s.KnE = e;
        s.Selected = sel;
        return s;
    }
    // Load case and kind are fixed, so loads made here differ only in their node and value.
    TKnotenlast& Last(int knoten, double wert)
    {
        TKnotenlast& l = m.Knotenlasten.Add();
        l.KnNr = knoten;
        l.Lastfall = 1;
        l.Typ = KnotenlastArt::KraftX;
        l.Wert1 = wert;
        return l;
    }
    TPunkt2 P(int k) const { return {m.Knoten[k].xReal, m.Knoten[k].yReal}; }
    // The nodal loads as (x, y, value) of their node.
    std::vector<std::vector<double>> Lasten() const
    {
        // Coordinates are read through KnNr instead of comparing the index itself, so the
        // expectation still holds when a merge renumbers the nodes. The order of the loads in the
        // list does count.
        std::vector<std::vector<double>> r;
        for (const auto& l : m.Knotenlasten) r.push_back({m.Knoten[l->KnNr].xReal, m.Knoten[l->KnNr].yReal, l->Wert1});
        return r;
    }
};

void ErwarteLasten(const std::vector<std::vector<double>>& ist, const std::vector<std::vector<double>>& soll, int fall)
{
    // The sizes must match before the loop, which indexes soll by the size of ist. A failure here
    // leaves only this helper; the calling test goes on.
    ASSERT_EQ(ist.size(), soll.size()) << fall;
    for (std::size_t i = 0; i < ist.size(); ++i)
        for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(ist[i][j], soll[i][j], 1e-12) << fall << " " << i;
}

// Compares with a tolerance because sine and cosine of converted angles are not exact: cos(90 *
// Rad) is about 6e-17, not 0.
void ErwartePunkt(TPunkt2 ist, TPunkt2 soll, const char* fall)
{
    EXPECT_NEAR(ist.x, soll.x, 1e-12) << fall;
    EXPECT_NEAR(ist.y, soll.y, 1e-12) << fall;
}

TEST(TransformGeometrie, SpiegelnUndDrehen)
{
    struct Fall {
        const char* name;
        TPunkt2 bild, soll;
    };
    // The arguments after the point are a point on the axis, or the centre, and the angle. The
    // axis through (0, 1) at 45 degrees is y = x + 1, so (2, 0) maps to (0 - 1, 2 + 1) = (-1, 3).
    const Fall faelle[] = {
        {"x-Achse", Spiegle({3, 2}, 0, 0, 0), {3, -2}},
        {"y-Achse", Spiegle({3, 2}, 0, 0, 90 * Rad), {-3, 2}},
        {"Achse (2, 0) bei 90", Spiegle({5, 1}, 2, 0, 90 * Rad), {-1, 1}},
        {"Achse (0, 1) bei 45", Spiegle({2, 0}, 0, 1, 45 * Rad), {-1, 3}},
        {"um (0, 0) 90", Drehe({1, 0}, 0, 0, 90 * Rad), {0, 1}},
        {"um (1, 1) 180", Drehe({3, 1}, 1, 1, Pi), {-1, 1}},
    };
    for (const Fall& f : faelle) ErwartePunkt(f.bild, f.soll, f.name);
}

// Angles in degrees are brought back by full turns: 190 - 360 = -170 and -190 + 360 = 170. The
// upper limit 180 stays as it is and does not become -180.
TEST(TransformGeometrie, Federwinkel)
{
    EXPECT_DOUBLE_EQ(Winkel180(190), -170);
    EXPECT_DOUBLE_EQ(Winkel180(-190), 170);
    EXPECT_DOUBLE_EQ(Winkel180(180), 180);
}

TEST_F(TransformTest, SpiegelnAnAchsen)
{
    struct Fall {
        double x0, y0, grad;
        TPunkt2 soll;
    };
    // The third axis is the vertical x = 2, so x = 5 becomes 2 * 2 - 5 = -1. It shows that the
    // axis point is used, not just the angle.
    for (const Fall& f : {Fall{0, 0, 0, {5, -1}}, Fall{0, 0, 90, {-5, 1}}, Fall{2, 0, 90, {-1, 1}}}) {
        m.Leeren();
        const int k = Knoten(5, 1, true);
        SpiegelnAusfuehren(m, f.x0, f.y0, f.grad * Rad, {});
        // Without kopieren the node is moved in place, so no second node may appear.
        ASSERT_EQ(m.Knoten.Count(), 1);
        ErwartePunkt(P(k), f.soll, "Spiegeln");
    }
}

TEST_F(TransformTest, SpiegelnKopiertUnmarkiert)
{
    // Only the start node is selected. The copied bar must still get two ends of its own, or it
    // would hang on the original's end node.
    const int a = Knoten(1, 0, true), e = Knoten(3, 0);
    Stab(a, e, true);
    SpiegelnAusfuehren(m, 0, 0, 90 * Rad, {.kopieren = true});
    ASSERT_EQ(m.Staebe.Count(), 2);
    EXPECT_TRUE(m.Staebe[0].Selected);
    EXPECT_FALSE(m.Staebe[1].Selected);
    ErwartePunkt(P(m.Staebe[1].KnA), {-1, 0}, "Anfang der Kopie");
    ErwartePunkt(P(m.Staebe[1].KnE), {-3, 0}, "Ende der Kopie");
    EXPECT_DOUBLE_EQ(m.Staebe[1].LGes, 2.0);
    ErwartePunkt(P(a), {1, 0}, "Original bleibt");
    ASSERT_EQ(m.Knoten.Count(), 5); // two bar ends and the copy of the selected node
    // Nodes 0 and 1 are the originals, 2 and 3 the ends of the copied bar. Node 4 lies on the
    // copied bar's start and stays a separate node, as no merge has run.
    ErwartePunkt(P(4), {-1, 0}, "Kopie des Knotens");
    for (int k = 2; k < 5; ++k) EXPECT_FALSE(m.Knoten[k].Selected);
}

TEST_F(TransformTest, RotierenUndKopien)
{
    const int k = Knoten(1, 0, true);
    RotierenAusfuehren(m, 0, 0, 90 * Rad, {});
    ErwartePunkt(P(k), {0, 1}, "90 Grad");

    m.Leeren();
    Knoten(1, 0, true);
    RotierenAusfuehren(m, 0, 0, 30 * Rad, {.kopieren = true, .kopien = 3});
    ASSERT_EQ(m.Knoten.Count(), 4);
    EXPECT_TRUE(m.Knoten[0].Selected);
    ErwartePunkt(P(0), {1, 0}, "bleibt");
    // Copy i is turned by i times the angle from the original, giving 30, 60 and 90 degrees.
    for (int i = 1; i <= 3; ++i) {
        ErwartePunkt(P(i), {std::cos(i * 30 * Rad), std::sin(i * 30 * Rad)}, "Kopie");
        EXPECT_FALSE(m.Knoten[i].Selected);
    }
    // Without copying the count is ignored.
    m.Leeren();
    Knoten(1, 0, true);
    RotierenAusfuehren(m, 0, 0, 30 * Rad, {.kopien = 3});
    ASSERT_EQ(m.Knoten.Count(), 1);
    // A single step of 30 degrees gives y = 0.5; three steps would have ended at (0, 1).
    ErwartePunkt(P(0), {std::cos(30 * Rad), 0.5}, "einmal");
}

TEST_F(TransformTest, Verschieben)
{
    struct Fall {
        const char* name;
        double dx, dy;
        TPunkt2 soll;
    };
    // The second case passes a distance of 2 at 90 degrees already split into components, so its
    // dx is a tiny rounding remainder.
    const Fall faelle[] = {
        {"relativ", 1, 0, {1, 0}},
        {"Winkel", 2 * std::cos(90 * Rad), 2 * std::sin(90 * Rad), {2 * std::cos(Pi / 2), 2}},
    };
    for (const Fall& f : faelle) {
        m.Leeren();
        Knoten(0, 0, true);
        VerschiebenAusfuehren(m, f.dx, f.dy, {});
        ErwartePunkt(P(0), f.soll, f.name);
    }
    m.Leeren();
    Knoten(0, 0, true);
    VerschiebenAusfuehren(m, 1, 0, {.kopieren = true, .kopien = 3});
    ASSERT_EQ(m.Knoten.Count(), 4);
    EXPECT_TRUE(m.Knoten[0].Selected);
    for (int i = 1; i <= 3; ++i) {
        ErwartePunkt(P(i), {double(i), 0}, "Kopie");
        EXPECT_FALSE(m.Knoten[i].Selected);
    }
}

TEST_F(TransformTest, VerschiebenMitAnfangsknoten)
{
    const int a = Knoten(0, 0, true), e = Knoten(2, 0);
    Stab(a, e, true);
    // This second bar shares node e, so the first bar cannot simply take e along when it moves.
    Stab(e, Knoten(4, 0));
    VerschiebenAusfuehren(m, 0, 1, {});
    ErwartePunkt(P(a), {0, 1}, "Anfang verschoben");
    ASSERT_EQ(m.Knoten.Count(), 4);
    // Nodes 0 to 2 existed before; the moved bar's end is detached from e and put on the appended
    // node 3.
    EXPECT_EQ(m.Staebe[0].KnE, 3);
    ErwartePunkt(P(3), {2, 1}, "neues Ende");
    ErwartePunkt(P(e), {2, 0}, "altes Ende bleibt");
    EXPECT_EQ(m.Staebe[1].KnA, e);
    EXPECT_DOUBLE_EQ(m.Staebe[0].LGes, 2.0);
}

TEST_F(TransformTest, FederwinkelFolgen)
{
    // A spring at 90 on a horizontal bar mirrored at the y axis keeps 90.
    const int a = Knoten(0, 0), e = Knoten(1, 0);
    TStab& s = Stab(a, e, true);
    // f and d stay bound to the loads of bar 0 through all the transforms below, including the one
    // that appends bars.
    TBelastung& f = s.Last1F.Add();
    f.Typ = Lastart::Wegfeder;
    f.Wert2 = 90;
    TBelastung& d = s.Last1F.Add();
    d.Typ = Lastart::Drehfeder;
    d.Wert2 = 90;
    SpiegelnAusfuehren(m, 0, 0, 90 * Rad, {.federnDrehen = true});
    EXPECT_NEAR(f.Wert2, 90, 1e-9);
    EXPECT_DOUBLE_EQ(d.Wert2, 90);

    // 170 turned by 20 gives −170; two copies give −170 and −150.
    f.Wert2 = 170;
    RotierenAusfuehren(m, 0, 0, 20 * Rad, {.federnDrehen = true});
    EXPECT_NEAR(f.Wert2, -170, 1e-9);
    // The rotation before left -170 here, so the start value is set again.
    f.Wert2 = 170;
    RotierenAusfuehren(m, 0, 0, 20 * Rad, {.kopieren = true, .federnDrehen = true, .kopien = 2});
    ASSERT_EQ(m.Staebe.Count(), 3);
    EXPECT_NEAR(f.Wert2, 170, 1e-9);
    EXPECT_NEAR(m.Staebe[1].Last1F[0].Wert2, -170, 1e-9);
    EXPECT_NEAR(m.Staebe[2].Last1F[0].Wert2, -150, 1e-9);
    // Without the switch nothing turns.
    RotierenAusfuehren(m, 0, 0, 20 * Rad, {});
    EXPECT_NEAR(f.Wert2, 170, 1e-9);
}

// Moving a bar without its loaded end nodes leaves the loads where they were: the new end
// nodes carry none, for each of the three transforms.
TEST_F(TransformTest, BewegterStabVerdoppeltKeineKnotenlasten)
{
    for (int art = 0; art < 3; ++art) {
        m.Leeren();
        const int a = Knoten(0, 0), e = Knoten(2, 0);
        // One load is selected and the other is not, so with alleLasten both cases are covered:
        // neither may be doubled or moved.
        Last(a, 5).Selected = true;
        Last(e, 7);
        Stab(a, e, true);
        if (art == 0) VerschiebenAusfuehren(m, 0, 3, {.alleLasten = true});
        // The axis is y = 1.5, so y = 0 lands on 3, the same place as the move by 3.
        if (art == 1) SpiegelnAusfuehren(m, 0, 1.5, 0, {.alleLasten = true});
        // Half a turn about (1, 0) swaps the two ends, so the new end nodes fall exactly on the
        // old, loaded ones.
        if (art == 2) RotierenAusfuehren(m, 1, 0, Pi, {.alleLasten = true});
        // Merging first would bring to light a load carried along to a new node, as an extra entry
        // or a wrong position.
        VereinigeKnoten(m);
        ErwarteLasten(Lasten(), {{0, 0, 5}, {2, 0, 7}}, art);
        EXPECT_EQ(m.Knoten.Count(), art == 2 ? 2 : 4) << art; // turned by 180 about its middle it is back
    }
}

// With its end nodes the bar's loads go with it: mirrored nodes meet the new ends and merge.
TEST_F(TransformTest, MitKnotenBleibenDieLasten)
{
    for (int art = 0; art < 3; ++art) {
        m.Leeren();
        const int a = Knoten(0, 0, true), e = Knoten(2, 0, true);
        Last(a, 5);
        Last(e, 7);
        Stab(a, e, true);
        if (art == 0) VerschiebenAusfuehren(m, 0, 3, {});
        if (art == 1) SpiegelnAusfuehren(m, 0, 1.5, 0, {});
        if (art == 2) RotierenAusfuehren(m, 0, 1.5, Pi, {});
        VereinigeKnoten(m);
        ASSERT_EQ(m.Knoten.Count(), 2) << art;
        ASSERT_EQ(m.Staebe.Count(), 1) << art;
        // Half a turn about (0, 1.5) takes (2, 0) to (-2, 3), while the move and the mirror take
        // it to (2, 3).
        const double xe = art == 2 ? -2 : 2;
        ErwarteLasten(Lasten(), {{0, 3, 5}, {xe, 3, 7}}, art);
        EXPECT_NEAR(m.Staebe[0].LGes, 2.0, 1e-12);
    }
}

TEST_F(TransformTest, ZweiStaebeAmUnmarkiertenKnoten)
{
    const int mitte = Knoten(1, 0);
    Stab(Knoten(0, 0, true), mitte, true);
    Stab(mitte, Knoten(2, 0, true), true);
    VerschiebenAusfuehren(m, 0, 1, {});
    // Three nodes existed, and each bar gets its own new node at (1, 1). The unselected middle
    // node stays behind at (1, 0).
    EXPECT_EQ(m.Knoten.Count(), 5);
    EXPECT_NE(m.Staebe[0].KnE, m.Staebe[1].KnA);
    VereinigeKnoten(m);
    // Only the two nodes at (1, 1) coincide. The old middle node remains although no bar uses it
    // any more.
    ASSERT_EQ(m.Knoten.Count(), 4);
    EXPECT_EQ(m.Staebe[0].KnE, m.Staebe[1].KnA);
    ErwartePunkt(P(m.Staebe[0].KnE), {1, 1}, "gemeinsamer neuer Knoten");
}

TEST_F(TransformTest, BeschriftungenFolgen)
{
    TBeschriftung& b = m.Beschriftungen.Add();
    b.AnzPunkte = 2;
    // The points are counted from 1: with AnzPunkte = 2, entries 1 and 2 are used.
    b.xR[1] = 1;
    b.xR[2] = 2;
    b.yR[2] = 1;
    b.Selected = true;
    VerschiebenAusfuehren(m, 1, 0, {.kopieren = true, .kopien = 2});
    ASSERT_EQ(m.Beschriftungen.Count(), 3);
    // The second copy is shifted by 2 * 1, so its second point goes from x = 2 to 4.
    EXPECT_DOUBLE_EQ(m.Beschriftungen[2].xR[2], 4);
    EXPECT_FALSE(m.Beschriftungen[2].Selected);
    // Only the original is still selected. Its y changes sign at the x axis, and xR[1] still being
    // 1 shows that copying did not shift it.
    SpiegelnAusfuehren(m, 0, 0, 0, {});
    EXPECT_DOUBLE_EQ(b.yR[2], -1);
    EXPECT_DOUBLE_EQ(b.xR[1], 1);
}

} // namespace
} // namespace rahmex::test
