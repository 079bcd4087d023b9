#include <gtest/gtest.h>

#include "sektra2/analyses/Ansicht3DSteuerung.h"
#include "sektra2/analyses/Spannung3D.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>

namespace sektra2::test {
namespace {

constexpr double Pi = 3.14159265358979;

TEST(Ansicht3DSteuerung, WinkelbalkenUndZurueck)
{
    struct Fall {
        int position;
        double gegen, mit;
    };
    for (const Fall& f : {Fall{0, 0.0, 0.0}, Fall{90, -Pi / 2, Pi / 2}, Fall{-30, Pi / 6, -Pi / 6},
                          Fall{360, 0.0, 0.0}, Fall{-360, 0.0, 0.0}, Fall{359, -359 * Pi / 180, 359 * Pi / 180}}) {
        EXPECT_NEAR(WinkelAusBalken(f.position), f.gegen, 1e-12) << f.position;
        EXPECT_NEAR(WinkelAusBalken(f.position, false), f.mit, 1e-12) << f.position;
    }
    // Degrees to the nearest multiple of 3, against the bar: 0.3 rad = 17.19° → 18 → −18.
    EXPECT_EQ(BalkenAusWinkel(0.3), -18);
    EXPECT_EQ(BalkenAusWinkel(-0.5), 30);
    // 7.4° is nearer 6, 7.6° nearer 9.
    EXPECT_EQ(BalkenAusWinkel(7.4 / 180 * Pi), -6);
    EXPECT_EQ(BalkenAusWinkel(7.6 / 180 * Pi), -9);
    for (int p : {-357, -30, 0, 3, 180})
        EXPECT_EQ(BalkenAusWinkel(WinkelAusBalken(p)), p) << p;
}

TEST(Ansicht3DSteuerung, DrehschrittUndBalkenwerte)
{
    EXPECT_NEAR(DreheUmSchritt(1.0, 0.1), 1.1, 1e-15);
    // Beyond ±2π one 2π step back.
    EXPECT_NEAR(DreheUmSchritt(6.2, 0.1), 6.3 - 6.283185307, 1e-12);
    EXPECT_NEAR(DreheUmSchritt(-6.2, -0.1), -6.3 + 6.283185307, 1e-12);
    // Step bar 8: 64/80 = 0.8°; bar 17: 3.6125° shown with two decimals.
    EXPECT_NEAR(SchrittAusBalken(8), 0.8 / 180 * Pi, 1e-15);
    EXPECT_EQ(SchrittText(8), "0,8 °");
    EXPECT_EQ(SchrittText(17), "3,61 °");
    EXPECT_EQ(IntervallAusBalken(4), 9);
    EXPECT_EQ(IntervallAusBalken(25), 313);
    EXPECT_NEAR(ObjektivAusBalken(10), 1.3225, 1e-15);
    EXPECT_NEAR(ObjektivAusBalken(32), 0.0025, 1e-15);
}

// The step beside its bar as the screen writes numbers: a decimal comma in German.
TEST(Ansicht3DSteuerung, SchrittTextInBeidenSprachen)
{
    struct Fall {
        int balken;
        const char *deutsch, *englisch;
    };
    for (const Fall& f : {Fall{4, "0,2 °", "0.2 °"}, Fall{17, "3,61 °", "3.61 °"}, Fall{30, "11,25 °", "11.25 °"}})
        for (const bool englisch : {false, true}) {
            SpracheEnglisch = englisch;
            EXPECT_EQ(SchrittText(f.balken), englisch ? f.englisch : f.deutsch) << f.balken;
        }
    SpracheEnglisch = false;
}

TEST(Ansicht3DSteuerung, ParallelUndIsometrisch)
{
    const Sp3DPerspektive p = Sp3DParallel(30.0, 0.05);
    EXPECT_EQ(p.WinkelPsi, 0);
    EXPECT_FALSE(p.WinkelKippen.has_value());
    EXPECT_EQ(p.Objektiv, 32);
    EXPECT_NEAR(p.Phi, -60.0 / 180 * Pi, 1e-12);
    EXPECT_EQ(p.Schritt, -0.05);
    const Sp3DPerspektive i = Sp3DIsometrisch(-0.05);
    EXPECT_EQ(i.WinkelPsi, 20);
    EXPECT_EQ(i.WinkelKippen, 0);
    EXPECT_EQ(i.Objektiv, 10);
    EXPECT_EQ(i.Phi, 1.04);
    EXPECT_EQ(i.Schritt, -0.05);
}

// In the parallel view every point on the section's line at angle alpha − 90° through the
// centroid lies on the line of sight through the middle of the picture, whatever its height.
TEST(Ansicht3DSteuerung, ParallelSichtBlicktEntlangDerRichtung)
{
    for (double alpha : {0.0, 30.0, 135.0}) {
        const Sp3DPerspektive p = Sp3DParallel(alpha, 0.1);
        Sp3DSicht s;
        s.Phi = p.Phi;
        s.Psi = WinkelAusBalken(p.WinkelPsi);
        s.Objektiv = ObjektivAusBalken(p.Objektiv);
        const double t = (alpha - 90.0) / 180 * Pi;
        for (double l : {-0.4, 0.25, 0.7})
            for (double z : {0.0, 0.3}) {
                // Stored points are (centroid − y, z − centroid): the section's y is −x.
                const Vek3 v{-l * std::cos(t), l * std::sin(t), z};
                EXPECT_EQ(ProjiziereSp3D(s, v, 640, 480).x, 320) << alpha << " " << l;
            }
    }
}

TEST(Ansicht3DSteuerung, Pfeiltasten)
{
    EXPECT_TRUE(Sp3DPfeil(Pfeiltaste::Links).Drehen);
    EXPECT_EQ(Sp3DPfeil(Pfeiltaste::Links).Delta, -3);
    EXPECT_TRUE(Sp3DPfeil(Pfeiltaste::Rechts).Drehen);
    EXPECT_EQ(Sp3DPfeil(Pfeiltaste::Rechts).Delta, 3);
    EXPECT_FALSE(Sp3DPfeil(Pfeiltaste::Hoch).Drehen);
    EXPECT_EQ(Sp3DPfeil(Pfeiltaste::Hoch).Delta, -3);
    EXPECT_FALSE(Sp3DPfeil(Pfeiltaste::Runter).Drehen);
    EXPECT_EQ(Sp3DPfeil(Pfeiltaste::Runter).Delta, 3);
}

} // namespace
} // namespace sektra2::test
