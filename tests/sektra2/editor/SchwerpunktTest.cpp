/*
 * Checks the reference point that BerechneSchwerpunkt derives from the editor's global lists and
 * leaves in SchwerpunktY and SchwerpunktZ. Each test fills points, polygons and materials through
 * the fixture, calls it and compares with sums worked out by hand. The call also changes its
 * input, turning polygons into a fixed sense of rotation, so corner order and signed areas are
 * checked as well.
 */
#include "EditorFixture.h"

#include "sektra2/editor/Schwerpunkt.h"

namespace sektra2::test {
namespace {

class SchwerpunktT : public EditorTest {};

TEST_F(SchwerpunktT, LeererQuerschnittImUrsprung)
{
    // Preset to 5 so that the zeros must come from the call.
    SchwerpunktY = SchwerpunktZ = 5.0;
    BerechneSchwerpunkt();
    EXPECT_EQ(SchwerpunktY, 0.0);
    EXPECT_EQ(SchwerpunktZ, 0.0);
}

// Rectangle 0.6 × 0.8 m (y −0.3 .. 0.3, z 0 .. 0.8) with a recess 0.2 × 0.2 m at y 0 .. 0.2,
// z 0.1 .. 0.3, both of one concrete: A = 0.48 − 0.04, S.y = −0.1·0.04, S.z = 0.4·0.48 − 0.2·0.04.
TEST_F(SchwerpunktT, RechteckMitAussparungVonHand)
{
    const int beton = Material(30000.0, true);
    for (bool rechtsherum : {false, true}) {
        // Clearing both lists restarts the numbering, so the recess is group 1 in either pass. The
        // material is kept.
        GruppenListe.Clear();
        PktListe.Clear();
        const int a = Punkt(-0.3, 0.0), b = Punkt(0.3, 0.0), c = Punkt(0.3, 0.8), d = Punkt(-0.3, 0.8);
        Polygon({a, b, c, d}, beton, 1);
        const int e = Punkt(0.0, 0.1), f = Punkt(0.2, 0.1), g = Punkt(0.2, 0.3), h = Punkt(0.0, 0.3);
        if (rechtsherum)
            Polygon({e, h, g, f}, beton, 0);
        else
            Polygon({e, f, g, h}, beton, 0);
        BerechneSchwerpunkt();
        EXPECT_NEAR(SchwerpunktY, -0.004 / 0.44, 1e-12);
        EXPECT_NEAR(SchwerpunktZ, 0.184 / 0.44, 1e-12);
        // Both entry orders end alike: the same order and the same negative area.
        EXPECT_NEAR(GruppenListe[1].Flaeche, -0.04, 1e-12);
        EXPECT_NEAR(GruppenListe[0].Flaeche, 0.48, 1e-12);
        const TGruppe& r = GruppenListe[1];
        // Finds the corner that follows e. Corners are stored from index 1, and k % 4 + 1 leads
        // from the fourth back to the first.
        const auto nachE = [&] {
            for (int k = 1; k <= 4; ++k)
                if (r.NrPkt[static_cast<std::size_t>(k)] == e) return r.NrPkt[static_cast<std::size_t>(k % 4 + 1)];
            return -1;
        };
        EXPECT_EQ(nachE(), h);
    }
}

// Concrete 0.3 × 0.5 m (E 30000) with a bar of 10 cm² (E 200000) at (0.1, 0.45).
TEST_F(SchwerpunktT, StahlbetonRechteckNachBezugsart)
{
    const int beton = Material(30000.0, true);
    const int stahl = Material(200000.0, false);
    BewGrListe[1].MatNr = stahl;
    const int a = Punkt(-0.15, 0.0), b = Punkt(0.15, 0.0), c = Punkt(0.15, 0.5), d = Punkt(-0.15, 0.5);
    Polygon({a, b, c, d}, beton, 1);
    Punkt(0.1, 0.45, 10.0, 1);
    struct Fall {
        int bezug;
        int netto;
        double y, z;
    };
    // Weights are E · A: concrete 30000 · 0.15 = 4500, bar 200000 · 0.001 = 200, hence 20 / 4700
    // for y. Net concrete takes off what the bar displaces, 30000 · 0.001 = 30, leaving 170 and a
    // sum of 4670. Reference 1 ignores the bar, so net or gross makes no difference.
    const Fall faelle[] = {
        {1, 0, 0.0, 0.25},
        {1, 1, 0.0, 0.25},
        {2, 0, 20.0 / 4700.0, 1215.0 / 4700.0},
        {2, 1, 17.0 / 4670.0, 1201.5 / 4670.0},
    };
    for (const Fall& f : faelle) {
        AktLast->BzgPkt = f.bezug;
        Einstellungen[EditorPos::NettoBetonflaeche] = f.netto;
        BerechneSchwerpunkt();
        EXPECT_NEAR(SchwerpunktY, f.y, 1e-12) << f.bezug << " " << f.netto;
        EXPECT_NEAR(SchwerpunktZ, f.z, 1e-12) << f.bezug << " " << f.netto;
    }
    // The bar is point 4, after the four corners, and lies in polygon 0.
    EXPECT_EQ(StabPolygon.at(4), 0);
}

TEST_F(SchwerpunktT, PolygonInArbeitBleibtUngedreht)
{
    const int a = Punkt(0, 0), b = Punkt(0, 1), c = Punkt(1, 1);
    Polygon({a, b, c}, 0, 1);
    Polygon({a, b, c}, 0, 1);
    // The corners run in the sense a recess ends up with, so a solid that was turned would show it
    // below.
    GruppenListe[1].NrPkt[0] = 2;   // being drawn
    Werkzeug = 105;
    BerechneSchwerpunkt();
    EXPECT_EQ(GruppenListe[1].NrPkt[1], a);
    EXPECT_EQ(GruppenListe[1].NrPkt[2], b);
    EXPECT_EQ(GruppenListe.Count(), 2);
}

} // namespace
} // namespace sektra2::test
