/*
 * Exercises the dialog that builds a ring-shaped concrete section with three possible groups of
 * bars from typed text. The text fields travel in a SchleuderbetonEingabe: PruefeSchleuderbeton
 * returns messages naming what is out of range, and SchleuderbetonOK either refuses the input with
 * one message or replaces the global point, polygon and reinforcement lists in one undo step. Most
 * tests start from the valid input of Eingabe and change a few fields. The displayed values and
 * the preview are compared with numbers worked out by hand.
 */
#include "EditorFixture.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Schleuderbeton.h"

#include <cmath>

namespace sektra2::test {
namespace {

class SchleuderbetonTest : public EditorTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first; the order of the three materials then fixes the indices 0 to
        // 2 that Eingabe refers to.
        EditorTest::SetUp();
        Material(30000e3, true);     // 0 concrete
        Material(200000e3, false);   // 1 steel
        Material(195000e3, false);   // 2 prestressing steel
    }
    // Both decimal signs occur, since either must be read. Group 2 has 0 bars and blank fields: it
    // is to be left out, not refused. D1 runs from the outer edge to the bar axis, so group 1 lies
    // at radius 0.25 − 0.04 = 0.21 m.
    static SchleuderbetonEingabe Eingabe()
    {
        SchleuderbetonEingabe e;
        e.Beton = 0;
        e.Da = "0,5";
        e.Di = "0.3";
        e.Punkte = "36";
        e.Stahl = {1, 2, 1};
        e.DM = {"16", "", "12"};
        e.Anzahl = {"16", "0", "8"};
        e.D1 = {"0.04", "", "0.05"};
        e.Eps = {"0", "", "4,5"};
        return e;
    }
};

// The dialog's values as the screen writes numbers: a decimal comma in German, a point in English.
TEST_F(SchleuderbetonTest, Werte)
{
    const auto w = SchleuderbetonWerte("0.5", "0,3");
    // Area π/4 · (0.5² − 0.3²) = 0.1257 m²; the weight is 25 kN/m³ times that.
    EXPECT_EQ(w[0], "Betonfläche A.c = 0,1257 m²");
    EXPECT_EQ(w[1], "Gewicht g =  3,142 kN/m");
    EXPECT_EQ(w[2], "Wanddicke t = 0,100 m");
    // I = π/64 · (0.5⁴ − 0.3⁴) = 0.00267, and W is I / 0.25.
    EXPECT_EQ(w[3], "Trägheitsmoment I = 0,002670 m4");
    EXPECT_EQ(w[4], "Widerstandsmoment W = 0,01068m³");
    // The total uses the unrounded bar area: 12 · 2.0106 = 24.13, while 12 · 2.01 would print
    // 24.12.
    EXPECT_EQ(StabflaechenText("16", "12"), "A.s,ges = 12 x 2,01 cm² =  24,13 cm²");
    SpracheEnglisch = true;
    EXPECT_EQ(SchleuderbetonWerte("0.5", "0,3")[0], "Concr. area A.c = 0.1257 m²");
    EXPECT_EQ(StabflaechenText("16", "12"), "A.s,tot = 12 x 2.01 cm² =  24.13 cm²");
    SpracheEnglisch = false;
    EXPECT_EQ(StabflaechenText("16", "zwölf"), "");
    EXPECT_TRUE(DurchmesserGueltig("0.5", "0.3"));
    EXPECT_TRUE(DurchmesserGueltig("", ""));
    EXPECT_FALSE(DurchmesserGueltig("0.3", "0.3"));
}

TEST_F(SchleuderbetonTest, BautRingUndGruppenOhneLeereGruppe)
{
    Punkt(5, 5);
    ASSERT_TRUE(SchleuderbetonOK(Eingabe()));
    ASSERT_EQ(GruppenListe.Count(), 2);
    EXPECT_EQ(GruppenListe[0].AnzahlEcken(), 36);
    EXPECT_EQ(BaustoffListe.Count(), 3);
    ASSERT_EQ(BewGrListe.Count(), 3);   // group 0, group 1, group 3 as number 2
    EXPECT_EQ(BewGrListe[0].MatNr, -1);
    EXPECT_EQ(BewGrListe[1].MatNr, 1);
    // The typed group 3 moves up to number 2 and takes its steel 1 and its prestrain 4.5 with it.
    EXPECT_EQ(BewGrListe[2].MatNr, 1);
    EXPECT_DOUBLE_EQ(BewGrListe[2].Eps0, 4.5);
    int staebe[3] = {0, 0, 0};
    double flaeche = 0;
    for (const auto& p : PktListe)
        if (p->Flaeche > 0) {
            ++staebe[p->BewGr];
            if (p->BewGr == 1) {
                flaeche += p->Flaeche;
                EXPECT_NEAR(std::hypot(p->yReal, p->zReal), 0.21, 1e-12);
            }
        }
    EXPECT_EQ(staebe[1], 16);
    EXPECT_EQ(staebe[2], 8);
    // A 16 mm bar has π · 0.8² = 0.64 π cm².
    EXPECT_NEAR(flaeche, 16 * 0.64 * 3.14159265358979, 1e-9);
    Rueckgaengig();
    EXPECT_EQ(PktListe.Count(), 1);
}

TEST_F(SchleuderbetonTest, VereinfachtZwoelfStaebeGleicherFlaeche)
{
    SchleuderbetonEingabe e = Eingabe();
    e.Rahmex = true;
    e.Di = "0";
    ASSERT_TRUE(CreateSchleuderbeton(e));
    EXPECT_EQ(GruppenListe.Count(), 1);   // no inner polygon
    EXPECT_EQ(GruppenListe[0].AnzahlEcken(), 12);
    int n = 0;
    double a = 0;
    for (const auto& p : PktListe)
        if (p->BewGr == 1) ++n, a += p->Flaeche;
    EXPECT_EQ(n, 12);
    // The 12 bars share the steel of the 16 typed ones, so each gets 16/12 of the typed area.
    EXPECT_NEAR(a, 16 * 0.64 * 3.14159265358979, 1e-9);
}

TEST_F(SchleuderbetonTest, AbgelehnteEingabeLaesstQuerschnittStehen)
{
    const int p = Punkt(1, 1);
    Polygon({p, Punkt(2, 1), Punkt(2, 2)});
    struct Fall { const char* name; void (*aendere)(SchleuderbetonEingabe&); };
    // Each case spoils the valid input in one respect. 501 bars are refused here, while 500 pass
    // in StabflaecheJenseitsDerGrenzeWirdGenannt; a count such as 1.5 fails because it is no whole
    // number.
    const Fall faelle[] = {
        {"Punkte 5", [](SchleuderbetonEingabe& e) { e.Punkte = "5"; }},
        {"Punkte 99", [](SchleuderbetonEingabe& e) { e.Punkte = "99"; }},
        {"Punkte Text", [](SchleuderbetonEingabe& e) { e.Punkte = "12a"; }},
        {"Stäbe 501", [](SchleuderbetonEingabe& e) { e.Anzahl[1] = "501"; }},
        {"Stäbe Text", [](SchleuderbetonEingabe& e) { e.Anzahl[2] = "1.5"; }},
        {"Wand", [](SchleuderbetonEingabe& e) { e.Di = "0.5"; }},
        {"Außen", [](SchleuderbetonEingabe& e) { e.Da = "0"; }},
        {"ohne Stahl", [](SchleuderbetonEingabe& e) { e.Anzahl = {"0", "0", "0"}; }},
        {"ohne Material", [](SchleuderbetonEingabe& e) { e.Beton = -1; }},
        {"Vordehnung 150", [](SchleuderbetonEingabe& e) { e.Eps[0] = "150"; }},
    };
    for (const Fall& f : faelle) {
        // The log is emptied for each case, so that the single message expected below belongs to
        // this one.
        dialoge.Leeren();
        SchleuderbetonEingabe e = Eingabe();
        f.aendere(e);
        EXPECT_FALSE(SchleuderbetonOK(e)) << f.name;
        EXPECT_EQ(PktListe.Count(), 3) << f.name;
        EXPECT_EQ(GruppenListe.Count(), 1) << f.name;
        EXPECT_EQ(BewGrListe.Count(), 2) << f.name;
        EXPECT_EQ(UndoZaehler, 0) << f.name;
        EXPECT_EQ(dialoge.Protokoll().size(), 1u) << f.name;
    }
}

// A group's prestrain beyond what a section may hold is named with its value.
TEST_F(SchleuderbetonTest, VordehnungJenseitsDerGrenzeWirdGenannt)
{
    SchleuderbetonEingabe e = Eingabe();
    // Group 2 has no bars in Eingabe, yet its prestrain is checked all the same.
    e.Eps[1] = "-150,5";
    EXPECT_EQ(PruefeSchleuderbeton(e), std::vector<std::string>{"Vordehnung der Bewehrungsgruppe 2 = -150,5 mm/m liegt "
                                                                "nicht zwischen -100 und 100 mm/m !"});
    SpracheEnglisch = true;
    EXPECT_EQ(PruefeSchleuderbeton(e), std::vector<std::string>{"Prestrain of reinforcement group 2 = -150.5 mm/m is not "
                                                                "between -100 and 100 mm/m!"});
    SpracheEnglisch = false;
    e.Eps[1] = "-100";
    EXPECT_TRUE(PruefeSchleuderbeton(e).empty());
}

// A bar of a group beyond what a section may hold (a square of 1 m) is named with its area: the
// group's bars as built, at most 12 in the simplified geometry.
TEST_F(SchleuderbetonTest, StabflaecheJenseitsDerGrenzeWirdGenannt)
{
    SchleuderbetonEingabe e = Eingabe();
    // π/4 · 120² = 11309.73 cm², above the 10000 cm² of one square metre. The rfind at position 0
    // compares just the start of the text, so further digits do not matter.
    e.DM[0] = "1200";
    const std::vector<std::string> f = PruefeSchleuderbeton(e);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].rfind("Fläche eines Stabs der Bewehrungsgruppe 1 = 11309,73", 0), 0u) << f[0];
    EXPECT_NE(f[0].find(" cm² liegt nicht zwischen -10000 und 10000 cm² !"), std::string::npos) << f[0];
    const int punkte = PktListe.Count();
    EXPECT_FALSE(SchleuderbetonOK(e));
    EXPECT_EQ(PktListe.Count(), punkte);
    // 500 bars of 200 mm: 314 cm² each as typed, 13090 cm² each as 12.
    e = Eingabe();
    e.DM[0] = "200";
    e.Anzahl[0] = "500";
    EXPECT_TRUE(PruefeSchleuderbeton(e).empty());
    e.Rahmex = true;
    SpracheEnglisch = true;
    const std::vector<std::string> g = PruefeSchleuderbeton(e);
    // Reset before the ASSERT, which on failure would leave the test early with English still
    // switched on.
    SpracheEnglisch = false;
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].rfind("Area of a bar of reinforcement group 1 = 13089.96", 0), 0u) << g[0];
}

TEST_F(SchleuderbetonTest, Vorschau)
{
    platform::RecordingCanvas c;
    SchleuderbetonEingabe e = Eingabe();
    ZeichneSchleuderbeton(c, 220, 200, e);
    std::vector<std::vector<int>> ellipsen;
    for (const auto& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Ellipse) ellipsen.push_back(b.z);
    // The outer and inner circle come first, then 16 bars of group 1 and 8 of group 3; the empty
    // group 2 adds none.
    ASSERT_EQ(ellipsen.size(), 2u + 16u + 8u);
    EXPECT_EQ(ellipsen[0], (std::vector<int>{20, 10, 200, 190}));   // s = 90 about (110, 100)
    EXPECT_EQ(ellipsen[1], (std::vector<int>{56, 46, 164, 154}));   // trunc(90/0.25·0.15) = 54
    // Bar 16 of group 1 (angle 6.283185307, a hair below 2π, so x truncates to 109) at
    // ρ = trunc(90/0.25·0.21) = 75 below the centre.
    EXPECT_EQ(ellipsen[17], (std::vector<int>{107, 173, 111, 177}));

    platform::RecordingCanvas leer;
    // Without an outer diameter there is no scale to draw with, so not a single circle may appear.
    e.Da = "";
    ZeichneSchleuderbeton(leer, 220, 200, e);
    for (const auto& b : leer.Befehle()) EXPECT_NE(b.art, platform::Zeichenbefehl::Art::Ellipse);
}

} // namespace
} // namespace sektra2::test
