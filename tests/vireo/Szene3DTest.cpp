/*
 * Tests the path of a 3-D scene from raw arrays to the picture: KopiereSzene checks counts and
 * indices and builds the scene, Projektion turns its points into image positions with a depth
 * according to the view, and Zeichenfolge sorts the faces by it. Most geometry checks use the
 * scene from ZweiFlaechen, whose simple coordinates let the expected values be worked out by hand.
 * The drawing itself goes to a recording canvas and is checked by its log.
 */
#include "platform/core/RecordingCanvas.h"
#include "vireo/Szene3D.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vireo;

namespace {

// Two quadrilaterals one behind the other (y = 0 near, y = 1 far at azimuth 0) and three axes.
Szene ZweiFlaechen()
{
    const double p[] = {0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1,    // near face y = 0
                        0, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 1,    // far face y = 1
                        0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, -4};  // origin and three axis ends
    // Pairs of start and end: all three axes leave point 8, the origin, for points 9, 10 and 11.
    const std::int32_t a[] = {8, 9, 8, 10, 8, 11};
    const std::int32_t v[] = {0, 1, 2, 3, 4, 5, 6, 7};
    std::string f;
    // Dereferenced unchecked, because the indices 0 to 11 fit the 12 points.
    return *KopiereSzene(12, 3, 2, p, a, v, f);
}

TEST(Szene3D, KopiertUndPrueftIndizes)
{
    const double p[] = {0, 0, 0, 1, 1, 1};
    const std::int32_t a[] = {0, 1};
    const std::int32_t gut[] = {0, 1, 1, 0};
    // With two points the valid indices are 0 and 1, so the 2 is the first one past the end.
    const std::int32_t schlecht[] = {0, 1, 2, 0};
    std::string f;
    ASSERT_TRUE(KopiereSzene(2, 1, 1, p, a, gut, f));
    EXPECT_TRUE(f.empty());
    EXPECT_FALSE(KopiereSzene(2, 1, 1, p, a, schlecht, f));
    EXPECT_EQ(f, "Viereck 0 nennt den Punkt 2, es gibt nur die Punkte 0 bis 1.");
    const std::int32_t achseNeg[] = {0, -1};
    // A count of 0 allows a null array for the quadrilaterals.
    EXPECT_FALSE(KopiereSzene(2, 1, 0, p, achseNeg, nullptr, f));
    EXPECT_EQ(f, "Achse 0 nennt den Punkt -1, es gibt nur die Punkte 0 bis 1.");
    EXPECT_FALSE(KopiereSzene(-1, 0, 0, p, nullptr, nullptr, f));
    EXPECT_FALSE(f.empty());
}

TEST(Szene3D, MeldungenInBeidenSprachen)
{
    const double p[] = {0, 0, 0, 1, 1, 1};
    const std::int32_t a[] = {0, 1};
    const std::int32_t achseNeg[] = {0, -1};
    const std::int32_t schlecht[] = {0, 1, 2, 0};
    struct Fall {
        std::int32_t punkte, achsen, vierecke;
        const std::int32_t* a;
        const std::int32_t* v;
        const char* deutsch;
        const char* englisch;
    };
    // The last two cases share one message: a negative number of points, and one quadrilateral
    // announced without its array.
    const Fall faelle[] = {
        {2, 1, 1, a, schlecht, "Viereck 0 nennt den Punkt 2, es gibt nur die Punkte 0 bis 1.",
         "Quadrilateral 0 names point 2, there are only points 0 to 1."},
        {2, 1, 0, achseNeg, nullptr, "Achse 0 nennt den Punkt -1, es gibt nur die Punkte 0 bis 1.",
         "Axis 0 names point -1, there are only points 0 to 1."},
        {-1, 0, 0, nullptr, nullptr, "Ungültige Anzahlen oder fehlende Daten für die 3D-Darstellung.",
         "Invalid counts or missing data for the 3-D view."},
        {2, 0, 1, nullptr, nullptr, "Ungültige Anzahlen oder fehlende Daten für die 3D-Darstellung.",
         "Invalid counts or missing data for the 3-D view."},
    };
    for (const Fall& f : faelle) {
        std::string de, en;
        EXPECT_FALSE(KopiereSzene(f.punkte, f.achsen, f.vierecke, p, f.a, f.v, de));
        // The last argument selects English; left out, the message is German.
        EXPECT_FALSE(KopiereSzene(f.punkte, f.achsen, f.vierecke, p, f.a, f.v, en, true));
        EXPECT_EQ(de, f.deutsch);
        EXPECT_EQ(en, f.englisch);
    }
}

TEST(Szene3D, ProjektionOhneDrehungUndMitDrehung)
{
    const Szene s = ZweiFlaechen();
    Ansicht a;
    a.Azimut = 0.0;
    a.Hoehe = 0.0;
    const Projektion p(s, a, 200, 200);
    // The box centre lands in the middle; the third axis points up, the second away.
    const Bildpunkt mitte = p({1.0, 1.5, -1.5});
    // The points span 0 to 2, 0 to 3 and -4 to 1, which puts the centre at (1, 1.5, -1.5) and on
    // pixel 100 of 200.
    EXPECT_NEAR(mitte.x, 100.0, 1e-9);
    EXPECT_NEAR(mitte.y, 100.0, 1e-9);
    // Image y grows downwards, so a higher point has a smaller y.
    EXPECT_LT(p({1.0, 1.5, 0.0}).y, 100.0);
    EXPECT_GT(p({1.0, 3.0, -1.5}).Tiefe, p({1.0, 0.0, -1.5}).Tiefe);
    // A quarter turn brings the first axis into the depth.
    a.Azimut = std::acos(0.0);
    const Projektion q(s, a, 200, 200);
    // Going from 1 to 2 along the first axis no longer moves the point sideways, it changes the
    // depth alone.
    EXPECT_NEAR(q({2.0, 1.5, -1.5}).x, 100.0, 1e-9);
    EXPECT_GT(q({2.0, 1.5, -1.5}).Tiefe, q({0.0, 1.5, -1.5}).Tiefe);
}

TEST(Szene3D, FerneFlaechenZuerst)
{
    const Szene s = ZweiFlaechen();
    Ansicht a;
    a.Azimut = 0.0;
    a.Hoehe = 0.2;
    // Painting runs from back to front, so the far face 1 comes first and the near face 0 covers
    // it.
    EXPECT_EQ(Zeichenfolge(s, Projektion(s, a, 100, 100)), (std::vector<std::size_t>{1, 0}));
    // acos(-1) is half a turn, which swaps near and far and so reverses the order.
    a.Azimut = std::acos(-1.0);   // seen from the other side
    EXPECT_EQ(Zeichenfolge(s, Projektion(s, a, 100, 100)), (std::vector<std::size_t>{0, 1}));
}

TEST(Szene3D, AchsenTragenIhrenEndwert)
{
    const Szene s = ZweiFlaechen();
    // The label is the coordinate the axis reaches in its own direction, written without needless
    // decimals.
    EXPECT_EQ(AchsBeschriftung(s, 0), "2");
    EXPECT_EQ(AchsBeschriftung(s, 1), "3");
    EXPECT_EQ(AchsBeschriftung(s, 2), "-4");
}

TEST(Szene3D, AchsBeschriftungInDerSpracheDesNetzes)
{
    // An M-κ net: curvature 0.0025 1/m, axial force −1250.5 kN, moment 1.5e-05 MNm.
    const double p[] = {0, 0, 0, 0.0025, 0, 0, 0, -1250.5, 0, 0, 0, 1.5e-05};
    const std::int32_t a[] = {0, 1, 0, 2, 0, 3};
    struct Fall {
        bool englisch;
        const char* k;
        const char* n;
        const char* m;
    };
    // The decimal sign follows the language. The value -1250.5 loses its half in both, which fits
    // four significant digits.
    for (const Fall& f : {Fall{false, "0,0025", "-1250", "1,5e-05"}, Fall{true, "0.0025", "-1250", "1.5e-05"}}) {
        std::string fehler;
        // The scene keeps the language given here, as AchsBeschriftung is not told it again.
        const auto s = KopiereSzene(4, 3, 0, p, a, nullptr, fehler, f.englisch);
        ASSERT_TRUE(s);
        EXPECT_EQ(AchsBeschriftung(*s, 0), f.k);
        EXPECT_EQ(AchsBeschriftung(*s, 1), f.n);
        EXPECT_EQ(AchsBeschriftung(*s, 2), f.m);
    }
}

TEST(Szene3D, AnsichtGrenzen)
{
    Ansicht a;
    a.Drehe(0.0, 10.0);
    // The tilt stops at 1.5, just short of the vertical at about 1.571.
    EXPECT_EQ(a.Hoehe, 1.5);
    a.Zoome(0.0);
    // The zoom is held between 1 and 50, so even a factor of 0 cannot shrink the scene to nothing.
    EXPECT_EQ(a.Zoom, 1.0);
    a.Zoome(1000.0);
    EXPECT_EQ(a.Zoom, 50.0);
}

TEST(Szene3D, ZeichnetFlaechenAchsenUndWerte)
{
    const Szene s = ZweiFlaechen();
    platform::RecordingCanvas c;
    ZeichneSzene(c, s, Ansicht{}, 300, 200);
    const std::string log = c.Protokoll();
    EXPECT_NE(log.find("Polygon"), std::string::npos);
    // The end value of the third axis has to appear in the drawing.
    EXPECT_NE(log.find("-4"), std::string::npos);
}

} // namespace
