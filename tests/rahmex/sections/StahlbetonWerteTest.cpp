// Live values of the reinforced-concrete and design pages, their sketches, the automatic names
// and the check of recess and area, against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/TQuerschnitt.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/LinearWerte.h"
#include "rahmex/sections/Stahlrohre.h"
#include "rahmex/sections/QuerschnittEditor.h"
#include "rahmex/sections/Querschnittsname.h"
#include "rahmex/sections/StahlbetonWerte.h"

namespace rahmex::test {
namespace {

// Checks how the concrete and design pages turn their text inputs into areas, stiffnesses, labels
// and names. The tests fill a page, call the calculation directly and compare with numbers worked
// out by hand; the checks of a whole section refresh the editor state first. Material 0 is the
// concrete and material 1 the steel, and the pages refer to them by these numbers. The material
// list and the language are global, so both are reset around each test.
class StahlbetonWerteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        auto& b = BaustoffListe.Add();
        b.Name = "C30/37";
        b.Beton = true;
        auto& st = BaustoffListe.Add();
        st.Name = "B500";
        st.Beton = false;
    }
    void TearDown() override { SetzeGlobalsZurueck(); }
};

TEST_F(StahlbetonWerteTest, RechteckR2DesBeispiels)
{
    StahlbetonSeite s;
    // Arrangement 2 adds the bottom and top bars, 5 + 5 = 10 cm². The 7 cm² at the sides are
    // entered but must not count yet.
    s.Breite1 = "0,3"; s.Hoehe1 = "0,6"; s.As1 = "5"; s.As2 = "5"; s.AsSeite = "7"; s.Bewehrung = 2;
    const StahlbetonWerte w = BerechneStahlbetonWerte(s);
    EXPECT_NEAR(w.A, 0.18, 1e-15);
    EXPECT_DOUBLE_EQ(w.AsGes, 10.0);
    EXPECT_EQ(w.TextA, "A.c =  0,180 m²");
    EXPECT_EQ(w.TextAs, "A.s,tot =  10,0 cm²");
    // 10 cm² on 1800 cm² of concrete is 0.556 %.
    EXPECT_EQ(w.TextRho, "rho =  0,56 %");
    EXPECT_FALSE(w.Breite2Rot);
    // R1 counts the bottom bars only, R4 all three rows.
    s.Bewehrung = 1;
    EXPECT_DOUBLE_EQ(BerechneStahlbetonWerte(s).AsGes, 5.0);
    s.Bewehrung = 4;
    // 5 + 5 + 7, with the side bars now included.
    EXPECT_DOUBLE_EQ(BerechneStahlbetonWerte(s).AsGes, 17.0);
}

TEST_F(StahlbetonWerteTest, ZuBreiteAussparungUndKreis)
{
    StahlbetonSeite s;
    s.Breite1 = "0,3"; s.Hoehe1 = "0,6"; s.Breite2 = "0,4"; s.Hoehe2 = "0,2"; s.As1 = "5";
    StahlbetonWerte w = BerechneStahlbetonWerte(s);
    // Only the width of 0.4 exceeds the section's 0.3; the height of 0.2 would fit into 0.6. Both
    // fields turn red all the same.
    EXPECT_TRUE(w.Breite2Rot);
    EXPECT_TRUE(w.Hoehe2Rot);
    // The area is still calculated for a recess that does not fit, 0.18 − 0.4 · 0.2.
    EXPECT_NEAR(w.A, 0.18 - 0.08, 1e-15);
    s.Breite2 = "0,4"; s.Hoehe2 = "0,7";
    w = BerechneStahlbetonWerte(s);
    // 0.18 − 0.28 = −0.10. A ratio to a negative area has no meaning, so the text falls back to 0
    // %.
    EXPECT_LT(w.A, 0.0);
    EXPECT_EQ(w.TextRho, "rho = 0 %");
    // The circle counts the ring only, whatever arrangement is left checked.
    s.Form = BetonForm::Kreis; s.Breite1 = "0,5"; s.Breite2 = "0,3"; s.Bewehrung = 4; s.As2 = "9";
    w = BerechneStahlbetonWerte(s);
    // For the circle both widths are radii: 0.5² − 0.3² = 0.16. The recess height of 0.7 left from
    // the rectangle has no influence.
    EXPECT_NEAR(w.A, std::numbers::pi * 0.16, 1e-15);
    EXPECT_DOUBLE_EQ(w.AsGes, 5.0);
    EXPECT_FALSE(w.Breite2Rot);
}

TEST_F(StahlbetonWerteTest, BemessungRechteckDesBeispiels)
{
    BemessungSeite s;
    s.Ecm = "30000"; s.Breite3 = "0,3"; s.Hoehe3 = "0,5";
    const BemessungWerte w = BerechneBemessungWerte(s);
    EXPECT_NEAR(w.A, 0.15, 1e-15);
    EXPECT_NEAR(w.I, 0.003125, 1e-15);
    // E.cm is entered in N/mm² and the results are in kN and m, so 30000 becomes 3e7 kN/m²; times
    // 0.003125 this is 93750.
    EXPECT_NEAR(w.EI, 93750, 1e-8);
    EXPECT_NEAR(w.GA, 1.875e6, 1e-6);
    EXPECT_NEAR(w.EA, 4.5e6, 1e-6);
    // The steel is estimated from the concrete area: 18 cm² on 1500 cm² is 1.2 %.
    EXPECT_NEAR(w.As, 18.0, 1e-12);
    EXPECT_EQ(w.LabelA, "Querschnittsfläche     A = 0,15 m²");
    EXPECT_EQ(w.LabelI, "Trägheitsmoment        I = 0,003125 m^4");
    EXPECT_EQ(w.LabelEI, "Biegesteifigkeit     EI = 93750 kNm²");
    EXPECT_EQ(w.LabelGA, "Schubsteifigkeit   GA = 1875000 kN");
    EXPECT_EQ(w.LabelEA, "Dehnsteifigkeit     EA = 4500000 kN");
    EXPECT_EQ(w.Hinweis, "Bewehrung einseitig, bei negativem Moment auf der Oberseite");
    SpracheEnglisch = true;
    EXPECT_EQ(BerechneBemessungWerte(s).LabelEI, "Bending stiffness    EI = 93750 kNm²");
    // Without a modulus the stiffnesses become zero.
    s.Ecm = "0";
    const BemessungWerte null = BerechneBemessungWerte(s);
    EXPECT_EQ(null.EI, 0.0);
    EXPECT_EQ(null.EA, 0.0);
    EXPECT_EQ(null.GA, 0.0);
}

TEST_F(StahlbetonWerteTest, BemessungRingUndPlattenbalkenVonHand)
{
    BemessungSeite s;
    s.Ecm = "30000"; s.Form = BetonForm::Kreis; s.Breite3 = "0,5"; s.Breite4 = "0,3";
    BemessungWerte w = BerechneBemessungWerte(s);
    // A = π(0.25 − 0.09), I = π/4·(0.0625 − 0.0081).
    EXPECT_NEAR(w.A, 0.50265482457, 1e-10);
    // I.yy of a ring is the difference of two full circles with the radii 0.5 and 0.3, since both
    // share one centre.
    EXPECT_NEAR(w.I, 0.04272566009, 1e-10);
    EXPECT_NEAR(w.EI, 0.04272566009 * 3e7, 1e-2);
    // The factor 200 turns m² into 2 % expressed in cm², a higher share than for the rectangle.
    EXPECT_NEAR(w.As, 0.50265482457 * 200, 1e-8);
    // The hint explains how bars are distributed over the sides, and the ring has none.
    EXPECT_TRUE(w.Hinweis.empty());

    // Plate 1.0 × 0.2 on web 0.3 × 0.6: zS = (0.02 + 0.09)/0.38 below the top,
    // I = 1/1500 + 0.2·(zS − 0.1)² + 0.0054 + 0.18·(0.5 − zS)² = 0.0212245614.
    s.Form = BetonForm::Plattenbalken; s.Breite3 = "1"; s.Hoehe3 = "0,2"; s.Breite4 = "0,3"; s.Hoehe4 = "0,6";
    // With this arrangement the hint speaks of the total amount, and the estimate is 1 % of the
    // area, 38 cm² on 0.38 m².
    s.Bewehrung = 4;
    w = BerechneBemessungWerte(s);
    EXPECT_NEAR(w.A, 0.38, 1e-15);
    // The terms are the plate's own share 1 · 0.2³/12, its shift from 0.1 m to zS = 0.2895 m, the
    // web's own share 0.3 · 0.6³/12 = 0.0054, and the web's shift from its centre at 0.2 + 0.3 =
    // 0.5 m.
    EXPECT_NEAR(w.I, 0.02122456140, 1e-10);
    EXPECT_NEAR(w.GA, 0.38 * 3e7 / 2.4, 1e-6);
    EXPECT_NEAR(w.As, 38.0, 1e-10);
    EXPECT_EQ(w.Hinweis, "A.unten = A.oben = A.rechts = A.links, Ermittlung der Gesamtmenge");
}

TEST_F(StahlbetonWerteTest, SkizzenFuellungUndMarkierung)
{
    BemessungSeite s;
    s.Ecm = "30000"; s.Breite3 = "0,3"; s.Hoehe3 = "0,5"; s.d1b = "0,05"; s.d2b = "0,05"; s.Beton = 0;
    // The canvas records the drawing commands with the brush and pen in force, so a sketch can be
    // examined without a window.
    platform::RecordingCanvas c;
    ZeichneBemessungSkizze(c, 300, 250, s, BerechneBemessungWerte(s));
    // The commands are searched for their colours and not compared one by one, so that the order
    // and number of the drawing steps may change.
    bool silber = false, markiert = false;
    for (const auto& a : c.Befehle()) {
        if (a.buerste.farbe == Silber && a.buerste.stil == platform::BuersteStil::Solid) silber = true;
        // The marking may be filled or only outlined, so brush and pen are both looked at.
        if (a.buerste.farbe == MarkierungsFarbe || a.stift.farbe == MarkierungsFarbe) markiert = true;
    }
    EXPECT_TRUE(silber);
    EXPECT_TRUE(markiert);
    // Material 1 is the steel of the fixture and gets its own colour; no selection gives an empty
    // filling.
    EXPECT_EQ(FuellungDesMaterials(1).Farbe, HellBlau);
    EXPECT_TRUE(FuellungDesMaterials(-1).Leer);
    // The list has two materials, so 5 points behind its end, as after a deletion. The selection
    // is withdrawn and not moved to another material.
    s.Beton = 5;
    BereinigeBemessungsbeton(s);
    EXPECT_EQ(s.Beton, -1);
}

TEST_F(StahlbetonWerteTest, PruefungVerlangtPassendeAussparung)
{
    EditorSeiten s;
    s.Name = "A";
    s.Seite = QSSeite::Bemessung;
    s.Bemessung = {};
    s.Bemessung.Ecm = "30000"; s.Bemessung.Breite3 = "0,3"; s.Bemessung.Hoehe3 = "0,5";
    // Valid materials are chosen so that later messages can come only from the dimensions.
    s.Bemessung.Beton = 0; s.Bemessung.Stahl = 1;
    s.Grenzen.Eps = {"-3,5", "-2", "25", "-5", "100"};
    AktualisiereSeite(s);
    // The starting page has to pass without a message; otherwise the searches below would prove
    // little.
    EXPECT_EQ(PruefeQuerschnittText(s, 0), "");
    // A recess higher than the section still leaves EI > 0 but a wrong area.
    s.Bemessung.Breite4 = "0,1"; s.Bemessung.Hoehe4 = "0,6";
    // The height of 0.6 exceeds 0.5, yet I = 0.003125 − 0.1 · 0.6³/12 = 0.001325 stays positive. A
    // test of the stiffness alone would let this recess pass.
    AktualisiereSeite(s);
    EXPECT_NE(PruefeQuerschnittText(s, 0).find("Die Aussparung muss innerhalb des Querschnitts liegen !"),
              std::string::npos);
    s.Seite = QSSeite::Stahlbeton;
    // The inner radius is larger than the outer one, so the area is negative and a second message
    // about the dimensions joins the one about the recess.
    s.Stahlbeton.Form = BetonForm::Kreis; s.Stahlbeton.Breite1 = "0,3"; s.Stahlbeton.Breite2 = "0,4";
    s.Stahlbeton.As1 = "10"; s.Stahlbeton.Beton = 0; s.Stahlbeton.Stahl = 1;
    AktualisiereSeite(s);
    const std::string t = PruefeQuerschnittText(s, 0);
    EXPECT_NE(t.find("Die Aussparung muss innerhalb des Querschnitts liegen !"), std::string::npos);
    EXPECT_NE(t.find("Querschnittsabmessungen korrigieren !"), std::string::npos);
    // A width of 0 means that there is no recess, and then its height of 0.7 is not looked at.
    EXPECT_TRUE(AussparungPasst(BetonForm::Rechteck, 0.3, 0.5, 0, 0.7)); // no recess
    // A negative width is not taken for a missing recess but refused.
    EXPECT_FALSE(AussparungPasst(BetonForm::Rechteck, 0.3, 0.5, -0.1, 0.2));
    // Equal radii would leave no concrete, so the inner one has to be truly smaller.
    EXPECT_FALSE(AussparungPasst(BetonForm::Kreis, 0.3, 0, 0.3, 0));
}

// One page with its two expected names. The page is filled by a plain function pointer, so the
// lambdas in the table cannot capture anything. The title becomes part of the test's name and must
// be unique and free of spaces.
struct Namensfall {
    const char* titel;
    void (*baue)(EditorSeiten&);
    const char* deutsch;
    const char* englisch;
};

// Joins the fixture's set-up and reset with a parameter, so the plain tests above can go on using
// StahlbetonWerteTest without one.
class AutomatischeNamen : public StahlbetonWerteTest, public ::testing::WithParamInterface<Namensfall> {};

TEST_P(AutomatischeNamen, BeideSprachen)
{
    for (bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        // A new page for each language, so that the second name cannot depend on anything the
        // first run left behind.
        EditorSeiten s;
        GetParam().baue(s);
        const auto n = AutomatischerName(s);
        // The name is optional; it has to exist before it is read in the next line.
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(*n, englisch ? GetParam().englisch : GetParam().deutsch);
    }
}

// The cases cover the choice of unit, the word for the shape and the parts that may be missing. A
// strength of 0 adds nothing to the name, while " 355 " is used without its blanks.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AutomatischeNamen,
    ::testing::Values(
        Namensfall{"Rechteck", [](EditorSeiten& s) { s.Linear.RechteckB = "0,3"; s.Linear.RechteckH = "0,5"; },
                   "Rechteck b / h = 0,300 / 0,500 m", "Rectangle b / h = 0.300 / 0.500 m"},
        Namensfall{"RechteckMm", [](EditorSeiten& s) { s.Linear.RechteckB = "0,04"; s.Linear.RechteckH = "0,02"; },
                   "Rechteck b / h = 40 / 20 mm", "Rectangle b / h = 40 / 20 mm"},
        Namensfall{"Hohlkasten",
                   [](EditorSeiten& s) { s.Linear.RechteckB = "1"; s.Linear.RechteckH = "2"; s.Linear.RechteckT = "0,05";
                                         // The thin wall of 0.05 puts the whole name into
                                         // millimetres, although b and h measure a metre and more.
                                         s.Linear.Hohlkasten = true; },
                   "Rechteck-Hohlkasten b/h/t = 1000 / 2000 / 50 mm", "Hollow Girder b/h/t = 1000 / 2000 / 50 mm"},
        Namensfall{"RohrNegativ",
                   [](EditorSeiten& s) { s.Linear.Blatt = LinBlatt::Kreis; s.Linear.KreisR = "0,1";
                                         // The name repeats the input, so the negative wall keeps
                                         // its sign.
                                         s.Linear.KreisT = "-0,01"; s.Linear.Rohr = RohrTyp::Rohr; },
                   "Rohr d = 200 mm,  t = -10 mm", "Tube d = 200 mm,  t = -10 mm"},
        Namensfall{"Kreisring",
                   [](EditorSeiten& s) { s.Linear.Blatt = LinBlatt::Kreis; s.Linear.KreisR = "0,5";
                                         // With a wall of 0.1 the name stays in metres, and the
                                         // shape is called a ring and no longer a tube.
                                         s.Linear.KreisT = "0,1"; s.Linear.Rohr = RohrTyp::Rohr; },
                   "Kreisring d = 1,000 m,  t = 0,100 m", "Circ. Ring d = 1.000 m,  t = 0.100 m"},
        Namensfall{"FestigkeitNull",
                   [](EditorSeiten& s) { s.Linear.RechteckB = "0,3"; s.Linear.RechteckH = "0,5"; s.Linear.MaxSigma = "0"; },
                   "Rechteck b / h = 0,300 / 0,500 m", "Rectangle b / h = 0.300 / 0.500 m"},
        Namensfall{"Festigkeit",
                   [](EditorSeiten& s) { s.Linear.RechteckB = "0,3"; s.Linear.RechteckH = "0,5"; s.Linear.MaxSigma = " 355 "; },
                   "Rechteck b / h = 0,300 / 0,500 m, f.y = 355 N/mm²", "Rectangle b / h = 0.300 / 0.500 m, f.y = 355 N/mm²"},
        Namensfall{"R4",
                   [](EditorSeiten& s) { s.Seite = QSSeite::Stahlbeton; s.Stahlbeton.Breite1 = "0,3";
                                         // Arrangement 4 sums the three rows, 10 + 5 + 4 = 19 cm².
                                         s.Stahlbeton.Hoehe1 = "0,6"; s.Stahlbeton.As1 = "10"; s.Stahlbeton.As2 = "5";
                                         s.Stahlbeton.AsSeite = "4"; s.Stahlbeton.Bewehrung = 4; },
                   "R4 b/h = 0,30/0,60m, A.s,tot =19,0cm²", "R4 b/h = 0.30/0.60m, A.s,tot =19.0cm²"},
        Namensfall{"KreisringNL",
                   [](EditorSeiten& s) { s.Seite = QSSeite::Stahlbeton; s.Stahlbeton.Form = BetonForm::Kreis;
                                         s.Stahlbeton.Breite1 = "0,5"; s.Stahlbeton.Breite2 = "0,3";
                                         // Arrangement 2 makes the name add both amounts, 20 + 5 =
                                         // 25 cm².
                                         s.Stahlbeton.As1 = "20"; s.Stahlbeton.As2 = "5"; s.Stahlbeton.Bewehrung = 2; },
                   "Kreisring r=0,50/0,30m, A.s,tot =25,0cm²", "Circ.ring r=0.50/0.30m, A.s,tot =25.0cm²"},
        Namensfall{"KreisNL",
                   [](EditorSeiten& s) { s.Seite = QSSeite::Stahlbeton; s.Stahlbeton.Form = BetonForm::Kreis;
                                         // Without an inner radius the word changes from ring to
                                         // circle and only one radius is printed.
                                         s.Stahlbeton.Breite1 = "0,5"; s.Stahlbeton.As1 = "20"; },
                   "Kreis r =  0,50m, A.s,tot =20,0cm²", "Circle r =  0.50m, A.s,tot =20.0cm²"},
        Namensfall{"PlattenbalkenNL",
                   [](EditorSeiten& s) { s.Seite = QSSeite::Stahlbeton; s.Stahlbeton.Form = BetonForm::Plattenbalken;
                                         s.Stahlbeton.Breite1 = "1"; s.Stahlbeton.Hoehe1 = "0,2";
                                         // The height in the name is that of the whole section,
                                         // 0.2 + 0.6 = 0.80 m, next to the width of the plate.
                                         s.Stahlbeton.Breite2 = "0,3"; s.Stahlbeton.Hoehe2 = "0,6";
                                         s.Stahlbeton.As1 = "12"; },
                   "PB b/h = 1,00/0,80m, A.s,tot =12,0cm²", "TB b/h = 1.00/0.80m, A.s,tot =12.0cm²"},
        Namensfall{"Datei",
                   [](EditorSeiten& s) { s.Seite = QSSeite::Sektra2; s.Sektra2.Datei = "Stuetze.qsk"; },
                   "Stuetze", "Stuetze"},
        Namensfall{"BemRechteck",
                   [](EditorSeiten& s) { s.Seite = QSSeite::Bemessung; s.Bemessung.Breite3 = "0,3";
                                         s.Bemessung.Hoehe3 = "0,5"; },
                   "Bem.-Re. b/h = 0,300 / 0,500 m", "Desg.Re. b/h = 0.300 / 0.500 m"},
        Namensfall{"BemKreis",
                   [](EditorSeiten& s) { s.Seite = QSSeite::Bemessung; s.Bemessung.Form = BetonForm::Kreis;
                                         s.Bemessung.Breite3 = "0,4"; },
                   "Bem.-Kreis r = 0,400 m", "Desg.Circle r = 0.400 m"},
        Namensfall{"BemPB",
                   [](EditorSeiten& s) { s.Seite = QSSeite::Bemessung; s.Bemessung.Form = BetonForm::Plattenbalken;
                                         s.Bemessung.Breite3 = "1"; s.Bemessung.Hoehe3 = "0,2";
                                         // The design page names the whole depth as well, plate
                                         // plus web, 0.2 + 0.6.
                                         s.Bemessung.Breite4 = "0,3"; s.Bemessung.Hoehe4 = "0,6"; },
                   "Bem.-PB. b.ges/h.ges = 1,00 / 0,80 m", "Desg-TB. b.tot/h.tot = 1.00 / 0.80 m"},
        Namensfall{"SB2",
                   [](EditorSeiten& s) { s.Seite = QSSeite::SB2; s.SB2.Daussen = "0,4"; s.SB2.Dinnen = "0,2";
                                         // 4 · π · 2²/4 = 12.57 cm². The groups left empty are
                                         // still listed with 0,00, so the name has three amounts.
                                         s.SB2.Gruppe[1].DM = "20"; s.SB2.Gruppe[1].Anz = "4"; },
                   "SB D.a = 0,40m / D.i = 0,200m / A.s = 12,57 / 0,00 / 0,00 cm²",
                   "SB D.a = 0.40m / D.i = 0.200m / A.s = 12.57 / 0.00 / 0.00 cm²"},
        // 8 bars of 20 mm: 8 · π · 2² / 4 = 25.13 cm²; 6 strands of 1.5 cm².
        Namensfall{"SBKreisStabUndLitze",
                   [](EditorSeiten& s) { s.Seite = QSSeite::SB; s.SB.Da = "0,5"; s.SB.Da2 = "0,5"; s.SB.Di = "0,3";
                                         // The kind of steel decides the label: A.s for the bars
                                         // of layer 1, A.p for the prestressing steel of layer 2.
                                         s.SB.AnzA1 = 8; s.SB.DMA1 = 5; s.SB.Stahl2 = 1; s.SB.AnzA2 = 6;
                                         s.SB.DMA2 = 6; },
                   "SB D.a = 0,50m / D.i = 0,300m  / A.s1 = 25,13cm² / A.p2 = 9,00cm²",
                   "SB D.a = 0.50m / D.i = 0.300m  / A.s1 = 25.13cm² / A.p2 = 9.00cm²"},
        Namensfall{"SBEllipseOhneStaebe",
                   [](EditorSeiten& s) { s.Seite = QSSeite::SB; s.SB.Form = 1; s.SB.Da = "0,5"; s.SB.Da2 = "0,4";
                                         // Layer 1 has a bar size but no count, layer 2 has four
                                         // bars with size number 20. Neither adds an amount, and
                                         // the name ends after D.i with its trailing blank.
                                         s.SB.Di = "0,2"; s.SB.DMA1 = 5; s.SB.Stahl1 = 1; s.SB.DMA2 = 20;
                                         s.SB.AnzA2 = 4; },
                   "SB D.a = 0,50 / 0,40 m / D.i = 0,200m ", "SB D.a = 0.50 / 0.40 m / D.i = 0.200m "}),
    [](const ::testing::TestParamInfo<Namensfall>& i) { return std::string(i.param.titel); });

TEST_F(StahlbetonWerteTest, StahlrohrMitDenTextenDerListen)
{
    EditorSeiten s;
    s.Linear.Blatt = LinBlatt::Kreis;
    s.Linear.Rohr = RohrTyp::Stahlrohr;
    // The tube is looked up by its diameter, so the test does not depend on its place in the
    // table. 244.5 can be represented exactly, which makes the comparison with == reliable.
    for (int i = 0; i < AnzahlStahlrohre; ++i)
        if (Stahlrohre()[static_cast<std::size_t>(i)].D == 244.5) WaehleStahlrohr(s.Linear, i);
    // The wall is picked after the tube, by its position in the list; the first entry is the 2 mm
    // expected in the name.
    WaehleWandstaerke(s.Linear, 0);
    EXPECT_EQ(*AutomatischerName(s), "Stahlrohr d = 244,5 mm,  t = 2 mm");
    SpracheEnglisch = true;
    EXPECT_EQ(*AutomatischerName(s), "Steel tube d = 244.5 mm,  t = 2 mm");
}

TEST_F(StahlbetonWerteTest, MkSeiteLaesstDenNamen)
{
    EditorSeiten s;
    s.Seite = QSSeite::Mk;
    // An empty result differs from an empty name: it tells the caller that this page proposes
    // nothing.
    EXPECT_FALSE(AutomatischerName(s).has_value());
}

} // namespace
} // namespace rahmex::test
