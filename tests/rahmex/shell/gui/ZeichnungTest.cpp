#include "HauptfensterFixture.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/ZeichneSystem.h"
#include "tests/platform/qt/BildHilfen.h"

namespace rahmex::test {
namespace {

constexpr platform::Farbe Grau = platform::RGB(128, 128, 128);
constexpr platform::Farbe Lila = platform::RGB(128, 0, 128);
constexpr platform::Farbe Gruen = platform::RGB(0, 128, 0);

QImage Zeichnung(int w, int h, const TZeichenkontext& kontext = {})
{
    QImage bild = testhilfe::NeuesBild(w, h);
    testhilfe::Zeichne(bild, [&](platform::Canvas& c) { ZeichneSystem(c, 0, 0, w, h, {}, kontext); });
    return bild;
}

// Pixels of colour f in the rectangle (x, y, w, h).
int Anzahl(const QImage& b, platform::Farbe f, int x, int y, int w, int h)
{
    int n = 0;
    for (int j = std::max(y, 0); j < std::min(y + h, b.height()); ++j)
        for (int i = std::max(x, 0); i < std::min(x + w, b.width()); ++i) n += testhilfe::IstFarbe(b, i, j, f);
    return n;
}

// Pixels of a blue text (antialiased) in the rectangle.
int Blau(const QImage& b, QRect r)
{
    int n = 0;
    for (int j = std::max(r.top(), 0); j <= std::min(r.bottom(), b.height() - 1); ++j)
        for (int i = std::max(r.left(), 0); i <= std::min(r.right(), b.width() - 1); ++i) {
            const QColor f = b.pixelColor(i, j);
            n += f.blue() > 150 && f.red() < 100 && f.green() < 100;
        }
    return n;
}

// The example portal frame drawn offscreen as the drawing area shows it, kept as a picture in
// the build tree; then drawn again for the printout.
TEST_F(HauptfensterTest, BeispielmodellOffscreenGezeichnet)
{
    Starte({SchreibeBeispiel()});
    IntEinstellungen[EinstPos::Randmassstab] = 1;   // edge rulers
    IntEinstellungen[EinstPos::Stablaengen] = 1;   // bar lengths
    const int w = fenster->PaintBreite(), h = fenster->PaintHoehe();
    const QImage bild = Zeichnung(w, h);
    QDir().mkpath(ARTEFAKTE);
    ASSERT_TRUE(bild.save(QString(ARTEFAKTE) + "/stahlrahmen_zeichnung.png"));

    const TKnoten& k1 = KnotenListe[1];   // top left, nodal force 8 kN to the right
    const TKnoten& k2 = KnotenListe[2];   // top right
    const TKnoten& k3 = KnotenListe[3];   // bottom right, clamped
    // The right column in the bar colour at its midpoint.
    EXPECT_TRUE(testhilfe::IstFarbe(bild, (k2.xPix + k3.xPix) / 2, (k2.yPix + k3.yPix) / 2, Grau));
    // The node cross.
    EXPECT_TRUE(testhilfe::IstFarbe(bild, k2.xPix - 2, k2.yPix - 2, platform::clBlack));
    // The clamp: a line 14 pixels either side of the node and hatching below it.
    EXPECT_TRUE(testhilfe::IstFarbe(bild, k3.xPix + 10, k3.yPix, Lila));
    EXPECT_TRUE(testhilfe::IstFarbe(bild, k3.xPix - 10, k3.yPix, Lila));
    EXPECT_GT(Anzahl(bild, Lila, k3.xPix - 17, k3.yPix + 1, 28, 8), 8);
    // The nodal force: a line of 50 pixels to the left of the node, tip at the node, wholly in
    // the picture (the fit leaves room for the loads).
    ASSERT_GT(k1.xPix, 50);
    EXPECT_GT(Anzahl(bild, Lila, k1.xPix - 50, k1.yPix, 46, 1), 40);
    // The roof load, the largest line load, acting downwards: its load line 100 pixels above the beam.
    EXPECT_TRUE(testhilfe::IstFarbe(bild, (k1.xPix + k2.xPix) / 2 + 3, k1.yPix - 100, Gruen));
    EXPECT_EQ(Anzahl(bild, Gruen, k1.xPix + 30, k1.yPix - 102, w / 4, 1), 0);

    // The legend in the lower right corner, raster points in the empty middle of the frame.
    const int legende = TextblockBreite;
    ASSERT_GT(legende, 0);
    const int mx = (k1.xPix + k2.xPix) / 2, my = (k1.yPix + k3.yPix) / 2;
    const QRect ecke(w - legende - 12, h - 30, legende + 12, 30);
    EXPECT_GT(Blau(bild, ecke), 20);
    EXPECT_GT(Anzahl(bild, Grau, mx - 40, my - 40, 80, 80), 0);

    // Drawn for the printout: no legend and no raster.
    const QImage druck = Zeichnung(w, h, {.seite = true});
    EXPECT_EQ(Blau(druck, ecke), 0);
    EXPECT_EQ(Anzahl(druck, Grau, mx - 40, my - 40, 80, 80), 0);
    EXPECT_TRUE(testhilfe::IstFarbe(druck, (k2.xPix + k3.xPix) / 2, (k2.yPix + k3.yPix) / 2, Grau));
}

} // namespace
} // namespace rahmex::test
