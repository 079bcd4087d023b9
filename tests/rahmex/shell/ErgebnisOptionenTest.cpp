/*
 * Checks how the settings of the results window turn into display state and texts. Slider
 * positions are first converted to a pixel size or a deformation factor, and the texts are built
 * from those values in the current language. CheckAusgabe joins these steps and writes the outcome
 * into globals, which the drawing code reads. The last test covers the section filter lists, which
 * must keep the same length as the list of sections.
 */
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/Ergebniswahl.h"

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "rahmex/model/Einstellungen.h"

namespace rahmex::test {
namespace {

struct Skalierungsfall {
    int position;
    int pixel;
};

// The base is a plain GoogleTest fixture that resets no program state, so the tests must put the
// language back themselves.
class Skalierungsregler : public ::testing::TestWithParam<Skalierungsfall> {};

// 3p below 75, then the parabola; both branches meet at 225.
TEST_P(Skalierungsregler, PixelUndText)
{
    const Skalierungsfall f = GetParam();
    EXPECT_EQ(SkalierungAusRegler(f.position), f.pixel);
    SpracheEnglisch = false;
    EXPECT_EQ(SkalierungText(f.pixel), "Skalierung auf " + std::to_string(f.pixel) + " Pixel");
    SpracheEnglisch = true;
    EXPECT_EQ(SkalierungText(f.pixel), "Scale to " + std::to_string(f.pixel) + " Pixel");
    // The checks above are EXPECT, not ASSERT, so this reset is reached even after a failure and
    // later tests start in German.
    SpracheEnglisch = false;
}

// Positions 74 and 75 lie on both sides of the change of branch. Beyond it the size grows much
// faster: position 100 gives 1338 pixels, where 3p would give 300.
INSTANTIATE_TEST_SUITE_P(Tabelle, Skalierungsregler,
                         ::testing::Values(Skalierungsfall{0, 0}, Skalierungsfall{30, 90}, Skalierungsfall{74, 222},
                                           Skalierungsfall{75, 225}, Skalierungsfall{100, 1338},
                                           Skalierungsfall{200, 9000}));

struct Verformungsfall {
    int position;
    double faktor;
    const char* deutsch;
    const char* englisch;
};

class Verformungsregler : public ::testing::TestWithParam<Verformungsfall> {};

// Twelve steps per decade from 0.01; the label drops trailing zeros.
TEST_P(Verformungsregler, FaktorUndText)
{
    // The position splits into decade and step: 44 = 3 · 12 + 8 gives 0.01 · 1000 · 5 = 50, and 89
    // = 7 · 12 + 5 gives 0.01 · 10^7 · 2.5 = 250000. The German text has a decimal comma, the
    // English one a point.
    const Verformungsfall f = GetParam();
    EXPECT_DOUBLE_EQ(VerformungsFaktorAusRegler(f.position), f.faktor);
    SpracheEnglisch = false;
    EXPECT_EQ(VerformungText(VerformungsFaktorAusRegler(f.position)), f.deutsch);
    SpracheEnglisch = true;
    EXPECT_EQ(VerformungText(VerformungsFaktorAusRegler(f.position)), f.englisch);
    SpracheEnglisch = false;
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Verformungsregler,
    ::testing::Values(Verformungsfall{0, 0.01, "Verformung x 0,01", "Deformation x 0.01"},
                      Verformungsfall{11, 0.085, "Verformung x 0,085", "Deformation x 0.085"},
                      Verformungsfall{12, 0.1, "Verformung x 0,1", "Deformation x 0.1"},
                      Verformungsfall{15, 0.15, "Verformung x 0,15", "Deformation x 0.15"},
                      Verformungsfall{44, 50.0, "Verformung x 50", "Deformation x 50"},
                      Verformungsfall{89, 250000.0, "Verformung x 250000", "Deformation x 250000"}));

// The deformed shape starts where its largest displacement is at least 20 pixels long: 2 mm at
// 0.02 m per pixel needs the factor 200 (position 52); a slider already beyond stays; nothing
// moved leaves it; the last position at most.
TEST(SichtbareVerformung, StartpositionDesReglers)
{
    EXPECT_DOUBLE_EQ(VerformungsFaktorAusRegler(52), 200.0);
    // 0.002 m · 200 / 0.02 m = 20 pixels, just enough. One position lower the factor is 150 and
    // gives only 15.
    EXPECT_EQ(SichtbareVerformung(0, 0.002, 0.02), 52);
    EXPECT_EQ(SichtbareVerformung(60, 0.002, 0.02), 60);
    // No factor can lengthen a displacement of 0, so the search must not push the slider to its
    // end.
    EXPECT_EQ(SichtbareVerformung(7, 0.0, 0.02), 7);
    // Even a factor of 250000 leaves this far below one pixel, so the search has to stop at the
    // last position.
    EXPECT_EQ(SichtbareVerformung(0, 1e-12, 0.02), VerformungMax);
    EXPECT_EQ(SichtbareVerformung(0, 0.5, 0.02), 23); // 0.5 m · 0.85 / 0.02 m = 21 px; 0.75 gives 19
}

// The tests here switch to English and do not switch back, so they depend on ShellTest to start
// each of them in German.
class Ausgabe : public ShellTest {};

// The options go into the display state: quantity, all fifteen diagram sizes, deformation
// factor, line width and colours; the texts of the window follow the quantity.
TEST_F(Ausgabe, SchreibtDenAnzeigezustand)
{
    TErgebnisOptionen o;
    o.Groesse = Ergebnisgroesse::Normalkraft;
    // Both sliders get a value, so the texts show which one is in use: 74 means 222 pixels, 44
    // means the factor 50.
    o.Skalierung = 74;
    o.Verformung = 44;
    o.Linienbreite = 4;
    o.Farbe1 = platform::RGB(1, 2, 3);
    o.Farbe2 = platform::RGB(4, 5, 6);
    TAusgabeTexte t = CheckAusgabe(o);
    EXPECT_EQ(ErgebnisAnzeige, 2);
    for (int p : Zeichenparameter.DiagrammPixel) EXPECT_EQ(p, 222);
    // The factor is stored although an axial force is shown; the chosen quantity decides the
    // texts, not which settings are written.
    EXPECT_DOUBLE_EQ(Zeichenparameter.VerformungsFaktor, 50.0);
    EXPECT_EQ(Zeichenparameter.DiagrammStrichstaerke, 4);
    EXPECT_EQ(Zeichenparameter.DiagrammFarbe1, platform::RGB(1, 2, 3));
    EXPECT_EQ(Zeichenparameter.DiagrammFarbe2, platform::RGB(4, 5, 6));
    EXPECT_EQ(t.Titel, "Normalkraft in kN");
    EXPECT_EQ(t.Reglertext, "Skalierung auf 222 Pixel");
    EXPECT_FALSE(t.VerformungRegler);
    EXPECT_FALSE(t.KnotenAktiv);

    // Only quantity and language change. The slider text now comes from Verformung instead of
    // Skalierung, and the two flags turn on.
    o.Groesse = Ergebnisgroesse::Verformung;
    SpracheEnglisch = true;
    t = CheckAusgabe(o);
    EXPECT_EQ(t.Titel, "Deformation mm");
    EXPECT_EQ(t.Reglertext, "Deformation x 50");
    EXPECT_TRUE(t.VerformungRegler);
    EXPECT_TRUE(t.KnotenAktiv);
}

TEST_F(Ausgabe, TitelAllerGroessen)
{
    EXPECT_EQ(ErgebnisTitel(1), "Querkraft in kN");
    EXPECT_EQ(ErgebnisTitel(5), "Biegemoment in kNm");
    EXPECT_EQ(ErgebnisTitel(11), "Auflagerkraft in kN bzw. kNm");
    EXPECT_EQ(ErgebnisTitel(16), "Bewehrung A.s,tot in cm²");
    EXPECT_EQ(ErgebnisTitel(0), "");
    EXPECT_EQ(ErgebnisTitel(17), "");
    SpracheEnglisch = true;
    EXPECT_EQ(ErgebnisTitel(9), "Ratio of utilisation");
    EXPECT_EQ(ErgebnisTitel(14), "Stress at Concr. N/mm²");
}

// Same count of sections: the ticks stay; another count: all unticked.
TEST_F(Ausgabe, FilterlistenFolgenDenQuerschnitten)
{
    TErgebnisOptionen o;
    // The result tells whether the lists were rebuilt. New options have lists of another length,
    // so the first call returns true.
    EXPECT_TRUE(GleicheQuerschnittslistenAn(o, 2));
    EXPECT_EQ(o.ListeQuerschnitte, (std::vector<bool>{false, false}));
    o.ListeQuerschnitte[1] = true;
    o.ListeQuerschnitteWeg[0] = true;
    EXPECT_FALSE(GleicheQuerschnittslistenAn(o, 2));
    EXPECT_TRUE(Angehakt(o.ListeQuerschnitte, 1));
    EXPECT_TRUE(Angehakt(o.ListeQuerschnitteWeg, 0));
    // A new count clears the ticks of the sections that were there before as well, in both lists.
    EXPECT_TRUE(GleicheQuerschnittslistenAn(o, 3));
    EXPECT_EQ(o.ListeQuerschnitte, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(o.ListeQuerschnitteWeg, (std::vector<bool>{false, false, false}));
    // Indices outside the list are not ticked.
    EXPECT_FALSE(Angehakt(o.ListeQuerschnitte, -1));
    // With three entries, index 3 is the first one past the end.
    EXPECT_FALSE(Angehakt(o.ListeQuerschnitte, 3));

    // The reset clears the two section filters and VerformungLinie, while NurExtrema and the
    // slider position must survive it.
    o.NurQuerschnitte = o.QuerschnitteWeg = o.VerformungLinie = o.NurExtrema = true;
    o.Skalierung = 99;
    ErgebnisfilterZuruecksetzen(o);
    EXPECT_FALSE(o.NurQuerschnitte || o.QuerschnitteWeg || o.VerformungLinie);
    EXPECT_TRUE(o.NurExtrema);
    EXPECT_EQ(o.Skalierung, 99);
}

} // namespace
} // namespace rahmex::test
