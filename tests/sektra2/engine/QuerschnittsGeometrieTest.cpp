/*
 * Checks the orientation of polygons and the centroid of a section against hand calculations. Both
 * work on global sections: PolygoneOrientierenRechnung on DateiQuerschnitt, SchwerpunktRechnung on
 * ArbeitsQuerschnitt. Each test fills the lists through the testquer helpers, calls the function
 * without passing a section and reads the result from the lists or from y and z. The centroid is
 * weighted with the moduli of the materials, so their order in the list matters to the polygons
 * that refer to them.
 */
#include "Sektra2QuerschnittsAufbau.h"

#include "sektra2/engine/QuerschnittsGeometrie.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using sektra2::QuerschnittsListen;

namespace {

// The sections and settings are global, so they are reset before each test as well as after it; a
// test that changes Einstellungen would otherwise affect the next one.
class Geometrie : public ::testing::Test {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override { sektra2::SetzeSektra2Zurueck(); }
};

std::vector<int> Ecken(const sektra2::TGruppe& g)
{
    // Copies the corner numbers together with the closing one, n + 1 entries starting at index 1.
    // A triangle on points 8 to 10 gives 8, 9, 10, 8.
    return {g.NrPkt.begin() + 1, g.NrPkt.begin() + 2 + g.NrPkt[0]};
}

TEST_F(Geometrie, PolygoneOrientieren)
{
    QuerschnittsListen& q = sektra2::DateiQuerschnitt;
    // Solid rectangle given clockwise, recess given counter-clockwise, one of each right.
    testquer::Polygon(q, 0, 1, {{0.0, 0.0}, {0.0, 0.5}, {0.3, 0.5}, {0.3, 0.0}});   // points 0..3
    testquer::Polygon(q, 0, 0, {{0.1, 0.1}, {0.2, 0.1}, {0.2, 0.2}, {0.1, 0.2}});   // points 4..7
    testquer::Polygon(q, 0, 1, {{1.0, 0.0}, {2.0, 0.0}, {1.0, 1.0}});                // points 8..10
    testquer::Polygon(q, 0, 0, {{3.0, 0.0}, {3.0, 1.0}, {4.0, 0.0}});                // points 11..13

    sektra2::PolygoneOrientierenRechnung();
    // Reversing turns the whole list round, so the former last corner now comes first and the
    // closing entry has to follow it. Solids run counter-clockwise with a positive area, recesses
    // clockwise with a negative one.
    EXPECT_EQ(Ecken(q.Gruppe[0]), (std::vector<int>{3, 2, 1, 0, 3}));
    EXPECT_DOUBLE_EQ(q.Gruppe[0].Flaeche, 0.15);
    EXPECT_EQ(Ecken(q.Gruppe[1]), (std::vector<int>{7, 6, 5, 4, 7}));
    EXPECT_DOUBLE_EQ(q.Gruppe[1].Flaeche, -0.01);
    EXPECT_EQ(Ecken(q.Gruppe[2]), (std::vector<int>{8, 9, 10, 8}));
    EXPECT_DOUBLE_EQ(q.Gruppe[2].Flaeche, 0.5);
    EXPECT_EQ(Ecken(q.Gruppe[3]), (std::vector<int>{11, 12, 13, 11}));
    EXPECT_DOUBLE_EQ(q.Gruppe[3].Flaeche, -0.5);
}

// Four points on a line whose area sums round to the same sign in both orders (−1.7e-18 given,
// −1.2e-17 reversed; mirrored both positive): orienting a second time keeps the first order.
TEST_F(Geometrie, PolygoneOrientierenZweimalWieEinmal)
{
    // The points lie on z = 0.3 y + 0.1, so the exact area is zero and the computed sign is pure
    // rounding.
    const std::vector<std::pair<double, double>> linie{
        {-0.13, 0.061000000000000006}, {0.75, 0.32499999999999996}, {0.48, 0.244}, {0.01, 0.10300000000000001}};
    // The mirrored points give the opposite sign, which puts the recess in the same position:
    // neither order yields the negative area it should have.
    std::vector<std::pair<double, double>> gespiegelt;
    for (const auto& [y, z] : linie) gespiegelt.emplace_back(-y, z);
    QuerschnittsListen& q = sektra2::DateiQuerschnitt;
    testquer::Polygon(q, 0, 1, linie);      // solid
    testquer::Polygon(q, 0, 0, gespiegelt); // recess
    sektra2::PolygoneOrientierenRechnung();
    const std::vector<int> voll = Ecken(q.Gruppe[0]), aussparung = Ecken(q.Gruppe[1]);
    sektra2::PolygoneOrientierenRechnung();
    EXPECT_EQ(Ecken(q.Gruppe[0]), voll);
    EXPECT_EQ(Ecken(q.Gruppe[1]), aussparung);
}

TEST_F(Geometrie, SchwerpunktDerPolygoneMitModul)
{
    QuerschnittsListen& q = sektra2::ArbeitsQuerschnitt;
    const int e1 = testquer::Material(q, testmat::Linear(10000.0));
    const int e3 = testquer::Material(q, testmat::Linear(30000.0));
    testquer::Rechteck(q, e1, 0.0, 0.0, 1.0, 1.0);      // centre (0.5, 0.5), weight 1·E
    testquer::Rechteck(q, e3, 2.0, 0.0, 3.0, 2.0);      // centre (2.5, 1.0), weight 2·3E
    testquer::Rechteck(q, e1, 0.25, 0.25, 0.75, 0.75, 0);  // recess, weight −0.25·E at (0.5, 0.5)
    // Spoils the closing corner on purpose; the centroid calculation has to restore it before it
    // walks round the edges.
    q.Gruppe[0].NrPkt[5] = 42;
    double y = 0.0;
    double z = 0.0;
    sektra2::SchwerpunktRechnung(y, z, 1);
    const double w = 1.0 - 0.25 + 6.0;
    // The weights in units of 10000 are 0.75 for the square with its recess and 6 for the second
    // rectangle: y = 15.375 / 6.75 ≈ 2.278 and z = 6.375 / 6.75 ≈ 0.944.
    EXPECT_NEAR(y, (0.75 * 0.5 + 6.0 * 2.5) / w, 1e-14);
    EXPECT_NEAR(z, (0.75 * 0.5 + 6.0 * 1.0) / w, 1e-14);
    EXPECT_EQ(q.Gruppe[0].NrPkt[5], q.Gruppe[0].NrPkt[1]);
}

TEST_F(Geometrie, SchwerpunktMitStaebenUndNettoflaeche)
{
    QuerschnittsListen& q = sektra2::ArbeitsQuerschnitt;
    const int beton = testquer::Material(q, testmat::Linear(30000.0));
    const int stahl = testquer::Material(q, testmat::Linear(200000.0));
    testquer::Rechteck(q, beton, 0.0, 0.0, 0.2, 0.5);   // 0.1 m² at (0.1, 0.25)
    testquer::Gruppe(q, -1);
    testquer::Gruppe(q, stahl);
    testquer::Punkt(q, 0.1, 0.45, 10.0, 1);             // 0.001 m² at (0.1, 0.45)
    // Runs once the points and polygons are complete and before the centroid, whose net case needs
    // the modulus of the concrete around the bar.
    sektra2::BestimmeStabPolygoneRechnung();

    double y = 0.0;
    double z = 0.0;
    sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] = 0;
    sektra2::SchwerpunktRechnung(y, z, 2);
    // 3000 + 200 = 3200, so z = (750 + 90) / 3200 = 0.2625.
    const double brutto = 0.1 * 30000.0 + 0.001 * 200000.0;
    EXPECT_NEAR(y, 0.1, 1e-14);
    EXPECT_NEAR(z, (0.1 * 30000.0 * 0.25 + 0.001 * 200000.0 * 0.45) / brutto, 1e-14);

    sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] = 1;
    sektra2::SchwerpunktRechnung(y, z, 2);
    // The bar counts with 200000 − 30000 because the rectangle already includes the concrete at
    // its place: z = 826.5 / 3170 ≈ 0.2607.
    const double netto = 0.1 * 30000.0 + 0.001 * 170000.0;
    EXPECT_NEAR(z, (0.1 * 30000.0 * 0.25 + 0.001 * 170000.0 * 0.45) / netto, 1e-14);

    // Modus 1: polygons only.
    sektra2::SchwerpunktRechnung(y, z, 1);
    EXPECT_NEAR(z, 0.25, 1e-14);
}

TEST_F(Geometrie, SchwerpunktOhneFlaecheIstNull)
{
    QuerschnittsListen& q = sektra2::ArbeitsQuerschnitt;
    testquer::Polygon(q, 5, 1, {{1.0, 1.0}, {2.0, 1.0}, {3.0, 1.0}});  // invalid material, no area
    // Start values other than zero show that the function writes both results even when there is
    // nothing to weigh.
    double y = 9.0;
    double z = 9.0;
    sektra2::SchwerpunktRechnung(y, z, 2);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
}

TEST_F(Geometrie, UngueltigesMaterialZaehltMitEins)
{
    QuerschnittsListen& q = sektra2::ArbeitsQuerschnitt;
    // The material list is empty, so number 3 points nowhere. With a weight of 1 the centroid is
    // the centre of the rectangle; a weight of 0 would give the origin.
    testquer::Rechteck(q, 3, 1.0, 2.0, 3.0, 4.0);
    double y = 0.0;
    double z = 0.0;
    sektra2::SchwerpunktRechnung(y, z, 1);
    EXPECT_NEAR(y, 2.0, 1e-14);
    EXPECT_NEAR(z, 3.0, 1e-14);
}

} // namespace

namespace {

TEST_F(Geometrie, NichtEndlicherModulGibtNull)
{
    // A modulus of 0 / 0 or 1 / 0 weighs nothing usable: the origin, as for no area.
    QuerschnittsListen& q = sektra2::ArbeitsQuerschnitt;
    for (double e : {std::nan(""), HUGE_VAL}) {
        // Clears the section of the previous round, so the new material is number 0 again.
        q.Leeren();
        sektra2::TMaterial m = testmat::Linear(1.0);
        // With NaN the weighted sums are NaN, and with infinity the division is infinity by
        // infinity. Neither may reach y and z.
        m.EModul = e;
        testquer::Material(q, m);
        testquer::Rechteck(q, 0, 1.0, 2.0, 3.0, 4.0);
        double y = 9.0;
        double z = 9.0;
        sektra2::SchwerpunktRechnung(y, z, 1);
        EXPECT_EQ(y, 0.0);
        EXPECT_EQ(z, 0.0);
    }
}

} // namespace
