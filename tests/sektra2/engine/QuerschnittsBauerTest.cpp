/*
 * Builds cross-sections with the Create functions and compares the corners, bars, groups and
 * stored parameters with values worked out by hand. In the load route a Create call returns the
 * index of a new KSektra2 entry, whose lists the test then reads. The save route writes a file
 * instead, and its test reads that file back through the global transfer lists. The point list
 * holds the polygon corners first and the bars after them, so bar indices start at the corner
 * count. Lengths are in m, bar areas in cm² and moduli in MN/m².
 */
#include "DienstTestHilfen.h"

#include "sektra2/engine/QuerschnittsDatei.h"

#include <array>
#include <cmath>

using namespace diensttest;

namespace {

class Bauer : public DienstFixture {
protected:
    const sektra2::QuerschnittsListen& Listen(int i) const { return sektra2::KSektra2[i].Listen; }
    // As1 is fixed at 4.0 and split over two bars of 2.0 each. The four values after bzg are EpsS,
    // phi, AbminderungFct and the Eps0 of the bar group; they differ from each other so that a
    // swapped argument shows up.
    int Rechteck(double b, double h, double bi, double hi, double d1, double d2, int bzg, double As2 = 3.0,
                 double AsSeite = 0.0)
    {
        return sektra2::CreateRQuerschnitt(b, h, bi, hi, d1, d2, 4.0, As2, AsSeite, Beton(), Stahl(), "", -3.5, -2.0,
                                           25.0, -5.0, 100.0, 0, bzg, 0.1, 0.2, 0.3, 1.5, &zo, &zu);
    }
    double zo = 0.0, zu = 0.0;
};

TEST_F(Bauer, RechteckOhneAussparung)
{
    // The recess has a height of 0.2 but no width, so no second polygon may appear.
    const int i = Rechteck(0.4, 0.6, 0.0, 0.2, 0.05, 0.06, 2);
    ASSERT_EQ(i, 0);
    const auto& q = Listen(i);
    ASSERT_EQ(q.Gruppe.Count(), 1);
    EXPECT_EQ(q.Gruppe[0].NrPkt[0], 4);
    // NrPkt[0] holds the number of corners and the corner numbers start at index 1. The entry
    // behind the last corner repeats the first one and closes the polygon.
    EXPECT_EQ(q.Gruppe[0].NrPkt[5], q.Gruppe[0].NrPkt[1]);
    const auto w = PolygonWerte(q);
    EXPECT_NEAR(w.A, 0.24, 1e-12);
    EXPECT_NEAR(w.Sy, 0.0, 1e-12);
    EXPECT_NEAR(w.Sz, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(zo, -0.3);
    EXPECT_DOUBLE_EQ(zu, 0.3);
    // Bars: As1 at the large-z face, As2 at the other one.
    EXPECT_DOUBLE_EQ(q.Pkt[4].yReal, 0.15);
    // d1 and d2 are distances of the bar centres from the edges in both directions: y = 0.4 / 2 −
    // 0.05 = 0.15 and z = 0.6 / 2 − 0.05 = 0.25 for As1, 0.14 and −0.24 with d2 = 0.06 for As2.
    EXPECT_DOUBLE_EQ(q.Pkt[4].zReal, 0.25);
    EXPECT_DOUBLE_EQ(q.Pkt[4].Flaeche, 2.0);
    EXPECT_DOUBLE_EQ(q.Pkt[6].yReal, 0.14);
    EXPECT_DOUBLE_EQ(q.Pkt[6].zReal, -0.24);
    EXPECT_EQ(q.Pkt[6].BewGr, 1);
    // Groups, materials, load case, parameters and the values stored with the section.
    ASSERT_EQ(q.BewGr.Count(), 2);
    // Group 0 has no material and no bars here; the bars belong to group 1, whose steel is
    // material 0 while the concrete is material 1.
    EXPECT_EQ(q.BewGr[0].MatNr, -1);
    EXPECT_EQ(q.BewGr[1].MatNr, 0);
    EXPECT_EQ(q.BewGr[1].Eps0, 1.5);
    EXPECT_FALSE(q.Material[0].Beton);
    EXPECT_TRUE(q.Material[1].Beton);
    ASSERT_EQ(q.Last.Count(), 1);
    EXPECT_EQ(q.Last[0].BzgPkt, 1);
    const auto& k = sektra2::KSektra2[i];
    EXPECT_EQ(k.kDouble[4], 8.0);
    EXPECT_EQ(k.kDouble[7], 5.0);
    EXPECT_EQ(k.kInt[3], 10);
    EXPECT_EQ(k.EpsS, 0.1);
    EXPECT_EQ(k.phi, 0.2);
    EXPECT_EQ(k.AbminderungFct, 0.3);
    EXPECT_EQ(k.AnzStahl, 4);
    EXPECT_EQ(k.AnzBeton, 4);
}

TEST_F(Bauer, RechteckMitAussparung)
{
    // Outer and inner corners take points 0 to 7, so the As1 bars are 8 and 9 and the As2 bars 10
    // and 11.
    const int i = Rechteck(0.4, 0.6, 0.2, 0.3, 0.05, 0.05, 0);
    const auto& q = Listen(i);
    ASSERT_EQ(q.Gruppe.Count(), 2);
    EXPECT_EQ(q.Gruppe[1].Polygonart, 0);
    EXPECT_EQ(q.Gruppe[1].NrPkt[0], 4);
    EXPECT_NEAR(q.Gruppe[1].Flaeche, -0.06, 1e-12);
    EXPECT_NEAR(PolygonWerte(q).A, 0.24 - 0.06, 1e-12);
    // d1 = d2: the top bars move out by 1 % of the half width.
    EXPECT_NEAR(q.Pkt[10].yReal, 0.2 * 1.01 - 0.05, 1e-12);
    EXPECT_NEAR(q.Pkt[11].yReal, 0.05 - 0.2 * 1.01, 1e-12);
    // d1 + d2 = h does too.
    const int j = Rechteck(0.4, 0.6, 0.0, 0.0, 0.25, 0.35, 2);
    // With d1 = 0.25 and d2 = 0.35 both bar rows would lie at z = 0.05. Without a recess the
    // second row starts at point 6, at y = 0.202 − 0.35 = −0.148.
    EXPECT_NEAR(Listen(j).Pkt[6].yReal, 0.2 * 1.01 - 0.35, 1e-12);
}

TEST_F(Bauer, Seitenstaebe)
{
    const int i = Rechteck(0.4, 0.6, 0.0, 0.0, 0.05, 0.07, 2, 0.0, 5.0);
    const auto& q = Listen(i);
    // Four corners, two As1 bars and ten side bars; As2 = 0 adds no points.
    ASSERT_EQ(q.Pkt.Count(), 4 + 2 + 10);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(q.Pkt[6 + k].yReal, 0.0);
        // The side bars run from z = 0.3 − 0.05 = 0.25 down to −(0.3 − 0.07) = −0.23, which is
        // 0.48 in nine steps. The area of 5.0 is shared equally by the ten bars.
        EXPECT_NEAR(q.Pkt[6 + k].zReal, 0.25 - k * 0.48 / 9, 1e-12);
        EXPECT_NEAR(q.Pkt[6 + k].Flaeche, 0.5, 1e-12);
    }
}

TEST_F(Bauer, PlattenbalkenSchwerpunkt)
{
    const double bf = 1.2, hf = 0.2, bw = 0.3, hw = 0.6;
    const int i = sektra2::CreatePBQuerschnitt(bf, hf, bw, hw, 0.05, 0.04, 6.0, 2.0, 0.0, Beton(), Stahl(), "", -3.5,
                                               -2.0, 25.0, -5.0, 100.0, 0, 0, 0, 0, 0, 0, &zo, &zu);
    ASSERT_EQ(i, 0);
    const double A = bf * hf + bw * hw;
    // Measured from the junction of flange and web: A = 0.24 + 0.18 = 0.42 and zs = (−0.024 +
    // 0.054) / 0.42 ≈ 0.0714. The builder moves the origin to this centroid, so the edges end up
    // at about −0.271 and 0.529.
    const double zs = (bf * hf * (-hf / 2) + bw * hw * (hw / 2)) / A;
    const auto w = PolygonWerte(Listen(i));
    EXPECT_NEAR(w.A, A, 1e-12);
    EXPECT_NEAR(w.Sz / w.A, 0.0, 1e-12);
    EXPECT_NEAR(zo, -hf - zs, 1e-12);
    EXPECT_NEAR(zu, hw - zs, 1e-12);
    EXPECT_NEAR(Listen(i).Pkt[8].zReal, hw - 0.05 - zs, 1e-12);
    EXPECT_NEAR(Listen(i).Pkt[10].yReal, bf / 2 - 0.04, 1e-12);
}

TEST_F(Bauer, PlattenbalkenIdealerSchwerpunkt)
{
    // Has to be set before the section is created, since the builder computes the centroid. With 0
    // the bars weigh in with their full modulus, without a deduction for the concrete they
    // displace.
    sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] = 0;
    const int i = sektra2::CreatePBQuerschnitt(1.0, 0.2, 0.3, 0.5, 0.05, 0.05, 10.0, 0.0, 0.0,
                                               testmat::Linear(10000.0), testmat::Linear(200000.0), "", -3.5, -2.0,
                                               25.0, -5.0, 100.0, 0, 1, 0, 0, 0, 0, &zo, &zu);
    // Moduli weights: the polygons 10000·A at their centroids, the bars 200000·1e-3 at z = 0.45.
    const double a = 10000.0 * (0.2 + 0.15), s = 200000.0 * 10e-4;
    // (175 + 90) / (3500 + 200) ≈ 0.0716; the polygons alone would give 0.05. This section is
    // created with bzg = 1, the one before with 0, which leaves the bars out.
    const double z = (10000.0 * (0.2 * -0.1 + 0.15 * 0.25) + s * 0.45) / (a + s);
    EXPECT_NEAR(zo, -0.2 - z, 1e-12);
    EXPECT_NEAR(Listen(i).Pkt[8].zReal, 0.45 - z, 1e-12);
}

TEST_F(Bauer, KreisEckenUndStaebe)
{
    // The corners lie outside the circle so that the polygon has the circle's area: 12 / 2 · r² ·
    // sin 30° = 3 r² = π gives r ≈ 1.0233.
    EXPECT_NEAR(sektra2::KreisEckenRadius(1.0, 12), 1.0233, 5e-5);
    const int i = sektra2::CreateKreisQuerschnitt(0.5, 0.0, 0.06, 16.0, Beton(), Stahl(), "", -3.5, -2.0, 25.0, -5.0,
                                                  100.0, 0, 11, 7, 0, 0, 0, 0.8);
    const auto& q = Listen(i);
    ASSERT_EQ(q.Gruppe.Count(), 1);
    // Odd counts are raised to the next even number: 11 corners become 12 and 7 bars become 8,
    // each with 16 / 8 = 2.0.
    EXPECT_EQ(q.Gruppe[0].NrPkt[0], 12);
    EXPECT_EQ(q.Gruppe[0].MatNr, 1);
    ASSERT_EQ(q.Pkt.Count(), 12 + 8);
    for (int k = 12; k < 20; ++k) {
        EXPECT_NEAR(std::hypot(q.Pkt[k].yReal, q.Pkt[k].zReal), 0.44, 1e-12);
        EXPECT_NEAR(q.Pkt[k].Flaeche, 2.0, 1e-12);
    }
    const auto w = PolygonWerte(q);
    EXPECT_NEAR(w.A, kPi * 0.25, 1e-12);
    EXPECT_NEAR(w.Sy, 0.0, 1e-12);
    EXPECT_EQ(q.BewGr[1].Eps0, 0.8);
}

TEST_F(Bauer, Kreisring)
{
    const int i = sektra2::CreateKreisQuerschnitt(0.5, 0.3, 0.06, 16.0, Beton(), Stahl(), "", -3.5, -2.0, 25.0, -5.0,
                                                  100.0, 0, 40, 10, 0, 0, 0, 0.0);
    const auto& q = Listen(i);
    ASSERT_EQ(q.Gruppe.Count(), 2);
    EXPECT_EQ(q.Gruppe[1].Polygonart, 0);
    EXPECT_EQ(q.Gruppe[1].NrPkt[1], 40 + 39);  // reversed to run clockwise
    EXPECT_NEAR(PolygonWerte(q).A, kPi * (0.25 - 0.09), 1e-12);
}

TEST_F(Bauer, RingMitDreiStabkreisen)
{
    auto s2 = Stahl();
    s2.Name = "zwei";
    auto s3 = testmat::Linear(195000.0);
    const int i = sektra2::CreateKreisQuerschnittSB(0.6, 0.4, Beton(), Stahl(), s2, s3, "", 0.05, 0.1, 0.15, 1.0, 2.0,
                                                    3.0, 12.0, 0.0, 6.0, -3.5, -2.0, 25.0, -5.0, 100.0, 0, 24, 5, 0, 0,
                                                    0);
    const auto& q = Listen(i);
    EXPECT_NEAR(PolygonWerte(q).A, kPi * (0.36 - 0.16), 1e-12);
    // Circle 3 moves up into group 2 and its steel to material 2; s2 does not enter the material
    // list at all. Unlike in the other builders, the concrete comes first here.
    ASSERT_EQ(q.BewGr.Count(), 3);  // circle 2 has no bars
    ASSERT_EQ(q.Material.Count(), 3);
    EXPECT_TRUE(q.Material[0].Beton);
    EXPECT_EQ(q.BewGr[1].MatNr, 1);
    EXPECT_EQ(q.BewGr[1].Eps0, 1.0);
    EXPECT_EQ(q.BewGr[2].MatNr, 2);
    EXPECT_EQ(q.BewGr[2].Eps0, 3.0);
    EXPECT_EQ(q.Material[2].EModul, 195000.0);
    ASSERT_EQ(q.Pkt.Count(), 48 + 12);
    // The 48 corners are followed by six bars of circle 1, the requested 5 being raised to 6, so
    // point 54 is the first bar of circle 3. Its radius is 0.6 − 0.15 and its area 6 / 6.
    EXPECT_NEAR(std::hypot(q.Pkt[54].yReal, q.Pkt[54].zReal), 0.45, 1e-12);
    EXPECT_NEAR(q.Pkt[54].Flaeche, 1.0, 1e-12);
    EXPECT_EQ(q.Pkt[54].BewGr, 2);
}

TEST_F(Bauer, SchleuderbetonEinRing)
{
    const sektra2::TMaterial b = Beton();
    const int i = sektra2::CreateSchleuderbeton(0.4, 0.5, 0.25, 0.04, 0.08, 20.0, 16.0, Stahl(), Stahl(), b, b, b, b,
                                                b, b, b, b, 1, 0, 8, 0, 0.5, 0.0, -0.2, 0, 0, 0, 0, 0, 0, 0, -3.5,
                                                -2.0, 25.0, -5.0, 100.0, 1.5, -0.3, 0.1, 0, "");
    ASSERT_EQ(i, 0);
    const auto& q = Listen(i);
    ASSERT_EQ(q.Gruppe.Count(), 1);
    // The ring is a single polygon, not a solid with a recess: 12 corners plus a repeated first
    // one for the outer ellipse and the same for the inner one, 2 · 13 = 26.
    EXPECT_EQ(q.Gruppe[0].NrPkt[0], 26);
    EXPECT_EQ(q.Gruppe[0].Eps0, -0.2);
    // The 12-cornered ellipses have the area of the ellipses.
    const auto w = PolygonWerte(q);
    EXPECT_NEAR(w.A, kPi * (0.4 * 0.5 - 0.25 * 0.25), 1e-12);
    EXPECT_NEAR(w.Sy, 0.0, 1e-12);
    EXPECT_NEAR(w.Sz, 0.0, 1e-12);
    // Layer 1: first bar at the top of the ellipse of half-axes a − 0.04, b − 0.04.
    EXPECT_NEAR(q.Pkt[26].yReal, 0.0, 1e-12);
    EXPECT_NEAR(q.Pkt[26].zReal, 0.46, 1e-12);
    // The 20.0 is a bar diameter in mm, so one bar has π / 4 · 2² = π cm².
    EXPECT_NEAR(q.Pkt[26].Flaeche, kPi, 1e-12);
    EXPECT_EQ(q.BewGr[1].MatNr, 1);
    EXPECT_EQ(q.BewGr[1].Eps0, 0.5);
    const auto& k = sektra2::KSektra2[i];
    // This builder takes phi before EpsS; the rectangle builder takes them the other way round.
    EXPECT_EQ(k.phi, 1.5);
    EXPECT_EQ(k.EpsS, -0.3);
    EXPECT_EQ(k.AbminderungFct, 0.1);
}

TEST_F(Bauer, SchleuderbetonRingeUndNurLage2)
{
    std::array<sektra2::TMaterial, 8> b;
    for (int k = 0; k < 8; ++k) {
        b[static_cast<std::size_t>(k)] = Beton();
        b[static_cast<std::size_t>(k)].Name = "Ring " + std::to_string(k + 1);
    }
    const int o = 3, t = 5;
    const int i = sektra2::CreateSchleuderbeton(0.4, 0.4, 0.2, 0.04, 0.05, 20.0, 16.0, Stahl(), Stahl(), b[0], b[1],
                                                b[2], b[3], b[4], b[5], b[6], b[7], o, t, 0, 6, 0.0, 0.7, 0.1, 0.2, 0.3,
                                                0, 0, 0, 0, 0, -3.5, -2.0, 25.0, -5.0, 100.0, 0, 0, 0, 0, "");
    const auto& q = Listen(i);
    ASSERT_EQ(q.Gruppe.Count(), o);
    // Ring i from radius a − e(i/o)(a − c) to a − e((i+1)/o)(a − c), e(x) = x².
    for (int r = 0; r < o; ++r) {
        // The rings get thicker towards the inside: the radii are 0.4, about 0.378, about 0.311
        // and 0.2.
        const double ra = 0.4 - std::pow(double(r) / o, 2.0) * 0.2;
        const double ri = 0.4 - std::pow(double(r + 1) / o, 2.0) * 0.2;
        sektra2::QuerschnittsListen einzeln;
        // The point list is copied whole because the ring refers to its corners by their position
        // in it.
        platform::HaengeKopienAn(q.Pkt, einzeln.Pkt);
        einzeln.Gruppe.Add(std::make_unique<sektra2::TGruppe>(q.Gruppe[r]));
        EXPECT_NEAR(PolygonWerte(einzeln).A, kPi * (ra * ra - ri * ri), 1e-12) << r;
        EXPECT_EQ(q.Gruppe[r].MatNr, r);
        EXPECT_EQ(q.Material[r].Name, "Ring " + std::to_string(r + 1));
    }
    EXPECT_EQ(q.Gruppe[2].Eps0, 0.3);
    ASSERT_EQ(q.BewGr.Count(), 2);
    // Layer 1 has no bars and gets no group. The steel of layer 2 follows the concretes of the
    // three rings in use, hence material number o.
    EXPECT_EQ(q.BewGr[1].MatNr, o);
    EXPECT_EQ(q.BewGr[1].Eps0, 0.7);
    EXPECT_EQ(q.Pkt[3 * 26].BewGr, 1);
    EXPECT_NEAR(q.Pkt[3 * 26].zReal, 0.35, 1e-12);
}

TEST_F(Bauer, SpeichernStattLaden)
{
    const std::string pfad = Datei("rechteck.qsk");
    const int r = sektra2::CreateRQuerschnitt(0.3, 0.5, 0, 0, 0.05, 0.05, 3, 3, 0, Beton(), Stahl(), pfad, -3.5, -2.0,
                                              25.0, -5.0, 100.0, 1, 0, 0, 0, 0, 0, &zo, &zu);
    EXPECT_EQ(r, 0);
    // The returned 0 could also be the index of a first loaded section; the empty lists show that
    // nothing was loaded.
    EXPECT_EQ(sektra2::KSektra2.Count(), 0);
    EXPECT_EQ(sektra2::DPktF.Count(), 0);
    // The file reads back with the same section.
    sektra2::EinAusgabeDatei = pfad;
    ASSERT_TRUE(sektra2::LeseQuerschnittsdatei());
    EXPECT_NEAR(PolygonWerte(sektra2::DateiQuerschnitt).A, 0.15, 1e-12);
    EXPECT_EQ(sektra2::DPktF.Count(), 8);
    EXPECT_EQ(sektra2::DateiParameterReal[3], 25.0);
    EXPECT_EQ(sektra2::DateiParameterInt[4], 1);
    sektra2::GibDateiListenFrei();
    // And loads into the service.
    double o = 0, u = 0;
    // The 0 is the index of the first section in the service.
    EXPECT_EQ(Load_Sektra2_to_KSektra2(pfad.c_str(), 0, 0, 0, 0, &o, &u), 0);
    EXPECT_NEAR(o, -0.25, 1e-12);
    // Unwritable target: −1 after a message.
    const int f = sektra2::CreateKreisQuerschnitt(0.5, 0, 0.05, 10, Beton(), Stahl(), Datei("fehlt/k.qsk"), -3.5, -2,
                                                  25, -5, 100, 1, 12, 6, 0, 0, 0, 0);
    EXPECT_EQ(f, -1);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_NE(dialoge.Protokoll()[0].text.find("k.qsk konnte nicht gespeichert werden."), std::string::npos);
}

// A rectangle of linear laws with one central bar: the axial stiffness by hand.
TEST_F(Bauer, EquivalentGA)
{
    auto beton = testmat::Linear(30000.0);
    beton.Beton = true;
    std::array<double, 100> N{}, EA{};
    ASSERT_EQ(sektra2::GetEquivalentGA(0.2, 0.3, 5.0, beton, testmat::Linear(200000.0), 0, N.data(), EA.data()), 1);
    // 30000e3 · 0.06 = 1,800,000 plus 170000e3 · 5e-4 = 85,000 gives 1,885,000 kN.
    const double erwartet = 30000e3 * 0.06 + (200000e3 - 30000e3) * 5e-4;  // net concrete area
    for (int i = 1; i <= 99; ++i) {
        EXPECT_NEAR(EA[static_cast<std::size_t>(i)], erwartet, 1e-9 * erwartet) << i;
        // The strain grows in 99 equal steps up to 10 per mille, so N[99] = 18,850.
        EXPECT_NEAR(N[static_cast<std::size_t>(i)], erwartet * (10.0 * i / 99.0) / 1000.0, 1e-9 * erwartet) << i;
    }
    EXPECT_EQ(N[0], 0.0);
    EXPECT_EQ(sektra2::DPktF.Count(), 0);
    EXPECT_EQ(sektra2::GetEquivalentGA(0.2, 0.3, 5.0, beton, beton, 0, nullptr, EA.data()), 0);
}

} // namespace
