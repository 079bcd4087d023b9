// Temperature field of a round section under the standard fire: the layer grid, the first time
// step by hand, the field after 90 minutes, the refusals, the look-ups of layers and rings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "rahmex/model/Globals.h"
#include "rahmex/model/Temperaturfeld.h"

namespace rahmex::test {
namespace {

// Builds the test sections. D2 left at its default takes the value of Da, so the section is a
// circle; a positive D2 gives an ellipse. The other fields of Brandgeometrie keep their defaults.
Brandgeometrie Ring(double Da, double Di, double D2 = 0.0)
{
    Brandgeometrie g;
    g.Da = Da;
    g.D2 = D2 > 0.0 ? D2 : Da;
    g.Di = Di;
    return g;
}

// Standard fire curve with t in minutes, kept here as a second source for the expected gas
// temperature. At t = 0 the logarithm is zero and the result is 20; at t = 90 it is 20 + 345 ·
// log10(721) ≈ 1006.
double Einheitstemperatur(double t) { return 20.0 + 345.0 * std::log10(8.0 * t + 1.0); }

// SpracheEnglisch is a global that the report text depends on. It is set to German before each
// test, because the expected strings are German with a decimal comma, and again afterwards so that
// no setting is carried on.
class Temperaturen : public ::testing::Test {
protected:
    void SetUp() override { SpracheEnglisch = false; }
    void TearDown() override { SpracheEnglisch = false; }
    Temperaturfeld feld;
};

TEST_F(Temperaturen, OhneBranddauerUeberall20Grad)
{
    const Temperaturbericht b = BerechneTemperaturfeld(feld, Ring(0.55, 0.23), 0.0);
    EXPECT_TRUE(b.Berechnet);
    EXPECT_FALSE(b.Fehler);
    EXPECT_EQ(b.Gastemperatur, 20.0);
    // The wall is (0.55 − 0.23) / 2 = 0.16 m, which gives 16 layers of 1 cm and 17 nodes, as both
    // surfaces carry one.
    ASSERT_EQ(feld.TempFeldAnzahl(), 17);
    for (double T : feld.TempFeldTemperatur) EXPECT_EQ(T, 20.0);
    // Cutting at the first "Dr =" compares the heading exactly, line end included. The next two
    // checks take the outermost and the innermost line, where r is 0.275 minus the depth Dr.
    EXPECT_EQ(b.Text.substr(0, b.Text.find("Dr =")), "T.Gas = 20 °C  (ETK nach t =  0 min)\r\n");
    EXPECT_NE(b.Text.find("Dr =  0,000 m / r =  0,275 m / T =  20 °C\r\n"), std::string::npos);
    EXPECT_NE(b.Text.find("Dr =  0,160 m / r =  0,115 m / T =  20 °C\r\n"), std::string::npos);
}

TEST_F(Temperaturen, SchichtenVonEinemZentimeter)
{
    BerechneTemperaturfeld(feld, Ring(0.55, 0.23), 30.0);
    ASSERT_EQ(feld.TempFeldAnzahl(), 17);
    for (int j = 0; j < 17; ++j) EXPECT_NEAR(feld.TempFeldRadius[static_cast<std::size_t>(j)], 0.275 - 0.01 * j, 1e-12);
    // The inner radius is compared exactly, unlike the nodes before it, which may carry rounding
    // from the layer thickness.
    EXPECT_EQ(feld.TempFeldRadius.back(), 0.115);

    // A thick wall: at most 30 layers.
    BerechneTemperaturfeld(feld, Ring(1.2, 0.2), 0.0);
    // A wall of 0.5 m would need 50 layers of 1 cm; the cap makes them 0.5 / 30 ≈ 1.67 cm thick
    // instead.
    ASSERT_EQ(feld.TempFeldAnzahl(), 31);
    EXPECT_NEAR(feld.TempFeldRadius[0] - feld.TempFeldRadius[1], 0.5 / 30, 1e-12);

    // An ellipse takes the smaller outer diameter.
    BerechneTemperaturfeld(feld, Ring(0.8, 0.2, 0.5), 0.0);
    // The wall counts from the smaller half diameter: 0.25 − 0.10 = 0.15 m, so 15 layers and 16
    // nodes.
    EXPECT_EQ(feld.TempFeldRadius.front(), 0.25);
    EXPECT_EQ(feld.TempFeldAnzahl(), 16);

    // Half a layer left over is rounded to the even count: 4.5 layers give 4, 5.5 give 6.
    BerechneTemperaturfeld(feld, Ring(0.2, 0.11), 0.0);
    EXPECT_EQ(feld.TempFeldAnzahl(), 5);
    BerechneTemperaturfeld(feld, Ring(0.212, 0.102), 0.0);
    EXPECT_EQ(feld.TempFeldAnzahl(), 7);
}

TEST_F(Temperaturen, ZuDuenneWandRechnetNichtsUndBehaeltDasFeld)
{
    BerechneTemperaturfeld(feld, Ring(0.55, 0.23), 60.0);
    // The copy of a valid field shows that a refused call leaves the earlier result in place
    // instead of clearing it.
    const Temperaturfeld vorher = feld;
    // The walls are 0.019 m, zero and −0.05 m, so a missing section and an inner diameter above
    // the outer one are refused in the same way as a thin wall.
    for (const Brandgeometrie& g : {Ring(0.3, 0.262), Ring(0.0, 0.0), Ring(0.3, 0.4)}) {
        const Temperaturbericht b = BerechneTemperaturfeld(feld, g, 90.0);
        EXPECT_FALSE(b.Berechnet);
        EXPECT_TRUE(b.Text.empty());
        EXPECT_EQ(feld.TempFeldRadius, vorher.TempFeldRadius);
        EXPECT_EQ(feld.TempFeldTemperatur, vorher.TempFeldTemperatur);
    }
    EXPECT_TRUE(BerechneTemperaturfeld(feld, Ring(0.34, 0.30), 0.0).Berechnet); // 0.02 m
}

TEST_F(Temperaturen, ErsterZeitschrittVonHand)
{
    // 0.4 min are 24 s, the factor in T0 below, so exactly one time step is calculated.
    BerechneTemperaturfeld(feld, Ring(0.55, 0.23), 0.4);
    // At 20 °C: c.p 900 J/(kg K), ρ 2300 kg/m³, λ (upper) 2 − 0.2451·0.2 + 0.0107·0.04.
    const double a = (2.0 - 0.2451 * 0.2 + 0.0107 * 0.04) / (2300.0 * 900.0);
    const double Tg = Einheitstemperatur(0.4), K = Tg + 273.0;
    // Heat flow into the surface: a radiation term with the fourth powers of the absolute
    // temperatures and a linear term with the factor 25. The start temperature of 20 °C enters as
    // 293 K.
    const double h = 3.969e-8 * (K * K * K * K - 293.0 * 293.0 * 293.0 * 293.0) + 25.0 * (Tg - 20.0);
    const double r0 = 0.275, r1 = feld.TempFeldRadius[1], dr = 0.01;
    // The surface node stands for half a layer only, hence the division by dr / 2. The gas
    // temperature is the one at the end of the step.
    const double T0 = 20.0 + 24.0 * (a * (r1 * 20.0 - r0 * 20.0) / (r0 * dr) + h / (900.0 * 2300.0)) / (dr / 2.0);
    EXPECT_NEAR(feld.TempFeldTemperatur[0], T0, 1e-9 * T0);
    // Inner nodes see neighbours that are still at 20 °C, so the first step heats the surface node
    // alone.
    for (std::size_t j = 1; j < feld.TempFeldTemperatur.size(); ++j) EXPECT_EQ(feld.TempFeldTemperatur[j], 20.0) << j;
}

TEST_F(Temperaturen, Ring55Zu23Nach90Minuten)
{
    const Temperaturbericht b = BerechneTemperaturfeld(feld, Ring(0.55, 0.23), 90.0);
    ASSERT_TRUE(b.Berechnet);
    EXPECT_FALSE(b.Fehler);
    EXPECT_NEAR(b.Gastemperatur, Einheitstemperatur(90.0), 1e-9);
    EXPECT_NEAR(b.Gastemperatur, 1006.0, 0.5);
    EXPECT_EQ(b.Text.substr(0, b.Text.find("\r\n")), "T.Gas = 1006 °C  (ETK nach t =  90 min)");
    const auto& T = feld.TempFeldTemperatur;
    ASSERT_EQ(T.size(), 17u);
    EXPECT_LT(T[0], b.Gastemperatur);
    EXPECT_GT(T[0], 600.0);
    // Heat enters from outside only, so the temperature must fall strictly from node to node
    // towards the core.
    for (std::size_t j = 1; j < T.size(); ++j) EXPECT_LT(T[j], T[j - 1]) << j;
    EXPECT_GT(T.back(), 20.0);
    EXPECT_LT(T.back(), 200.0);
}

TEST_F(Temperaturen, HalberZeitschrittAendertDieTemperaturenUmWenigerAlsEinProzent)
{
    BerechneTemperaturfeld(feld, Ring(0.55, 0.23), 90.0);
    Temperaturfeld fein;
    // The grid stays the same and only the step is halved, so the nodes can be compared one by
    // one.
    BerechneTemperaturfeld(fein, Ring(0.55, 0.23), 90.0, TemperaturZeitschritt / 2.0);
    ASSERT_EQ(fein.TempFeldAnzahl(), feld.TempFeldAnzahl());
    for (std::size_t j = 0; j < feld.TempFeldTemperatur.size(); ++j) {
        const double grob = feld.TempFeldTemperatur[j];
        EXPECT_NEAR(fein.TempFeldTemperatur[j] / grob, 1.0, 0.01) << j;
    }
}

TEST_F(Temperaturen, FeuchteUndUntereLeitfaehigkeitHaltenDasInnereKuehler)
{
    BerechneTemperaturfeld(feld, Ring(0.55, 0.23), 90.0);
    const double innen = TemperaturAmRadius(feld, 0.2);
    // Each pair varies one influence: moisture with the upper conductivity, then the dry state
    // with the lower one. The margin of 10 degrees below keeps a negligible difference from
    // passing.
    for (auto [feuchte, leitung] : {std::pair{Feuchtegehalt::Prozent3_0, Waermeleitung::Oberer},
                                    std::pair{Feuchtegehalt::Trocken, Waermeleitung::Unterer}}) {
        Brandgeometrie g = Ring(0.55, 0.23);
        g.Feuchte = feuchte;
        g.Leitfaehigkeit = leitung;
        Temperaturfeld anders;
        BerechneTemperaturfeld(anders, g, 90.0);
        EXPECT_LT(TemperaturAmRadius(anders, 0.2), innen - 10.0) << feuchte << " " << leitung;
    }
}

TEST_F(Temperaturen, UnstabilerSchrittMeldetEinenFehlerUndBehaeltDasErreichte)
{
    const Temperaturbericht b = BerechneTemperaturfeld(feld, Ring(0.55, 0.23), 1e6, 1e4);
    // Berechnet and Fehler are both true here, so a caller has to look at Fehler as well before
    // using the field.
    EXPECT_TRUE(b.Berechnet);
    EXPECT_TRUE(b.Fehler);
    EXPECT_EQ(b.Text, "Fehler bei der Temperaturermittlung!");
    ASSERT_EQ(feld.TempFeldAnzahl(), 17);
    for (double T : feld.TempFeldTemperatur) EXPECT_TRUE(std::isfinite(T));
}

TEST_F(Temperaturen, TemperaturAmRadius)
{
    EXPECT_EQ(TemperaturAmRadius(feld, 0.2), 0.0); // no field yet
    BerechneTemperaturfeld(feld, Ring(0.55, 0.23), 60.0);
    const auto& T = feld.TempFeldTemperatur;
    EXPECT_DOUBLE_EQ(TemperaturAmRadius(feld, 0.275), T[0]);
    EXPECT_DOUBLE_EQ(TemperaturAmRadius(feld, 0.115), T[16]);
    // Nodes 1 and 2 lie at 0.265 and 0.255. The radius 0.26 is halfway between them, while 0.2625
    // is a quarter of the way and weights them 3 to 1.
    EXPECT_NEAR(TemperaturAmRadius(feld, 0.26), (T[1] + T[2]) / 2, 1e-9);
    EXPECT_NEAR(TemperaturAmRadius(feld, 0.2625), (3 * T[1] + T[2]) / 4, 1e-9);
    // 0.28 lies half a layer outside the surface, so half the difference of the first two nodes is
    // added to T[0].
    EXPECT_NEAR(TemperaturAmRadius(feld, 0.28), T[0] + (T[0] - T[1]) / 2, 1e-9); // outside: extrapolated
    EXPECT_EQ(TemperaturAmRadius(feld, 0.1), 0.0);                               // in the hollow core
}

TEST_F(Temperaturen, LagenUndRinge)
{
    const Brandgeometrie g = Ring(0.55, 0.23);
    BerechneTemperaturfeld(feld, g, 60.0);
    double r = 0.0;
    // The depth is measured from the outer surface: 0.275 − 0.035 = 0.24. The radius comes back
    // through r.
    EXPECT_NEAR(TemperaturBewehrungslage(feld, g, 0.035, r), TemperaturAmRadius(feld, 0.24), 1e-9);
    EXPECT_DOUBLE_EQ(r, 0.24);

    // One ring: its middle halves the wall whatever the division.
    for (int p = 0; p <= 8; ++p) {
        TemperaturRing(feld, g, 1, p, 1, r);
        EXPECT_DOUBLE_EQ(r, (0.275 + 0.115) / 2) << p;
    }
    // p = 0: equal rings; the rings join and the last ends at the inner surface.
    for (int i = 1; i <= 4; ++i) {
        const Ringgrenzen b = RingRadien(0.275, 0.115, 4, 0, i);
        EXPECT_NEAR(b.Aussen - b.Innen, 0.04, 1e-12) << i;
        if (i > 1) {
            EXPECT_DOUBLE_EQ(b.Aussen, RingRadien(0.275, 0.115, 4, 0, i - 1).Innen);
        }
    }
    EXPECT_DOUBLE_EQ(RingRadien(0.275, 0.115, 4, 5, 4).Innen, 0.115);
    // p = 5 (exponent 2): the outer ring is (1/4)² of the wall.
    EXPECT_NEAR(RingRadien(0.275, 0.115, 4, 5, 1).Innen, 0.275 - 0.16 / 16, 1e-12);
    // The ring temperature is that at the middle radius, not a mean over the ring: ring 1 runs
    // from 0.275 to 0.265, so r is 0.27.
    const double Tr = TemperaturRing(feld, g, 4, 5, 1, r);
    EXPECT_NEAR(r, 0.275 - 0.16 / 32, 1e-12);
    EXPECT_DOUBLE_EQ(Tr, TemperaturAmRadius(feld, r));
}

TEST_F(Temperaturen, DiagrammMitStufenDerRinge)
{
    const Brandgeometrie g = Ring(0.55, 0.23);
    BerechneTemperaturfeld(feld, g, 90.0);
    const auto d = TemperaturDiagramm(feld, g, 3, 4);
    // With N = 16 and n = 3 there are 24 points: 17 nodes from outside to inside, two points per
    // ring from the innermost outwards, and one closing point back on the curve at the outer
    // surface.
    ASSERT_EQ(d.size(), 16u + 2 * 3 + 2); // N + 2n + 2
    EXPECT_EQ(d[0].r, 0.275);
    EXPECT_EQ(d[16].r, 0.115);
    double r = 0.0;
    const double innerster = TemperaturRing(feld, g, 3, 4, 3, r);
    EXPECT_DOUBLE_EQ(d[17].r, 0.115);
    EXPECT_EQ(d[17].T, innerster);
    EXPECT_EQ(d[18].T, innerster);
    EXPECT_EQ(d[22].r, 0.275);   // outer boundary of ring 1
    EXPECT_EQ(d[23].r, 0.275);
    EXPECT_EQ(d[23].T, feld.TempFeldTemperatur[0]);
}

} // namespace
} // namespace rahmex::test
