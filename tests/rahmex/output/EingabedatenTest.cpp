/*
 * Fills the global model lists and checks the text that EingabedatenListe makes of them, in German
 * and in English. BaueModell sets up the model, and the tests then search the returned text for
 * exact pieces, while the golden test compares the whole text with a stored file per language.
 * Model and language live in globals, so both fixtures call SetzeGlobalsZurueck before and after a
 * test, and the language is chosen before the listing is made. The numbers expected from that
 * model come straight from BaueModell: a changed value or order there has to be followed in the
 * tests and in both golden files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "rahmex/model/Globals.h"
#include "rahmex/model/Lastarten.h"
#include "rahmex/output/Eingabedaten.h"
#include "rahmex/output/EingabedatenSchleuderbeton.h"

namespace rahmex {
namespace {

// What the values mean depends on typ: a Wegfeder takes w1 as a zero-based index into FederListe,
// a line load takes it as its size. A negative xe stands for the end of the bar.
TBelastung& Last(TStab& s, int lf, int typ, double w1, double w2, double xa, double xe = 0.0)
{
    TBelastung& l = s.Last1F.Add();
    l.Lastfall = lf;
    l.Typ = typ;
    l.Wert1 = w1;
    l.Wert2 = w2;
    l.xAnfg = xa;
    l.xEnde = xe;
    return l;
}

sektra2::TMaterial& Material(const std::string& name, int typ, bool beton)
{
    sektra2::TMaterial& m = BaustoffListe.Add();
    m.Name = name;
    m.Typ = typ;
    m.Beton = beton;
    return m;
}

// The order of the calls gives the index that bars use in QNrA and QNrE; the listing prints it
// plus one. A section inserted in between shifts both.
TQuerschnitt& Querschnitt(const std::string& name, int typ)
{
    TQuerschnitt& q = QSListe.Add();
    q.Name = name;
    q.Typ = typ;
    return q;
}

// A small model that reaches every block of the listing.
void BaueModell()
{
    // The listing's first line shows only the file name, Rahmen.rxm, without the folder.
    SystemDateiName = "/daten/Rahmen.rxm";
    TKnoten& k0 = KnotenListe.Add();          // fixed, spring, free
    // The listing marks 2 as "o", 1 as "F" followed by its spring constant, and 0 as a blank, so
    // this node gives "o F" and F.y =5000kN/m.
    k0.xT = 2; k0.yT = 1; k0.rT = 0; k0.yS = 5000;
    TKnoten& k1 = KnotenListe.Add();          // rotated support with widths
    k1.xReal = 6; k1.xT = 2; k1.yT = 2; k1.rT = 1; k1.rS = 12000.5; k1.alpha = 30; k1.ABreiteX = 0.3; k1.ABreiteY = 0.2;
    TKnoten& k2 = KnotenListe.Add();
    k2.xReal = 6; k2.yReal = 4;

    // Sections: every type, one unused.
    TQuerschnitt& q1 = Querschnitt("Rechteck 30/50", 1);
    q1.ExtraVar[15] = 1; q1.ExtraVar[16] = 0.3; q1.ExtraVar[17] = 0.5; q1.ExtraVar[20] = 210000; q1.ExtraVar[23] = 0.3;
    q1.EI = 1000; q1.GA = 2000; q1.EA = 3000; q1.ExtraVar[26] = 235;
    TQuerschnitt& q2 = Querschnitt("Stahlbeton", 2);
    q2.Breite = 0.3; q2.Hoehe = 0.6; q2.As1 = 12.5; q2.d1 = 0.05; q2.As2 = 3.1; q2.d2 = 0.04;
    q2.MaterialBeton = 0; q2.MaterialStahl = 1; q2.ExtraVar[2] = -0.3; q2.ExtraVar[3] = 2; q2.ExtraVar[6] = 0.4;
    TQuerschnitt& q3 = Querschnitt("Datei", 3);
    q3.Sektra2Name = "Profil.s2d"; q3.ExtraVar[6] = 0.4; q3.ExtraVar[5] = 1; q3.ExtraVar[4] = 150000;
    TQuerschnitt& q4 = Querschnitt("Bemessung", 4);
    q4.ExtraVar[15] = 2; q4.ExtraVar[16] = 0.25; q4.ExtraVar[20] = 30000; q4.d1 = 0.05; q4.MaterialBeton = 7;
    // Only five materials are added below, so index 7 lies outside the list and the concrete is
    // printed as "?".
    TQuerschnitt& q5 = Querschnitt("Mast", 5);
    // Outside 0.4 and inside 0.2 leave a wall of (0.4 - 0.2) / 2 = 0.1 m, which the fire test
    // expects in four rings of 25 mm.
    q5.Breite = q5.Hoehe = 0.4; q5.ExtraVar[16] = 0.2; q5.TypR = 3004; q5.MaterialBeton = 2; q5.MaterialStahl = 0;
    q5.ExtraVar[22] = 8.04; q5.d1 = 0.03; q5.ExtraVar[31] = 350; q5.ExtraVar[19] = 1; q5.ExtraVar[20] = 2;
    // Temperatures of the four rings, from the outermost inwards; the ring table prints 700 for
    // ring 1 and 100 for ring 4.
    q5.ExtraVar[33] = 700; q5.ExtraVar[34] = 400; q5.ExtraVar[35] = 200; q5.ExtraVar[36] = 100;
    TQuerschnitt& q6 = Querschnitt("Schleuderbeton", 6);
    q6.Breite = 0.5; q6.Hoehe = 0.3; q6.ExtraVar[16] = 1; q6.ExtraVar[18] = 12; q6.ExtraVar[17] = 10;
    q6.ExtraVar[21] = 9.42; q6.ExtraVar[19] = 0.04;
    Querschnitt("ohne Typ", 0);

    // Materials of law types 1, 2, 4, 8, 16.
    sektra2::TMaterial& b = Material("C30/37", 2, true);
    b.PRL[1] = -20000; b.PRL[2] = -2; b.PRL[3] = 2; b.PRL[4] = -20000; b.PRL[5] = -3.5; b.PRL[11] = 2000; b.PRL[12] = 0.1;
    b.PRL[13] = 1; b.MWB[1] = 2; b.MWB[2] = 0.5; b.MWB[3] = 0.1;
    Material("B500", 1, false).EModul = 200000;
    sektra2::TMaterial& p = Material("Polygon", 4, true);
    p.pAnz = 7;
    // The points run from -3/-3000 to 3/3000. Stresses are held in kN/m² and printed in N/mm², so
    // the last point reads (3/3).
    for (int i = 0; i < 7; ++i) { p.px[static_cast<std::size_t>(i)] = i - 3; p.py[static_cast<std::size_t>(i)] = 1000.0 * (i - 3); }
    Material("Sonder", 8, false);
    sektra2::TMaterial& ec = Material("C50/60 EC2", 16, true);
    ec.EModul = 37000; ec.PEC2[1] = -50000; ec.PEC2[2] = -2.45;

    // Spring laws: linear equal, linear different, symmetric polygon.
    TFeder& f1 = FederListe.Add();
    f1.Name = "gleich"; f1.FederD = f1.FederZ = 1000;
    TFeder& f2 = FederListe.Add();
    f2.Name = "verschieden"; f2.FederD = 1000; f2.FederZ = 10;
    TFeder& f3 = FederListe.Add();
    f3.Name = "Polygon"; f3.Typ = FederTyp::Tabelle; f3.AnzWerte = 3;
    // The tables count from 1. Pair 2 keeps its default of zero, which makes the law -20, 0, 20
    // symmetric; the listing then gives only the pairs from zero upwards.
    f3.WerteKraft[1] = -20; f3.WerteWeg[1] = -0.02; f3.WerteKraft[3] = 20; f3.WerteWeg[3] = 0.02;

    // s0 and s1 get loads further down, after more bars have been added, so this relies on
    // StabListe keeping its elements in place when it grows.
    TStab& s0 = StabListe.Add();
    s0.KnA = 0; s0.KnE = 2; s0.LGes = 4; s0.QNrA = 0; s0.QNrE = 0;
    // TypEnd[3] is left unset, and this is what the listing shows as the hinge "G" behind end node
    // 2.
    s0.TypAnf[1] = s0.TypAnf[2] = s0.TypAnf[3] = 1; s0.TypEnd[1] = s0.TypEnd[2] = 1;
    TStab& s1 = StabListe.Add();
    s1.KnA = 2; s1.KnE = 1; s1.LGes = 6; s1.QNrA = 1; s1.QNrE = 4;
    s1.TypAnf[3] = s1.TypEnd[3] = 1;
    TStab& s2 = StabListe.Add();
    s2.KnA = 0; s2.KnE = 1; s2.LGes = 6; s2.QNrA = 2; s2.QNrE = 12; // end section outside the list
    s2.TypAnf[3] = s2.TypEnd[3] = 1;
    Last(s1, 0, Lastart::Wegfeder, 2, 90, 1.5);
    Last(s1, 0, Lastart::Drehfeder, 0, 0, 3);
    Last(s2, 0, Lastart::Bettung, 0.5, 0, 0, 1);

    // Element 0 is not a load case of the listing: four are added here, yet it counts three and
    // numbers them from 1. The springs and the bedding above are stored under this number 0.
    LastfallListe.Add().Name = "LF 0";
    TLastfall& lf1 = LastfallListe.Add();
    lf1.Name = "Eigengewicht"; lf1.Belegt = true;
    LastfallListe.Add().Name = "Wind";
    LastfallListe.Add().Name = "leer";
    // Type 2 alone gets a second value, to show the Deltaf part; type 3 alone gets the end -1, to
    // show "bis Stabende" in place of a coordinate.
    for (int typ = 1; typ <= 6; ++typ) Last(s0, 1, typ, -typ, typ == 2 ? 0.5 : 0.0, 0, typ == 3 ? -1 : 2);
    // 10 and 45 differ so that the text reveals which value a type prints: the moment shows Wert1,
    // the force in local y shows Wert2. Type 99 stands for an unknown one.
    for (int typ : {11, 12, 13, 14, 15, 16, 17, 18, 31, 99}) Last(s1, 2, typ, 10, 45, 2.5, -1);
    for (int typ = 1; typ <= 7; ++typ) {
        TKnotenlast& kl = KnotenlastListe.Add();
        kl.Lastfall = 1; kl.Typ = typ; kl.KnNr = 2; kl.Wert1 = 1.5 * typ;
    }

    auto kombi = [](const std::string& name, std::initializer_list<std::pair<int, double>> terme, bool belegt) {
        TLFKombi& k = LFKombiListe.Add();
        k.Name = name;
        k.Belegt = belegt;
        // The number of terms is set before the loop writes LF[j] and LF_F[j] for j from 0 to that
        // number less one.
        k.SetzeAnzLF(static_cast<int>(terme.size()));
        std::size_t j = 0;
        for (auto [lf, f] : terme) { k.LF[j] = lf; k.LF_F[j] = f; ++j; }
    };
    kombi("GZT", {{1, 1.35}, {2, 1.5}}, true);
    // The factors probe the rounding: -1 leaves just the sign, 1.0000005 counts as one and is
    // dropped, 1.00001 does not and is printed as "1*".
    kombi("", {{3, -1.0}, {1, 1.0000005}, {2, 1.00001}}, false);
}

// Binary mode keeps the \r\n of the golden files on every platform. A file that cannot be opened
// gives an empty string, so the comparison fails instead of passing unnoticed.
std::string Lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool Enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

class EingabedatenTest : public ::testing::Test {
protected:
    // The German tests never set SpracheEnglisch; they rely on this reset to leave it false after
    // an English test.
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override { SetzeGlobalsZurueck(); }
};

struct Golden { const char* name; bool englisch; const char* datei; };

// TEST_P needs a fixture with a parameter, so the reset of EingabedatenTest is repeated here.
class EingabedatenGolden : public ::testing::TestWithParam<Golden> {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override { SetzeGlobalsZurueck(); }
};

TEST_P(EingabedatenGolden, GanzesModell)
{
    const Golden& g = GetParam();
    SpracheEnglisch = g.englisch;
    BaueModell();
    // The date is handed in as text, which keeps the listing independent of the day the test runs.
    const std::string text = EingabedatenListe("13.12.2026");
    const std::string pfad = std::string(GOLDENDATEN) + "/" + g.datei;
    // With this variable set, the golden file is rewritten and the check below compares the
    // listing with itself. The stream is a temporary, closed at the end of the statement, so Lies
    // already sees the complete file.
    if (std::getenv("RAHMEX_GOLDEN_SCHREIBEN")) std::ofstream(pfad, std::ios::binary) << text;
    EXPECT_EQ(text, Lies(pfad));
}

INSTANTIATE_TEST_SUITE_P(Sprachen, EingabedatenGolden,
                         ::testing::Values(Golden{"Deutsch", false, "Eingabedaten_de.txt"},
                                           Golden{"Englisch", true, "Eingabedaten_en.txt"}));

TEST_F(EingabedatenTest, KnotenBalkenUndFedern)
{
    BaueModell();
    const std::string t = EingabedatenListe("1.1.2027");
    EXPECT_TRUE(t.starts_with("Rahmex Eingabedaten für: Rahmen.rxm\r\nDatum: 1.1.2027\r\n\r\n"));
    // Fixed, spring and free support marks, then the trimmed constant.
    EXPECT_TRUE(Enthaelt(t, "    0     0,00000000     0,00000000  o F     F.y =5000kN/m \r\n"));
    // A node without angle and width has one line.
    EXPECT_TRUE(Enthaelt(t, "    2     6,00000000     4,00000000         \r\n\r\n"));
    EXPECT_TRUE(Enthaelt(t, std::string(37, ' ') + "Auflagerwinkel = 30°\r\n"));
    EXPECT_TRUE(Enthaelt(t, std::string(37, ' ') + "Auflagebreite b.x = 0,3 m / b.y = 0,2 m\r\n"));
    // Hinge at the end of bar 0; different sections add a continuation line; "?" outside the list.
    EXPECT_TRUE(Enthaelt(t, "    0    0      2 G      4,00000000 1 - Rechteck 30/50\r\n    1"));
    // Bar 1 has QNrA 1 and QNrE 4, printed one higher as 2 and 5.
    EXPECT_TRUE(Enthaelt(t, "2 - Stahlbeton\r\n" + std::string(36, ' ') + "5 - Mast\r\n"));
    EXPECT_TRUE(Enthaelt(t, "3 - Datei\r\n" + std::string(36, ' ') + "? - ?\r\n"));
    // Linear law equal in compression and tension: four lines.
    EXPECT_TRUE(Enthaelt(t, "   1 - gleich\r\n       linear, Druck und Zug identisch\r\n"
                            "       C = 1000 kN/m bzw. kN/rad\r\n\r\n   2 - "));
    // Symmetric polygon: only pairs 2 and 3.
    EXPECT_TRUE(Enthaelt(t, "positiven Werte\r\n       (    0,00000000 /     0,00000000) (   20,00000000 /     0,02000000)\r\n\r\n"));
}

TEST_F(EingabedatenTest, LastenUndKombinationen)
{
    BaueModell();
    const std::string t = EingabedatenListe("");
    EXPECT_TRUE(Enthaelt(t, "Linien, lokal  y,   f = -2 kN/m  Deltaf = 0,5 kN/m/m   von x = 0 bis 2\r\n"));
    EXPECT_TRUE(Enthaelt(t, "Linien, global x,   f = -3 kN/m  von x = 0 bis Stabende\r\n"));
    EXPECT_TRUE(Enthaelt(t, "    1  Moment             M = 10 kNm   bei x = 2,5\r\n"));
    EXPECT_TRUE(Enthaelt(t, "    1  Kraft, lokal  y,   F = 45 kN   bei x = 2,5\r\n"));
    // A rotation and an unknown type get lines of their own.
    EXPECT_TRUE(Enthaelt(t, "    1  Knick              phi = 10 mrad bei x = 2,5\r\n     "));
    // An unknown type is still listed, with both raw values and its range, rather than left out.
    EXPECT_TRUE(Enthaelt(t, "    1  Lastart 99:  10 / 45   von x = 2,5 bis Stabende\r\n"));
    EXPECT_TRUE(Enthaelt(t, "     Stablasten: 10\r\n"));
    EXPECT_TRUE(Enthaelt(t, "     Knotenlasten: 7\r\n"));
    EXPECT_TRUE(Enthaelt(t, "      2  Moment  = 4,5 kNm\r\n"));
    // "leer" is the name BaueModell gives load case 3; the sentence after the rule is what reports
    // the missing loads.
    EXPECT_TRUE(Enthaelt(t, "  Lastfall 3: leer\r\n  " + std::string(78, '-') +
                                "\r\n     Keine Lasten in diesem Lastfall definiert.\r\n\r\n"));
    EXPECT_TRUE(Enthaelt(t, "  Lastfälle: 3\r\n"));
    EXPECT_TRUE(Enthaelt(t, "  *   1 - Eigengewicht\r\n      2 - Wind\r\n"));
    EXPECT_TRUE(Enthaelt(t, "     LFK 1 : 1,35*LF1 + 1,5*LF2 \r\n" + std::string(13, ' ') + "GZT\r\n"));
    EXPECT_TRUE(Enthaelt(t, "     LFK 2 : -LF3 + LF1 + 1*LF2  (leer)\r\n"));
    // Springs and bedding on bars.
    EXPECT_TRUE(Enthaelt(t, "     1   Wegfeder    3    1,50000000    90,00000000\r\n"));
    EXPECT_TRUE(Enthaelt(t, "     2   gebettet  1 - 2  Anfang-Ende    0,00000000    0,500\r\n"));
}

TEST_F(EingabedatenTest, EnglischMitPunktUndStabende)
{
    SpracheEnglisch = true;
    BaueModell();
    const std::string t = EingabedatenListe("");
    EXPECT_TRUE(Enthaelt(t, "Lineload, global x,   f = -3 kN/m  from x = 0 to end of beam\r\n"));
    EXPECT_TRUE(Enthaelt(t, "     LCC 1 : 1.35*LC1 + 1.5*LC2 \r\n"));
    // A decimal comma left in the English text would show up here, in the factor 1.35.
    EXPECT_FALSE(Enthaelt(t, "1,35"));
}

TEST_F(EingabedatenTest, LeeresModell)
{
    // No BaueModell here: with empty lists the load case and combination blocks still appear,
    // those for materials and springs do not.
    const std::string t = EingabedatenListe("");
    EXPECT_TRUE(Enthaelt(t, "  Lastfälle: 0\r\n"));
    EXPECT_TRUE(Enthaelt(t, "     Keine Lastfallkombinationen definiert.\r\n"));
    EXPECT_FALSE(Enthaelt(t, "Baustoffe"));
    EXPECT_FALSE(Enthaelt(t, "Federn"));
}

TEST_F(EingabedatenTest, Querschnitte)
{
    BaueModell();
    const std::string t = EingabedatenListe("");
    EXPECT_TRUE(Enthaelt(t, "*  1 - Lin-Elast:    Rechteck 30/50\r\n"));
    EXPECT_TRUE(Enthaelt(t, "       Rechteck b / h =  0,300 m /  0,500 m\r\n"));
    // Derived from E = 210000 and the ratio 0.3: 210000 / (2 · 1.3) = 80769.231.
    EXPECT_TRUE(Enthaelt(t, "     G = 80769,231 N/mm²\r\n"));
    EXPECT_TRUE(Enthaelt(t, "       sigma.max = 235 N/mm²\r\n"));
    EXPECT_TRUE(Enthaelt(t, "       Bew. oben    A.s2 = 3,1 cm²   d.2 = 0,04 m\r\n"));
    EXPECT_TRUE(Enthaelt(t, "60% * f.ct,0\r\n       Schubsteifigkeit GA = 150000 kN\r\n"));
    // The unused type-2 section became a rectangle.
    EXPECT_EQ(QSListe[1].ExtraVar[15], 1.0);
    // The listing changes the model it prints: BaueModell sets no ExtraVar[15] for this section,
    // and the rectangle takes its sides from Breite 0.3 and Hoehe 0.6.
    EXPECT_TRUE(Enthaelt(t, "       Rechteck b / h =  0,300 m /  0,600 m\r\n"));
    // Concrete material index outside the list.
    EXPECT_TRUE(Enthaelt(t, "       Beton     :  ?\r\n"));
    EXPECT_TRUE(Enthaelt(t, "   7 - ohne Typ\r\n       Querschnitt nicht benutzt\r\n\r\n"));
    EXPECT_TRUE(Enthaelt(t, "       Reinforce. 1 :  ") == false);
    EXPECT_TRUE(Enthaelt(t, "                      A.s1  =  12 x D 10 mm =  9,42 cm²\r\n"));
}

TEST_F(EingabedatenTest, SchleuderbetonImBrand)
{
    BaueModell();
    const std::string t = EingabedatenListe("");
    // 90 minutes: 20 + 345·log10(721) = 1006.0 °C.
    const double tGas = 20 + 345 * std::log10(721.0);
    EXPECT_NEAR(GastemperaturETK(90), tGas, 1e-9);
    EXPECT_TRUE(Enthaelt(t, "       Brandbeanspruchung für t = 90 min mit ETK\r\n"
                            "          T.Gas =  1006,0 °C  Gastemperatur ETK nach 90 min Beanspruchung\r\n\r\n"));
    // No second layer: the concrete follows after one empty line.
    EXPECT_TRUE(Enthaelt(t, "E-Modul, im Ursprung\r\n\r\n       Beton: C 90/105\r\n"));
    // Wall 0.1 m in 4 rings of 25 mm.
    EXPECT_TRUE(Enthaelt(t, "äquidistante Aufteilung des Querschnitts in 4 Ringe mit t = 25 mm\r\n"));
    // The third column is the middle radius of the ring: 200 - 25 / 2 = 187.5 mm outside, 100 + 25
    // / 2 = 112.5 mm for ring 4.
    EXPECT_TRUE(Enthaelt(t, "            1  |    25,0   |   187,5 |   700,0 | "));
    EXPECT_TRUE(Enthaelt(t, "            4  |    25,0   |   112,5 |   100,0 | "));
}

TEST_F(EingabedatenTest, Ringgrenzen)
{
    // m = 0: equal rings; m = 5: exponent 2, the outermost ring t / n².
    const auto gleich = SBRinggrenzen(0.2, 0.1, 4, 0);
    // The limits run from the outer radius inwards, so each difference is positive: 0.1 / 4 =
    // 0.025.
    for (std::size_t j = 1; j < gleich.size(); ++j) EXPECT_NEAR(gleich[j - 1] - gleich[j], 0.025, 1e-12);
    const auto fein = SBRinggrenzen(0.2, 0.1, 4, 5);
    EXPECT_NEAR(fein[0] - fein[1], 0.1 / 16, 1e-12);
    // Four rings have five limits; the last one is the inner radius itself.
    EXPECT_NEAR(fein[4], 0.1, 1e-12);
}

TEST_F(EingabedatenTest, Baustoffe)
{
    BaueModell();
    const std::string t = EingabedatenListe("");
    // Tensile yield stress 2000 kN/m² prints 2 N/mm² and brings the tension-stiffening lines.
    EXPECT_TRUE(Enthaelt(t, " N/mm²      Sigma.y,Zug = 2,00000000 N/mm²\r\n"));
    EXPECT_TRUE(Enthaelt(t, "      eps.cr = 0,1 mm/m      eps.u = 2 mm/m      Exponent n = 0,5\r\n"));
    // Seven points: two lines of three and one of one.
    EXPECT_TRUE(Enthaelt(t, "   (3,00000000/3,00000000)\r\n   Versteifende"));
    EXPECT_TRUE(Enthaelt(t, " Material Nr. 4 - Sonder\r\n   Typ  = \r\n Material Nr. 5"));
    EXPECT_TRUE(Enthaelt(t, " Material Nr. 2 - B500\r\n   Typ  = Linear-Elastisch\r\n   E-Modul       = 200000,000 N/mm²\r\n\r\n"));
    // EC2 concrete without tensile strength has no tension-stiffening lines.
    const auto ec2 = t.find("C50/60 EC2");
    // Without this stop a missing name would make the next search start at npos, find nothing and
    // pass. Searching from the name on skips the tension-stiffening lines of the materials before
    // it.
    ASSERT_NE(ec2, std::string::npos);
    EXPECT_EQ(t.find("Versteifende", ec2), std::string::npos);
}

TEST_F(EingabedatenTest, BaustoffeSechsPunkteZweiZeilen)
{
    sektra2::TMaterial& p = Material("Stahl", 4, false);
    p.pAnz = 6;
    for (int i = 0; i < 6; ++i) p.px[static_cast<std::size_t>(i)] = i;
    std::string t;
    EingabedatenBaustoffe(t);
    const std::string kopf = "Sigma [N/mm²])\r\n";
    const auto start = t.find(kopf) + kopf.size();
    const std::string punkte = t.substr(start);
    // Six points fill two lines of three exactly; a line break after every third point plus one at
    // the end would give a further, empty line.
    EXPECT_EQ(std::count(punkte.begin(), punkte.end(), '\n'), 3); // two point lines and the empty line
    EXPECT_TRUE(punkte.ends_with("/0,00000000)\r\n\r\n"));
    EXPECT_FALSE(Enthaelt(t, "Versteifende"));
}

} // namespace
} // namespace rahmex
