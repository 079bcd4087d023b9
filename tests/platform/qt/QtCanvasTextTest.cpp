/*
 * Checks text output on the Qt canvas by its ink on a small white image and by the sizes that
 * TextGroesse reports. Measuring and drawing must agree, so most tests take the measured box and
 * then look at where the ink lies. Covered are rotation, alignment to the reference point, opaque
 * and transparent background, font colour and style, and the dependence on resolution.
 */
#include "BildHilfen.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace testhilfe;

namespace {

// The size is in points, the angle in tenths of a degree, counter-clockwise.
Schrift Arial(int groesse, int winkel = 0)
{
    Schrift s;
    s.name = "Arial";
    s.groesse = groesse;
    s.winkel = winkel;
    return s;
}

Groesse GroesseAuf(const QImage& b, const Schrift& s, std::string_view text)
{
    // A painter needs a writable image. The copy keeps the resolution of b, on which the measured
    // size depends, and leaves b itself untouched.
    QImage kopie = b;
    QPainter p(&kopie);
    QtCanvas c(p);
    c.SetzeSchrift(s);
    return c.TextGroesse(text);
}

} // namespace

TEST(QtCanvasText, WinkelNeunhundertGibtSenkrechteAusdehnung)
{
    QImage b = NeuesBild(200, 200);
    const Schrift s = Arial(12, 900);
    const std::string text = "Laengsachse";
    const Groesse waagrecht = GroesseAuf(b, Arial(12), text);
    const Groesse g = GroesseAuf(b, s, text);
    EXPECT_GT(g.cy, g.cx);
    // A quarter turn swaps width and height exactly, with no rounding allowed.
    EXPECT_EQ(g.cx, waagrecht.cy);
    EXPECT_EQ(g.cy, waagrecht.cx);

    Zeichne(b, [&](Canvas& c) {
        c.SetzeSchrift(s);
        c.Text(100, 150, text);
    });
    // Counter-clockwise: the text runs upwards from the reference point, its top to the left…
    // with top alignment the box is [100, 100 + h) × (150 − w, 150].
    const QRect t = Tinte(b);
    ASSERT_TRUE(t.isValid());
    EXPECT_GT(t.height(), 2 * t.width());
    EXPECT_GE(t.left(), 100);
    EXPECT_LE(t.right(), 100 + g.cx);
    EXPECT_LE(t.bottom(), 150);
    EXPECT_GE(t.top(), 150 - g.cy);
    // The limits above would also hold for text cut short; this one demands ink along most of the
    // measured length.
    EXPECT_GT(t.height(), g.cy * 3 / 4);
}

TEST(QtCanvasText, SchraegerTextHatDieGedrehteBox)
{
    // Only measured, never drawn on, so the image may be smaller than the text.
    QImage b = NeuesBild(10, 10);
    const Groesse g0 = GroesseAuf(b, Arial(10), "Schraeg");
    const Groesse g = GroesseAuf(b, Arial(10, 450), "Schraeg");
    EXPECT_EQ(g, GedrehteGroesse(g0.cx, g0.cy, 450));
}

// Alignment of the reference point: ink lies on the side the alignment says.
struct Lage {
    const char* name;
    HAusrichtung h;
    VAusrichtung v;
    int links, rechts, oben, unten;   // −1: ink before the reference, +1: after, 0: on both sides
};

class TextLage : public ::testing::TestWithParam<Lage> {};

TEST_P(TextLage, TinteLiegtAufDerRichtigenSeite)
{
    const auto l = GetParam();
    QImage b = NeuesBild(300, 100);
    const int x = 150, y = 50;
    Zeichne(b, [&](Canvas& c) {
        c.SetzeSchrift(Arial(14));
        c.SetzeTextAusrichtung({l.h, l.v});
        // H rises above the baseline and g reaches below it, so baseline alignment must show ink
        // on both sides.
        c.Text(x, y, "Hxg");
    });
    const QRect t = Tinte(b);
    ASSERT_TRUE(t.isValid());
    // a and b are the first and last ink pixel, both inclusive. Ink that starts right on the
    // reference counts as after it: a = 150 with ref = 150 gives 1.
    auto seite = [](int a, int b, int ref) { return b < ref ? -1 : a >= ref ? 1 : 0; };
    // Unequal entries mean ink on both sides: MitteGrundlinie has −1 and 1, so 0 is expected.
    EXPECT_EQ(seite(t.left(), t.right(), x), l.links == l.rechts ? l.links : 0);
    EXPECT_EQ(seite(t.top(), t.bottom(), y), l.oben == l.unten ? l.oben : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ausrichtungen, TextLage,
    ::testing::Values(Lage{"LinksOben", HAusrichtung::Links, VAusrichtung::Oben, 1, 1, 1, 1},
                      Lage{"RechtsUnten", HAusrichtung::Rechts, VAusrichtung::Unten, -1, -1, -1, -1},
                      Lage{"MitteGrundlinie", HAusrichtung::Mitte, VAusrichtung::Grundlinie, -1, 1, -1, 1},
                      Lage{"RechtsOben", HAusrichtung::Rechts, VAusrichtung::Oben, -1, -1, 1, 1}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(QtCanvasText, DeckenderHintergrundFuelltDieTextbox)
{
    QImage b = NeuesBild(200, 60);
    Groesse g;
    Zeichne(b, [&](Canvas& c) {
        c.SetzeSchrift(Arial(12));
        c.SetzeTextHintergrund(true, clBlue);
        c.Text(20, 10, "Box");
        // Measured inside the callback, where the canvas still has the font that drew the text.
        g = c.TextGroesse("Box");
    });
    // Equality in all four edges means that the background fills the whole box and no glyph sticks
    // out of it.
    EXPECT_EQ(Tinte(b), QRect(20, 10, g.cx, g.cy));
    EXPECT_TRUE(IstFarbe(b, 20, 10, clBlue));
    EXPECT_GT(Anzahl(b, clBlack), 0);
}

TEST(QtCanvasText, SchriftfarbeUndTransparenterHintergrund)
{
    QImage b = NeuesBild(200, 60);
    Zeichne(b, [](Canvas& c) {
        Schrift s = Arial(16);
        s.farbe = clRed;
        s.fett = true;
        c.SetzeSchrift(s);
        c.Text(10, 10, "Rot");
    });
    EXPECT_GT(Anzahl(b, clRed), 10);
    EXPECT_EQ(Anzahl(b, clBlack), 0);
    // The corner of the text box keeps the image's white, as no background is painted.
    EXPECT_TRUE(IstFarbe(b, 10, 10, clWhite));
}

TEST(QtCanvasText, GroesseInPunktenFolgtDerAufloesung)
{
    const QImage b96 = NeuesBild(10, 10, clWhite, 96), b192 = NeuesBild(10, 10, clWhite, 192);
    {
        QImage k = b192;
        QPainter p(&k);
        QtCanvas c(p);
        EXPECT_EQ(c.PixelProZoll(), 192);
    }
    const Groesse g96 = GroesseAuf(b96, Arial(10), "Breite"), g192 = GroesseAuf(b192, Arial(10), "Breite");
    // The doubled resolution doubles the pixels only roughly, because font measures are rounded;
    // hence the tolerances.
    EXPECT_NEAR(g192.cy, 2 * g96.cy, 2);
    EXPECT_NEAR(g192.cx, 2 * g96.cx, 4);
    // 10 pt at 96 dpi: an em of 13.3 pixels; Arial's line is about 1.15 em.
    EXPECT_NEAR(g96.cy, 15, 1);
    EXPECT_GT(GroesseAuf(b96, Arial(10), "Breite Breite").cx, g96.cx);
}

TEST(QtCanvasText, UnterstrichenUndKursivAendernDasBild)
{
    // Each variant starts from a fresh white image, so a difference can come only from the font
    // setting changed by setze.
    auto bild = [](auto setze) {
        QImage b = NeuesBild(120, 40);
        Zeichne(b, [&](Canvas& c) {
            Schrift s = Arial(14);
            setze(s);
            c.SetzeSchrift(s);
            c.Text(5, 5, "Wort");
        });
        return b;
    };
    const QImage normal = bild([](Schrift&) {});
    const QImage unter = bild([](Schrift& s) { s.unterstrichen = true; });
    const QImage kursiv = bild([](Schrift& s) { s.kursiv = true; });
    // "Wort" has no letter below the baseline, so the underline becomes the lowest ink.
    EXPECT_GT(Tinte(unter).bottom(), Tinte(normal).bottom());
    EXPECT_FALSE(BitGleich(kursiv, normal));
}
