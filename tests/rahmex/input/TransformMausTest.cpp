// The mouse tools of move, mirror and rotate and the view tools (zoom window, pan,
// screenshot) on the global model with a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>

#include "../shell/MausFixture.h"
#include "rahmex/input/TransformMaus.h"
#include "rahmex/input/Transformdialoge.h"
#include "rahmex/shell/Ansichtswerkzeuge.h"
#include "rahmex/model/VereinigeKnoten.h"
#include "rahmex/shell/AusschnittBefehle.h"

namespace rahmex::test {
namespace {

using Art = platform::Zeichenbefehl::Art;

// 1 m = 100 px; the world origin at pixel (0, 400).
class TransformMausTest : public MausTest {
protected:
    // The base set-up comes first, because the tools are then registered with its mouse object and
    // the view values below must not be overwritten by it.
    void SetUp() override
    {
        MausTest::SetUp();
        SetzeTransformZurueck();
        SetzeTransformModi(maus);
        SetzeAnsichtsModi(maus);
        // A world point (x, y) lies at pixel (100x, 400 - 100y), so (1, 1) is at (100, 300). The
        // 640 by 480 canvas thus shows x from 0 to 6.4 and y from -0.8 to 4, and the values below
        // must agree with that.
        Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.01;
        Ausschnitt.UrsprungPixX = 0;
        Ausschnitt.UrsprungPixY = 400;
        Ausschnitt.AusschnittXMin = 0;
        Ausschnitt.AusschnittXMax = 6.4;
        Ausschnitt.AusschnittYMin = -0.8;
        Ausschnitt.AusschnittYMax = 4;
    }
    void TearDown() override
    {
        // The dialog inputs of the tools are kept outside the model and would otherwise carry over
        // into the next test.
        SetzeTransformZurueck();
        MausTest::TearDown();
    }
    // A bar from (1, 1) to (3, 1) with its pixel positions.
    void Stabmodell(bool markiert)
    {
        Knoten(1, 1).Selected = markiert;
        Knoten(3, 1).Selected = markiert;
        Stab(0, 1).Selected = markiert;
        // The pixel positions are derived from the coordinates, so this has to follow the creation
        // of the nodes; picking and previews work in pixels.
        BerechneBildschirmKoordinaten();
    }
    static double X(int k) { return KnotenListe[k].xReal; }
    static double Y(int k) { return KnotenListe[k].yReal; }
};

TEST_F(TransformMausTest, SchiebenMitDerMaus)
{
    Stabmodell(true);
    Bearbeitungsmodus = Modus::Schieben;
    // The press hits node 0 at (1, 1), and the release at (150, 250) is (1.5, 1.5), which gives a
    // shift of 0.5 in both directions.
    Runter(100, 300);
    EXPECT_EQ(Bearbeitungsmodus, Modus::SchiebenZiehen);
    Bewegen(130, 280);
    Bewegen(150, 250);
    EXPECT_EQ(SchiebenEingabe.VonX, "1");
    EXPECT_EQ(SchiebenEingabe.NachX, "1,5");
    EXPECT_EQ(SchiebenEingabe.NachY, "1,5");
    EXPECT_EQ(fenster.status[1], " Rel = ( 0.500 / 0.500 )");
    // Pixel rows count downwards, so moving up by 0.5 m is -50.
    EXPECT_EQ((VorschauVersatz == platform::Punkt{50, -50}), true);
    Hoch(150, 250);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(fenster.waehlen, 1);
    ASSERT_EQ(KnotenListe.Count(), 2);
    EXPECT_NEAR(X(0), 1.5, 1e-12);
    EXPECT_NEAR(Y(0), 1.5, 1e-12);
    EXPECT_NEAR(X(1), 3.5, 1e-12);
    EXPECT_TRUE(StabListe[0].Selected);
}

// The preview of one selected bar: its first call inverts it in place and at the offset.
TEST_F(TransformMausTest, VorschauDesVerschiebens)
{
    Stabmodell(true);
    AnzahlKopien = 2;
    VerschiebenVorschau(leinwand, 10, 0);
    VerschiebenVorschau(leinwand, 10, 0); // unchanged offset: nothing drawn
    // Only level lines at row 300 with some length are kept below. These are the bar itself,
    // without the other lines of the preview.
    const auto linien = Befehle(leinwand, Art::Linie);
    std::vector<std::vector<int>> staebe;
    for (const auto& l : linien)
        if (l.z[1] == 300 && l.z[3] == 300 && l.z[0] != l.z[2]) staebe.push_back(l.z);
    // The two copies stand at one and two times the offset, 110 and 120. A line drawn by the
    // second call would make this list longer.
    EXPECT_EQ(staebe, (std::vector<std::vector<int>>{Linie(100, 300, 300, 300), Linie(100, 300, 300, 300),
                                                     Linie(110, 300, 310, 300), Linie(120, 300, 320, 300)}));
    // This pen mode inverts the pixels, so drawing the same line again restores what was
    // underneath.
    for (const auto& l : linien) EXPECT_EQ(l.stift.modus, platform::StiftModus::NotMerge);
}

// A copy count that is not a whole number: reported before the undo step; the tool ends.
TEST_F(TransformMausTest, KopienzahlWirdVorDemUndoSchrittGeprueft)
{
    for (int modus : {Modus::Schieben, Modus::Rotieren}) {
        SetzeGlobalsZurueck();
        Stabmodell(true);
        // Both inputs are filled because the loop runs through both tools, and only the one in use
        // is read.
        SchiebenEingabe.Kopieren = RotierenEingabe.Kopieren = true;
        SchiebenEingabe.AnzKopien = RotierenEingabe.AnzKopien = "2,5";
        Bearbeitungsmodus = modus;
        Ziehen(100, 300, 150, 250);
        EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
        EXPECT_EQ(UndoAnzahl, 0);
        EXPECT_EQ(KnotenListe.Count(), 2);
        EXPECT_DOUBLE_EQ(X(0), 1);
        // Asserted because back() on an empty log is undefined.
        ASSERT_FALSE(dialoge.Protokoll().empty());
        EXPECT_EQ(dialoge.Protokoll().back().typ, platform::MsgTyp::Fehler);
        EXPECT_NE(dialoge.Protokoll().back().text.find("'2,5'"), std::string::npos);
    }
}

TEST_F(TransformMausTest, ZiehenImModus8)
{
    Stabmodell(false);
    Bearbeitungsmodus = Modus::Ziehen;
    // This is (2, 0.5), 50 pixels below the bar, so nothing is caught and the tool stays ready
    // without an undo step.
    Ziehen(200, 350, 250, 350); // nothing there
    EXPECT_EQ(Bearbeitungsmodus, Modus::Ziehen);
    EXPECT_EQ(UndoAnzahl, 0);
    // Only the node that was caught moves, from y = 1 to 1.5. The other end of the bar stays, so
    // the bar is stretched.
    Ziehen(100, 300, 100, 250);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Ziehen);
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_NEAR(Y(0), 1.5, 1e-12);
    EXPECT_NEAR(Y(1), 1.0, 1e-12);
    // Nothing was selected beforehand, so nothing may remain selected after the drag.
    for (const auto& k : KnotenListe) EXPECT_FALSE(k->Selected);
    for (const auto& s : StabListe) EXPECT_FALSE(s->Selected);
    EXPECT_GE(fenster.menues, 1); // the selection menus follow the cleared selection
    Runter(10, 10, 0, platform::MausKnopf::Rechts);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
}

TEST_F(TransformMausTest, SpiegelnUndRotierenMitDerMaus)
{
    struct Fall {
        int modus;
        double x0, y0, x1, y1;
        const char* winkel;
    };
    // Axis straight up through (0, 1): (1, 1) goes to (−1, 1). Rotation by 90 about (0, 1): to (0, 2).
    for (const Fall& f : {Fall{Modus::Spiegeln, -1, 1, -3, 1, "90"}, Fall{Modus::Rotieren, 0, 2, 0, 4, "90"}}) {
        SetzeGlobalsZurueck();
        Stabmodell(true);
        Bearbeitungsmodus = f.modus;
        Runter(0, 300);
        // While the button is held, the mode is the tool's own number plus 100.
        EXPECT_EQ(Bearbeitungsmodus, f.modus + 100);
        Bewegen(0, 250);
        Bewegen(0, 200);
        // The drag runs from (0, 1) to (0, 2), which is an angle of 90. The far node (3, 1) is
        // mirrored to (-3, 1) and rotated to (0, 4).
        Hoch(0, 200);
        EXPECT_EQ(f.modus == Modus::Spiegeln ? SpiegelnEingabe.Winkel : RotierenEingabe.Winkel, f.winkel);
        EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
        VereinigeKnoten();
        ASSERT_EQ(KnotenListe.Count(), 2) << f.modus;
        // Merging may renumber nodes, so the ends are found through the bar and not by a fixed
        // index.
        EXPECT_NEAR(X(StabListe[0].KnA), f.x0, 1e-9);
        EXPECT_NEAR(Y(StabListe[0].KnA), f.y0, 1e-9);
        EXPECT_NEAR(X(StabListe[0].KnE), f.x1, 1e-9);
        EXPECT_NEAR(Y(StabListe[0].KnE), f.y1, 1e-9);
        EXPECT_EQ(UndoAnzahl, 1);
    }
    // Checked after the rotation has run as well: resetting the model leaves the dialog inputs in
    // place.
    EXPECT_EQ(SpiegelnEingabe.PktX, "0");
    EXPECT_EQ(SpiegelnEingabe.PktY, "1");
    EXPECT_EQ(SpiegelnEingabe.Achse, Spiegelachse::Frei);
}

TEST_F(TransformMausTest, LoslassenOhneZiehenAendertNichts)
{
    for (int modus : {Modus::Spiegeln, Modus::Rotieren}) {
        SetzeGlobalsZurueck();
        SetzeTransformZurueck();
        // The preset angle would show up as a changed model if a plain click were taken as a
        // finished drag.
        SpiegelnEingabe.Winkel = RotierenEingabe.Winkel = "45";
        Stabmodell(true);
        leinwand.Leeren();
        Bearbeitungsmodus = modus;
        Klick(200, 300);
        EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
        EXPECT_EQ(UndoAnzahl, 0);
        EXPECT_EQ(KnotenListe.Count(), 2);
        EXPECT_DOUBLE_EQ(X(0), 1);
        EXPECT_DOUBLE_EQ(Y(0), 1);
        // The preview drawn at the press is erased again: every line twice.
        const auto linien = Befehle(leinwand, Art::Linie);
        // Without this the loop below would pass even if no preview had been drawn.
        EXPECT_FALSE(linien.empty());
        for (const auto& l : linien)
            EXPECT_EQ(std::count_if(linien.begin(), linien.end(), [&](const auto& m) { return m.z == l.z; }) % 2, 0);
    }
}

TEST_F(TransformMausTest, ZoomfensterInBeideRichtungen)
{
    Bearbeitungsmodus = Modus::Zoomfenster;
    Ziehen(100, 100, 300, 200);
    const TAusschnitt vor = Ausschnitt;
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_EQ(fenster.wiederHer, 1);
    // Only scale and origin are put back, since the drag is converted to world coordinates through
    // them.
    Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.01;
    Ausschnitt.UrsprungPixX = 0;
    Ausschnitt.UrsprungPixY = 400;
    Bearbeitungsmodus = Modus::Zoomfenster;
    Ziehen(300, 200, 100, 100);
    // Dragging from the lower right corner has to give the same view as dragging from the upper
    // left.
    EXPECT_EQ(Ausschnitt, vor);
    // The window spans x from 1 to 3 and y from 2 to 3. The view may show more, because the
    // rectangle and the canvas differ in proportion.
    EXPECT_LE(vor.AusschnittXMin, 1.0);
    EXPECT_GE(vor.AusschnittXMax, 3.0);
    EXPECT_LE(vor.AusschnittYMin, 2.0);
    EXPECT_GE(vor.AusschnittYMax, 3.0);
    // The width decides the scale: 2 m on 640 pixels needs more metres per pixel than 1 m on 480.
    EXPECT_NEAR(vor.MeterProPixelX, 2.0 / 640, 2e-3);
}

TEST_F(TransformMausTest, BildSchieben)
{
    Bearbeitungsmodus = Modus::BildSchieben;
    Runter(100, 100);
    Bewegen(130, 100);
    // 30 pixels to the right turn 1000 into 970.
    EXPECT_EQ(fenster.panBild.back(), (std::vector<int>{970, 500}));
    Hoch(130, 100);
    // Pulling the picture right by 30 pixels moves the view left by 0.3 m. The origin follows by
    // the same 30 pixels, and y stays as it was.
    EXPECT_NEAR(Ausschnitt.AusschnittXMin, -0.3, 1e-12);
    EXPECT_NEAR(Ausschnitt.AusschnittXMax, 6.1, 1e-12);
    EXPECT_NEAR(Ausschnitt.AusschnittYMax, 4.0, 1e-12);
    EXPECT_EQ(Ausschnitt.UrsprungPixX, -30);
    // The tool stays active, so the picture can be moved again, as happens below.
    EXPECT_EQ(Bearbeitungsmodus, Modus::BildSchieben);
    EXPECT_EQ(fenster.panBildNeu, 1);
    EXPECT_EQ(fenster.status[2], " x = [ -0.300 / 6.100 ]  y = [ -0.800 / 4.000 ]");

    // Beyond 1000 pixels the strip that the snapshot does not cover is white.
    leinwand.Leeren();
    Runter(100, 100);
    Bewegen(1200, 100);
    const auto rechtecke = Befehle(leinwand, Art::Rechteck);
    ASSERT_EQ(rechtecke.size(), 1u);
    // The drag covers 1100 pixels, 100 more than the snapshot reaches, which leaves a strip 100
    // wide over the full height at the left edge.
    EXPECT_EQ(rechtecke[0].z, (std::vector<int>{0, 0, 100, 480}));
    EXPECT_EQ(rechtecke[0].buerste.farbe, platform::clWhite);
    Hoch(1200, 100);
}

// A right click during the pan drag ends the tool without moving the view and draws the model
// where it is, over the moved snapshot.
TEST_F(TransformMausTest, RechtsklickBeendetDasBildSchieben)
{
    Stabmodell(false);
    Bearbeitungsmodus = Modus::BildSchieben;
    Runter(100, 100);
    Bewegen(130, 100);
    // Cleared after the drag, so the lines found below come from the right click alone.
    leinwand.Leeren();
    Runter(130, 100, platform::Umschalt::Links, platform::MausKnopf::Rechts);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_EQ(fenster.waehlen, 1);
    EXPECT_NEAR(Ausschnitt.AusschnittXMin, 0.0, 1e-12);
    EXPECT_EQ(Ausschnitt.UrsprungPixX, 0);
    // The bar drawn at its unmoved place.
    bool stab = false;
    for (const auto& l : Befehle(leinwand, Art::Linie)) stab = stab || l.z == Linie(100, 300, 300, 300);
    EXPECT_TRUE(stab);
    // The left button is still down when the right click ends the tool. Its later release must not
    // move the view.
    Hoch(130, 100);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_NEAR(Ausschnitt.AusschnittXMin, 0.0, 1e-12);
}

// A right click before the first corner ends the screenshot tool and erases its cross lines.
TEST_F(TransformMausTest, RechtsklickBeendetDenScreenshot)
{
    Bearbeitungsmodus = Modus::Screenshot;
    // No cross lines have been drawn yet. A position on the canvas would be taken as lines to
    // erase.
    LetztPixX = LetztPixY = -1;
    Bewegen(50, 60);
    leinwand.Leeren();
    Runter(50, 60, 0, platform::MausKnopf::Rechts);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    // Cancelling before the first corner does not call this, unlike a finished screenshot.
    EXPECT_EQ(fenster.waehlen, 0);
    const auto linien = Befehle(leinwand, Art::Linie);
    // Exactly the two lines through (50, 60) are drawn a second time, which erases them. No new
    // cross may follow.
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[0].z, Linie(0, 60, 640, 60));
    EXPECT_EQ(linien[1].z, Linie(50, 0, 50, 480));
    for (const auto& l : linien) EXPECT_EQ(l.stift.modus, platform::StiftModus::NotMerge);
    EXPECT_TRUE(fenster.ausschnitte.empty());
}

TEST_F(TransformMausTest, BildSchiebenMitStrgZeigtDrahtmodell)
{
    Stabmodell(false);
    Bearbeitungsmodus = Modus::BildSchieben;
    // With Ctrl held at the press, the bars are drawn as they move and the snapshot is left
    // unused.
    Runter(100, 100, platform::Umschalt::Ctrl);
    leinwand.Leeren();
    Bewegen(110, 100, platform::Umschalt::Ctrl | platform::Umschalt::Links);
    Bewegen(120, 100, platform::Umschalt::Ctrl | platform::Umschalt::Links);
    EXPECT_TRUE(fenster.panBild.empty());
    std::vector<std::vector<int>> staebe;
    for (const auto& l : Befehle(leinwand, Art::Linie))
        if (l.stift.breite == 2) staebe.push_back(l.z);
    const std::vector<std::vector<int>> soll = {Linie(110, 300, 310, 300), Linie(110, 300, 310, 300),
                                                Linie(120, 300, 320, 300)};
    // The wanted lines only have to be present, so further lines of the same width do not matter.
    // At 10 and 20 pixels the bar lies at 110 and 120.
    for (const auto& s : soll) EXPECT_NE(std::find(staebe.begin(), staebe.end(), s), staebe.end());
}

TEST_F(TransformMausTest, ScreenshotWirdAmRandAbgeschnitten)
{
    Bearbeitungsmodus = Modus::Screenshot;
    LetztPixX = LetztPixY = -1;
    Bewegen(600, 400, 0);
    Runter(600, 400);
    EXPECT_EQ(Bearbeitungsmodus, Modus::ScreenshotZiehen);
    Bewegen(700, 500);
    Hoch(700, 500);
    ASSERT_EQ(fenster.ausschnitte.size(), 1u);
    // The release at (700, 500) lies outside the canvas and is limited to 640 and 480. The pressed
    // corner (600, 400) is kept.
    EXPECT_EQ(fenster.ausschnitte[0], (std::vector<int>{640, 480, 600, 400}));
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_EQ(fenster.waehlen, 1);
}

TEST_F(TransformMausTest, RechtsklickOeffnetDenDialog)
{
    const std::pair<int, const char*> faelle[] = {
        {Modus::Schieben, "TSchieben"}, {Modus::Spiegeln, "TSpiegeln"}, {Modus::Rotieren, "TRotieren"}};
    for (const auto& [modus, name] : faelle) {
        Bearbeitungsmodus = modus;
        // Before a drag has begun, a right click opens the tool's dialog and leaves the mode as it
        // is, so the tool can still be used with the mouse.
        Runter(10, 10, 0, platform::MausKnopf::Rechts);
        EXPECT_EQ(fenster.dialoge.back(), name);
        EXPECT_EQ(Bearbeitungsmodus, modus);
    }
}

} // namespace
} // namespace rahmex::test
