/*
 * Checks page selection for print ranges, the geometry of the preview window and the text made
 * from printer metrics. ZoomAlles sets the window around the page, Einpassen adapts it to a pixel
 * area, and ZoomBox converts pixels by the result. Einpassen therefore runs again after Zoomen,
 * before ZoomBox.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tavolo/Seitenvorschau.h"

namespace tavolo {
namespace {

TEST(Seitenvorschau, Seitenbereiche)
{
    struct Fall { Druckbereich b; int von, bis; std::vector<int> seiten; };
    // Of three pages, index 1 is current. The limits count from 1, may be swapped and are clamped,
    // while results count from 0: 2 to 9 gives {1, 2}.
    const Fall faelle[] = {
        {Druckbereich::VonBis, 1, 3, {0, 1, 2}},
        {Druckbereich::VonBis, 3, 1, {0, 1, 2}},
        {Druckbereich::VonBis, 0, 2, {0, 1}},
        {Druckbereich::VonBis, 2, 9, {1, 2}},
        {Druckbereich::Alle, 0, 0, {0, 1, 2}},
        {Druckbereich::Aktuelle, 0, 0, {1}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(DruckSeiten(f.b, 3, 1, f.von, f.bis), f.seiten) << f.von << " " << f.bis;
    EXPECT_TRUE(DruckSeiten(Druckbereich::Alle, 0, 0, 1, 1).empty());
}

TEST(Seitenvorschau, GanzeSeiteEingepasst)
{
    Vorschauansicht a;
    a.ZoomAlles(1240, 1754);
    EXPECT_DOUBLE_EQ(a.x1, -12.4);
    EXPECT_DOUBLE_EQ(a.y2, 1.01 * 1754);
    // A wide area widens the window in x about its middle, the page height fills the area.
    ASSERT_TRUE(a.Einpassen(1000, 500));
    EXPECT_NEAR(a.dy, 1.02 * 1754, 1e-9);
    EXPECT_NEAR(a.dx, 2 * a.dy, 1e-9);
    EXPECT_NEAR((a.x1 + a.x2) / 2, 620, 1e-9);
    EXPECT_NEAR(a.v, 500 / a.dy, 1e-12);
    const auto r = a.Seitenrechteck(1240, 1754);
    EXPECT_NEAR(r[1], 0.01 * 1754 * a.v, 1.0);
    EXPECT_NEAR(r[3] - r[1], 1754 * a.v, 1.0);
    EXPECT_FALSE(a.Einpassen(0, 500));
}

TEST(Seitenvorschau, ZoomUndZoomBox)
{
    Vorschauansicht a;
    a.ZoomAlles(1000, 1000);
    a.Einpassen(510, 510);
    a.Zoomen(0.4);
    EXPECT_EQ(a.zoomStatus, 1);
    // Zoomen takes half the share to keep: 0.4 leaves 0.8 of 1020, so 816.
    EXPECT_NEAR(a.x2 - a.x1, 0.8 * 1020, 1e-9);
    EXPECT_NEAR((a.x1 + a.x2) / 2, 500, 1e-9);
    a.Einpassen(510, 510);
    const Vorschauansicht vorher = a;
    EXPECT_FALSE(a.ZoomBox(10, 10, 10, 200));
    EXPECT_DOUBLE_EQ(a.x1, vorher.x1);
    // The corners come swapped: x1 is taken from the smaller x, 100, and y2 from the larger y,
    // 300.
    ASSERT_TRUE(a.ZoomBox(200, 300, 100, 100));
    EXPECT_NEAR(a.x1, (100 - vorher.ksx) / vorher.v, 1e-9);
    EXPECT_NEAR(a.y2, (300 - vorher.ksy) / vorher.v, 1e-9);
}

TEST(Seitenvorschau, Druckerwerte)
{
    // A4 at 600 dpi with a printable area of 200 × 287 mm.
    const DruckerWerte w{200, 287, 4960, 7016, 600, 600};
    // The paper size follows from pixels and resolution: 4960 / 600 · 2.54 = 20.997, shown as 21
    // cm.
    const DruckerTexte de = DruckerwerteTexte(w, false);
    EXPECT_EQ(de.bereich, "20 cm x 28,7 cm");
    EXPECT_EQ(de.papier, "21 cm x 29,7 cm");
    EXPECT_EQ(de.aufloesung, "600 dpi x 600 dpi");
    EXPECT_EQ(DruckerwerteTexte(w, true).bereich, "20 cm x 28.7 cm");
}

} // namespace
} // namespace tavolo
