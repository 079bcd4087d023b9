/*
 * Tests the 3D view of the interaction surface, from the matrices up to the painted polygons.
 * LadeInteraktionsTabelle scales a table into a closed grid with facets and axis exit points,
 * Projiziere turns grid points into pixels and a depth, FacettenReihenfolge sorts the facets by
 * that depth, and ZeichneMN3D draws from this order. The matrix, projection and normal tests use
 * points worked out by hand. The MN3DTabelle tests start from a table that their fixture computes
 * into the global InteraktionsTabelle.
 */
#include "AnalysenFixture.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/analyses/Interaktionsflaeche.h"
#include "sektra2/analyses/MN3DAnsicht.h"

#include <cmath>
#include <numbers>

namespace sektra2::test {
namespace {

TEST(Matrix3D, DrehungenUndFrustum)
{
    // Positive quarter turns carry x to y, y to z and z to x, which fixes the sign of all three
    // rotations.
    const Vek3 y = Anwenden(DrehungZ(std::numbers::pi / 2), {1, 0, 0});
    EXPECT_NEAR(y.x, 0, 1e-15);
    EXPECT_NEAR(y.y, 1, 1e-15);
    const Vek3 z = Anwenden(DrehungX(std::numbers::pi / 2), {0, 1, 0});
    EXPECT_NEAR(z.z, 1, 1e-15);
    const Vek3 x = Anwenden(DrehungY(std::numbers::pi / 2), {0, 0, 1});
    EXPECT_NEAR(x.x, 1, 1e-15);
    // The right-hand factor acts first: 2 · 1 + 1 = 3 and 2 · 1 + 3 = 5. Shifting first would give
    // 4 and 8.
    const Vek3 v = Anwenden(Verschiebung(1, 2, 3) * Skalierung(2, 2, 2), {1, 1, 1});
    EXPECT_EQ(v.x, 3);
    EXPECT_EQ(v.z, 5);
    // The near plane goes to depth −1, the far plane to +1.
    double w = 0;
    // The view looks along −z, so z = −0.5 lies on the near plane. Anwenden leaves the division by
    // w to the caller; after it the corner (1.2, 1) has to land on (1, 1).
    const Vek3 nah = Anwenden(Frustum(-1.2, 1.2, -1, 1, 0.5, 420), {1.2, 1, -0.5}, &w);
    EXPECT_NEAR(nah.x / w, 1, 1e-12);
    EXPECT_NEAR(nah.y / w, 1, 1e-12);
    EXPECT_NEAR(nah.z / w, -1, 1e-12);
    const Vek3 fern = Anwenden(Frustum(-1.2, 1.2, -1, 1, 0.5, 420), {0, 0, -420}, &w);
    EXPECT_NEAR(fern.z / w, 1, 1e-9);
}

TEST(MN3DProjektion, AchsenpunkteVonHand)
{
    MN3DSicht s;
    s.Phi = 0;
    s.Psi = 0;
    s.Objektiv = 1;
    s.Zoom = 1;
    // d = x − 5, a = −y, b = −z, k = 640 / d.
    const Bildpunkt p = Projiziere(s, {1, 0, 0}, 640, 480);
    // A point on the line of sight lands in the middle of the picture. For (0, 1, 0) k is 640 / −5
    // = −128, and a = −1 gives 320 + 128 = 448. Depth is negative in front of the eye and grows
    // towards it.
    EXPECT_EQ(p.x, 320);
    EXPECT_EQ(p.y, 240);
    EXPECT_DOUBLE_EQ(p.Tiefe, -4);
    EXPECT_EQ(Projiziere(s, {0, 1, 0}, 640, 480).x, 448);
    EXPECT_EQ(Projiziere(s, {0, 0, 1}, 640, 480).y, 112);
    s.Position = 30;   // half the height down
    EXPECT_EQ(Projiziere(s, {0, 0, 1}, 640, 480).y, 352);
    // The rotation matrix gives the closed forms of depth, right and up.
    const double f = 0.3, q = -0.5;
    const Vek3 r = Anwenden(MN3DDrehung(f, q), {0.2, -0.7, 0.4});
    EXPECT_NEAR(r.x, std::cos(q) * std::cos(f) * 0.2 + std::cos(q) * std::sin(f) * -0.7 - std::sin(q) * 0.4, 1e-15);
    EXPECT_NEAR(r.y, std::sin(f) * 0.2 - std::cos(f) * -0.7, 1e-15);
    EXPECT_NEAR(r.z, -std::sin(q) * std::cos(f) * 0.2 - std::sin(q) * std::sin(f) * -0.7 - std::cos(q) * 0.4, 1e-15);
}

TEST(MN3DFacetten, NormalenEinesQuadersUndEntartet)
{
    Vek3 n;
    // Bottom face z = 0 of the unit box walked as the grid walks it.
    ASSERT_TRUE(FacettenNormale({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, n));
    // The fourth corner lies opposite the first; the four do not run round the outline. The normal
    // points along (third − first) × (second − first), so swapping the two middle corners turns it
    // over, as the top face below does.
    EXPECT_NEAR(n.z, -1, 1e-12);
    ASSERT_TRUE(FacettenNormale({0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}, n));
    EXPECT_NEAR(n.z, 1, 1e-12);
    ASSERT_TRUE(FacettenNormale({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, n));
    EXPECT_NEAR(n.x, -1, 1e-12);
    ASSERT_TRUE(FacettenNormale({1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}, n));
    EXPECT_NEAR(n.x, 1, 1e-12);
    // A triangle (two equal corners) keeps its normal, a point has none.
    ASSERT_TRUE(FacettenNormale({0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, n));
    // Only the axis is checked here, the sign is left open.
    EXPECT_NEAR(std::abs(n.z), 1, 1e-12);
    EXPECT_FALSE(FacettenNormale({1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, n));
}

class MN3DTabelle : public AnalysenTest {
protected:
    static constexpr double fy = 235000.0;
    void SetUp() override
    {
        AnalysenTest::SetUp();
        // Mp,y = 235000 · 0.2 · 0.4² / 4 = 1880 kNm and Mp,z = 235000 · 0.4 · 0.2² / 4 = 940 kNm,
        // the source of the ratio 0.5 expected below.
        Rechteck(-0.1, -0.2, 0.1, 0.2, Baustoff(Plastisch(fy, 0.001)));
        AktLast->BzgPkt = 3;
        // A fatal failure in SetUp keeps the test body from running on an unfilled table.
        ASSERT_EQ(BerechneInteraktionsflaeche(), InteraktionsStatus::Gefuellt);
    }
};

// The rigid-plastic steel rectangle: N leaves at ±Np, M.y at Mp,y (the largest moment), M.z at
// Mp,z = Mp,y / 2.
TEST_F(MN3DTabelle, AchsenAustritteDesStahlrechtecks)
{
    // The exit points come in pairs, positive side first: 1 and 2 for M.y, 3 and 4 for M.z, 5 and
    // 6 for N. Both moments share one scale, N has its own.
    const MN3DModell m = LadeInteraktionsTabelle(InteraktionsTabelle);
    EXPECT_NEAR(m.AchsenDurchstoss[1], 1.0, 0.02);
    EXPECT_NEAR(m.AchsenDurchstoss[2], -1.0, 0.02);
    EXPECT_NEAR(m.AchsenDurchstoss[3], 0.5, 0.02);
    EXPECT_NEAR(m.AchsenDurchstoss[4], -0.5, 0.02);
    EXPECT_NEAR(m.AchsenDurchstoss[5], 1.0, 0.02);
    EXPECT_NEAR(m.AchsenDurchstoss[6], -1.0, 0.02);
    EXPECT_NEAR(m.NVersatz, 0.0, 1e-6);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(m.Facetten[static_cast<std::size_t>(m.AchsenFacette[static_cast<std::size_t>(k)])].AchsenBits, k);
    // Column 36 closes the surface.
    EXPECT_EQ(m.Gitter[36][10].x, m.Gitter[0][10].x);
}

TEST_F(MN3DTabelle, MalerReihenfolgeUndEntarteteFacettenUebersprungen)
{
    // Rows 0 and 1 of every direction at the same point: the facets of row 0 are degenerate.
    for (int i = 0; i < 36; ++i) InteraktionsTabelle[static_cast<std::size_t>(i)][1] = InteraktionsTabelle[0][0];
    for (int i = 0; i < 36; ++i) InteraktionsTabelle[static_cast<std::size_t>(i)][0] = InteraktionsTabelle[0][0];
    const MN3DModell m = LadeInteraktionsTabelle(InteraktionsTabelle);
    // Facets are numbered row by row, 36 to a row, so 0 to 35 are row 0. Their four corners now
    // coincide and no normal exists.
    for (int i = 0; i < 36; ++i) EXPECT_FALSE(m.Facetten[static_cast<std::size_t>(i)].Gueltig);
    MN3DSicht s;
    const auto folge = FacettenReihenfolge(m, s, 640, 480);
    ASSERT_EQ(folge.size(), static_cast<std::size_t>(MN3DFacetten));
    // Rebuilds the sort key, the sum of the four corner depths. f % 36 is the direction and f / 36
    // the row; for direction 35 the neighbour is column 36, which repeats column 0. Rising keys
    // put distant facets first, so that nearer ones cover them.
    auto schluessel = [&](int f) {
        double t = 0;
        for (auto [di, dj] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
            t += Projiziere(s, m.Gitter[static_cast<std::size_t>(f % 36 + di)][static_cast<std::size_t>(f / 36 + dj)], 640, 480).Tiefe;
        return t;
    };
    for (std::size_t k = 1; k < folge.size(); ++k) EXPECT_LE(schluessel(folge[k - 1]), schluessel(folge[k]));
    // Every valid facet from sort position 50 on is painted once, the degenerate ones never.
    int erwartet = 0;
    for (std::size_t k = 50; k < folge.size(); ++k) erwartet += m.Facetten[static_cast<std::size_t>(folge[k])].Gueltig ? 1 : 0;
    platform::RecordingCanvas c;
    ZeichneMN3D(c, m, s, 640, 480, "Legende");
    int polygone = 0;
    for (const auto& b : c.Befehle()) polygone += b.art == platform::Zeichenbefehl::Art::Polygon ? 1 : 0;
    EXPECT_EQ(polygone, erwartet);
    // Makes sure that degenerate facets do lie from position 50 on; otherwise the equal counts
    // would say nothing about skipping them.
    EXPECT_LT(erwartet, MN3DFacetten - 50);
}

TEST(MN3DLaden, OhneMomenteOderKraefteWirdMitEinsSkaliert)
{
    TInteraktionsTabelle t{};
    for (auto& r : t)
        for (auto& p : r) p = {100.0, 0.0, 0.0};
    const MN3DModell m = LadeInteraktionsTabelle(t);
    // All moments are 0, so they are divided by 1 instead of by their maximum; N scales to 100 /
    // 100 = 1.
    EXPECT_EQ(m.Gitter[3][3].x, 0.0);
    EXPECT_EQ(m.Gitter[3][3].z, 1.0);
    // With nothing but zeros, dividing by the maximum would be 0 / 0 and give NaN for N as well.
    const MN3DModell leer = LadeInteraktionsTabelle(TInteraktionsTabelle{});
    for (const auto& s : leer.Gitter)
        for (const Vek3& p : s) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

} // namespace
} // namespace sektra2::test
