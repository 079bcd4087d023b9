/*
 * Tests the editor's checks of a section and the analyses that run behind them: strain state,
 * safety factor and interactive calculation. Each test builds materials, polygons, bars and loads
 * in the global lists, then calls a check, which fills a message text, or an analysis, which puts
 * its results in globals. The fixture catches what an analysis would show: messages in dialoge,
 * reports in texte and the results text in numErg. Materials are made first, since polygons and
 * bar groups refer to them by index.
 */
#include "EditorFixture.h"
#include "TestMaterialien.h"
#include "Golden.h"

#include "sektra2/editor/Analysen.h"
#include "sektra2/editor/Lastbezug.h"
#include "sektra2/editor/Pruefung.h"
#include "sektra2/engine/TextAusgabe.h"

#include <array>
#include <cmath>
#include <string>

namespace sektra2::test {
namespace {

int Anzahl(const std::string& text, const std::string& teil)
{
    // The search goes on one character after each hit, so overlapping hits count too: "==" occurs
    // twice in "===".
    int n = 0;
    for (auto p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

class AnalysenTest : public EditorTest {
protected:
    void SetUp() override
    {
        // The base comes first, so that the sink and hooks below are set on a state already reset
        // for the test.
        EditorTest::SetUp();
        SetzeTextausgabe(&texte);
        EditorHaken.InteraktivAus = [this] { ++interaktivAus; };
        EditorHaken.NumErgText = [this](const Zweisprachig& t) { numErg = t.Text(); };
    }
    void TearDown() override
    {
        // The global sink points at a member of this fixture, so it is cleared before the fixture
        // is destroyed; otherwise it would dangle into the next test.
        SetzeTextausgabe(nullptr);
        EditorTest::TearDown();
    }
    // Rectangle y0..y1 × z0..z1 of material m.
    static int Rechteck(double y0, double z0, double y1, double z1, int m, int querschnitt = 1)
    {
        // Four new points are added even where rectangles touch, so point numbers grow by 4 per
        // call. A hole (querschnitt 0) runs through the corners in the opposite direction, a, d,
        // c, b. The returned value is the polygon's index in GruppenListe.
        const int a = Punkt(y0, z0), b = Punkt(y1, z0), c = Punkt(y1, z1), d = Punkt(y0, z1);
        return querschnitt == 1 ? Polygon({a, b, c, d}, m, 1) : Polygon({a, d, c, b}, m, 0);
    }
    // Writes into the current load case, so AktLast must be set and the other cases stay as they
    // are.
    static void Last(double N, double My, double Mz)
    {
        AktLast->N = N;
        AktLast->My = My;
        AktLast->Mz = Mz;
    }

    AufzeichnendeTextSenke texte;
    int interaktivAus = 0;
    std::string numErg;
};

// ---- Checks ----

TEST_F(AnalysenTest, OhnePolygonOderNurAussparungenIstDieFlaecheNull)
{
    const int stahl = Material(210000.0, false);
    Last(-100.0, 0.0, 0.0);
    std::string text;
    EXPECT_FALSE(PruefeQuerschnitt(text));
    EXPECT_EQ(Anzahl(text, "Die Querschnittsfläche ist kleiner gleich Null !"), 1);
    EXPECT_FALSE(PruefeMaterialien(text));
    EXPECT_EQ(Anzahl(text, "Die Querschnittsfläche ist kleiner gleich Null !"), 1);

    // A hole alone gives no positive area either, so a polygon in the list is not enough to pass.
    Rechteck(0.0, 0.0, 0.2, 0.3, stahl, 0);
    EXPECT_FALSE(PruefeQuerschnitt(text));
    EXPECT_NE(text.find("Die Querschnittsfläche ist kleiner gleich Null !"), std::string::npos);
    // The two checks word the same finding differently in English, so each is compared with its
    // own text.
    SpracheEnglisch = true;
    EXPECT_FALSE(PruefeMaterialien(text));
    EXPECT_NE(text.find("The cross-sectional area is less than or equal to zero !"), std::string::npos);
    EXPECT_FALSE(PruefeQuerschnitt(text));
    EXPECT_NE(text.find("Area of cross-section is equal or smaller than Zero !"), std::string::npos);
}

TEST_F(AnalysenTest, NurBetonVerlangtEinZugfestesMaterial)
{
    const int beton = Material(30000.0, true);
    Rechteck(0.0, 0.0, 0.2, 0.3, beton);
    Last(-100.0, 0.0, 0.0);
    std::string text;
    EXPECT_FALSE(PruefeQuerschnitt(text));
    EXPECT_EQ(text, "Es muss ein zugfestes Material definiert werden!\r\n");
    SpracheEnglisch = true;
    // The same string is passed again without clearing it, and exact equality holds, so a check
    // replaces the text rather than appending to it.
    EXPECT_FALSE(PruefeQuerschnitt(text));
    EXPECT_EQ(text, "A steel-like material has to be used for the section!\r\n");
    EXPECT_FALSE(PruefeMaterialien(text));
    EXPECT_EQ(text, "A tensile strength material must be defined!\r\n");
}

TEST_F(AnalysenTest, VordehnungStattLast)
{
    const int stahl = Material(210000.0, false);
    const int p = Rechteck(0.0, 0.0, 0.2, 0.3, stahl);
    std::string text;
    // No load, no prestrain.
    EXPECT_FALSE(PruefeQuerschnitt(text));
    EXPECT_EQ(text, "Es wurde keine Belastung oder Vorspannung eingegeben !\r\n");
    // A prestrained bar of group 0 is no prestrain.
    const int stab = Punkt(0.1, 0.1, 2.0, 0);
    BewGrListe[0].Eps0 = 1.0;
    EXPECT_FALSE(PruefeQuerschnitt(text));
    EXPECT_NE(text.find("Es wurde keine Belastung oder Vorspannung eingegeben !"), std::string::npos);
    // The same bar in group 1 with a prestrain is.
    PktListe[stab].BewGr = 1;
    // The group needs a material too, because the check refuses a bar whose group has none.
    BewGrListe[1].MatNr = stahl;
    BewGrListe[1].Eps0 = 1.0;
    EXPECT_TRUE(PruefeQuerschnitt(text)) << text;
    BewGrListe[1].Eps0 = 0.0;
    // A hole in the plate of a prestrained group takes the plate's prestrain, none.
    const int loch = Punkt(0.05, 0.05, -1.0, 1);
    BewGrListe[1].Eps0 = 1.0;
    // Moves the bar out of the prestrained group, so that the hole is the only point left in it.
    PktListe[stab].BewGr = 0;
    EXPECT_FALSE(PruefeQuerschnitt(text));
    EXPECT_NE(text.find("Es wurde keine Belastung oder Vorspannung eingegeben !"), std::string::npos);
    // The hole was added last (rectangle 0 to 3, bar 4, hole 5), so deleting it leaves the bar's
    // index valid.
    PktListe.Delete(loch);
    BewGrListe[1].Eps0 = 0.0;
    PktListe[stab].BewGr = 1;
    // A polygon's own prestrain counts as well, and its curvature part kz is enough while all Eps0
    // are 0.
    GruppenListe[p].kz = 0.5;
    EXPECT_TRUE(PruefeQuerschnitt(text)) << text;

    // The strain state of the prestrain alone; the safety factor needs a load.
    RechneDehnungszustand();
    EXPECT_TRUE(ErgebnisAktuell);
    RechneSicherheit();
    ASSERT_FALSE(dialoge.Protokoll().empty());
    EXPECT_EQ(dialoge.Protokoll().back().text,
              "Abbruch des Sicherheitsnachweises:\r\n\r\nEs wurde keine Belastung eingegeben!");
}

TEST_F(AnalysenTest, MaterialMitZugImDruckbereichWirdEinmalGenannt)
{
    const int stahl = Material(210000.0, false);
    // A negative modulus turns the sign round: a compressive strain gives a positive stress, which
    // the check rejects.
    const int falsch = Material(-1000.0, false);
    BaustoffListe[falsch].Name = "Verkehrt";
    // No polygon or bar uses this equally wrong material, so it must not appear in the message.
    const int unbenutzt = Material(-5.0, false);
    BaustoffListe[unbenutzt].Name = "Niemand";
    Rechteck(0.0, 0.0, 0.2, 0.3, stahl);
    Rechteck(0.3, 0.0, 0.4, 0.3, falsch);
    // A second polygon of the wrong material; the exact comparison below still allows just one
    // line for it.
    Rechteck(0.5, 0.0, 0.6, 0.3, falsch);
    Last(-100.0, 0.0, 0.0);
    std::string text;
    EXPECT_FALSE(PruefeQuerschnitt(text));
    EXPECT_EQ(text, "Material \"Verkehrt\" wurde im Druckbereich mit positiven Spannungen definiert!\r\n");
}

// A section whose EC2 law has its pole before the section's ultimate compressive strain (as
// when the law came from a library of other limits) is not calculated: the check names the
// material and the strain of the pole. f.c = 38, eps.c1 = −2.2, E.c = 26000: k = 1.6558, pole at
// −2.2 / (2 − k) = −6.391 ‰.
TEST_F(AnalysenTest, EC2GesetzMitPolVorDerGrenzdehnung)
{
    const int stahl = Material(210000.0, false);
    BaustoffListe.Add() = testmat::EC2Weich(26000.0);
    Rechteck(0.0, 0.0, 0.3, 0.5, BaustoffListe.Count() - 1);
    Punkt(0.05, 0.05, 2.0, 1);
    BewGrListe[1].MatNr = stahl;
    Last(-100.0, 0.0, 0.0);
    std::string text;
    // The pole at -6.391 lies beyond this limit, so strains up to -3.5 do not reach it and the
    // section passes.
    EpsBetonDruck = -3.5;
    EXPECT_TRUE(PruefeQuerschnitt(text)) << text;
    // Beyond the pole the stress at both limits is a compression again.
    EpsBetonDruck = -7.0;
    EpsStahlDruck = -8.0;
    // The pole now lies between 0 and -7. As the sign of the stress at the limits gives no hint of
    // it, the check has to compare the strain of the pole itself.
    EXPECT_FALSE(PruefeQuerschnitt(text));
    EXPECT_EQ(text, "Baustoff C30 weich: der Nenner des Gesetzes nach EC2 wird bei eps = -6,391 mm/m Null, vor der "
                    "Bruchdehnung von -7 mm/m!\r\n");
}

TEST_F(AnalysenTest, FehlendeMaterialienUndGrenzdehnungen)
{
    const int stahl = Material(210000.0, false);
    Rechteck(0.0, 0.0, 0.2, 0.3, stahl);
    // Indices 7 and -3 lie beyond either end of the material list, and both must be reported as
    // missing.
    Rechteck(0.3, 0.0, 0.4, 0.3, 7);
    Rechteck(0.5, 0.0, 0.6, 0.3, -3);
    // The messages count from 0: three rectangles take points 0 to 11, so this bar is point 12,
    // and the polygons reported are 1 and 2.
    Punkt(0.1, 0.1, 2.0, 1);   // group 1 has no material
    // With a load given, the missing-load message stays out of the exact comparison.
    Last(-100.0, 0.0, 0.0);
    EpsStahlZug = 0.0;
    EpsBetonZentrisch = 1.0;
    std::string text;
    EXPECT_FALSE(PruefeQuerschnitt(text));
    EXPECT_EQ(text, "Material für Polygon 1 existiert nicht!\r\n"
                    "Material für Polygon 2 existiert nicht!\r\n"
                    "Material für Punkt 12 existiert nicht!\r\n"
                    "\r\nBitte prüfen Sie im Menü \"Eingabe\" => \"Grenzdehnungen / Parameter\" die Grenzdehnungen:\r\n"
                    "     Grenzdehnung Druck Beton zentrisch muss kleiner als 0 sein!\r\n"
                    "     Grenzdehnung Zug Stahl muss größer als 0 sein!\r\n");
    SpracheEnglisch = true;
    // This check covers materials only: the limits are still wrong, but its text does not mention
    // them.
    EXPECT_FALSE(PruefeMaterialien(text));
    EXPECT_EQ(text, "Material for polygon 1 does not exist!\r\n"
                    "Material for polygon 2 does not exist!\r\n"
                    "Material for point 12 does not exist!\r\n");
}

TEST_F(AnalysenTest, InteraktivWirdOhneLastGenauEinmalAusgeschaltet)
{
    const int stahl = Material(210000.0, false);
    Rechteck(0.0, 0.0, 0.2, 0.3, stahl);
    DehnungInteraktiv = true;
    EXPECT_FALSE(AktualisiereInteraktiv());
    EXPECT_FALSE(DehnungInteraktiv);
    EXPECT_EQ(interaktivAus, 1);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Es wurde keine Belastung oder Vorspannung eingegeben !\r\n\r\n\r\n"
                                     "Die interaktive Berechnung wird ausgeschaltet.");
    // The next change computes nothing and shows nothing.
    EXPECT_FALSE(AktualisiereInteraktiv());
    EXPECT_EQ(dialoge.Protokoll().size(), 1u);
}

TEST_F(AnalysenTest, InteraktivEndetBeiJedemFehlerNachEinerMeldung)
{
    const int stahl = Material(210000.0, false);
    Rechteck(0.0, 0.0, 0.2, 0.3, stahl);
    Last(-100.0, 0.0, 0.0);
    EpsStahlZug = -1.0;   // a fault that the check itself leaves the mode on for
    DehnungInteraktiv = true;
    EXPECT_FALSE(AktualisiereInteraktiv());
    EXPECT_FALSE(DehnungInteraktiv);
    EXPECT_EQ(interaktivAus, 1);
    EXPECT_EQ(dialoge.Protokoll().size(), 1u);

    // A valid limit again. The mode has to be switched on anew because the failure ended it; the
    // message count stays at 1.
    EpsStahlZug = 25.0;
    DehnungInteraktiv = true;
    EXPECT_TRUE(AktualisiereInteraktiv());
    EXPECT_TRUE(ErgebnisAktuell);
    EXPECT_EQ(ErgebnisArt, ErgebnisArten::Dehnungszustand);
    EXPECT_EQ(dialoge.Protokoll().size(), 1u);
}

// ---- Linear-elastic steel rectangle against the closed-form plane ----

struct Bezugsfall {
    // Written to the load's BzgPkt, the kind of reference point.
    int art;
    double y, z;   // expected point
};

class LinearesRechteck : public AnalysenTest, public ::testing::WithParamInterface<Bezugsfall> {};

TEST_P(LinearesRechteck, EbeneUndResultanteWieGeschlossen)
{
    const Bezugsfall f = GetParam();
    // The rectangle lies off the origin, with its centroid at (0.2/0.1), so centroid, origin and
    // entered point all differ and a mix-up shows.
    const double E = 210000.0, y0 = 0.1, y1 = 0.3, z0 = -0.2, z1 = 0.4;
    Rechteck(y0, z0, y1, z1, Material(E, false));
    const double N = -500.0, My = 30.0, Mz = -20.0;
    Last(N, My, Mz);
    AktLast->BzgPkt = f.art;
    // Entered for every kind, though only kind 4 may use it; the others must still give their own
    // point.
    AktLast->BzgPkty = 0.5;
    AktLast->BzgPktz = -0.25;

    // Start values that no case expects, so an output left unwritten is noticed.
    double py = 9.0, pz = 9.0;
    ASSERT_TRUE(LastBezugspunkt(*AktLast, py, pz));
    EXPECT_NEAR(py, f.y, 1e-12);
    EXPECT_NEAR(pz, f.z, 1e-12);

    RechneDehnungszustand();
    ASSERT_TRUE(ErgebnisAktuell) << (dialoge.Protokoll().empty() ? "" : dialoge.Protokoll().back().text);

    // Integrals of the rectangle about the origin.
    const double A = (y1 - y0) * (z1 - z0);
    // A = 0.2 · 0.6 = 0.12, so Sy = 0.12 · 0.2 = 0.024 and Sz = 0.12 · 0.1 = 0.012: area times
    // centroid distance.
    const double Sy = (y1 * y1 - y0 * y0) / 2.0 * (z1 - z0), Sz = (z1 * z1 - z0 * z0) / 2.0 * (y1 - y0);
    const double Iyy = (y1 * y1 * y1 - y0 * y0 * y0) / 3.0 * (z1 - z0);
    const double Izz = (z1 * z1 * z1 - z0 * z0 * z0) / 3.0 * (y1 - y0);
    const double Iyz = (y1 * y1 - y0 * y0) / 2.0 * (z1 * z1 - z0 * z0) / 2.0;
    // N = E∫ε, My = E∫εz, Mz = −E∫εy with ε = ε0 + ky·y + kz·z, forces about the origin.
    const std::array<std::array<double, 3>, 3> K{{{E * A, E * Sy, E * Sz}, {E * Sz, E * Iyz, E * Izz},
                                                 {-E * Sy, -E * Iyy, -E * Iyz}}};
    // Moves the moments from the reference point to the origin. For the centroid: My = 30 + 0.1 ·
    // (-500) = -20 and Mz = -20 - 0.2 · (-500) = 80.
    const std::array<double, 3> r{N, My + f.z * N, Mz - f.y * N};
    auto det = [](const std::array<std::array<double, 3>, 3>& m) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const double d = det(K);
    for (int j = 0; j < 3; ++j) {
        // Cramer's rule: column j of a fresh copy is replaced by the load vector, and the quotient
        // of the determinants is unknown j, in the order ε0, ky, kz.
        auto Kj = K;
        for (int i = 0; i < 3; ++i) Kj[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = r[static_cast<std::size_t>(i)];
        const double erwartet = det(Kj) / d;
        // The columns of ErgebnisWerte count from 1, hence j + 1. The tolerance is relative, with
        // a floor of 1e-9 for expected values near 0.
        EXPECT_NEAR(ErgebnisWerte[5][static_cast<std::size_t>(j) + 1], erwartet, 1e-6 * (std::fabs(erwartet) + 1e-3))
            << "column " << j;
    }
    // Row 1 as entered, row 2 back at the reference point.
    EXPECT_DOUBLE_EQ(ErgebnisWerte[1][1], N);
    EXPECT_DOUBLE_EQ(ErgebnisWerte[1][2], My);
    EXPECT_DOUBLE_EQ(ErgebnisWerte[1][3], Mz);
    EXPECT_NEAR(ErgebnisWerte[2][1], N, 1e-3);
    EXPECT_NEAR(ErgebnisWerte[2][2], My, 1e-3);
    EXPECT_NEAR(ErgebnisWerte[2][3], Mz, 1e-3);
    EXPECT_NEAR(BezugspunktY, f.y, 1e-12);
    EXPECT_NEAR(BezugspunktZ, f.z, 1e-12);
    EXPECT_NE(numErg.find("Dehnungszustand für gegebene Schnittgrößen"), std::string::npos);
}

// Kinds 1 and 2 expect the same point because, with one material and no bars, weighting by
// stiffness does not move the centroid.
INSTANTIATE_TEST_SUITE_P(Bezugspunkte, LinearesRechteck,
                         ::testing::Values(Bezugsfall{1, 0.2, 0.1}, Bezugsfall{2, 0.2, 0.1}, Bezugsfall{3, 0.0, 0.0},
                                           Bezugsfall{4, 0.5, -0.25}));

TEST_F(AnalysenTest, IdeellerSchwerpunktNimmtDieStaebeMit)
{
    // Centred on the origin, so any shift of the centroid comes from the bar alone.
    Rechteck(-0.1, -0.1, 0.1, 0.1, Material(30000.0, true));
    BewGrListe[1].MatNr = Material(210000.0, false);
    Punkt(0.05, 0.05, 100.0, 1);   // 0.01 m² of steel
    TLast l;
    double y = 0.0, z = 0.0;
    l.BzgPkt = 1;
    ASSERT_TRUE(LastBezugspunkt(l, y, z));
    // Kind 1 is the centroid of the polygons alone; the bar at 0.05 does not move it.
    EXPECT_NEAR(y, 0.0, 1e-12);
    l.BzgPkt = 2;
    ASSERT_TRUE(LastBezugspunkt(l, y, z));
    // Net concrete: 0.04·30000 + 0.01·(210000 − 30000) weighted, the bar at 0.05.
    Einstellungen[EditorPos::NettoBetonflaeche] = 1;
    ASSERT_TRUE(LastBezugspunkt(l, y, z));
    // 0.05 · 0.01 · 180000 = 90 over 1200 + 1800 = 3000 gives y = 0.03. The bar replaces concrete
    // here, so only the difference of the moduli counts.
    EXPECT_NEAR(y, 0.05 * 0.01 * 180000.0 / 3000.0, 1e-9);
    EXPECT_NEAR(z, y, 1e-12);
    Einstellungen[EditorPos::NettoBetonflaeche] = 0;
    ASSERT_TRUE(LastBezugspunkt(l, y, z));
    // Gross concrete: the bar counts with its full modulus, 105 over 1200 + 2100 = 3300, about
    // 0.0318.
    EXPECT_NEAR(y, 0.05 * 0.01 * 210000.0 / 3300.0, 1e-9);
    // A kind outside 1 to 4 is refused through the return value.
    l.BzgPkt = 7;
    EXPECT_FALSE(LastBezugspunkt(l, y, z));
}

TEST_F(AnalysenTest, SicherheitAllerLastfaelleJederAnSeinemPunkt)
{
    Rechteck(0.1, -0.2, 0.3, 0.4, Material(210000.0, false));
    Last(-500.0, 30.0, 0.0);                 // case 1 about the centroid (0.2/0.1)
    TLast& zwei = LastListe.Add();
    zwei.N = -200.0;
    zwei.Mz = 10.0;
    zwei.BzgPkt = 4;
    zwei.BzgPkty = 0.5;
    zwei.BzgPktz = 0.5;
    LastListe.Add().BzgPkt = 3;              // case 3 without a load
    // The current case and the reference point get values of their own, so the checks after the
    // run show that going through all cases restores both.
    AktLast = &LastListe[1];
    AktLastfallNr = 1;
    BezugspunktY = 7.0;
    BezugspunktZ = 8.0;

    RechneSicherheitAlleLF();
    EXPECT_EQ(AktLast, &LastListe[1]);
    EXPECT_EQ(BezugspunktY, 7.0);
    EXPECT_EQ(BezugspunktZ, 8.0);
    // The run only writes a report and must not leave a result behind for the editor to show.
    EXPECT_FALSE(ErgebnisVorhanden);
    ASSERT_EQ(texte.Dokumente().size(), 1u);
    EXPECT_EQ(texte.Dokumente()[0].Titel, "Sicherheitsnachweis - noname.qsk");
    const std::string& t = texte.Dokumente()[0].Text;
    // rfind with position 0 matches at the start only, so this tests the beginning of the report.
    EXPECT_EQ(t.rfind("Sicherheitsnachweis für alle Lastfälle\r\n" + std::string(100, '=') + "\r\n", 0), 0u);
    EXPECT_NE(t.find("   Schnittgrößen wurden auf den Punkt ( 0.2000/ 0.1000) bezogen.\r\n"), std::string::npos);
    EXPECT_NE(t.find("   Schnittgrößen wurden auf den Punkt ( 0.5000/ 0.5000) bezogen.\r\n"), std::string::npos);
    EXPECT_NE(t.find("   Lastfall 3\r\n" + std::string(100, '=') +
                     "\r\n   N.xS  =     0.0000 kN    M.yS =     0.0000 kNm    M.zS =     0.0000 kNm\r\n"
                     "   Keine Belastung in diesem Lastfall definiert.\r\n\r\n"),
              std::string::npos)
        << t;
    // Equal counts mean that each line feed follows a carriage return.
    EXPECT_EQ(Anzahl(t, "\n"), Anzahl(t, "\r\n"));
    EXPECT_TRUE(WieGolden(t, "SicherheitAlleLF.de.txt"));

    SpracheEnglisch = true;
    RechneSicherheitAlleLF();
    // The second report is added behind the first, so the English one is document 1.
    ASSERT_EQ(texte.Dokumente().size(), 2u);
    EXPECT_EQ(texte.Dokumente()[1].Titel, "Safety Factor - noname.qsk");
    EXPECT_TRUE(WieGolden(texte.Dokumente()[1].Text, "SicherheitAlleLF.en.txt"));
}

TEST_F(AnalysenTest, OhneBelastetenLastfallBleibenDieStartwerte)
{
    Rechteck(0.1, -0.2, 0.3, 0.4, Material(210000.0, false));
    GruppenListe[0].Eps0 = 0.5;   // the check passes on the prestrain
    RechneSicherheitAlleLF();
    ASSERT_EQ(texte.Dokumente().size(), 1u);
    const std::string& t = texte.Dokumente()[0].Text;
    // Cases are numbered from 1, so case 0 stands for none: no loaded case replaced the start
    // value of the maximum.
    EXPECT_NE(t.find("    maximaler Sicherheitsfaktor gamma =  0.0000 bei Lastfall 0\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("    minimaler Sicherheitsfaktor gamma = "), std::string::npos);
    // The minimum keeps case 0 too; its line ends the summary directly before the part on case 1.
    EXPECT_NE(t.find(" bei Lastfall 0\r\n\r\n   Lastfall 1"), std::string::npos);
}

} // namespace
} // namespace sektra2::test
