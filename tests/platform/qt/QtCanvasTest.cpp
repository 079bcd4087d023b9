#include "BildHilfen.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace testhilfe;

namespace {

Stift Schwarz(int breite = 1, StiftModus m = StiftModus::Copy, StiftStil s = StiftStil::Solid)
{
    return {clBlack, breite, s, m};
}

} // namespace

TEST(QtCanvas, FarbeMitRotImNiedrigstenByte)
{
    QImage b = NeuesBild(4, 1);
    Zeichne(b, [](Canvas& c) {
        c.Pixel(0, 0, 0x0000FF);
        c.Pixel(1, 0, 0x00FF00);
        c.Pixel(2, 0, 0xFF0000);
        c.Pixel(3, 0, RGB(1, 2, 3));
    });
    EXPECT_EQ(b.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(b.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(b.pixel(2, 0), qRgb(0, 0, 255));
    EXPECT_EQ(b.pixel(3, 0), qRgb(1, 2, 3));
}

TEST(QtCanvas, LinieOhneLetztesPixel)
{
    QImage b = NeuesBild(40, 40);
    Zeichne(b, [](Canvas& c) {
        c.SetzeStift(Schwarz());
        c.Linie(10, 10, 20, 10);
        c.Linie(5, 15, 5, 25);
    });
    EXPECT_EQ(Tinte(b), QRect(5, 10, 15, 15));
    EXPECT_TRUE(IstFarbe(b, 19, 10, clBlack));
    EXPECT_FALSE(IstFarbe(b, 20, 10, clBlack));
    EXPECT_TRUE(IstFarbe(b, 5, 24, clBlack));
    EXPECT_FALSE(IstFarbe(b, 5, 25, clBlack));
}

// Rectangles and ellipses cover [l, r) × [o, u): right and bottom exclusive.
struct Figur {
    const char* name;
    bool ellipse;
    bool stift;
};

class GdiKasten : public ::testing::TestWithParam<Figur> {};

TEST_P(GdiKasten, RechteUndUntereKanteExklusiv)
{
    const auto f = GetParam();
    QImage b = NeuesBild(60, 60);
    Zeichne(b, [&](Canvas& c) {
        c.SetzeStift(f.stift ? Schwarz() : Stift{clBlack, 1, StiftStil::Clear});
        c.SetzeBuerste({clBlue, BuersteStil::Solid});
        if (f.ellipse)
            c.Ellipse(10, 20, 41, 45);
        else
            c.Rechteck(10, 20, 41, 45);
    });
    EXPECT_EQ(Tinte(b), QRect(10, 20, 31, 25));
    EXPECT_TRUE(IstFarbe(b, 25, 32, clBlue));   // the inside holds the brush
    if (!f.ellipse) {
        const Farbe rand = f.stift ? clBlack : clBlue;
        for (auto [x, y] : {std::pair{10, 20}, {40, 20}, {10, 44}, {40, 44}}) EXPECT_TRUE(IstFarbe(b, x, y, rand));
        EXPECT_TRUE(IstFarbe(b, 11, 21, clBlue));
    }
}

INSTANTIATE_TEST_SUITE_P(Figuren, GdiKasten,
                         ::testing::Values(Figur{"Rechteck", false, true}, Figur{"RechteckOhneStift", false, false},
                                           Figur{"Ellipse", true, true}, Figur{"EllipseOhneStift", true, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(QtCanvas, KlareBuersteFuelltNicht)
{
    QImage b = NeuesBild(40, 40);
    Zeichne(b, [](Canvas& c) {
        c.SetzeStift(Schwarz());
        c.SetzeBuerste({clBlue, BuersteStil::Clear});
        c.Rechteck(5, 5, 30, 30);
        c.Ellipse(5, 5, 30, 30);
    });
    EXPECT_EQ(Anzahl(b, clBlue), 0);
    EXPECT_TRUE(IstFarbe(b, 17, 17, clWhite));
}

// A hatch brush draws lines of its colour in one direction and leaves the background between.
TEST(QtCanvas, SchraffurNurInEinerRichtung)
{
    for (BuersteStil stil : {BuersteStil::Vertikal, BuersteStil::Horizontal}) {
        QImage b = NeuesBild(40, 40);
        Zeichne(b, [stil](Canvas& c) {
            c.SetzeStift({clBlack, 1, StiftStil::Clear, StiftModus::Copy});
            c.SetzeBuerste({clBlue, stil});
            c.Polygon({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
        });
        EXPECT_GT(Anzahl(b, clBlue), 40);
        EXPECT_GT(Anzahl(b, clWhite), 40 * 20);
        // Every line of blue pixels runs across the whole area in its direction.
        const bool senkrecht = stil == BuersteStil::Vertikal;
        for (int i = 1; i < 39; ++i) {
            const int x = senkrecht ? i : 20, y = senkrecht ? 20 : i;
            if (!IstFarbe(b, x, y, clBlue)) continue;
            EXPECT_TRUE(IstFarbe(b, senkrecht ? x : 5, senkrecht ? 5 : y, clBlue)) << i;
        }
    }
}

TEST(QtCanvas, Stiftstile)
{
    auto schwarzeAufZeile = [](Stift s) {
        QImage b = NeuesBild(100, 20);
        Zeichne(b, [&](Canvas& c) {
            c.SetzeStift(s);
            c.Linie(0, 10, 100, 10);
        });
        return std::pair{Anzahl(b, clBlack), Tinte(b)};
    };
    EXPECT_EQ(schwarzeAufZeile(Schwarz()).first, 100);
    EXPECT_EQ(schwarzeAufZeile(Stift{clBlack, 1, StiftStil::Clear}).first, 0);
    for (auto stil : {StiftStil::Dash, StiftStil::Dot, StiftStil::DashDot, StiftStil::DashDotDot}) {
        const int n = schwarzeAufZeile(Schwarz(1, StiftModus::Copy, stil)).first;
        EXPECT_GT(n, 20) << int(stil);
        EXPECT_LT(n, 90) << int(stil);
    }
    // A wide pen is centred on the line and solid even when a dash style is asked for.
    const auto [n, r] = schwarzeAufZeile(Schwarz(5, StiftModus::Copy, StiftStil::Dash));
    EXPECT_EQ(r.top(), 8);
    EXPECT_EQ(r.height(), 5);
    EXPECT_GE(n, 5 * 96);
}

TEST(QtCanvas, PolygonMitAbwechselnderFuellung)
{
    // A pentagram: the inner pentagon lies inside twice and stays unfilled (GDI's ALTERNATE).
    QImage b = NeuesBild(100, 100);
    Zeichne(b, [](Canvas& c) {
        c.SetzeStift({clBlack, 1, StiftStil::Clear});
        c.SetzeBuerste({clRed, BuersteStil::Solid});
        c.Polygon({{50, 5}, {79, 95}, {3, 39}, {97, 39}, {21, 95}});
    });
    EXPECT_TRUE(IstFarbe(b, 50, 20, clRed));
    EXPECT_TRUE(IstFarbe(b, 50, 55, clWhite));
}

// Bogen: counter-clockwise from the start ray to the end ray.
TEST(QtCanvas, BogenGegenDenUhrzeigersinn)
{
    auto bogen = [](int x3, int y3, int x4, int y4) {
        QImage b = NeuesBild(100, 100);
        Zeichne(b, [&](Canvas& c) {
            c.SetzeStift(Schwarz());
            c.Bogen(10, 10, 91, 91, x3, y3, x4, y4);
        });
        return b;
    };
    auto tinteIn = [](const QImage& b, QRect r) { return Tinte(b.copy(r)).isValid(); };
    const QRect rechtsOben(53, 0, 47, 47), linksOben(0, 0, 47, 47), linksUnten(0, 53, 47, 47),
        rechtsUnten(53, 53, 47, 47);

    const QImage viertel = bogen(100, 50, 50, 0);   // east → north
    EXPECT_TRUE(tinteIn(viertel, rechtsOben));
    EXPECT_FALSE(tinteIn(viertel, linksOben));
    EXPECT_FALSE(tinteIn(viertel, linksUnten));
    EXPECT_FALSE(tinteIn(viertel, rechtsUnten));

    const QImage dreiViertel = bogen(50, 0, 100, 50);   // north → east the long way round
    EXPECT_FALSE(tinteIn(dreiViertel, rechtsOben));
    EXPECT_TRUE(tinteIn(dreiViertel, linksOben));
    EXPECT_TRUE(tinteIn(dreiViertel, linksUnten));
    EXPECT_TRUE(tinteIn(dreiViertel, rechtsUnten));

    const QImage ganz = bogen(100, 50, 100, 50);   // equal rays: the whole ellipse
    EXPECT_EQ(Tinte(ganz), QRect(10, 10, 81, 81));
}

TEST(QtCanvas, BogenAufGestreckterEllipseEndetAmStrahl)
{
    // Ellipse with centre (100, 20) and half axes 100 and 20; the end ray through (195, 0)
    // meets it at (100 + 95k, 20 − 20k) with k = 1/sqrt(0.95² + 1) ≈ 0.725: at (168.9, 5.5).
    // (Taking the ray's 11.9° as the ellipse parameter would end near (197.9, 15.9).)
    QImage b = NeuesBild(220, 60);
    Zeichne(b, [](Canvas& c) {
        c.SetzeStift(Schwarz());
        c.Bogen(0, 0, 201, 41, 200, 20, 195, 0);
    });
    const QRect t = Tinte(b);
    EXPECT_NEAR(t.right(), 200, 1);
    EXPECT_NEAR(t.bottom(), 20, 1);
    EXPECT_NEAR(t.left(), 169, 1);
    EXPECT_NEAR(t.top(), 5, 1);
}

// Every inverting mode restores the picture bit for bit when a figure is drawn twice.
struct Umkehr {
    const char* name;
    StiftModus modus;
    Farbe farbe;
    int breite;
};

class Invertierend : public ::testing::TestWithParam<Umkehr> {};

TEST_P(Invertierend, ZweimalGezeichnetStelltDenPufferWiederHer)
{
    const auto u = GetParam();
    const QImage grund = BunterGrund(120, 100);
    QImage b = grund;
    auto figuren = [&](Canvas& c) {
        c.SetzeStift({u.farbe, u.breite, StiftStil::Solid, u.modus});
        c.SetzeBuerste({clWhite, BuersteStil::Clear});
        c.Linie(3, 4, 111, 87);
        c.Linie(50, 2, 50, 95);
        c.Polylinie({{10, 10}, {60, 30}, {20, 70}, {90, 90}});
        c.Rechteck(15, 12, 100, 80);
        c.Ellipse(20, 20, 90, 70);
        c.Bogen(30, 30, 80, 60, 80, 45, 30, 30);
        c.Polygon({{5, 90}, {60, 60}, {110, 95}});
    };
    Zeichne(b, figuren);
    EXPECT_FALSE(BitGleich(b, grund));
    Zeichne(b, figuren);
    EXPECT_TRUE(BitGleich(b, grund));
}

INSTANTIATE_TEST_SUITE_P(Modi, Invertierend,
                         ::testing::Values(Umkehr{"NotMerge", StiftModus::NotMerge, clBlack, 1},
                                           Umkehr{"NotMergeBreit", StiftModus::NotMerge, clBlack, 3},
                                           Umkehr{"Not", StiftModus::Not, clRed, 1},
                                           Umkehr{"Xor", StiftModus::Xor, RGB(200, 100, 50), 1},
                                           Umkehr{"XorBreit", StiftModus::Xor, clWhite, 4},
                                           Umkehr{"NotXor", StiftModus::NotXor, clBlue, 1}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(QtCanvas, NotMergeMitSchwarzemStiftInvertiertJedesPixelEinmal)
{
    QImage b = NeuesBild(60, 60);
    Zeichne(b, [](Canvas& c) {
        c.Rechteck(30, 0, 60, 60);   // right half black (white brush, black pen)
        c.SetzeBuerste({clBlack, BuersteStil::Solid});
        c.Rechteck(30, 0, 60, 60);
        c.SetzeStift(Schwarz(1, StiftModus::NotMerge));
        c.SetzeBuerste({clBlack, BuersteStil::Clear});
        c.Rechteck(10, 10, 50, 50);
        c.Polylinie({{20, 20}, {40, 20}, {40, 40}});
    });
    // Corners and joints are inverted once, not twice.
    for (auto [x, y] : {std::pair{10, 10}, {10, 49}, {20, 20}, {29, 20}}) EXPECT_TRUE(IstFarbe(b, x, y, clBlack));
    for (auto [x, y] : {std::pair{49, 10}, {49, 49}, {40, 20}, {40, 39}}) EXPECT_TRUE(IstFarbe(b, x, y, clWhite));
    EXPECT_TRUE(IstFarbe(b, 40, 40, clBlack));   // last point of the polyline is left out
}

TEST(QtCanvas, BuersteFolgtDemStiftmodus)
{
    // A black brush in the not-merge mode inverts the inside, each pixel once.
    QImage b = NeuesBild(60, 20);
    Zeichne(b, [](Canvas& c) {
        c.SetzeStift({clBlack, 1, StiftStil::Clear});
        c.SetzeBuerste({clBlack, BuersteStil::Solid});
        c.Rechteck(30, 0, 60, 20);
        c.SetzeStift(Schwarz(1, StiftModus::NotMerge));
        c.Rechteck(10, 5, 50, 15);
    });
    EXPECT_TRUE(IstFarbe(b, 20, 10, clBlack));
    EXPECT_TRUE(IstFarbe(b, 40, 10, clWhite));
    EXPECT_TRUE(IstFarbe(b, 49, 10, clWhite));   // outline over black
    EXPECT_TRUE(IstFarbe(b, 10, 10, clBlack));   // outline over white
    EXPECT_TRUE(IstFarbe(b, 50, 10, clBlack));   // right edge exclusive: untouched
}

TEST(QtCanvas, PixelUndTextIgnorierenDenStiftmodus)
{
    QImage b = NeuesBild(40, 40);
    Zeichne(b, [](Canvas& c) {
        c.SetzeStift(Schwarz(1, StiftModus::Xor));
        c.Pixel(5, 5, clRed);
        c.Pixel(5, 5, clRed);
    });
    EXPECT_TRUE(IstFarbe(b, 5, 5, clRed));
}
