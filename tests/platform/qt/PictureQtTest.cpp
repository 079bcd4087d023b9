/*
 * Checks that a recorded Picture, played back onto a Qt canvas with a scale and a shift, gives bit
 * for bit the image that direct drawing gives with the same scale and shift. One scene function
 * serves both ways: it is recorded once at scale 1 and drawn directly with the scaled lengths. Any
 * length, angle or state that playback treats differently shows up as a differing pixel.
 */
#include "BildHilfen.h"

#include "platform/core/Picture.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace testhilfe;

namespace {

// A little of everything, with all lengths (pen widths and font sizes too) times k, shifted by (dx, dy).
void Szene(Canvas& c, int k, int dx, int dy)
{
    // Scale first, then shift: with k = 3 and dx = 5 the left edge 5 of the rectangle becomes 5 ·
    // 3 + 5 = 20.
    auto X = [&](int x) { return x * k + dx; };
    auto Y = [&](int y) { return y * k + dy; };
    c.SetzeStift({clBlue, 2 * k, StiftStil::Solid, StiftModus::Copy});
    c.SetzeBuerste({RGB(255, 255, 0), BuersteStil::Solid});
    c.Rechteck(X(5), Y(5), X(60), Y(40));
    c.Ellipse(X(70), Y(5), X(110), Y(35));
    c.SetzeStift({clBlack, k, StiftStil::Dash, StiftModus::Copy});
    c.Linie(X(0), Y(50), X(120), Y(55));
    c.Polylinie({{X(10), Y(60)}, {X(40), Y(75)}, {X(70), Y(60)}});
    c.SetzeBuerste({clGreen, BuersteStil::Solid});
    c.Polygon({{X(80), Y(50)}, {X(115), Y(60)}, {X(90), Y(78)}});
    c.SetzeStift({clRed, k, StiftStil::Solid, StiftModus::Copy});
    c.Bogen(X(20), Y(10), X(50), Y(35), X(50), Y(20), X(20), Y(20));
    // A pixel stays a single pixel at every scale; only its position is scaled.
    c.Pixel(X(3), Y(77), clRed);
    Schrift s;
    s.groesse = 8 * k;
    // The angle is the one text measure that must not grow with k.
    s.winkel = 300;
    c.SetzeSchrift(s);
    c.SetzeTextAusrichtung({HAusrichtung::Mitte, VAusrichtung::Grundlinie});
    c.SetzeTextHintergrund(true, RGB(200, 200, 255));
    c.Text(X(60), Y(45), "Moment");
    // Inverts whatever lies below it, so it comes last and also reveals a wrong drawing order.
    c.SetzeStift({clBlack, k, StiftStil::Solid, StiftModus::NotMerge});
    c.Linie(X(0), Y(0), X(119), Y(79));
}

struct Wiedergabe {
    const char* name;
    int skala;
    int dx, dy;
};

class PictureAufQtCanvas : public ::testing::TestWithParam<Wiedergabe> {};

} // namespace

TEST_P(PictureAufQtCanvas, GleichtDemDirektenZeichnen)
{
    const auto w = GetParam();
    Picture bild(120, 80);
    Szene(bild, 1, 0, 0);

    // The 20 extra pixels leave room for the shifts: at scale 3 the scene's width ends at 120 · 3
    // + 5 = 365 of 380.
    QImage abgespielt = NeuesBild(120 * w.skala + 20, 80 * w.skala + 20);
    QImage direkt = abgespielt;
    Zeichne(abgespielt, [&](Canvas& c) { bild.Abspielen(c, w.skala, w.dx, w.dy); });
    Zeichne(direkt, [&](Canvas& c) { Szene(c, w.skala, w.dx, w.dy); });
    // Two blank images would be equal as well.
    EXPECT_TRUE(Tinte(direkt).isValid());
    EXPECT_TRUE(BitGleich(abgespielt, direkt));
}

INSTANTIATE_TEST_SUITE_P(Faelle, PictureAufQtCanvas,
                         ::testing::Values(Wiedergabe{"Eins", 1, 0, 0}, Wiedergabe{"Versetzt", 1, 7, 11},
                                           Wiedergabe{"Doppelt", 2, 0, 0}, Wiedergabe{"DreifachVersetzt", 3, 5, 3}),
                         [](const auto& i) { return std::string(i.param.name); });
