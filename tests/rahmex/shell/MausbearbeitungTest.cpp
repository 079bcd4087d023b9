// The frame of the mouse handlers: modifiers, the right-click column, the ignored click after
// a double click, the middle button, the status panels, snapping and the cross-hair.
#include "MausFixture.h"
#include "rahmex/shell/Ansichtswerkzeuge.h"
#include "rahmex/shell/Ausschnitt.h"

namespace rahmex::test {
namespace {

using namespace platform::Umschalt;

class MausbearbeitungTest : public MausTest {};

// Runter adds the left-button bit to the modifiers, so the expected flags must come out with that
// bit present as well.
TEST_F(MausbearbeitungTest, ModifikatorenWerdenAlsGanzeMengeVerglichen)
{
    struct Fall {
        unsigned umschalt;
        bool strg, umsch;
    };
    // Ctrl with Alt sets neither flag, although the Ctrl bit is there: a test of single bits would
    // fail this row.
    for (Fall f : {Fall{Shift | Ctrl, true, true}, Fall{Ctrl, true, false}, Fall{Shift, false, true},
                   Fall{Ctrl | Alt, false, false}, Fall{0, false, false}}) {
        Runter(5, 5, f.umschalt);
        EXPECT_EQ(StrgGedrueckt, f.strg) << f.umschalt;
        EXPECT_EQ(UmschaltGedrueckt, f.umsch) << f.umschalt;
        Hoch(5, 5, f.umschalt);
        // The release evaluates the modifiers anew and by another rule: Shift with Ctrl sets the
        // flag on the press but clears it here, where only Ctrl alone counts.
        EXPECT_EQ(StrgGedrueckt, f.umschalt == Ctrl);
    }
}

TEST_F(MausbearbeitungTest, RechtsklickImAuswahlmodusOeffnetDasMenue)
{
    // Any value other than 0 would do; it makes the reset to the default cursor visible.
    fenster.cursor = 7;
    Runter(40, 30, 0, platform::MausKnopf::Rechts);
    EXPECT_EQ(fenster.cursor, 0);
    EXPECT_EQ(fenster.menues, 1);
    EXPECT_EQ(fenster.popup, (std::vector<std::vector<int>>{{40, 30}}));
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
}

TEST_F(MausbearbeitungTest, NachDoppelklickWerdenRunterUndHochIgnoriert)
{
    KnotenPix(100, 100);
    // The test sets the flag itself. One event uses it up: the press clears it and selects
    // nothing, so the release that follows is handled normally.
    MausklickIgnorieren = true;
    Runter(100, 100);
    EXPECT_FALSE(MausklickIgnorieren);
    EXPECT_FALSE(KnotenListe[0].Selected);
    Hoch(100, 100);
    // Emptied because the handled release before may have written here; otherwise the check for
    // silence below would prove nothing.
    fenster.status[1].clear();
    MausklickIgnorieren = true;
    Hoch(100, 100);
    EXPECT_FALSE(MausklickIgnorieren);
    EXPECT_EQ(fenster.status[1], "");   // the ignored button-up wrote nothing
    Klick(100, 100);
    EXPECT_TRUE(KnotenListe[0].Selected);
}

// A middle click runs the pan command and acts as a left click; its release ends in mode 0.
TEST_F(MausbearbeitungTest, MittlereTaste)
{
    // The double only counts the pan command and leaves the mode alone, so the same press goes on
    // as a left click and opens the selection window at the click point.
    Runter(50, 60, 0, platform::MausKnopf::Mitte);
    EXPECT_EQ(fenster.pan, 1);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahlfenster);
    EXPECT_EQ(StartPixX, 50);
    Hoch(50, 60, 0, platform::MausKnopf::Mitte);
    EXPECT_EQ(fenster.panEnde, 1);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_EQ(fenster.cursor, 0);
}

TEST_F(MausbearbeitungTest, StatusUndAnkerpunkte)
{
    // Pixel 150 / 150 becomes x = (−100 + 150) · 0.01 = 0.5 m and y = (200 − 150) · 0.01 = 0.5 m;
    // y grows upwards, against the pixel rows.
    Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.01;
    Ausschnitt.UrsprungPixX = -100;
    Ausschnitt.UrsprungPixY = 200;
    Bewegen(150, 150);
    EXPECT_EQ(fenster.status[0], " Abs = ( 0.500 / 0.500 )");
    Runter(150, 150);
    EXPECT_DOUBLE_EQ(StartRealX, 0.5);
    EXPECT_DOUBLE_EQ(StartRealY, 0.5);
    Hoch(150, 150);
    EXPECT_EQ(fenster.status[1], " Rel = ( 0.000 / 0.000 )");
}

TEST_F(MausbearbeitungTest, RasterfangUndFadenkreuz)
{
    Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.01;
    Ausschnitt.UrsprungPixX = 0;
    Ausschnitt.UrsprungPixY = 400;
    // 0.5 m is 50 pixels here. x = 1.24 m lies nearest to 1.0 m, pixel 100; y = 0.30 m lies
    // nearest to 0.5 m, pixel 400 − 50 = 350.
    Ausschnitt.Rasterweite = 0.5;
    IntEinstellungen[EinstPos::RasterAktiv] = 1;
    int x = 124, y = 370;   // 1.24 / 0.30 m
    FangePunkt(x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 350);
    IntEinstellungen[EinstPos::RasterAktiv] = 0;
    x = 124, y = 370;
    FangePunkt(x, y);
    EXPECT_EQ(x, 124);
    EXPECT_EQ(y, 370);
    // The marks at the old point are drawn again (erased), then those at the new one.
    LetztPixX = 200, LetztPixY = 100;
    ZeichneFadenkreuz(leinwand, x, y);
    const auto linien = Befehle(leinwand, platform::Zeichenbefehl::Art::Linie);
    ASSERT_EQ(linien.size(), 16u);
    EXPECT_EQ(linien[1].z, Linie(170, 100, 190, 100));
    EXPECT_EQ(linien[8 + 2].z, Linie(134, 370, 154, 370));
    EXPECT_EQ(linien[8 + 3].z, Linie(640 - 50, 370, 640 - 30, 370));
    // Erasing works by drawing the same line again, so both passes must use this pen mode.
    for (const auto& l : linien) EXPECT_EQ(l.stift.modus, platform::StiftModus::NotMerge);
    LetztPixX = x, LetztPixY = y;
    // With the last point equal to the new one, erasing and redrawing is skipped; the count of all
    // commands, not just lines, must stay the same.
    const std::size_t vorher = leinwand.Befehle().size();
    ZeichneFadenkreuz(leinwand, x, y);   // same point: nothing
    EXPECT_EQ(leinwand.Befehle().size(), vorher);
}

// The right-click column of the shell's modes: which end the tool, which press the select
// button, which do nothing; the cursor becomes the default one in every mode.
TEST_F(MausbearbeitungTest, RechtsklickJeModus)
{
    // The base fixture registers only the selection and measuring modes; the table also covers
    // zooming, panning and screenshots.
    SetzeAnsichtsModi(maus);
    struct Fall {
        const char* name;
        int modus, danach;
        int waehlen, popup;
    };
    // Measuring and screenshot tools end only while they wait for their first click; once running
    // they stay. Panning ends in both states and presses the select button, the zoom modes never
    // react, and only plain selection opens the popup.
    const Fall faelle[] = {
        {"Auswahl", Modus::Auswahl, Modus::Auswahl, 0, 1},
        {"Auswahlfenster", Modus::Auswahlfenster, Modus::Auswahlfenster, 0, 0},
        {"Zoomfenster", Modus::Zoomfenster, Modus::Zoomfenster, 0, 0},
        {"ZoomfensterZiehen", Modus::ZoomfensterZiehen, Modus::ZoomfensterZiehen, 0, 0},
        {"BildSchieben", Modus::BildSchieben, Modus::Auswahl, 1, 0},
        {"BildSchiebenZiehen", Modus::BildSchiebenZiehen, Modus::Auswahl, 1, 0},
        {"Abstand", Modus::Abstand, Modus::Auswahl, 0, 0},
        {"AbstandLaeuft", Modus::AbstandLaeuft, Modus::AbstandLaeuft, 0, 0},
        {"Winkel", Modus::Winkel, Modus::Auswahl, 0, 0},
        {"WinkelLaeuft", Modus::WinkelLaeuft, Modus::WinkelLaeuft, 0, 0},
        {"Screenshot", Modus::Screenshot, Modus::Auswahl, 0, 0},
        {"ScreenshotZiehen", Modus::ScreenshotZiehen, Modus::ScreenshotZiehen, 0, 0},
    };
    for (const Fall& f : faelle) {
        // One window double serves all rows, so counters, popups and cursor are reset before each;
        // otherwise an earlier row's result would be counted again.
        fenster.waehlen = 0;
        fenster.popup.clear();
        fenster.cursor = 7;
        // Set directly instead of starting the tool, so the row tests the right click alone.
        Bearbeitungsmodus = f.modus;
        Runter(40, 30, 0, platform::MausKnopf::Rechts);
        EXPECT_EQ(Bearbeitungsmodus, f.danach) << f.name;
        EXPECT_EQ(fenster.waehlen, f.waehlen) << f.name;
        EXPECT_EQ(static_cast<int>(fenster.popup.size()), f.popup) << f.name;
        EXPECT_EQ(fenster.cursor, 0) << f.name;
    }
}

} // namespace
} // namespace rahmex::test
