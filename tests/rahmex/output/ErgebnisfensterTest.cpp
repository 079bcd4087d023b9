/*
 * Checks how the results window moves its state between shared program settings and an options
 * object, and how the drawing is copied as a picture with a title. Opening reads the settings into
 * the options, and closing writes the edited options back, so the test for it runs both in that
 * order on one object. The tests work on global state, which the fixture resets around each of
 * them.
 */
#include "rahmex/output/Ergebnisfenster.h"

#include <gtest/gtest.h>

#include "platform/core/Picture.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex {
namespace {

class Ergebnisfenster : public ::testing::Test {
protected:
    void SetUp() override { Zuruecksetzen(); }
    void TearDown() override { Zuruecksetzen(); }
    static void Zuruecksetzen()
    {
        SetzeGlobalsZurueck();
        SetzeShellZustandZurueck();
    }
};

TEST_F(Ergebnisfenster, QuerschnittsgrafikAusZweiBoxen)
{
    // The first box adds 1 and the second adds 2, so both together give 3.
    EXPECT_EQ(QuerschnittsgrafikWert(false, false), 0);
    EXPECT_EQ(QuerschnittsgrafikWert(true, false), 1);
    EXPECT_EQ(QuerschnittsgrafikWert(false, true), 2);
    EXPECT_EQ(QuerschnittsgrafikWert(true, true), 3);
    // Both start as true, so the value 2 has to clear the first box actively while the second
    // stays set.
    bool band = true, bilder = true;
    EXPECT_TRUE(QuerschnittsgrafikBoxen(2, band, bilder));
    EXPECT_FALSE(band);
    EXPECT_TRUE(bilder);
    // Another stored value leaves the boxes as they are.
    EXPECT_FALSE(QuerschnittsgrafikBoxen(7, band, bilder));
    EXPECT_FALSE(band);
    EXPECT_TRUE(bilder);
}

// Shown: open flag, no loads, slider, line width and colours from the settings (bounded);
// closed: no quantity, loads again, slider and line width stored.
TEST_F(Ergebnisfenster, ZeigenUndSchliessen)
{
    IntEinstellungen[EinstPos::VerformungsRegler] = 120;   // beyond the slider
    IntEinstellungen[EinstPos::ErgebnisLinienbreite] = 3;
    // The lowest byte of a stored colour is red: 0x0000FF is expected back as RGB(255, 0, 0).
    IntEinstellungen[EinstPos::ErgebnisFarbe1] = 0x0000FF;
    IntEinstellungen[EinstPos::ErgebnisFarbe2] = 0x00FF00;
    QSListe.Add();
    LastenAnzeigen = true;
    TErgebnisOptionen o;
    EXPECT_TRUE(ErgebnisfensterGezeigt(o));
    EXPECT_TRUE(ErgebnisFensterOffen);
    EXPECT_FALSE(LastenAnzeigen);
    EXPECT_EQ(o.Verformung, 89);
    EXPECT_EQ(o.Linienbreite, 3);
    EXPECT_EQ(o.Farbe1, platform::RGB(255, 0, 0));
    EXPECT_EQ(o.Farbe2, platform::RGB(0, 255, 0));
    EXPECT_EQ(o.ListeQuerschnitte.size(), 1u);
    // Showing the window again while it is open reports false.
    EXPECT_FALSE(ErgebnisfensterGezeigt(o));

    // A nonzero quantity, so that the reset to 0 on closing can be seen.
    ErgebnisAnzeige = 5;
    o.Verformung = 17;
    o.Linienbreite = 6;
    ErgebnisfensterGeschlossen(o);
    EXPECT_FALSE(ErgebnisFensterOffen);
    EXPECT_TRUE(LastenAnzeigen);
    EXPECT_EQ(ErgebnisAnzeige, 0);
    EXPECT_EQ(IntEinstellungen[EinstPos::VerformungsRegler], 17);
    EXPECT_EQ(IntEinstellungen[EinstPos::ErgebnisLinienbreite], 6);
}

// A main view of 300 × 200 pixels.
class Ansicht : public THauptAnsicht {
public:
    void StatusText(int, const std::string&) override {}
    int PaintBreite() const override { return 300; }
    int PaintHoehe() const override { return 200; }
    void ZeichneNeu() override {}
};

// The copy is the whole drawing in a picture of the drawing area's size.
TEST_F(Ergebnisfenster, BildInGroesseDerZeichenflaeche)
{
    Ansicht a;
    // The view is a local object, so the previous one is put back before the checks; a failing
    // ASSERT would otherwise leave the global pointing at a destroyed view.
    THauptAnsicht* vorher = SetzeHauptAnsicht(&a);
    const platform::Picture b = ErgebnisBild();
    SetzeHauptAnsicht(vorher);
    EXPECT_EQ(b.Breite(), 300);
    EXPECT_EQ(b.Hoehe(), 200);
    ASSERT_FALSE(b.Befehle().empty());
    // It starts with the background over the whole area.
    bool hintergrund = false;
    // Only the first rectangle decides; a later one of full size would not count as background.
    for (const auto& z : b.Befehle())
        if (z.art == platform::Zeichenbefehl::Art::Rechteck) {
            hintergrund = z.z == std::vector<int>{0, 0, 300, 200};
            break;
        }
    EXPECT_TRUE(hintergrund);
}

TEST_F(Ergebnisfenster, KopieTitelUndBildOhneHauptfenster)
{
    // Only the prefix follows the language; the quantity's text is passed through unchanged.
    EXPECT_EQ(KopieTitel("Biegemoment in kNm"), "System / Ergebnisse: Biegemoment in kNm");
    SpracheEnglisch = true;
    EXPECT_EQ(KopieTitel("Bending Moment kNm"), "System / Results: Bending Moment kNm");
    const platform::Picture b = ErgebnisBild();
    EXPECT_EQ(b.Breite(), 0);
    EXPECT_EQ(b.Hoehe(), 0);
}

} // namespace
} // namespace rahmex
