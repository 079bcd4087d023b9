/*
 * Drives the Mini-CAD tools through mouse moves and clicks and checks what they leave behind. A
 * click passes through the mouse handlers to the core m, which fills coordinate rows and, once a
 * tool has its points, appends an annotation to BeschriftungsListe. The tests compare that list,
 * the mode, the point counter m.e.zaehler and the lines drawn on the recorded canvas. All of them
 * rely on the fixture's scale, except where a case sets its own.
 */
#include "rahmex/shell/MiniCADMaus.h"

#include <gtest/gtest.h>

#include <vector>

#include "MiniCADFixture.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex::test {
namespace {

namespace BA = BeschriftungsArt;
using Art = platform::Zeichenbefehl::Art;

// The base SetUp has to run first, because it registers m and sets the scale; after that the
// Mini-CAD modes are attached to maus and the window counts as open.
class MiniCADMaus : public MiniCADTest {
protected:
    void SetUp() override
    {
        MiniCADTest::SetUp();
        SetzeMiniCADModi(maus);
        MiniCADOffen = true;
    }
    // A move there, then a click.
    void Setze(int x, int y)
    {
        Bewegen(x, y, 0);
        Klick(x, y);
    }
};

// One node at (x, y) in metres, seen at the given scale, with the text expected in the row once
// the node is caught.
struct FangFall {
    const char* name;
    double meterProPixel;
    double x, y;
    const char* text;
};
class KnotenFangen : public MiniCADMaus, public ::testing::WithParamInterface<FangFall> {};

// The row shows five characters; the line gets the node's exact point.
TEST_P(KnotenFangen, ExakterKnotenpunkt)
{
    const FangFall& f = GetParam();
    Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = f.meterProPixel;
    // The grid is on but fine, so a caught node must win over a grid point: at 0.01 m per pixel
    // the mouse 4 pixels right of pixel 123 stands at 1.27, not at 1.234567.
    IntEinstellungen[EinstPos::RasterAktiv] = 1;
    Ausschnitt.Rasterweite = 0.001;
    TKnoten& k = Knoten(f.x, f.y);
    k.xPix = Ausschnitt.PixX(f.x);
    k.yPix = Ausschnitt.PixY(f.y);
    m.WerkzeugAn(Modus::Linie);
    Bewegen(k.xPix + 4, k.yPix - 3, 0);
    EXPECT_EQ(m.Zeile(1).x, f.text);
    Klick(k.xPix + 4, k.yPix - 3);
    // The second point lies far from the node and completes the line.
    Setze(20, 20);
    ASSERT_EQ(BeschriftungsListe.Count(), 1);
    // The comparison is exact on purpose; a value read back from the row's text, 1.235, would fail
    // here.
    EXPECT_EQ(BeschriftungsListe[0].xR[1], f.x);
    EXPECT_EQ(BeschriftungsListe[0].yR[1], f.y);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
}
INSTANTIATE_TEST_SUITE_P(Faelle, KnotenFangen,
                         ::testing::Values(FangFall{"Klein", 0.01, 1.234567, 2.345678, "1.235"},
                                           FangFall{"Gross", 1.0, 123.456, 7.0, "123.5"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(MiniCADMaus, OhneKnotenFangenDerRasterpunkt)
{
    m.e.knotenFangen = false;
    TKnoten& k = Knoten(1.234567, 2.345678);
    // The node lies 2 pixels from the mouse, near enough to be caught if catching were on. With it
    // off, x comes from the mouse pixel: 125 * 0.01 = 1.25.
    k.xPix = 123, k.yPix = 166;
    m.WerkzeugAn(Modus::Linie);
    Bewegen(125, 166, 0);
    EXPECT_DOUBLE_EQ(m.X(1), 1.25);
}

TEST_F(MiniCADMaus, WiederholterKlickWirdIgnoriert)
{
    m.WerkzeugAn(Modus::Linie);
    Setze(100, 100);
    // zaehler is the number of the point that comes next: 1 after choosing a tool, 2 once the
    // first point is set.
    EXPECT_EQ(m.e.zaehler, 2);
    const int undo = UndoAnzahl;
    // Without this rule a double click would end the line at its own start and create an element
    // of length zero.
    Klick(100, 100);   // the same spot again
    EXPECT_EQ(m.e.zaehler, 2);
    EXPECT_TRUE(BeschriftungsListe.Leer());
    Setze(200, 150);
    ASSERT_EQ(BeschriftungsListe.Count(), 1);
    EXPECT_EQ(UndoAnzahl, undo + 1);   // one undo step
    const TBeschriftung& b = BeschriftungsListe[0];
    EXPECT_EQ(b.Typ, BA::Linie);
    EXPECT_DOUBLE_EQ(b.xR[1], 1.0);
    EXPECT_DOUBLE_EQ(b.yR[1], 3.0);
    EXPECT_DOUBLE_EQ(b.xR[2], 2.0);
    EXPECT_DOUBLE_EQ(b.yR[2], 2.5);
    EXPECT_EQ(fenster.rueck, "1 x Rückgängig: Mini-CAD, Linie");
}

TEST_F(MiniCADMaus, LaufendeLaengeDerHorizontalenMasslinie)
{
    m.WerkzeugAn(Modus::MassHorizontal);
    Setze(100, 100);
    Bewegen(350, 180, 0);
    // Only the horizontal distance counts: (350 - 100) * 0.01 = 2.5 m. The 80 pixels of height
    // difference do not enter, and the text uses a decimal comma.
    EXPECT_EQ(m.Zeile(3).x, "2,5");
    Klick(350, 180);
    Setze(200, 50);
    ASSERT_EQ(BeschriftungsListe.Count(), 1);
    EXPECT_EQ(BeschriftungsListe[0].Typ, BA::MassHorizontal);
    // The third click places the dimension line, here at y = (400 - 50) * 0.01 = 3.5.
    EXPECT_DOUBLE_EQ(BeschriftungsListe[0].yR[3], 3.5);
    EXPECT_EQ(Bearbeitungsmodus, Modus::MassHorizontal);   // ready for the next chain
    EXPECT_EQ(m.e.zaehler, 1);
}

TEST_F(MiniCADMaus, TextgroesseZweiOeffnetFeldMitVier)
{
    m.WerkzeugAn(Modus::Text);
    m.e.textgroesse = "2";
    Setze(120, 300);
    // The recorded values are the click's x, its y and the text size, which is raised from 2 to 4.
    EXPECT_EQ(fenster.textfeld, (std::vector<int>{120, 300, 4}));
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_EQ(fenster.cursor, 0);
    // The mode is already back to selection at this point, yet the clicked point is still held: x
    // = 120 * 0.01 = 1.2.
    ASSERT_TRUE(ErzeugeTextBeschriftung("Wand", m));
    EXPECT_DOUBLE_EQ(BeschriftungsListe[0].xR[1], 1.2);
}

TEST_F(MiniCADMaus, TextgroesseOhneZahlLaesstModus)
{
    m.WerkzeugAn(Modus::Text);
    m.e.textgroesse = "acht";
    Bewegen(120, 300, 0);
    // The size is converted on the press, before the field opens or the mode changes, so the tool
    // stays usable after the exception.
    EXPECT_THROW(Runter(120, 300), KonvertierungsFehler);
    EXPECT_TRUE(fenster.textfeld.empty());
    EXPECT_EQ(Bearbeitungsmodus, Modus::Text);
}

TEST_F(MiniCADMaus, FlaecheNachSechsPunkten)
{
    m.WerkzeugAn(Modus::Flaeche);
    // Five points in a zigzag, (100, 100), (120, 130), (140, 100) and so on, are not enough; the
    // sixth closes the polygon without any further action.
    for (int i = 0; i < 5; ++i) Setze(100 + 20 * i, 100 + (i % 2) * 30);
    EXPECT_TRUE(BeschriftungsListe.Leer());
    Setze(60, 200);
    ASSERT_EQ(BeschriftungsListe.Count(), 1);
    EXPECT_EQ(BeschriftungsListe[0].AnzPunkte, 6);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
}

TEST_F(MiniCADMaus, HoehenmarkeMitEinemKlick)
{
    m.WerkzeugAn(Modus::HoeheNN);
    Setze(100, 250);
    ASSERT_EQ(BeschriftungsListe.Count(), 1);
    EXPECT_EQ(BeschriftungsListe[0].txt, "NHN");
    EXPECT_DOUBLE_EQ(BeschriftungsListe[0].yR[1], 1.5);
    // The drag positions go back to -10, a place off the canvas, while the tool stays active for
    // the next mark.
    EXPECT_EQ(StartPixX, -10);
    EXPECT_EQ(LetztPixY, -10);
    EXPECT_EQ(Bearbeitungsmodus, Modus::HoeheNN);
}

// The rubber line is drawn inverting and erased at its last place before it moves on.
TEST_F(MiniCADMaus, GummilinieWirdGeloescht)
{
    m.WerkzeugAn(Modus::Linie);
    Setze(100, 100);
    // Drops what the first click drew, so that only the two moves are compared.
    leinwand.Leeren();
    Bewegen(150, 100, 0);
    Bewegen(150, 130, 0);
    std::vector<std::vector<int>> linien;
    for (const auto& b : Befehle(leinwand, Art::Linie)) {
        EXPECT_EQ(b.stift.modus, platform::StiftModus::NotMerge);
        linien.push_back(b.z);
    }
    // The first move draws to (150, 100); the second repeats that line to erase it and then draws
    // to (150, 130).
    EXPECT_EQ(linien, (std::vector<std::vector<int>>{Linie(100, 100, 150, 100), Linie(100, 100, 150, 100),
                                                     Linie(100, 100, 150, 130)}));
}

TEST_F(MiniCADMaus, HorizontaleMasslinieVorschau)
{
    m.WerkzeugAn(Modus::MassHorizontal);
    Setze(100, 100);
    Setze(200, 100);
    leinwand.Leeren();
    Bewegen(180, 60, 0);
    const auto l = Befehle(leinwand, Art::Linie);
    ASSERT_EQ(l.size(), 4u);   // the old figure at the click (one segment), the new one
    // At the click the mouse was level with both points, so the figure was a single segment. With
    // the mouse at y = 60 it has two legs and a line across; the mouse's x of 180 has no
    // influence.
    EXPECT_EQ(l[0].z, Linie(100, 100, 200, 100));
    EXPECT_EQ(l[1].z, Linie(100, 100, 100, 60));
    EXPECT_EQ(l[2].z, Linie(100, 60, 200, 60));
    EXPECT_EQ(l[3].z, Linie(200, 60, 200, 100));
}

TEST_F(MiniCADMaus, RechtsklickSetztZurueck)
{
    m.WerkzeugAn(Modus::Rechteck);
    Setze(100, 100);
    // The right button drops the first corner already set: nothing is created, the row is emptied
    // and counting starts again at 1.
    Runter(150, 150, 0, platform::MausKnopf::Rechts);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_EQ(m.e.zaehler, 1);
    EXPECT_TRUE(m.Zeile(1).x.empty());
    EXPECT_TRUE(BeschriftungsListe.Leer());
}

} // namespace
} // namespace rahmex::test
