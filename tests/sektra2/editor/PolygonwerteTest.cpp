#include "EditorFixture.h"

#include "sektra2/editor/Polygonwerte.h"

#include <cmath>

namespace sektra2::test {
namespace {

using Ecken = std::vector<std::pair<double, double>>;

TEST(Polygonwerte, QuadratUndRechteckVonHand)
{
    // Square 0..1: A = 1, centroid 0.5/0.5, I = 1/12, Iyz shown as 0.
    const PolygonWerte q = BerechnePolygonwerte({Ecken{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    EXPECT_NEAR(q.A, 1.0, 1e-12);
    EXPECT_NEAR(q.ys, 0.5, 1e-12);
    EXPECT_NEAR(q.zs, 0.5, 1e-12);
    EXPECT_NEAR(q.Iyy, 1.0 / 12.0, 1e-12);
    EXPECT_NEAR(q.Izz, 1.0 / 12.0, 1e-12);
    EXPECT_NEAR(q.Iyz, 0.0, 1e-12);
    EXPECT_EQ(q.Alpha, 0.0);
    EXPECT_NEAR(q.I1, 1.0 / 12.0, 1e-12);
    EXPECT_NEAR(q.I2, 1.0 / 12.0, 1e-12);
    const PolygonWerteTexte t = PolygonwerteTexte(q);
    EXPECT_EQ(t.Iyz, "I yz = 0,0 m^4");
    EXPECT_EQ(t.Iyy, "I yy = 0,08333333 m^4");
    EXPECT_EQ(t.Winkel, "= 0 °");
    // 2 m wide (y), 1 m high (z): Izz = 2³/12, Iyy = 2/12.
    const PolygonWerte r = BerechnePolygonwerte({Ecken{{0, 0}, {2, 0}, {2, 1}, {0, 1}}});
    EXPECT_NEAR(r.A, 2.0, 1e-12);
    EXPECT_NEAR(r.Izz, 8.0 / 12.0, 1e-12);
    EXPECT_NEAR(r.Iyy, 2.0 / 12.0, 1e-12);
    EXPECT_EQ(r.Alpha, 0.0);
    EXPECT_EQ(PolygonwerteTexte(r).Izz, "I zz = 0,66666667 m^4");
}

// The polygon properties in English: area and centroid with a decimal point.
TEST(Polygonwerte, EnglischMitDezimalpunkt)
{
    const PolygonWerte q = BerechnePolygonwerte({Ecken{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    EXPECT_EQ(PolygonwerteTexte(q).Flaeche, "1,00000 m²");
    SpracheEnglisch = true;
    const PolygonWerteTexte t = PolygonwerteTexte(q);
    SpracheEnglisch = false;
    EXPECT_EQ(t.Flaeche, "1.00000 m²");
    EXPECT_EQ(t.Schwerpunkt, "0.50000 / 0.50000 [m]");
}

TEST(Polygonwerte, GedrehtesRechteckUndAussparung)
{
    // The 2 × 1 rectangle turned by 30° about its centre (1, 0.5): the principal moments stay
    // 8/12 and 2/12, Iyz = −(Izz' − Iyy')·sin 2θ / 2 with the editor's sign.
    const double t = std::numbers::pi / 6.0, c = std::cos(t), s = std::sin(t);
    Ecken e;
    for (auto [y, z] : Ecken{{0, 0}, {2, 0}, {2, 1}, {0, 1}})
        e.emplace_back(1 + c * (y - 1) - s * (z - 0.5), 0.5 + s * (y - 1) + c * (z - 0.5));
    const PolygonWerte r = BerechnePolygonwerte({e});
    EXPECT_NEAR(r.A, 2.0, 1e-12);
    EXPECT_NEAR(r.ys, 1.0, 1e-12);
    EXPECT_NEAR(r.zs, 0.5, 1e-12);
    EXPECT_NEAR(r.I1, 8.0 / 12.0, 1e-12);
    EXPECT_NEAR(r.I2, 2.0 / 12.0, 1e-12);
    // Izz = (8c² + 2s²)/12, Iyy = (8s² + 2c²)/12, |Iyz| = 6·s·c/12.
    EXPECT_NEAR(r.Izz, (8 * c * c + 2 * s * s) / 12.0, 1e-12);
    EXPECT_NEAR(r.Iyy, (8 * s * s + 2 * c * c) / 12.0, 1e-12);
    EXPECT_NEAR(std::fabs(r.Iyz), 6 * s * c / 12.0, 1e-12);
    EXPECT_NEAR(std::fabs(r.Alpha), 30.0, 1e-9);
    // Square 0..1 with the recess 0.25..0.75 running the other way: A = 0.75, I = 1/12 − 0.5⁴/12.
    const PolygonWerte a = BerechnePolygonwerte(
        {Ecken{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, Ecken{{0.25, 0.25}, {0.25, 0.75}, {0.75, 0.75}, {0.75, 0.25}}});
    EXPECT_NEAR(a.A, 0.75, 1e-12);
    EXPECT_NEAR(a.ys, 0.5, 1e-12);
    EXPECT_NEAR(a.Iyy, (1.0 - 0.0625) / 12.0, 1e-12);
    EXPECT_NEAR(a.Izz, (1.0 - 0.0625) / 12.0, 1e-12);
}

TEST(Polygonwerte, WinkelBeiGleichenMomenten)
{
    EXPECT_EQ(HauptachsenwinkelGrad(1.0, 1.0, 0.2), 45.0);
    EXPECT_EQ(HauptachsenwinkelGrad(1.0, 1.0, -0.2), -45.0);
    EXPECT_EQ(HauptachsenwinkelGrad(1.0, 1.0, 1e-10), 0.0);
    EXPECT_NEAR(HauptachsenwinkelGrad(1.0, 2.0, 0.5), 22.5, 1e-12);
}

} // namespace
} // namespace sektra2::test
