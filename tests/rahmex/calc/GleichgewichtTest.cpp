// Pieces of the equilibrium iteration: the largest unbalanced load and its sign, the damping
// of the load vector and of the displacement increments, the update of the displacements.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rahmex/calc/Gesamtsystem.h"
#include "rahmex/calc/Gleichgewicht.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {
namespace {

class Daempfung : public ::testing::Test {
protected:
    void SetUp() override { SpracheEnglisch = false; }
    void TearDown() override { SpracheEnglisch = false; }
    Iterationszustand z;
    std::string log;
};

TEST_F(Daempfung, GroessteRestkraftMitVorzeichenDieErsteBeiGleichstand)
{
    z.it = 1;
    GroessteRestkraft(z, {1.0, -3.0, 3.0, 2.0});
    EXPECT_EQ(z.S, -3.0);
    EXPECT_EQ(z.prevIdx, 1);
}

// A force that is not a number (a bar without an answer) is the largest: its node is unbalanced.
TEST_F(Daempfung, KraftOhneZahlIstDieGroesste)
{
    z.it = 1;
    GroessteRestkraft(z, {1.0, std::numeric_limits<double>::quiet_NaN(), -3.0});
    EXPECT_EQ(z.S, HUGE_VAL);
    EXPECT_EQ(z.prevIdx, 1);
}

// Damping off: U stays 0, so the sign is never reversed.
TEST_F(Daempfung, OhneDaempfungKeineVorzeichenumkehr)
{
    z.it = 2;
    z.prevIdx = 1;
    GroessteRestkraft(z, {0.0, -3.0});
    EXPECT_EQ(z.S, -3.0);
}

// Two iterations whose largest loads lie at the same degree of freedom with opposite signs:
// the second is reversed and no sign-change damping follows (only the overshoot damping).
TEST_F(Daempfung, GleicherFreiheitsgradUmgekehrtesVorzeichen)
{
    z.it = 1;
    std::vector<double> R1{0.0, 5.0};
    GroessteRestkraft(z, R1);
    DaempfeKraefte(z, R1, log);
    EXPECT_EQ(z.U, 5.0);
    z.it = 2;
    std::vector<double> R2{0.0, -4.0};
    GroessteRestkraft(z, R2);
    EXPECT_EQ(z.S, 4.0);
    DaempfeKraefte(z, R2, log);
    EXPECT_EQ(R2[1], -4.0 * 5.0 / 4.0 / 2.0);
    EXPECT_EQ(log, "    Dämpfung des Kräftevektors wurde durchgeführt mit 0,625\r\n");
    EXPECT_FALSE(z.Springt);
}

TEST_F(Daempfung, VorzeichenwechselDaempftUndMarktSprung)
{
    z.it = 2;
    z.U = 10.0;
    z.S = -4.0;
    std::vector<double> R{-4.0, 2.0};
    DaempfeKraefte(z, R, log);
    EXPECT_NEAR(z.X, 10.0 / 4.0 / 3.0, 1e-15);
    EXPECT_NEAR(R[0], -4.0 * 10.0 / 12.0, 1e-12);
    EXPECT_TRUE(z.Springt);
    EXPECT_EQ(log, "    Lösung springt eventuell! Dämpfung des Kräftevektors wurde durchgeführt mit 0,833\r\n");
    EXPECT_EQ(z.U, -4.0);
}

TEST_F(Daempfung, GleichesVorzeichen)
{
    z.it = 2;
    z.U = 10.0;
    z.S = 6.0;
    std::vector<double> R{6.0};
    DaempfeKraefte(z, R, log);
    EXPECT_NEAR(z.X, 10.0 / 6.0 / 2.0, 1e-15);
    EXPECT_NEAR(R[0], 5.0, 1e-12);
    EXPECT_EQ(log, "    Dämpfung des Kräftevektors wurde durchgeführt mit 0,833\r\n");
    EXPECT_FALSE(z.Springt);

    log.clear();
    z.U = 10.0;
    z.S = 4.0;
    std::vector<double> R2{4.0};
    DaempfeKraefte(z, R2, log);
    EXPECT_EQ(R2[0], 4.0);
    EXPECT_TRUE(log.empty());
}

TEST_F(Daempfung, NachSprungInterpoliert)
{
    SpracheEnglisch = true;
    z.it = 3;
    z.Springt = true;
    z.U = 10.0;
    z.X = 0.5;
    z.S = -10.0;
    std::vector<double> R{-10.0};
    DaempfeKraefte(z, R, log);
    EXPECT_NEAR(z.X, 0.25, 1e-15);
    EXPECT_NEAR(R[0], -2.5, 1e-12);
    EXPECT_TRUE(z.Springt);
    EXPECT_EQ(log, "    Solution may jump ! Damping of vector of nodal forces with 0.25\r\n");

    // A factor above 0.9 clears the mark; at 1 or more it accelerates.
    log.clear();
    z.U = 10.0;
    z.X = 1.0;
    z.S = -5.0;
    DaempfeKraefte(z, R, log);
    EXPECT_NEAR(z.X, 10.0 / 15.0, 1e-15);
    z.U = 10.0, z.X = 1.5, z.S = 2.0;
    log.clear();
    DaempfeKraefte(z, R, log); // x = 15/8, limited to 2
    EXPECT_NEAR(z.X, 1.875, 1e-15);
    EXPECT_FALSE(z.Springt);
    EXPECT_EQ(log, "    Solution may jump ! Acceleration of vector of nodal forces with 1.875\r\n");
}

TEST_F(Daempfung, VerschiebungenGegenDieReferenz)
{
    z.it = 1;
    std::vector<double> du{0.001, -0.002};
    DaempfeVerschiebungen(z, du, log);
    EXPECT_EQ(z.Ref, 0.002);
    z.it = 2;
    std::vector<double> d2{0.004, 0.0};
    DaempfeVerschiebungen(z, d2, log);
    EXPECT_NEAR(d2[0], 0.002, 1e-15);
    EXPECT_EQ(z.Ref, 0.004); // the undamped maximum
    EXPECT_EQ(log, "    Dämpfung des Verschiebungsvektors wurde durchgeführt mit 0,5\r\n");
    log.clear();
    std::vector<double> d3{0.001};
    DaempfeVerschiebungen(z, d3, log);
    EXPECT_EQ(d3[0], 0.001);
    EXPECT_NEAR(z.Ref, 0.0032, 1e-15);
    EXPECT_TRUE(log.empty());
}

TEST(Inkremente, VerschiebungenUndStrafversatz)
{
    platform::Sammlung<TKnoten> k;
    k.Add();
    Gesamtsystem g;
    AllocGlobalArrays(g, 1);
    g.du = {0.1, 2.0, 0.3};
    g.Vorgabe[1] = 1;
    g.EingepraegteWege[1] = -0.005;
    AddiereInkremente(g, k, true);
    EXPECT_EQ(k[0].wX, 0.1);
    EXPECT_EQ(k[0].wY, -0.005);
    EXPECT_EQ(k[0].wY2, -2.0 * 1000.0 / Strafsteifigkeit);
    EXPECT_EQ(k[0].phiR, 0.3);
    AddiereInkremente(g, k, false);
    EXPECT_EQ(k[0].wY, -0.005);
    EXPECT_EQ(k[0].wY2, -2.0 * 1000.0 / Strafsteifigkeit + 2.0);
    EXPECT_EQ(k[0].wX, 0.2);
}

} // namespace
} // namespace rahmex::test
