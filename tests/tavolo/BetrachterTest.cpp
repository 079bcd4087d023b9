/*
 * Drives a picture viewer's state without any window: a visible rectangle MFx1 to MFy2 in picture
 * units and a scale v in pixels per unit. Every test follows the sequence the viewer expects,
 * which is to set the picture size, compute the full view, draw once so that rectangle and v match
 * the drawing area, and only then send zoom, scroll or mouse input. Mouse pixels are converted
 * with the v of the last draw, so expected values are formed from b.v. The last tests cover the
 * placing of cascaded windows and the info text.
 */
#include <gtest/gtest.h>

#include "platform/core/Pixel.h"
#include "tavolo/Betrachter.h"

namespace tavolo {
namespace {

using platform::MausKnopf;

// ZoomAllRechnen reads the size, so it must come second. It adds a margin of 5 % of each side:
// 1000 wide gives −50 … 1050, 500 high gives −25 … 525.
Betrachter Bild(int w, int h)
{
    Betrachter b;
    b.SetzeBildGroesse(w, h);
    b.ZoomAllRechnen();
    return b;
}

void ErwarteFenster(const Betrachter& b, double x1, double x2, double y1, double y2, double tol = 1e-9)
{
    EXPECT_NEAR(b.MFx1, x1, tol);
    EXPECT_NEAR(b.MFx2, x2, tol);
    EXPECT_NEAR(b.MFy1, y1, tol);
    EXPECT_NEAR(b.MFy2, y2, tol);
}

TEST(Betrachter, Einpassen1000x500In400x400)
{
    Betrachter b = Bild(1000, 500);
    ErwarteFenster(b, -50, 1050, -25, 525);
    const Ausschnitt a = b.ZeichneAusschnitt(400, 400);
    // A square area needs a square window. The larger span, 1100, decides the scale, and the
    // height grows from 550 to 1100 around its centre 250, which gives −300 … 800.
    ErwarteFenster(b, -50, 1050, -300, 800);
    EXPECT_DOUBLE_EQ(b.v, 400.0 / 1100);
    ASSERT_TRUE(a.gueltig);
    EXPECT_EQ(a.links, 18);    // Trunc(50·400/1100)
    EXPECT_EQ(a.oben, 109);    // Trunc(300·400/1100)
    EXPECT_EQ(a.rechts, 381);  // Trunc(1000·v + KSx)
    EXPECT_EQ(a.maxH, 27);     // Trunc(363/400·30)
    EXPECT_EQ(b.ZoomStatus, 0);
}

TEST(Betrachter, VergroessernUndVerkleinernStelltWiederHer)
{
    Betrachter b = Bild(1000, 500);
    b.ZeichneAusschnitt(400, 300);
    const Betrachter vorher = b;
    b.ZoomIn();
    b.ZeichneAusschnitt(400, 300);
    // The visible width falls from 1100 to 880. ZoomOut must then widen by exactly 1/0.8, or
    // repeated zooming in and out would drift.
    EXPECT_NEAR(b.MFx2 - b.MFx1, 0.8 * (vorher.MFx2 - vorher.MFx1), 1e-9);
    EXPECT_EQ(b.ZoomStatus, 1);
    b.ZoomOut();
    b.ZeichneAusschnitt(400, 300);
    ErwarteFenster(b, vorher.MFx1, vorher.MFx2, vorher.MFy1, vorher.MFy2);
    EXPECT_NEAR(b.v, vorher.v, 1e-12);
}

// Press point x1, y1 and release point x2, y2 of one drag. The parameter sets name the same box,
// corners (10, 20) and (200, 150), from its other three corners.
struct Rahmen { const char* name; int x1, y1, x2, y2; };
class Zoomrahmen : public ::testing::TestWithParam<Rahmen> {};

TEST_P(Zoomrahmen, RueckwaertsGleichVorwaerts)
{
    const Rahmen r = GetParam();
    // Each drag starts from a fresh viewer, so the two results share no state. The closing draw
    // fits the box to the square area before the windows are compared.
    auto ziehe = [](int x1, int y1, int x2, int y2) {
        Betrachter b = Bild(1000, 500);
        b.ZeichneAusschnitt(400, 400);
        EXPECT_TRUE(b.BtnZoomClick());
        b.Druecken(MausKnopf::Links, x1, y1);
        b.Bewegen(x2, y2);
        EXPECT_TRUE(b.Loslassen(x2, y2));
        b.ZeichneAusschnitt(400, 400);
        EXPECT_EQ(b.ZoomStatus, 0);
        EXPECT_EQ(b.MausStatus, Leerlauf);
        return b;
    };
    const Betrachter vor = ziehe(10, 20, 200, 150);
    const Betrachter rueck = ziehe(r.x1, r.y1, r.x2, r.y2);
    ErwarteFenster(rueck, vor.MFx1, vor.MFx2, vor.MFy1, vor.MFy2);
}

INSTANTIATE_TEST_SUITE_P(Richtungen, Zoomrahmen,
                         ::testing::Values(Rahmen{"RechtsNachLinks", 200, 20, 10, 150},
                                           Rahmen{"UntenNachOben", 10, 150, 200, 20},
                                           Rahmen{"Diagonal", 200, 150, 10, 20}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Betrachter, ZoomrahmenMapptDieGezogenenPixel)
{
    Betrachter b = Bild(1000, 500);
    b.ZeichneAusschnitt(400, 400);
    b.BtnZoomClick();
    b.Druecken(MausKnopf::Links, 0, 0);
    // The first rubber band erases the empty one at the press point.
    const auto bew = b.Bewegen(40, 20);
    ASSERT_TRUE(bew.gummiband);
    EXPECT_EQ(bew.gummiband->altX, 0);
    // The second move has to erase the band drawn by the first, so the old corner is the 40 of the
    // previous call and no longer the press point.
    EXPECT_EQ(b.Bewegen(80, 40).gummiband->altX, 40);
    b.Loslassen(110, 110);
    // Pixel 0 lies at −50 and −300, and 110 pixels are 110 · 1100/400 = 302.5 units, so the box
    // ends at 252.5 and 2.5. No draw follows the release, so b.v is still the scale of the drag.
    ErwarteFenster(b, -50, -50 + 110 / b.v, -300, -300 + 110 / b.v);
}

TEST(Betrachter, KlickOhneRahmenBehaeltFenster)
{
    Betrachter b = Bild(1000, 500);
    b.ZeichneAusschnitt(400, 400);
    const Betrachter vorher = b;
    b.BtnZoomClick();
    b.Druecken(MausKnopf::Links, 50, 50);
    // Press and release at one point span no width and no height. Such a box must be dropped,
    // because the next draw needs a span to derive v from.
    b.Loslassen(50, 50);
    const Ausschnitt a = b.ZeichneAusschnitt(400, 400);
    EXPECT_TRUE(a.gueltig);
    ErwarteFenster(b, vorher.MFx1, vorher.MFx2, vorher.MFy1, vorher.MFy2);
}

TEST(Betrachter, MittlereTasteSchiebtOhneModus)
{
    Betrachter b = Bild(1000, 500);
    b.ZeichneAusschnitt(400, 400);
    const Betrachter vorher = b;
    EXPECT_TRUE(b.Druecken(MausKnopf::Mitte, 100, 100));
    EXPECT_EQ(b.MausStatus, Schieben);
    EXPECT_TRUE(b.Bewegen(120, 90).neuZeichnen);
    b.ZeichneAusschnitt(400, 400);
    EXPECT_TRUE(b.Loslassen(140, 80));
    // The whole way from (100, 100) to (140, 80) counts once, though the move to (120, 90) was
    // applied already: each event may add only its distance from the one before. The window moves
    // against the mouse, here by −110 and +55 units.
    const double dx = 40 / vorher.v, dy = -20 / vorher.v;
    ErwarteFenster(b, vorher.MFx1 - dx, vorher.MFx2 - dx, vorher.MFy1 - dy, vorher.MFy2 - dy, 1e-6);
    EXPECT_EQ(b.ZoomStatus, 1);
    EXPECT_EQ(b.MausStatus, Leerlauf);
}

TEST(Betrachter, LinkeTasteOhneModusTutNichts)
{
    Betrachter b = Bild(100, 100);
    EXPECT_FALSE(b.Druecken(MausKnopf::Links, 1, 1));
    EXPECT_FALSE(b.Bewegen(5, 5).neuZeichnen);
    EXPECT_FALSE(b.Loslassen(5, 5));
}

TEST(Betrachter, GroesseAendernNachZoom)
{
    Betrachter b = Bild(1000, 500);
    b.ZeichneAusschnitt(400, 400);
    b.ZoomIn();
    b.ZeichneAusschnitt(400, 400);
    const double v = b.v, mx = (b.MFx1 + b.MFx2) / 2, my = (b.MFy1 + b.MFy2) / 2;
    // A zoomed view keeps scale and centre when resized; only the visible span changes. With v =
    // 400/880, 600 pixels show 1320 units around 500.
    b.GroesseGeaendert(600, 300);
    b.ZeichneAusschnitt(600, 300);
    EXPECT_NEAR(b.v, v, 1e-12);
    EXPECT_NEAR((b.MFx1 + b.MFx2) / 2, mx, 1e-9);
    EXPECT_NEAR((b.MFy1 + b.MFy2) / 2, my, 1e-9);
    // After zoom all a resize shows all of the picture again.
    b.ZoomAllRechnen();
    b.ZeichneAusschnitt(600, 300);
    b.GroesseGeaendert(300, 300);
    b.ZeichneAusschnitt(300, 300);
    EXPECT_NEAR(b.MFx1, -50, 1e-9);
    EXPECT_NEAR(b.MFx2, 1050, 1e-9);
}

TEST(Betrachter, BildlaufUndDanachZoomrahmen)
{
    Betrachter b = Bild(1000, 500);
    const Ausschnitt a = b.ZeichneAusschnitt(400, 400);
    b.ZoomIn();
    const Ausschnitt z = b.ZeichneAusschnitt(400, 400);
    ASSERT_GT(z.maxH, 0);
    b.ScrollHChange(0, z.maxH, 400);   // the view's centre to the left edge of the picture
    EXPECT_NEAR(b.MFx1 + 200 / b.v, 0, 1e-9);
    const Ausschnitt v = b.ZeichneVerschoben();
    // Scrolling moved the window without a new fit, so the picture's left edge now stands at the
    // middle of the area, about pixel 200.
    EXPECT_EQ(v.links, platform::TruncPix(-b.MFx1 * b.v));
    // A zoom box after scrolling maps from the shifted picture.
    b.BtnZoomClick();
    b.Druecken(MausKnopf::Links, 200, 100);
    b.Loslassen(300, 200);
    // Pixel 200 is picture position 0 after the scroll. With the window from before it, the same
    // pixel would have mapped to 500.
    EXPECT_NEAR(b.MFx1, 0, 1e-9);
    (void)a;
}

TEST(Betrachter, PfeiltastenVerschieben)
{
    Betrachter b = Bild(1000, 500);
    b.ZeichneAusschnitt(400, 400);
    const double x1 = b.MFx1;
    b.Verschiebe(400 / 16, 0);
    EXPECT_NEAR(b.MFx1, x1 + 25 / b.v, 1e-9);
}

TEST(Betrachter, LeeresBildZeichnetNichts)
{
    Betrachter b = Bild(0, 0);
    EXPECT_FALSE(b.ZeichneAusschnitt(400, 400).gueltig);
    EXPECT_FALSE(Bild(100, 100).ZeichneAusschnitt(0, 0).gueltig);
}

TEST(Kaskade, ErsteFuenfFensterUndUmbruch)
{
    const platform::Groesse fenster{375, 300}, schirm{1024, 768};
    std::optional<platform::Punkt> vorher;
    for (int i = 0; i < 5; ++i) {
        const platform::Punkt p = KaskadenPosition(vorher, fenster, schirm);
        EXPECT_EQ(p, (platform::Punkt{21 * i, 21 * i}));
        vorher = p;
    }
    // One more step of 21 would end at 640 + 21 + 375 = 1036, beyond 1024. Both coordinates then
    // restart at 0, even though only one of them overflows; below, 460 + 21 + 300 = 781 exceeds
    // 768.
    EXPECT_EQ(KaskadenPosition(platform::Punkt{640, 100}, fenster, schirm), (platform::Punkt{0, 0}));
    EXPECT_EQ(KaskadenPosition(platform::Punkt{100, 460}, fenster, schirm), (platform::Punkt{0, 0}));
}

TEST(Betrachter, InfoText)
{
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(BetrachterInfoText().rfind("Betrachter für Metafiles\n\r         Version 1.2\n\r", 0), 0u);
    EXPECT_NE(BetrachterInfoText().find("letzte Änderung: 02.03.2019"), std::string::npos);
}

} // namespace
} // namespace tavolo
