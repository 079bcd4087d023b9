// The right-click column of the table of edit modes, over every mode of the program with the
// modes of the shell and of the input tools registered as the program's start does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shell/MausFixture.h"
#include "rahmex/input/Federplatzierung.h"
#include "rahmex/input/PlatzierMaus.h"
#include "rahmex/input/TransformMaus.h"
#include "rahmex/input/Transformdialoge.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Ansichtswerkzeuge.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/MiniCADFenster.h"
#include "rahmex/shell/MiniCADMaus.h"

namespace rahmex::test {
namespace {

// The Mini-CAD window as the right click sees it: only its reset counts.
class MausmodiMiniCAD : public TMiniCADFenster {
public:
    void FensterReset() override { ++resets; }
    void SetEigenschaften(TBeschriftung&) override {}
    std::string EditX1() const override { return ""; }
    std::string EditY1() const override { return ""; }
    void CreatePolygon() override {}
    void ReihenfolgeKnoepfe(bool) override {}
    int resets = 0;
};

class MausmodiTabelle : public MausTest {
protected:
    void SetUp() override
    {
        MausTest::SetUp();
        SetzeTransformZurueck();
        SetzeMiniCADModi(maus);
        SetzeAnsichtsModi(maus);
        SetzeTransformModi(maus);
        SetzePlatzierModi(maus);
        SetzeFederModi(maus);
        vorherMiniCAD_ = SetzeMiniCADFenster(&miniCad);
        // 1 m = 100 px, the world origin at pixel (0, 400): a bar from (1, 3) to (3, 3).
        Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.01;
        Ausschnitt.UrsprungPixX = 0;
        Ausschnitt.UrsprungPixY = 400;
        for (double x : {1.0, 3.0}) {
            TKnoten& k = KnotenListe.Add();
            k.xReal = x;
            k.yReal = 3.0;
        }
        Stab(0, 1);
        BerechneBildschirmKoordinaten();
    }
    void TearDown() override
    {
        SetzeMiniCADFenster(vorherMiniCAD_);
        SetzeTransformZurueck();
        MausTest::TearDown();
    }
    MausmodiMiniCAD miniCad;

private:
    TMiniCADFenster* vorherMiniCAD_ = nullptr;
};

// For every mode: the mode after a right click, the dialog shown again, whether the select
// button is pressed, the popup menu opened (after the menus are updated), the Mini-CAD window
// reset, the model redrawn by the main window (neu) and what is drawn straight onto the drawing
// area (the screenshot's cross lines erased, the dragged pan picture replaced by the model).
// The cursor becomes the default one in every mode; the model and the undo ring are never
// touched.
TEST_F(MausmodiTabelle, RechtsklickSpalte)
{
    struct Fall {
        const char* name;
        int modus, danach;
        const char* dialog;   // "" for none
        bool waehlen, popup, miniCad, neu, leinwand;
    };
    const Fall faelle[] = {
        {"Auswahl", Modus::Auswahl, Modus::Auswahl, "", false, true, false, false, false},
        {"Zoomfenster", Modus::Zoomfenster, Modus::Zoomfenster, "", false, false, false, false, false},
        {"Schieben", Modus::Schieben, Modus::Schieben, "TSchieben", false, false, false, false, false},
        {"Spiegeln", Modus::Spiegeln, Modus::Spiegeln, "TSpiegeln", false, false, false, false, false},
        {"Rotieren", Modus::Rotieren, Modus::Rotieren, "TRotieren", false, false, false, false, false},
        {"Stabkette", Modus::Stabkette, Modus::Stabkette, "TNeuStab", false, false, false, true, false},
        {"Knoten", Modus::Knoten, Modus::Knoten, "TNeuKnoten", false, false, false, false, false},
        {"BildSchieben", Modus::BildSchieben, Modus::Auswahl, "", true, false, false, false, false},
        {"Ziehen", Modus::Ziehen, Modus::Auswahl, "", true, false, false, false, false},
        {"Linienlast", Modus::Linienlast, Modus::Linienlast, "TNeuLinienlast", false, false, false, false, false},
        {"Einzellast", Modus::Einzellast, Modus::Einzellast, "TNeuBelastung", false, false, false, false, false},
        {"Abstand", Modus::Abstand, Modus::Auswahl, "", false, false, false, false, false},
        {"Winkel", Modus::Winkel, Modus::Auswahl, "", false, false, false, false, false},
        {"Knotenlast", Modus::Knotenlast, Modus::Knotenlast, "TNeuKnotenlastFrm", false, false, false, false, false},
        {"Feder", Modus::Feder, Modus::Feder, "TNeuFeder", false, false, false, false, false},
        {"Bettung", Modus::Bettung, Modus::Bettung, "TNeuFeder", false, false, false, false, false},
        {"Screenshot", Modus::Screenshot, Modus::Auswahl, "", false, false, false, false, true},
        {"Text", Modus::Text, Modus::Auswahl, "", false, false, true, true, false},
        {"HoeheNN", Modus::HoeheNN, Modus::Auswahl, "", false, false, true, true, false},
        {"Flaeche", Modus::Flaeche, Modus::Auswahl, "", false, false, true, true, false},
        {"Schicht", Modus::Schicht, Modus::Auswahl, "", false, false, true, true, false},
        {"MassHorizontal", Modus::MassHorizontal, Modus::Auswahl, "", false, false, true, true, false},
        {"MassVertikal", Modus::MassVertikal, Modus::Auswahl, "", false, false, true, true, false},
        {"MassAusgerichtet", Modus::MassAusgerichtet, Modus::Auswahl, "", false, false, true, true, false},
        {"Rechteck", Modus::Rechteck, Modus::Auswahl, "", false, false, true, true, false},
        {"Linie", Modus::Linie, Modus::Auswahl, "", false, false, true, true, false},
        {"Pfeil", Modus::Pfeil, Modus::Auswahl, "", false, false, true, true, false},
        {"Auswahlfenster", Modus::Auswahlfenster, Modus::Auswahlfenster, "", false, false, false, false, false},
        {"ZoomfensterZiehen", Modus::ZoomfensterZiehen, Modus::ZoomfensterZiehen, "", false, false, false, false,
         false},
        {"SchiebenZiehen", Modus::SchiebenZiehen, Modus::SchiebenZiehen, "", false, false, false, false, false},
        {"SpiegelnZiehen", Modus::SpiegelnZiehen, Modus::SpiegelnZiehen, "", false, false, false, false, false},
        {"RotierenZiehen", Modus::RotierenZiehen, Modus::RotierenZiehen, "", false, false, false, false, false},
        {"StabketteLaeuft", Modus::StabketteLaeuft, Modus::StabketteLaeuft, "TNeuStab", false, false, false, true,
         false},
        {"BildSchiebenZiehen", Modus::BildSchiebenZiehen, Modus::Auswahl, "", true, false, false, false, true},
        {"ZiehenLaeuft", Modus::ZiehenLaeuft, Modus::Auswahl, "", true, false, false, false, false},
        {"AbstandLaeuft", Modus::AbstandLaeuft, Modus::AbstandLaeuft, "", false, false, false, false, false},
        {"WinkelLaeuft", Modus::WinkelLaeuft, Modus::WinkelLaeuft, "", false, false, false, false, false},
        {"ScreenshotZiehen", Modus::ScreenshotZiehen, Modus::ScreenshotZiehen, "", false, false, false, false, false},
    };
    for (const Fall& f : faelle) {
        fenster.waehlen = 0;
        fenster.popup.clear();
        fenster.dialoge.clear();
        fenster.neu = 0;
        fenster.menues = 0;
        fenster.cursor = 7;
        miniCad.resets = 0;
        leinwand.Leeren();
        StartPixX = StartPixY = 50;
        LetztPixX = LetztPixY = 60;
        Bearbeitungsmodus = f.modus;
        Runter(40, 30, 0, platform::MausKnopf::Rechts);
        EXPECT_EQ(Bearbeitungsmodus, f.danach) << f.name;
        EXPECT_EQ(fenster.dialoge, std::string(f.dialog).empty() ? std::vector<std::string>{}
                                                                  : std::vector<std::string>{f.dialog})
            << f.name;
        EXPECT_EQ(fenster.waehlen, f.waehlen ? 1 : 0) << f.name;
        EXPECT_EQ(fenster.popup.size(), f.popup ? 1u : 0u) << f.name;
        EXPECT_EQ(fenster.menues, f.popup ? 1 : 0) << f.name;
        EXPECT_EQ(miniCad.resets, f.miniCad ? 1 : 0) << f.name;
        EXPECT_EQ(fenster.neu > 0, f.neu) << f.name;
        EXPECT_EQ(!leinwand.Befehle().empty(), f.leinwand) << f.name;
        EXPECT_EQ(fenster.cursor, 0) << f.name;
        EXPECT_EQ(KnotenListe.Count(), 2) << f.name;
        EXPECT_EQ(StabListe.Count(), 1) << f.name;
        EXPECT_EQ(KnotenListe[1].xPix, 300) << f.name;
        EXPECT_FALSE(StabListe[0].Selected) << f.name;
        EXPECT_EQ(UndoAnzahl, 0) << f.name;
    }
}

// The pan tool ended by a right click is ended: the next left click selects instead of
// starting a pan, and a left button released after the right click moves nothing.
TEST_F(MausmodiTabelle, RechtsklickWaehrendDesBildschiebens)
{
    const double xMin = Ausschnitt.AusschnittXMin;
    const int ursprung = Ausschnitt.UrsprungPixX;
    Bearbeitungsmodus = Modus::BildSchieben;
    Runter(200, 200);
    ASSERT_EQ(Bearbeitungsmodus, Modus::BildSchiebenZiehen);
    Bewegen(230, 200);
    Runter(230, 200, platform::Umschalt::Links, platform::MausKnopf::Rechts);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    Hoch(260, 200);
    EXPECT_EQ(Ausschnitt.AusschnittXMin, xMin);
    EXPECT_EQ(Ausschnitt.UrsprungPixX, ursprung);
    EXPECT_EQ(fenster.panBildNeu, 0);
    Klick(200, 100);   // on the bar
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_TRUE(StabListe[0].Selected);
}

} // namespace
} // namespace rahmex::test
