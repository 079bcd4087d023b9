/*
 * Drives the editor's mouse tools with synthetic press, move, release and wheel events and checks
 * what they leave in the shared editor state: active tool, view range, selection, dialogs and undo
 * counter. The tests set that state directly and then send events through the fixture's canvas,
 * which records the drawing commands. Where points are to be hit, PixelRechnen runs after they are
 * added and before the first event, because the tools compare pixel positions.
 */
#include "EditorFixture.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Sektra2Auswahl.h"
#include "sektra2/editor/Mauswerkzeuge.h"

#include <string>

namespace sektra2::test {
namespace {

using platform::MausEreignis;
using platform::MausKnopf;

// Fixture whose view of 4 m by 3 m gives 0.01 m per pixel. The y axis runs to the left and z
// downwards, so a point lies at pixel (200 − 100·y, 150 + 100·z); (−1, 1) is at (300, 250).
class MausT : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Ansicht.BereichYMax = 2.0;
        Ansicht.BereichYMin = -2.0;
        Ansicht.BereichZMax = 1.5;
        Ansicht.BereichZMin = -1.5;
        Massstab();
        // In pixels; the tests click one pixel beside their targets and rely on this tolerance.
        Fangradius = 5;
        Einstellungen[EditorPos::RasterFangen] = 0;
    }
    void TearDown() override
    {
        // Dropped so that hooks set by one test are not called in the next.
        MausHaken = {};
        EditorTest::TearDown();
    }
    // Press at (x1, y1), move to (x2, y2), release there.
    void Ziehe(int x1, int y1, int x2, int y2, MausKnopf k = MausKnopf::Links)
    {
        MausRunter(c, {k, 0, x1, y1});
        // The stop halfway makes the tool redraw its feedback during the drag and not just at the
        // end.
        MausBewegt(c, {k, 0, (x1 + x2) / 2, (y1 + y2) / 2});
        MausBewegt(c, {k, 0, x2, y2});
        MausHoch(c, {k, 0, x2, y2});
    }
    platform::RecordingCanvas c;
};

TEST_F(MausT, GummirechteckWaehltDiePunkteDarin)
{
    Punkt(0.0, 0.0);    // pixel (200, 150)
    Punkt(0.5, 0.5);    // (150, 200)
    Punkt(-1.0, 1.0);   // (300, 250)
    PixelRechnen();
    // In pixels the box spans 140 to 210 both ways, which takes in the first two points and leaves
    // out the third at (300, 250).
    Ziehe(140, 140, 210, 210);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    ASSERT_EQ(SelPunkte.size(), 2u);
    // The rubber rectangle is drawn with an inverting pen and erased again.
    int invertiert = 0;
    for (const auto& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Stift && b.stift.modus == platform::StiftModus::Not) ++invertiert;
    // Inverting the same outline twice restores the picture, so erasing needs this pen as well;
    // the lower bound leaves the exact number of redraws open.
    EXPECT_GE(invertiert, 3);
}

TEST_F(MausT, ZoomFensterUndMittlereTasteKehrtZumWerkzeugZurueck)
{
    StarteZoomFenster();
    EXPECT_EQ(Werkzeug, Werkzeuge::ZoomFenster);
    Ziehe(100, 100, 300, 200);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    EXPECT_NEAR(Ansicht.BereichYMax, 1.0, 1e-9);
    EXPECT_NEAR(Ansicht.BereichYMin, -1.0, 1e-9);

    // A middle drag pans and gives the distance tool back.
    Werkzeug = Werkzeuge::Abstand;
    const double ymax = Ansicht.BereichYMax, zmax = Ansicht.BereichZMax;
    // Read after the zoom, which halved the y range and with it the metres per pixel.
    const double m = Ansicht.MeterProPixelY;
    Ziehe(200, 150, 220, 160, MausKnopf::Mitte);
    EXPECT_EQ(Werkzeug, Werkzeuge::Abstand);
    // The content follows the mouse: 20 pixels to the right raise the y limits because y grows to
    // the left, and 10 pixels down lower the z limits.
    EXPECT_NEAR(Ansicht.BereichYMax, ymax + 20 * m, 1e-9);
    EXPECT_NEAR(Ansicht.BereichZMax, zmax - 10 * m, 1e-9);
}

TEST_F(MausT, AbstandUndWinkel)
{
    Punkt(0.0, 0.0);
    Punkt(0.3, 0.4);
    Punkt(0.3, 0.0);
    PixelRechnen();
    Werkzeug = Werkzeuge::Abstand;
    MessAnzahl = 1;
    MausRunter(c, {MausKnopf::Links, 0, 120, 20});   // nothing there: the tool stays
    EXPECT_EQ(Werkzeug, Werkzeuge::Abstand);
    MausRunter(c, {MausKnopf::Links, 0, 201, 151});
    EXPECT_EQ(Werkzeug, Werkzeuge::Abstand + Werkzeuge::ZweiterSchritt);
    MausBewegt(c, {MausKnopf::Links, 0, 180, 170});
    MausRunter(c, {MausKnopf::Links, 0, PktListe[1].yPix, PktListe[1].zPix});
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Pkt-Nr. 0    (0/0)\r\nPkt-Nr. 1    (0,3/0,4)\r\n\r\n"
                                           "dy = 0,3       dz = 0,4\r\n\r\nAbstand = 0,5");
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);

    // The middle argument is the vertex: from point 0 the arms run to (0.3, 0.4) and (0.3, 0), and
    // atan(0.4 / 0.3) = 53.1301°.
    EXPECT_NE(WinkelText(1, 0, 2).find("Winkel = 53,1301°"), std::string::npos) << WinkelText(1, 0, 2);
    Punkt(0.0, 0.0);   // coincides with the vertex 0
    EXPECT_NE(WinkelText(3, 0, 2).find("Der Winkel kann nicht gemessen werden"), std::string::npos);
}

TEST_F(MausT, RadZoomt)
{
    const double breite = Ansicht.BereichYMax - Ansicht.BereichYMin;
    MausRad({-120, 0, 200, 150}, 0.0, 0.0);
    EXPECT_GT(Ansicht.BereichYMax - Ansicht.BereichYMin, breite);
    MausRad({120, 0, 200, 150}, 0.0, 0.0);
    MausRad({120, 0, 200, 150}, 0.0, 0.0);
    EXPECT_LT(Ansicht.BereichYMax - Ansicht.BereichYMin, breite);
    // A range of 0.02 m is too narrow to zoom in further, so the next wheel step must leave it
    // untouched.
    Ansicht.BereichYMax = 0.01;
    Ansicht.BereichYMin = -0.01;
    MausRad({120, 0, 200, 150}, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(Ansicht.BereichYMax, 0.01);
}

TEST_F(MausT, PolygonpunktInDieNaechsteKante)
{
    const int a = Punkt(0.0, 0.0), b = Punkt(1.0, 0.0), d = Punkt(1.0, 1.0), e = Punkt(0.0, 1.0);
    const int p = Polygon({a, b, d, e}, Material(1.0, false));
    EXPECT_FALSE(FuegePolygonpunktEin(0.5, -0.1));   // nothing selected
    GruppenListe[p].QueMark = true;
    ASSERT_TRUE(FuegePolygonpunktEin(0.5, -0.1));
    // NrPkt[0] holds the number of corners and the corners start at index 1; the new point is
    // number 4, after the four made above.
    EXPECT_EQ(GruppenListe[p].NrPkt[0], 5);
    EXPECT_EQ(GruppenListe[p].NrPkt[2], 4);   // between corners a and b
    // Beyond the ends of every edge: the smallest sum of distances.
    ASSERT_TRUE(FuegePolygonpunktEin(2.0, 1.5));
    EXPECT_EQ(GruppenListe[p].NrPkt[0], 6);
    // The distances from (2, 1.5) to b and d add up to 1.803 + 1.118 = 2.92, against 1.118 + 2.062
    // = 3.18 for the edge from d to e.
    EXPECT_EQ(GruppenListe[p].NrPkt[4], 5);   // in the edge from b (1, 0) to d (1, 1)
}

TEST_F(MausT, BezugspunktZiehen)
{
    Einstellungen[EditorPos::LastfallAnzeigen] = 1;
    AktLast->BzgPkt = 4;
    AktLast->BzgPkty = BezugspunktY = 0.5;   // pixel (150, 150)
    AktLast->BzgPktz = BezugspunktZ = 0.0;
    ErgebnisVorhanden = ErgebnisAktuell = true;
    Werkzeug = Werkzeuge::PunkteSchieben;
    // The press is one pixel off the reference point, yet the result is the release position
    // itself: pixel (100, 200) is y = 1.0, z = 0.5. The grab offset is not carried along.
    Ziehe(151, 149, 100, 200);
    EXPECT_EQ(Werkzeug, Werkzeuge::PunkteSchieben);
    EXPECT_NEAR(AktLast->BzgPkty, 1.0, 1e-12);
    EXPECT_NEAR(AktLast->BzgPktz, 0.5, 1e-12);
    EXPECT_FALSE(ErgebnisVorhanden);
    // The whole drag counts as one undo step, although it consists of several moves.
    EXPECT_EQ(UndoZaehler, 1);
}

TEST_F(MausT, PfeiltastenUndSchalter)
{
    const double ymax = Ansicht.BereichYMax;
    Pfeiltaste(-1, 0);   // Left
    // One key press shifts the view by 25 pixels of 0.01 m.
    EXPECT_NEAR(Ansicht.BereichYMax, ymax + 25 * 0.01, 1e-9);

    // An empty new section: everything off.
    Knopfzustand k = AktualisiereSchalter();
    EXPECT_FALSE(k.Schieben2 || k.Schieben || k.Spiegeln || k.Rotate || k.Eigen || k.Save || k.Reload || k.Druck);
    Punkt(0.0, 0.0);
    k = AktualisiereSchalter();
    EXPECT_TRUE(k.Schieben2);
    EXPECT_TRUE(k.Druck);
    SelPunkte.push_back(0);
    AenderungsStatus = 1;
    k = AktualisiereSchalter();
    EXPECT_TRUE(k.Schieben && k.Spiegeln && k.Rotate && k.Eigen && k.Save && k.Reload);
    EXPECT_FALSE(k.Schieben2);
    ErzeugeHilfspunkte(0);
    EXPECT_EQ(PktListe2.Count(), 1);
}

} // namespace
} // namespace sektra2::test
