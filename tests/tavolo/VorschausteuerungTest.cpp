#include <gtest/gtest.h>

#include "platform/core/RecordingCanvas.h"
#include "tavolo/Vorschausteuerung.h"

namespace tavolo {
namespace {

constexpr double w = 1240, h = 1754;

// Three A4 pages on an area of 600 × 800 pixels, whole page shown.
Vorschausteuerung DreiSeiten(VorschauVariante v = VorschauVariante::Rahmex)
{
    Vorschausteuerung s(v);
    s.SetzeSeiten({{w, h}, {w, h}, {w, h}});
    s.SetzeFlaeche(600, 800);
    s.Ausschnitt();
    return s;
}

TEST(Vorschausteuerung, GanzeSeiteUndBildlaufleisten)
{
    Vorschausteuerung s = DreiSeiten();
    // The page height fills the area less 2 %: 800 / 1.02 pixels.
    EXPECT_NEAR(s.ansicht.v, 800 / (1.02 * h), 1e-12);
    EXPECT_EQ(s.scrollV.max, 29);   // trunc(784.3 / 800 · 30)
    EXPECT_EQ(s.scrollH.max, static_cast<int>(w * s.ansicht.v / 600 * 30));
    // The centre of the page is the centre of the view.
    EXPECT_EQ(s.scrollV.pos, static_cast<int>(0.5 * 29 + 1e-9));
    EXPECT_NEAR(s.scrollH.pos, s.scrollH.max / 2.0, 1.0);
}

TEST(Vorschausteuerung, BildlaufUeberDieEndenBlaettert)
{
    Vorschausteuerung s = DreiSeiten();
    const double v = s.ansicht.v;
    // At the top of page 2: the lower part of page 1.
    s.GeheZuSeite(1);
    s.Ausschnitt();
    ASSERT_TRUE(s.ScrollV(0));
    EXPECT_EQ(s.Seite(), 0);
    EXPECT_EQ(s.scrollV.pos, 28);
    EXPECT_NEAR(s.ansicht.y1, h * 28 / 29 - 400 / v, 1e-9);
    EXPECT_NEAR(s.ansicht.ksy, -s.ansicht.y1 * v, 1e-9);
    // At the bottom of page 1: the top of page 2.
    s.Ausschnitt();
    ASSERT_TRUE(s.ScrollV(s.scrollV.max));
    EXPECT_EQ(s.Seite(), 1);
    EXPECT_EQ(s.scrollV.pos, 1);
    EXPECT_NEAR(s.ansicht.y1, h / 29 - 400 / v, 1e-9);
    // At the bottom of the last page it stays there, its bottom in the middle of the view.
    s.GeheZuSeite(2);
    s.Ausschnitt();
    ASSERT_TRUE(s.ScrollV(s.scrollV.max));
    EXPECT_EQ(s.Seite(), 2);
    EXPECT_NEAR(s.ansicht.y1, h - 400 / v, 1e-9);
    // The horizontal bar moves the window's centre to its position on the page.
    s.Ausschnitt();
    const double breite = s.ansicht.x2 - s.ansicht.x1;
    ASSERT_TRUE(s.ScrollH(0));
    EXPECT_NEAR(s.ansicht.x1, -300 / v, 1e-9);
    EXPECT_NEAR(s.ansicht.x2 - s.ansicht.x1, breite, 1e-9);
}

TEST(Vorschausteuerung, RadBlaettertUndZoomt)
{
    struct Fall { VorschauVariante v; int richtung; double faktor; };
    const Fall faelle[] = {{VorschauVariante::Rahmex, 1, 0.9}, {VorschauVariante::Rahmex, -1, 10.0 / 9},
                           {VorschauVariante::Sektra2, 1, 0.9}, {VorschauVariante::Sektra2, -1, 1.1}};
    for (const Fall& f : faelle) {
        Vorschausteuerung s = DreiSeiten(f.v);
        const double breite = s.ansicht.x2 - s.ansicht.x1;
        ASSERT_TRUE(s.Rad(f.richtung, true));
        EXPECT_NEAR((s.ansicht.x2 - s.ansicht.x1) / breite, f.faktor, 1e-12);
        EXPECT_EQ(s.ansicht.zoomStatus, 1);
    }
    // Without Ctrl one step of the vertical bar; past the end of page 1 comes page 2.
    Vorschausteuerung s = DreiSeiten();
    s.scrollV.pos = s.scrollV.max - 1;
    ASSERT_TRUE(s.Rad(-1, false));
    EXPECT_EQ(s.Seite(), 1);
    s.GeheZuSeite(0);
    s.scrollV.pos = 0;
    EXPECT_FALSE(s.Rad(1, false));
    EXPECT_EQ(s.Seite(), 0);
}

TEST(Vorschausteuerung, ZoomBoxMitGummiband)
{
    Vorschausteuerung s = DreiSeiten();
    const Vorschauansicht vorher = s.ansicht;
    EXPECT_TRUE(s.ZoomBoxKnopf());
    EXPECT_EQ(s.mausStatus, ZoomBoxBereit);
    s.MausDown(100, 100);
    EXPECT_EQ(s.mausStatus, ZoomBoxZiehen);
    MausAntwort a = s.MausMove(200, 150);
    ASSERT_TRUE(a.loeschen && a.zeichnen);
    EXPECT_EQ(*a.loeschen, (Pixelrechteck{100, 100, 100, 100}));
    EXPECT_EQ(*a.zeichnen, (Pixelrechteck{100, 100, 200, 150}));
    a = s.MausMove(300, 400);
    EXPECT_EQ(*a.loeschen, (Pixelrechteck{100, 100, 200, 150}));
    EXPECT_EQ(*a.zeichnen, (Pixelrechteck{100, 100, 300, 400}));
    a = s.MausUp(300, 400);
    EXPECT_TRUE(a.neuzeichnen && a.knopfHoch);
    EXPECT_EQ(s.mausStatus, MausFrei);
    EXPECT_EQ(s.ansicht.zoomStatus, 0);
    EXPECT_NEAR(s.ansicht.x1, (100 - vorher.ksx) / vorher.v, 1e-9);
    EXPECT_NEAR(s.ansicht.y2, (400 - vorher.ksy) / vorher.v, 1e-9);
    // A box without height leaves the view as it is.
    s = DreiSeiten();
    s.ZoomBoxKnopf();
    s.MausDown(100, 100);
    s.MausMove(300, 100);
    s.MausUp(300, 100);
    EXPECT_DOUBLE_EQ(s.ansicht.x1, vorher.x1);
    EXPECT_DOUBLE_EQ(s.ansicht.y2, vorher.y2);
    // The button pressed twice disarms the box.
    EXPECT_TRUE(s.ZoomBoxKnopf());
    EXPECT_FALSE(s.ZoomBoxKnopf());
    EXPECT_EQ(s.mausStatus, MausFrei);
}

TEST(Vorschausteuerung, VerschiebenMitDerMaus)
{
    Vorschausteuerung s = DreiSeiten();
    const Vorschauansicht vorher = s.ansicht;
    s.MausDown(300, 300);
    EXPECT_EQ(s.mausStatus, MausVerschieben);
    const MausAntwort a = s.MausMove(330, 280);
    EXPECT_TRUE(a.neuzeichnen);
    EXPECT_NEAR(s.ansicht.x1, vorher.x1 - 30 / vorher.v, 1e-9);
    EXPECT_NEAR(s.ansicht.y1, vorher.y1 + 20 / vorher.v, 1e-9);
    s.MausUp(330, 280);
    EXPECT_EQ(s.mausStatus, MausFrei);
    EXPECT_TRUE(s.MausMove(10, 10).fokusDrucker);
}

TEST(Vorschausteuerung, GroessenaenderungNachZoomUndNachVerschieben)
{
    Vorschausteuerung s = DreiSeiten();
    s.ZoomRein();
    s.Ausschnitt();
    const double v = s.ansicht.v, mx = (s.ansicht.x1 + s.ansicht.x2) / 2;
    s.Groessenaenderung(900, 700);
    ASSERT_TRUE(s.Ausschnitt());
    EXPECT_NEAR(s.ansicht.v, v, 1e-12);
    EXPECT_NEAR((s.ansicht.x1 + s.ansicht.x2) / 2, mx, 1e-9);
    // Panning ends with the whole page on the next resize.
    s.MausDown(10, 10);
    s.MausMove(20, 20);
    s.MausUp(20, 20);
    s.Groessenaenderung(600, 800);
    EXPECT_NEAR(s.ansicht.x1, -0.01 * w, 1e-9);
    EXPECT_NEAR(s.ansicht.y2, 1.01 * h, 1e-9);
}

TEST(Vorschausteuerung, PfeiltastenBlaetternAmSeitenrand)
{
    Vorschausteuerung s = DreiSeiten();
    // Whole page: the top edge is less than 50 pixels down, Up moves the window by H div 16.
    const double y1 = s.ansicht.y1, v = s.ansicht.v;
    s.Taste(VorschauTaste::Hoch);
    EXPECT_NEAR(s.ansicht.y1, y1 - 50 / v, 1e-9);
    EXPECT_EQ(s.Seite(), 0);
    // Zoomed out the page lies inside: Down turns to the top of page 2, Up back to the bottom of page 1.
    s = DreiSeiten();
    s.ZoomRaus();
    s.Ausschnitt();
    const double hoehe = s.ansicht.y2 - s.ansicht.y1;
    s.Taste(VorschauTaste::Runter);
    EXPECT_EQ(s.Seite(), 1);
    EXPECT_DOUBLE_EQ(s.ansicht.y1, -100);
    EXPECT_NEAR(s.ansicht.y2 - s.ansicht.y1, hoehe, 1e-9);
    s.ZoomAlles();
    s.ZoomRaus();
    s.Ausschnitt();
    s.Taste(VorschauTaste::Hoch);
    EXPECT_EQ(s.Seite(), 0);
    EXPECT_DOUBLE_EQ(s.ansicht.y2, h + 100);
    EXPECT_NEAR(s.ansicht.y2 - s.ansicht.y1, hoehe, 1e-9);
    // Left and Right do nothing while the page's edges lie inside.
    s.Ausschnitt();
    const double x1 = s.ansicht.x1;
    s.Taste(VorschauTaste::Links);
    s.Taste(VorschauTaste::Rechts);
    EXPECT_DOUBLE_EQ(s.ansicht.x1, x1);
    s.Taste(VorschauTaste::BildRunter);
    s.Taste(VorschauTaste::BildRunter);
    s.Taste(VorschauTaste::BildRunter);
    EXPECT_EQ(s.Seite(), 2);
    s.Taste(VorschauTaste::BildHoch);
    EXPECT_EQ(s.Seite(), 1);
}

TEST(Vorschausteuerung, HintergrundMitSchatten)
{
    using platform::Zeichenbefehl;
    using A = Zeichenbefehl::Art;
    platform::RecordingCanvas c;
    ZeichneHintergrund(c, {50, 20, 350, 450}, 400, 500, VorschauVariante::Rahmex);
    std::vector<std::vector<int>> rechtecke, linien;
    std::vector<int> grau;
    for (const Zeichenbefehl& b : c.Befehle()) {
        if (b.art == A::Rechteck) rechtecke.push_back(b.z);
        if (b.art == A::Polylinie) linien.push_back(b.z);
        if (b.art == A::Stift) grau.push_back(platform::RotAnteil(b.stift.farbe));
    }
    ASSERT_EQ(rechtecke.size(), 5u);
    EXPECT_EQ(rechtecke[0], (std::vector<int>{0, 0, 400, 20}));
    EXPECT_EQ(rechtecke[3], (std::vector<int>{0, 450, 400, 500}));
    EXPECT_EQ(rechtecke[4], (std::vector<int>{50, 20, 350, 450}));
    ASSERT_EQ(linien.size(), 9u);
    EXPECT_EQ(linien[0], (std::vector<int>{50, 450, 350, 450, 350, 19}));
    EXPECT_EQ(linien[5], (std::vector<int>{55, 455, 355, 455, 355, 19}));
    EXPECT_EQ(linien[8], (std::vector<int>{47, 450, 47, 17, 350, 17}));
    EXPECT_EQ(grau, (std::vector<int>{160, 0, 64, 80, 96, 112, 128, 144, 128, 144, 153, 0}));
    EXPECT_EQ(c.AktBuerste().farbe, platform::clWhite);

    platform::RecordingCanvas s;
    ZeichneHintergrund(s, {50, 20, 350, 450}, 400, 500, VorschauVariante::Sektra2);
    EXPECT_EQ(platform::RotAnteil(s.Befehle()[0].stift.farbe), 128);
    std::vector<std::vector<int>> streifen;
    for (const Zeichenbefehl& b : s.Befehle())
        if (b.art == A::Rechteck) streifen.push_back(b.z);
    ASSERT_EQ(streifen.size(), 7u);
    EXPECT_EQ(streifen[5], (std::vector<int>{52, 450, 352, 452}));
    EXPECT_EQ(streifen[6], (std::vector<int>{350, 22, 352, 452}));
}

} // namespace
} // namespace tavolo
