/*
 * Exercises a widget that keeps its picture in a buffer: the tests draw through Leinwand(), read
 * copies through Puffer() and compare them bit for bit or by single pixels. NeuZeichnen() clears
 * the buffer and runs OnPaint, so whatever was drawn outside OnPaint lasts only until the next
 * redraw. The first two tests draw figures twice with an inverting pen and expect the old picture
 * back. The others cover the display on screen, growing and shrinking, and how often OnPaint runs
 * at once or deferred.
 */
#include "BildHilfen.h"

#include "gui/MausTreiber.h"
#include "platform/qt/PaintSurface.h"

#include <QApplication>
#include <QPixmap>

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using namespace testhilfe;

namespace {

// NotMerge computes NOT (buffer OR pen). With black all pen bits are 0, so that leaves NOT buffer,
// and a second pass over the same pixels restores them. Another pen colour would lose the bits
// that it sets.
const Stift kUmkehrStift{clBlack, 1, StiftStil::Solid, StiftModus::NotMerge};

// Gives the inverting figures several colours to cross: white, the blue outlines and the orange
// fill. Restoring a plain white area would prove less.
void Grundbild(Canvas& c)
{
    c.SetzeStift({clBlue, 3, StiftStil::Solid, StiftModus::Copy});
    c.SetzeBuerste({RGB(250, 200, 0), BuersteStil::Solid});
    c.Rechteck(20, 20, 150, 100);
    c.Ellipse(60, 40, 200, 140);
    c.Text(10, 5, "Grundbild");
}

} // namespace

TEST(PaintSurface, UmkehrlinieZweimalStelltDenPufferBitGenauWiederHer)
{
    PaintSurface f;
    f.resize(220, 160);
    f.OnPaint = Grundbild;
    f.NeuZeichnen();
    const QImage vorher = f.Puffer();
    ASSERT_TRUE(Tinte(vorher).isValid());

    Canvas& c = f.Leinwand();
    c.SetzeStift(kUmkehrStift);
    c.Linie(5, 150, 210, 7);
    const QImage einmal = f.Puffer();
    // Without this check a line that draws nothing would pass the comparison at the end.
    EXPECT_FALSE(BitGleich(einmal, vorher));

    // The canvas keeps its pen across calls, also after the buffer has been read.
    f.Leinwand().Linie(5, 150, 210, 7);
    EXPECT_EQ(f.Leinwand().AktStift(), kUmkehrStift);
    EXPECT_TRUE(BitGleich(f.Puffer(), vorher));
}

TEST(PaintSurface, GummibandAusDenMaushandlernHinterlaesstNichts)
{
    // The pattern of the drawing areas: on a move erase the last rubber band, draw the new one;
    // on release erase it.
    PaintSurface f;
    f.resize(220, 160);
    f.OnPaint = Grundbild;
    f.show();
    f.NeuZeichnen();
    const QImage vorher = f.Puffer();

    QPoint start, letzt;
    bool gezeichnet = false;
    // Draws and erases alike, since the pen inverts. The clear brush keeps the inside out of it,
    // and the default pen and brush are set again at the end because the canvas would otherwise go
    // on inverting for the next user.
    auto band = [&](QPoint bis) {
        Canvas& c = f.Leinwand();
        c.SetzeStift(kUmkehrStift);
        c.SetzeBuerste({clWhite, BuersteStil::Clear});
        c.Rechteck(start.x(), start.y(), bis.x(), bis.y());
        c.SetzeStift({});
        c.SetzeBuerste({});
    };
    std::vector<QImage> zwischen;
    f.OnMouseDown = [&](const MausEreignis& m) { start = letzt = {m.x, m.y}; };
    f.OnMouseMove = [&](const MausEreignis& m) {
        if (!(m.umschalt & Umschalt::Links)) return;
        // The old band has to be erased before letzt is overwritten, as only the same corners hit
        // the same pixels. On the first move there is no band yet, and drawing one here would
        // leave it behind.
        if (gezeichnet) band(letzt);
        letzt = {m.x, m.y};
        band(letzt);
        gezeichnet = true;
        zwischen.push_back(f.Puffer());
    };
    f.OnMouseUp = [&](const MausEreignis&) {
        if (gezeichnet) band(letzt);
        gezeichnet = false;
    };

    MausTreiber(f).Ziehen({30, 30}, {190, 130}, 5);
    // Five steps must arrive as five moves with the left button held; otherwise the loop below
    // would check too little or nothing.
    ASSERT_EQ(zwischen.size(), 5u);
    for (const auto& z : zwischen) EXPECT_FALSE(BitGleich(z, vorher));
    EXPECT_TRUE(BitGleich(f.Puffer(), vorher));
}

TEST(PaintSurface, ZeigtDenPuffer)
{
    PaintSurface f;
    f.resize(120, 90);
    f.SetzeHintergrund(RGB(10, 20, 30));
    f.Loeschen();
    Canvas& c = f.Leinwand();
    c.SetzeStift({clRed, 5, StiftStil::Solid, StiftModus::Copy});
    c.Linie(10, 10, 100, 70);
    const QImage bild = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bild.size(), QSize(120, 90));
    // The buffer may be larger than the widget, so only the visible 120 × 90 part is compared.
    EXPECT_TRUE(BitGleich(bild, f.Puffer().copy(0, 0, 120, 90)));
    EXPECT_EQ(Tinte(bild, RGB(10, 20, 30)).isValid(), true);
}

TEST(PaintSurface, VergroessernBehaeltDenInhaltUndWaechst)
{
    PaintSurface f;
    f.resize(50, 40);
    f.Leinwand().Pixel(45, 35, clRed);
    f.resize(200, 100);
    QImage b = f.Puffer();
    EXPECT_GE(b.width(), 200);
    EXPECT_GE(b.height(), 100);
    EXPECT_TRUE(IstFarbe(b, 45, 35, clRed));
    EXPECT_TRUE(IstFarbe(b, 199, 99, clWhite));
    // Exactly one red pixel shows that the content was kept at its place, neither scaled nor
    // repeated.
    EXPECT_EQ(Anzahl(b, clRed), 1);

    // Shrinking keeps the buffer and its content.
    f.resize(30, 30);
    b = f.Puffer();
    EXPECT_GE(b.width(), 200);
    EXPECT_TRUE(IstFarbe(b, 45, 35, clRed));
}

TEST(PaintSurface, OnPaintZeichnetNachNeuZeichnenUndGroessenaenderung)
{
    PaintSurface f;
    f.resize(100, 80);
    f.show();
    int aufrufe = 0;
    f.OnPaint = [&](Canvas& c) {
        ++aufrufe;
        c.Pixel(1, 1, clBlue);
    };
    f.Leinwand().Pixel(50, 50, clRed);
    f.NeuZeichnen();
    EXPECT_EQ(aufrufe, 1);
    QImage b = f.Puffer();
    EXPECT_TRUE(IstFarbe(b, 1, 1, clBlue));
    // The red pixel was drawn outside OnPaint, so the redraw does not bring it back.
    EXPECT_TRUE(IstFarbe(b, 50, 50, clWhite));   // cleared before OnPaint
    f.resize(300, 200);
    EXPECT_EQ(aufrufe, 2);
}

// Deferred: requests and resizes of a hidden surface draw once when it is shown; a canvas or a
// copy asked for draws the pending picture first; a request while the canvas is in use draws at once.
TEST(PaintSurface, AufgeschobenZeichnetEinmalWennEsGebrauchtWird)
{
    PaintSurface f;
    f.ZeichnenAufschieben = true;
    f.resize(100, 80);
    int aufrufe = 0;
    f.OnPaint = [&](Canvas& c) {
        ++aufrufe;
        c.Pixel(1, 1, clBlue);
    };
    f.NeuZeichnen();
    f.NeuZeichnen();
    // Three reasons to draw have piled up by now, two requests and a resize, yet showing the
    // surface must run OnPaint just once.
    f.resize(120, 90);
    QApplication::processEvents();
    EXPECT_EQ(aufrufe, 0);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(f.Zeichnungen(), 1);

    f.NeuZeichnen();
    // Asking for the canvas draws the pending picture first (count 2), so the red pixel lands on
    // top of it.
    f.Leinwand().Pixel(50, 50, clRed);
    EXPECT_EQ(aufrufe, 2);
    f.NeuZeichnen();   // the canvas is in use
    // This redraw came at once and cleared (50, 50). The pixel at (60, 60) is set after it and
    // therefore survives in the copy below.
    EXPECT_EQ(aufrufe, 3);
    f.Leinwand().Pixel(60, 60, clRed);
    QImage b = f.Puffer();
    EXPECT_TRUE(IstFarbe(b, 1, 1, clBlue));
    EXPECT_TRUE(IstFarbe(b, 50, 50, clWhite));
    EXPECT_TRUE(IstFarbe(b, 60, 60, clRed));

    f.NeuZeichnen();
    b = f.Puffer();
    EXPECT_EQ(aufrufe, 4);
    EXPECT_TRUE(IstFarbe(b, 60, 60, clWhite));
    QApplication::processEvents();
    // The copy already brought the picture up to date, so the event loop must not draw it a second
    // time.
    EXPECT_EQ(aufrufe, 4);
}

TEST(PaintSurface, PixelProZollWieDasWidget)
{
    PaintSurface f;
    f.resize(10, 10);
    EXPECT_EQ(f.Leinwand().PixelProZoll(), f.logicalDpiY());
}
