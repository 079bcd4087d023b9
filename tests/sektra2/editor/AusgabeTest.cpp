/*
 * Checks the text reports of the editor, in German and English, against golden files and against
 * single lines worked out by hand. The fixture fills the editor's global lists with an example
 * section; its derived fixture also runs the strain analysis, so that the result reports find
 * their numbers in ErgebnisWerte. The report functions read those globals, the language flag and
 * NumErgSchalter, so each test sets them before the call. Some tests skip the analysis and write
 * the globals directly to reach a single edge case.
 */
#include "EditorFixture.h"
#include "Golden.h"

#include "TestMaterialien.h"
#include "sektra2/editor/Analysen.h"
#include "sektra2/editor/AusgabeEingabedaten.h"
#include "sektra2/editor/AusgabeErgebnis.h"
#include "sektra2/editor/AusgabeMaterialien.h"
#include "sektra2/editor/AusgabeSpannungen.h"
#include "sektra2/editor/NumErgTexte.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/IdealeQuerschnittswerte.h"

#include <string>
#include <vector>

namespace sektra2::test {
namespace {

class AusgabeTest : public EditorTest {
protected:
    // The switches are global and some tests turn them on; without the reset they would carry over
    // into the next test's reports.
    void SetUp() override
    {
        EditorTest::SetUp();
        NumErgSchalter = {};
    }
    // A solid lists its corners a, b, c, d; a recess lists a, d, c, b, the same outline run the
    // other way round.
    static int Rechteck(double y0, double z0, double y1, double z1, int m, int querschnitt = 1)
    {
        const int a = Punkt(y0, z0), b = Punkt(y1, z0), c = Punkt(y1, z1), d = Punkt(y0, z1);
        return querschnitt == 1 ? Polygon({a, b, c, d}, m, 1) : Polygon({a, d, c, b}, m, 0);
    }
    // Appends a copy under the given name and returns its index, the number that polygons and bar
    // groups store as MatNr.
    static int Mat(TMaterial m, const std::string& name)
    {
        m.Name = name;
        BaustoffListe.Add(std::make_unique<TMaterial>(std::move(m)));
        return BaustoffListe.Count() - 1;
    }
    // Concrete 0.3 × 0.5 with a recess, two bars of group 1 at the bottom, group 2 empty,
    // group 3 with one bar; a third material used by nobody; three load cases.
    static void Beispielquerschnitt()
    {
        // The order of the three calls fixes the material numbers: on an empty list concrete is 0,
        // which Rechne() relies on, and steel is 1.
        const int beton = Mat(testmat::BetonPR(), "C30/37");
        const int stahl = Mat(testmat::Linear(200000.0), "B500");
        Mat(testmat::BetonEC2(), "unbenutzt");
        Rechteck(-0.15, -0.25, 0.15, 0.25, beton);
        Rechteck(-0.05, -0.1, 0.05, 0.0, beton, 0);
        GruppenListe[0].Eps0 = 0.25;
        GruppenListe[1].Eps0 = 0.25;
        BewGrListe[1].MatNr = stahl;
        BewGrListe.Add().MatNr = stahl;
        TBewGr& g3 = BewGrListe.Add();
        g3.MatNr = stahl;
        g3.kz = -0.5;
        Punkt(0.1, 0.2, 3.14, 1);
        Punkt(-0.1, 0.2, 3.14, 1);
        // The negative area marks a hole, not a bar. The input report carries the sign into the
        // diameter: √(4·2/π) = 1.596 cm, printed as −15.96 mm.
        Punkt(0.0, -0.2, -2.0, 3);
        AktLast->N = -300.0;
        AktLast->My = 80.0;
        TLast& l2 = LastListe.Add();
        l2.BzgPkt = 4;
        l2.BzgPkty = 0.125;
        l2.BzgPktz = -0.5;
        l2.Mz = 12.5;
        LastListe.Add().BzgPkt = 9;
    }
};

TEST_F(AusgabeTest, EingabedatenInBeidenSprachen)
{
    Beispielquerschnitt();
    TLast* vorher = AktLast;
    std::string t = "alt";
    AusgabeEingabedaten(t);
    // The report must leave the selected load case as it found it.
    EXPECT_EQ(AktLast, vorher);
    // A bar of −2 cm² has a negative diameter; group 2 has no bar and is left out.
    EXPECT_NE(t.find("    A =-2.00 cm²    D = -15.96 mm\r\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("Bewehrungsgruppe Nr. 2"), std::string::npos);
    EXPECT_NE(t.find("Bewehrungsgruppe Nr. 3"), std::string::npos);
    // The unknown reference kind ends the load case without an empty line.
    EXPECT_NE(t.find("         Bezugspunkt: \r\nGrenzdehnungen\r\n"), std::string::npos);
    EXPECT_TRUE(WieGolden(t, "Eingabedaten.de.txt"));
    SpracheEnglisch = true;
    // The string still holds the German report; the match below requires the call to replace it,
    // not append to it.
    AusgabeEingabedaten(t);
    EXPECT_TRUE(WieGolden(t, "Eingabedaten.en.txt"));
}

TEST_F(AusgabeTest, LeererQuerschnittHatLastfaelleUndGrenzdehnungen)
{
    // AktLast is cleared together with the list, so that it does not point to a removed load case.
    LastListe.Clear();
    AktLast = nullptr;
    std::string t;
    AusgabeEingabedaten(t);
    // rfind with position 0 only tests the start of the text: the heading, 84 dashes, then at once
    // the limit strains.
    EXPECT_EQ(t.rfind("\r\n\r\nLastfälle (0 Stk.)\r\n" + std::string(84, '-') + "\r\nGrenzdehnungen\r\n", 0), 0u) << t;
}

TEST_F(AusgabeTest, PolygonUndGruppeOhneMaterial)
{
    // Material number −1 stands for none chosen. The polygon's line and the bar group's line
    // differ in the trailing exclamation marks, so both are searched for.
    Rechteck(0.0, 0.0, 0.1, 0.1, -1);
    Punkt(0.05, 0.05, 1.0, 1);
    std::string t;
    AusgabeEingabedaten(t);
    EXPECT_NE(t.find("   Material: Kein Material gewählt\r\n"), std::string::npos);
    EXPECT_NE(t.find("   Material: Kein Material gewählt !!!\r\n"), std::string::npos);
}

// Strain state of the example section for load case 1; the working section stays.
class ErgebnisTest : public AusgabeTest {
protected:
    // Returns void because ASSERT_TRUE needs it. The strain state comes first; the split into
    // steel and concrete and the ideal section values then work on the section it prepared.
    void Rechne()
    {
        Beispielquerschnitt();
        // Group 3's negative area as a recess of the concrete: one of the steel is refused.
        BewGrListe[3].MatNr = 0;
        Einstellungen[EditorPos::NettoBetonflaeche] = 1;
        RechneDehnungszustand();
        ASSERT_TRUE(ErgebnisAktuell) << (dialoge.Protokoll().empty() ? "" : dialoge.Protokoll().back().text);
        std::vector<int> beton, stahl;
        int anzStahl = 0, anzBeton = 0;
        TeileStahlBeton(beton, stahl, anzStahl, anzBeton);
        double e0 = 0.0, ky = 0.0, kz = 0.0, ys = 0.0, zs = 0.0;
        BerechneIdealeQuerschnittswerte(e0, ky, kz, 0.0, 0.0, 0.0, ys, zs, 0.0, stahl, anzStahl);
    }
};

TEST_F(ErgebnisTest, BerichteDesLastfallsInBeidenSprachen)
{
    Rechne();
    // Symmetric in y under N and My: k.y vanishes, so y.0 does not exist.
    EXPECT_NEAR(ErgebnisWerte[5][2], 0.0, 1e-9);
    // A missing intercept is held as a huge number, 1e10, instead of a flag; the report leaves 25
    // blanks in its column.
    EXPECT_GT(std::abs(ErgebnisWerte[4][2]), 1e9);
    const std::string t02 = Ergebnis02Text();
    EXPECT_NE(t02.find(" alpha.0  = " + ZahlZuText10Exp(ErgebnisWerte[4][1]) + std::string(25, ' ') + "    z.0      = "),
              std::string::npos)
        << t02;
    // A bar's force by hand: σ = E·ε, F = σ·A / 10000.
    const double eps = ErgebnisWerte[5][1] + ErgebnisWerte[5][3] * 0.2;
    // The bars lie at z = 0.2, and the k.y term drops out as k.y is zero. E times a strain in mm/m
    // gives kN/m², and 10000 turns cm² into m². With eps = −0.5 the stress is −100000 kN/m²,
    // printed as −100 N/mm², and the force −31.4 kN.
    const std::string kraft = ZahlZuText10Exp(200000.0 * eps * 3.14 / 10000.0);
    std::string lf;
    AusgabeErgebnisLastfall(lf);
    EXPECT_NE(lf.find("    " + ZahlZuText10Exp(200000.0 * eps / 1000.0) + "    " + kraft + " *\r\n"), std::string::npos) << lf;

    std::string ebene, werte;
    AusgabeDehnungsebene(ebene);
    // Date and time are passed in, so the golden text does not depend on the clock. German adds
    // "Uhr" after the time, English does not.
    AusgabeQuerschnittswerte(werte, {"13.12.2026", "23:05:00"});
    EXPECT_NE(werte.find("       13.12.2026, 23:05:00 Uhr\r\n"), std::string::npos);
    EXPECT_TRUE(WieGolden(lf, "ErgebnisLastfall.de.txt"));
    EXPECT_TRUE(WieGolden(ebene, "Dehnungsebene.de.txt"));
    EXPECT_TRUE(WieGolden(werte, "Querschnittswerte.de.txt"));
    EXPECT_TRUE(WieGolden(t02, "Ergebnis02.de.txt"));
    NumErgSchalter.Baustoffe = true;
    EXPECT_TRUE(WieGolden(Ergebnis03Text(1.25), "Ergebnis03.de.txt"));

    SpracheEnglisch = true;
    // Back to the defaults, so that the English reports run under the same switches as the German
    // ones.
    NumErgSchalter = {};
    AusgabeErgebnisLastfall(lf);
    AusgabeDehnungsebene(ebene);
    // Cleared by hand before the second call, unlike lf and ebene, which are reused as they are.
    werte.clear();
    AusgabeQuerschnittswerte(werte, {"12/13/2026", "11:05:00 PM"});
    EXPECT_NE(werte.find("       12/13/2026, 11:05:00 PM\r\n"), std::string::npos);
    EXPECT_TRUE(WieGolden(lf, "ErgebnisLastfall.en.txt"));
    EXPECT_TRUE(WieGolden(ebene, "Dehnungsebene.en.txt"));
    EXPECT_TRUE(WieGolden(werte, "Querschnittswerte.en.txt"));
    EXPECT_TRUE(WieGolden(Ergebnis02Text(), "Ergebnis02.en.txt"));
    NumErgSchalter.Baustoffe = true;
    EXPECT_TRUE(WieGolden(Ergebnis03Text(1.25), "Ergebnis03.en.txt"));
}

TEST_F(ErgebnisTest, OhneSchalterEndetDerTextNachDenRanddehnungen)
{
    Rechne();
    NumErgSchalter = {false, false, false};
    const std::string t = Ergebnis04Text(1.5);
    const auto& r = ErgebnisWerte[6];
    const std::string ende = " eps.2b   = " + ZahlZuText10Exp(r[1]) + "    eps.1b   = " + ZahlZuText10Exp(r[2]) +
                             "    eps.1s   = " + ZahlZuText10Exp(r[3]) + "\r\n\r\n";
    // Stops here if the text is too short; otherwise the unsigned subtraction below would wrap and
    // substr would throw.
    ASSERT_GE(t.size(), ende.size());
    EXPECT_EQ(t.substr(t.size() - ende.size()), ende);
}

TEST_F(ErgebnisTest, AlleLastfaelleHaengenMaterialUndLegendeNurAmEndeAn)
{
    Rechne();
    NumErgSchalter.Baustoffe = true;
    std::string t;
    AktLast = &LastListe[0];
    ErgebnisDehnAlleLF(t);
    EXPECT_EQ(t.find("Legende der numerischen Ergebnisse:"), std::string::npos);
    // The last of the three load cases; only with it selected do the materials and the legend
    // follow.
    AktLast = &LastListe[2];
    ErgebnisDehnAlleLF(t);
    // Equal first and last positions rule out a second legend.
    EXPECT_EQ(t.find("Legende der numerischen Ergebnisse:"), t.rfind("Legende der numerischen Ergebnisse:"));
    EXPECT_NE(t.find("C30/37, Beton, Parabel-Rechteck\r\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("unbenutzt"), std::string::npos);
}

TEST_F(AusgabeTest, SpannungenEinesPolygonsOhneEcken)
{
    // A working polygon without corners: no stress ever replaces the start values of the search,
    // so the maximum stays at −1e30 and the minimum at 1e30.
    RGruppeF.Add().MatNr = 0;
    std::string t;
    AusgabeSpannungenLF(t);
    EXPECT_EQ(t, "   Spannungen im Querschnitt in [N/mm²]:\r\n      Polygon  1  Sigma.Max =" + ZahlZuText10Exp(-1e30) +
                     "  Sigma.Min =" + ZahlZuText10Exp(1e30) + "  ()\r\n\r\n");
}

TEST_F(AusgabeTest, NulllinieOhneSchnittpunkteLaesstSpaltenFrei)
{
    // k.y = 0 and k.z = 0: both intercepts are held as 1e10.
    ErgebnisWerte[4] = {0.0, 90.0, 1e10, 1e10};
    // Each intercept column is 25 characters wide. With true both are kept blank, 50 in all; with
    // false only 25 blanks follow the angle.
    EXPECT_EQ(NulllinienZeile(" ", true), " alpha.0  =    90.0000" + std::string(50, ' '));
    EXPECT_EQ(NulllinienZeile("   ", false), "   alpha.0  =    90.0000" + std::string(25, ' '));
    ErgebnisWerte[4] = {0.0, 45.0, 1e10, -0.5};
    // z.0 keeps its own column although y.0 before it is blank.
    EXPECT_EQ(NulllinienZeile(" ", true), " alpha.0  =    45.0000" + std::string(25, ' ') + "    z.0      =    -0.5000");
}

TEST_F(AusgabeTest, GammaWarnungAbUnter0_9999)
{
    // The two values bracket the limit: 0.9999 itself gives no warning, 0.99989 just below it
    // does.
    for (const auto& [gamma, warnung] : {std::pair{0.9999, false}, std::pair{0.99989, true}}) {
        Sicherheitsfaktor = gamma;
        std::string t;
        AusgabeErgebnisLastfall(t);
        EXPECT_EQ(t.find("!!! Tragfähigkeit des Querschnitts überschritten !!!") != std::string::npos, warnung) << gamma;
    }
}

} // namespace
} // namespace sektra2::test
