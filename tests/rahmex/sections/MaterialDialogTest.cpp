// The material dialog over its plain struct: reading and checking, the simplified definition,
// the moduli, the value table, the point grid's clipboard texts and OK with its undo step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "ProgrammMaterialdialog.h"
#include "rahmex/sections/MaterialDialog.h"
#include "rahmex/sections/Materialgesetz.h"

namespace rahmex::test {
namespace {

using sektra2::TMaterial;
namespace G = sektra2::Materialgesetz;

// Fills the material dialog's text fields, reads them into a TMaterial and checks messages,
// derived values, stress tables and storing. MaterialEinlesen parses the page chosen by Seite,
// corrects signs and returns a list of messages, which is empty on success; MaterialAusgabe goes
// the other way. A law has to be prepared before Sigma is asked, either by BereiteMaterialVor or
// through MaterialProbe. The dialog takes stresses in N/mm² while TMaterial holds them in kN/m²,
// so −20 becomes −20000; strains are in mm/m on both sides. Language, material list and undo count
// are global and are reset around each test.
class MaterialDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        AenderungsStatus = 0;
    }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        SpracheEnglisch = false;
    }

    // Builds a steel dialog on the point table page from pairs of strain and stress. The rows
    // count from 1, so the first pair goes to index 1.
    static MaterialDialog Polygon(std::initializer_list<std::pair<const char*, const char*>> zeilen)
    {
        MaterialDialog d = ProgrammMaterialDialog();
        d.Stahl = true;
        d.Seite = G::Tabelle;
        std::size_t r = 1;
        for (const auto& [e, s] : zeilen) {
            d.Eps[r] = e;
            d.Sig[r] = s;
            ++r;
        }
        return d;
    }
    // Builds a concrete dialog with only the compression side: stress, strain and exponent of the
    // parabola, then stress and strain of its end point. The tension side sits ten places higher,
    // in PR[11] to PR[15], and stays as the program sets it up.
    static MaterialDialog PR(const char* f, const char* e, const char* n, const char* f2, const char* e2)
    {
        MaterialDialog d = ProgrammMaterialDialog();
        d.Beton = true;
        d.Seite = G::ParabelRechteck;
        d.PR[1] = f;
        d.PR[2] = e;
        d.PR[3] = n;
        d.PR[4] = f2;
        d.PR[5] = e2;
        return d;
    }
};

TEST_F(MaterialDialogTest, PunkttabelleBekommtDenUrsprungUndWirdSortiert)
{
    MaterialDialog d = Polygon({{"-3,5", "20"}, {"-2", "-20"}});
    TMaterial m;
    EXPECT_TRUE(MaterialEinlesen(d, m).empty());
    // Two rows were entered; the third point is the origin, added by the reading, and the points
    // are sorted by rising strain.
    ASSERT_EQ(m.pAnz, 3);
    EXPECT_EQ(m.px[0], -3.5);
    EXPECT_EQ(m.py[0], -20000.0);  // the stress takes the strain's sign
    EXPECT_EQ(m.px[2], 0.0);
    EXPECT_EQ(m.py[2], 0.0);
    // 20000 kN/m² over 2 mm/m is 10000 in these units, which is the same number in N/mm² because
    // the factor 1000 cancels.
    EXPECT_DOUBLE_EQ(m.EModul, 10000.0);  // secant from (−2, −20000) to the origin
    EXPECT_EQ(m.Typ, G::Tabelle);
    BereiteMaterialVor(m);
    EXPECT_EQ(m.Sigma(1.0, 1.0), 0.0);  // no tension side
}

TEST_F(MaterialDialogTest, FehlerDerPunkttabelle)
{
    struct Fall {
        MaterialDialog d = ProgrammMaterialDialog();
        bool englisch;
        std::vector<std::string> fehler;
    };
    // The first case has only tension points, so there is no slope on the compression side. The
    // next two give one strain two different stresses. An empty table yields two messages, the
    // second without a line break at its end.
    const std::vector<Fall> faelle{
        {Polygon({{"1", "100"}, {"2", "150"}}), false,
         {"E-Modul am Koordinatenursprung im Druckbereich muss größer als Null sein!\r\n"}},
        {Polygon({{"-1", "-10"}, {"-1", "-12"}, {"-2", "-15"}}), false,
         {"Polygon ist nicht eindeutig bei eps = -1 mm/m\r\n"}},
        {Polygon({{"-1,25", "-10"}, {"-1,25", "-12"}}), true,
         {"Polygon is not clearly defined at eps = -1.25 mm/m\r\n"}},
        {Polygon({}), false,
         {"E-Modul am Koordinatenursprung im Druckbereich muss größer als Null sein!\r\n",
          "Es wurde kein Polygon eingegeben!"}},
        {Polygon({}), true, {"E-Modulus at origin has to be larger then Zero !\r\n", "Definition of Polygon not found!"}},
    };
    // Each case is copied because reading may rewrite the dialog's fields, as it does when it
    // corrects a sign.
    for (Fall f : faelle) {
        SpracheEnglisch = f.englisch;
        // The dialogs were built before the language was switched, so the program frame has to be
        // set again for each case.
        SetzeProgrammRahmen(f.d);
        TMaterial m;
        EXPECT_EQ(MaterialEinlesen(f.d, m), f.fehler);
    }
}

TEST_F(MaterialDialogTest, GleichePunkteFallenZusammen)
{
    MaterialDialog d = Polygon({{"-2", "-20"}, {"-2", "-20"}, {"0", "0"}, {"1", "10"}});
    TMaterial m;
    EXPECT_TRUE(MaterialEinlesen(d, m).empty());
    // Four rows shrink to three points: the repeated pair is merged, and since the origin was
    // entered it is not added a second time.
    EXPECT_EQ(m.pAnz, 3);
    EXPECT_EQ(m.px[1], 0.0);
    EXPECT_EQ(m.px[2], 1.0);
}

TEST_F(MaterialDialogTest, MeldungenInIhrerReihenfolgeMitTitel)
{
    // The compression end point repeats the strain −2 of the parabola's peak, which is one of the
    // four faults collected here.
    MaterialDialog d = PR("-20", "-2", "2", "-20", "-2");
    d.Beton = false;
    d.PR[11] = "2";  // tension stress without strain
    // The tension strain PR[12] is left blank and reads as zero, so it equals this end strain and
    // triggers the last message as well.
    d.PR[15] = "0";
    TMaterial m;
    const auto f = MaterialEinlesen(d, m);
    EXPECT_EQ(sektra2::MaterialFehlertext(f, SpracheEnglisch), "Fehler in der Materialeingabe\r\n"
                                     "Materialart (Stahl / Beton) muss gewählt werden!\r\n"
                                     "Gleiche Dehnung von eps.y und eps2 im Druckbereich nicht erlaubt!\r\n"
                                     "Zugbereich nicht richtig definiert.\r\n"
                                     "Gleiche Dehnung von eps.y und eps2 im Zugbereich nicht erlaubt!\r\n");
    SpracheEnglisch = true;
    d = PR("-20", "-2", "2", "-20", "-3,5");
    d.PR[11] = "2";
    d.PR[12] = "0,1";
    d.PR[15] = "0,1";
    EXPECT_EQ(sektra2::MaterialFehlertext(MaterialEinlesen(d, m), SpracheEnglisch),
              "Error for material-data\r\nPlease choose different values for eps.y and eps2 for tension!\r\n");
    // Only the chosen page is checked: PR[12] and PR[15] still hold equal strains, yet no tension
    // message appears.
    d.Seite = G::Linear;
    d.EModul = "0";
    d.Stahl = d.Beton = false;
    EXPECT_EQ(MaterialEinlesen(d, m), (std::vector<std::string>{
                                          "Please select type of material (Steel / Concrete) !\r\n",
                                          "E-Modulus at origin has to be larger then Zero !\r\n"}));
}

TEST_F(MaterialDialogTest, PositiveDruckspannungWirdNegativUndSoAngezeigt)
{
    MaterialDialog d = PR("20", "2", "2", "20", "-3,5");
    TMaterial m;
    EXPECT_TRUE(MaterialEinlesen(d, m).empty());
    EXPECT_EQ(m.PRL[1], -20000.0);
    EXPECT_EQ(m.PRL[2], -2.0);
    // The corrected sign is written back into the dialog too, so the user sees the value that is
    // used.
    EXPECT_EQ(d.PR[1], "-20");
    EXPECT_EQ(d.PR[2], "-2");
    EXPECT_DOUBLE_EQ(m.EModul, 20000.0);  // −20000 · 2 / −2
    MaterialDialog gezeigt = ProgrammMaterialDialog();
    MaterialAusgabe(m, gezeigt);
    EXPECT_EQ(gezeigt.PR[1], "-20");
    EXPECT_TRUE(gezeigt.Beton);
    EXPECT_EQ(gezeigt.Seite, G::ParabelRechteck);
}

TEST_F(MaterialDialogTest, EC2UndNeuesMaterial)
{
    MaterialDialog d = ProgrammMaterialDialog();
    d.Beton = true;
    d.Seite = G::BetonEC2;
    d.EC2_E = "33000";
    d.EC2_Sigma = "38";
    d.EC2_Eps = "2,2";
    d.EC2_SigmaZ = "2,9";
    d.EC2_EpsZ = "0,1";
    d.EC2_ExpZ = "1";
    TMaterial m;
    EXPECT_TRUE(MaterialEinlesen(d, m).empty());
    EXPECT_EQ(m.PEC2[1], -38000.0);
    EXPECT_EQ(m.PEC2[2], -2.2);
    // This is k = 1.1 · E · eps / f = 79860 / 38000 ≈ 2.10. The modulus at the origin keeps the
    // same factor: 1.1 · 33000 = 36300.
    EXPECT_NEAR(m.PEC2[4], 1.1 * 33000 * 2.2 / 38000, 1e-12);
    EXPECT_NEAR(m.EModul, 36300.0, 1e-9);

    MaterialDialog neu = ProgrammMaterialDialog();
    // Set beforehand to show that a fresh material clears the choice of steel or concrete instead
    // of leaving the old one.
    neu.Stahl = true;
    MaterialAusgabe(TMaterial{}, neu);
    EXPECT_FALSE(neu.Stahl);
    EXPECT_FALSE(neu.Beton);
    EXPECT_EQ(neu.Seite, G::Linear);
}

TEST_F(MaterialDialogTest, VereinfachteDefinition)
{
    MaterialDialog b = PR("-20", "-2", "2", "", "");
    b.PR[12] = "0,1";
    b.Vereinfacht = true;
    VereinfachteDefinition(b);
    // The branch beyond the peak becomes horizontal: the end stress repeats the peak stress, and
    // the end strain is a fixed limit, −3.5 for concrete and −5 for steel.
    EXPECT_EQ(b.PR[4], "-20");
    EXPECT_EQ(b.PR[5], "-3.5");
    EXPECT_EQ(b.PR[13], "2");
    EXPECT_EQ(b.PR[11], "1");   // −20 · 0.1 / −2: the same initial modulus
    EXPECT_EQ(b.PR[14], "1");
    EXPECT_EQ(b.PR[15], "1");   // Trunc((0.1 + 0.51) · 2)
    EXPECT_EQ(PRModuln(b, false).first, PRModuln(b, true).first);
    EXPECT_EQ(PRModuln(b, false).first, "20000");

    MaterialDialog s = PR("-435", "-2,175", "1", "", "");
    s.Beton = false;
    s.Stahl = true;
    s.PR[12] = "2,175";
    s.Vereinfacht = true;
    VereinfachteDefinition(s);
    EXPECT_EQ(s.PR[5], "-5");
    // Trunc((2.175 + 0.51) · 2) = Trunc(5.37) = 5. The tension stress mirrors the compression one
    // here because both strains have the same size.
    EXPECT_EQ(s.PR[15], "5");
    EXPECT_EQ(s.PR[11], "435");

    // Without Vereinfacht set, the call must leave the fields alone.
    MaterialDialog aus = PR("-20", "-2", "2", "", "");
    VereinfachteDefinition(aus);
    EXPECT_EQ(aus.PR[5], "");
}

TEST_F(MaterialDialogTest, ModulnDerParabelRechteckSeite)
{
    MaterialDialog d = PR("-20", "-2", "2", "-25", "-3");
    // The first modulus is the slope at the origin, 2 · 20 / 0.002 = 20000. The second is the
    // slope from peak to end point, 5 / 0.001 = 5000.
    EXPECT_EQ(PRModuln(d, false), (std::pair<std::string, std::string>{"20000", "5000"}));
    SpracheEnglisch = true;
    SetzeProgrammRahmen(d);
    // The tension side was never filled in, so the result is a text in the dialog's language and
    // not a division by zero.
    EXPECT_EQ(PRModuln(d, true), (std::pair<std::string, std::string>{"not def.", "not def."}));
}

// Builds one expected table row in the program's own number format. The last column is passed
// ready made, with its separator, because it holds a dash at zero strain.
std::string Zeile(const char* nr, double eps, double sig, double etan, const char* e0)
{
    return std::string(nr) + " | " + ZahlZuText10Exp(eps) + " | " + ZahlZuText10Exp(sig) + " | " +
           ZahlZuText10Exp(etan) + e0 + "\r\n";
}

TEST_F(MaterialDialogTest, WertetabelleEinesLinearenGesetzes)
{
    TMaterial m;
    m.Name = "Stahl S235";
    m.Typ = G::Linear;
    m.EModul = 1000;
    BereiteMaterialVor(m);
    // The bounds are given in reverse, yet the rows run upwards from −1. Four steps give five
    // rows, 0.5 apart.
    const std::string t = sektra2::Wertetabelle(m, 1, -1, 4, SpracheEnglisch);
    const std::string kopf = "Material: Stahl S235  (Stahl)\r\n\r\n"
                             " Nr |     eps    |   Sigma    |    E.tan   |    E.0     \r\n"
                             "    |    mm/m    |   N/mm²    |    N/mm²   |    N/mm²   \r\n"
                             "----+------------+------------+------------+------------\r\n";
    const std::string e0 = " | " + ZahlZuText10Exp(1000);
    EXPECT_EQ(t, kopf + Zeile("   ", -1, -1, 1000, e0.c_str()) + Zeile("   ", -0.5, -0.5, 1000, e0.c_str()) +
                     Zeile("   ", 0, 0, 1000, " |     -    ") + Zeile("   ", 0.5, 0.5, 1000, e0.c_str()) +
                     Zeile("   ", 1, 1, 1000, e0.c_str()));
    SpracheEnglisch = true;
    EXPECT_EQ(sektra2::Wertetabelle(m, 0, 0, 2, SpracheEnglisch).substr(0, 31), "Material: Stahl S235  (Steel)\r\n");
    EXPECT_EQ(sektra2::WertetabelleTitel(SpracheEnglisch), "Table sigma - eps");
}

TEST_F(MaterialDialogTest, WertetabelleParabelUndEC2VonHand)
{
    // Parabola n = 2 to −20 N/mm² at −2 ‰: σ(−1) = −20·(1 − (1 − 1/2)²) = −15 N/mm²;
    // the difference rule gives (σ(−1) − σ(−1 − 1E-5)) / 1E-5 ≈ dσ/dε = 20·2·(1 − 0.5)/2 = 10 N/mm² per ‰.
    MaterialDialog d = PR("-20", "-2", "2", "-20", "-3,5");
    d.Beschreibung = "C20";
    TMaterial m;
    ASSERT_EQ(MaterialProbe(d, m), "");
    const std::string t = sektra2::Wertetabelle(m, -2, 0, 20, SpracheEnglisch);
    // Returns row k, counted from 0, without its line break. Five lines come first: the title, a
    // blank line and three lines of table head.
    const auto zeile = [&t](int k) {
        std::size_t p = 0;
        for (int i = 0; i < k + 5; ++i) p = t.find("\r\n", p) + 2;
        return t.substr(p, t.find("\r\n", p) - p);
    };
    // From −2 to 0 in 20 steps the spacing is 0.1, so row 10 lies at −1. The secant modulus there
    // is 15 / 0.001 = 15000.
    EXPECT_EQ(zeile(10) + "\r\n", Zeile("   ", -1, -15, (m.Sigma(-1, 1.0) - m.Sigma(-1 - 1e-5, 1.0)) / 1e-5,
                                        (" | " + ZahlZuText10Exp(15000)).c_str()));
    EXPECT_NEAR((m.Sigma(-1, 1.0) - m.Sigma(-1 - 1e-5, 1.0)) / 1e-5, 10000.0, 1.0);
    // Index 9 is the tenth row, since the printed numbers start at 1.
    EXPECT_EQ(zeile(9).substr(0, 3), " 10");  // row numbers only at multiples of 10
    EXPECT_EQ(zeile(19).substr(0, 3), " 20");

    // EC2 with k = 1.1·E·ε.c1/f: at ε = ε.c1 the peak stress.
    MaterialDialog e = ProgrammMaterialDialog();
    e.Beton = true;
    e.Seite = G::BetonEC2;
    e.EC2_E = "33000";
    e.EC2_Sigma = "38";
    e.EC2_Eps = "2,2";
    TMaterial c;
    ASSERT_EQ(MaterialProbe(e, c), "");
    const std::string te = sektra2::Wertetabelle(c, -2.2, 0, 1, SpracheEnglisch);
    EXPECT_NE(te.find(" | " + ZahlZuText10Exp(-2.2) + " | " + ZahlZuText10Exp(-38) + " | "), std::string::npos) << te;
}

// Golden value tables of the three kinds of law in both languages (rows checked by hand above).
TEST_F(MaterialDialogTest, WertetabellenGolden)
{
    struct Fall {
        const char* datei;
        int seite;
    };
    for (const bool englisch : {false, true})
        for (const Fall f : {Fall{"linear", G::Linear}, Fall{"pr", G::ParabelRechteck}, Fall{"ec2", G::BetonEC2}}) {
            SpracheEnglisch = englisch;
            // All three pages are filled in one dialog, and Seite alone decides which law is read.
            MaterialDialog d = PR("-20", "-2", "2", "-20", "-3,5");
            d.PR[11] = "2";
            d.PR[12] = "0,1";
            d.PR[13] = "1";
            d.PR[14] = "0";
            d.PR[15] = "1";
            d.Seite = f.seite;
            d.Beschreibung = "Beton C20/25";
            d.EModul = "30000";
            d.EC2_E = "33000";
            d.EC2_Sigma = "38";
            d.EC2_Eps = "2,2";
            d.EC2_SigmaZ = "2,9";
            d.EC2_EpsZ = "0,1";
            d.EC2_ExpZ = "1";
            TMaterial m;
            ASSERT_EQ(MaterialProbe(d, m), "");
            const bool linear = f.seite == G::Linear;
            const std::string text = sektra2::Wertetabelle(m, linear ? -2 : 0, linear ? 2 : 0, 20, SpracheEnglisch);
            const std::string pfad = std::string(TESTDATEN) + "/rahmex/sections/Wertetabelle_" + f.datei +
                                     (englisch ? "_en.txt" : "_de.txt");
            // With this variable set the file is written and then read back at once, so the
            // comparison below cannot fail. Only a run without it tests anything.
            if (std::getenv("RAHMEX_GOLDEN_SCHREIBEN")) std::ofstream(pfad, std::ios::binary) << text;
            // Binary mode keeps the \r\n line ends of the table. If the file cannot be opened, the
            // content stays empty and the comparison fails.
            std::ifstream ein(pfad, std::ios::binary);
            std::stringstream inhalt;
            inhalt << ein.rdbuf();
            EXPECT_EQ(text, inhalt.str()) << pfad;
        }
}

TEST_F(MaterialDialogTest, PunkteEinfuegenUndKopieren)
{
    MaterialDialog d = ProgrammMaterialDialog();
    d.Eps[50] = "9";
    // An empty text is refused and leaves the grid as it was. A text that is accepted clears the
    // grid first, which is why row 50 is empty at the end.
    EXPECT_FALSE(FuegePunkteEin(d, ""));
    EXPECT_EQ(d.Eps[50], "9");
    ASSERT_TRUE(FuegePunkteEin(d, "  -3,5\t-20 N/mm2\r\n\r\n0 0\r\nx12,5x\r\n1e-1; 2.5E+0"));
    EXPECT_EQ(d.Eps[1], "-3,5");
    EXPECT_EQ(d.Sig[1], "-20     2");  // only the digit of "N/mm2" stays
    EXPECT_EQ(d.Eps[2], "");
    EXPECT_EQ(d.Sig[2], "");
    EXPECT_EQ(d.Eps[4], "");
    EXPECT_EQ(d.Sig[4], "12,5");
    EXPECT_EQ(d.Eps[5], "1e-1");
    EXPECT_EQ(d.Sig[5], "2.5E+0");
    EXPECT_EQ(d.Eps[50], "");

    MaterialDialog k = ProgrammMaterialDialog();
    k.Eps[1] = "-3.5";
    k.Sig[1] = "-20";
    k.Sig[3] = " 1.5 ";
    // The blank row 2 is left out, so row 3 moves up. Its missing strain is written as 0, and the
    // decimal sign follows the language.
    EXPECT_EQ(KopierePunkte(k), "-3,5\t-20\r\n0\t1,5\r\n");
    SpracheEnglisch = true;
    SetzeProgrammRahmen(k);
    EXPECT_EQ(KopierePunkte(k), "-3.5\t-20\r\n0\t1.5\r\n");
    EXPECT_EQ(KopierePunkte(MaterialDialog{}), "");
}

TEST_F(MaterialDialogTest, AnfangsmodulDerGesetze)
{
    TMaterial m;
    m.Typ = G::Tabelle;
    m.pAnz = 3;
    m.px = {0, 1, 2};
    m.py = {0, 10, 20};
    // The compression slope comes from the point just before the origin. With the origin first
    // there is no such point, and the result is 0.
    EXPECT_EQ(AnfangsModul(m), 0.0);  // origin first
    m.px = {-2, -1, 0};
    m.py = {-30, -10, 0};
    EXPECT_EQ(AnfangsModul(m), 10.0);  // py[1] / px[1], point 3 is the origin
    m.px = {-2, -1, 1};
    EXPECT_EQ(AnfangsModul(m), 0.0);  // no origin
    m.Typ = G::ParabelRechteck;
    m.PRL[1] = -20000;
    m.PRL[2] = 0;
    EXPECT_EQ(AnfangsModul(m), 0.0);  // division by zero
    m.Typ = G::BetonEC2;
    m.PEC2[3] = 30000;
    EXPECT_DOUBLE_EQ(AnfangsModul(m), 33000.0);
    // For a type without a formula of its own the stored modulus is returned unchanged.
    m.Typ = G::Polynom;
    m.EModul = 7;
    EXPECT_EQ(AnfangsModul(m), 7.0);
}

TEST_F(MaterialDialogTest, OKSpeichertNurGueltigeEingabeMitUndoSchritt)
{
    BaustoffListe.Add().Name = "alt";
    MaterialDialog d = PR("-20", "-2", "2", "-20", "-2");
    // The end strain equals the peak strain, so saving is refused with a message, and the undo
    // count, change status and stored entry must all stay untouched.
    EXPECT_NE(MaterialSpeichern(d, 0), "");
    EXPECT_EQ(UndoAnzahl, 0);
    EXPECT_EQ(AenderungsStatus, 0);
    EXPECT_EQ(BaustoffListe[0].Name, "alt");

    d.PR[5] = "-3,5";
    d.Beschreibung = "  C20/25 ";
    d.MWB1 = 3.0;
    d.MWB2 = 0.5;
    d.MWB3 = 0.1;
    // Index −1 appends a new material, whereas 0 above addressed the existing entry. One undo step
    // is recorded for it.
    EXPECT_EQ(MaterialSpeichern(d, -1), "");
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(AenderungsStatus, 1);
    ASSERT_EQ(BaustoffListe.Count(), 2);
    EXPECT_EQ(BaustoffListe[1].Name, "C20/25");
    EXPECT_EQ(BaustoffListe[1].MWB[2], 0.5);
    EXPECT_EQ(BaustoffListe[1].Typ, G::ParabelRechteck);
    // The current material is the entry in the list itself, so it has to be compared by address.
    EXPECT_EQ(AktMaterial, &BaustoffListe[1]);
}

// Compression and tension fields of one row have to name the same label, so that either of them
// lights it up.
TEST(MaterialDialogZeilen, BeideGruppenTeilenDasLabelIhrerZeile)
{
    struct Fall {
        const char *druck, *zug, *label;
    };
    for (const Fall& f : {Fall{"txtSigmaD", "txtSigmaZ", "Label10"}, Fall{"txtEpsD", "txtEpsZ", "Label7"},
                          Fall{"txtExpD", "txtExpZ", "Label3"}, Fall{"txtSigma2D", "txtSigma2Z", "Label4"},
                          Fall{"txtEps2D", "txtEps2Z", "Label13"}}) {
        EXPECT_EQ(ZeilenLabel(f.druck), f.label) << f.druck;
        EXPECT_EQ(ZeilenLabel(f.zug), f.label) << f.zug;
    }
    // The moduli, the other pages and the name have no row label that lights up.
    for (const char* feld : {"EModulKSD", "E2ModulKSZ", "txtEModul", "txtSigmaDP", "txtExpZP", "Beschreibung", ""})
        EXPECT_TRUE(ZeilenLabel(feld).empty()) << feld;
}

TEST(MaterialDialogHilfe, ThemaNachSeite)
{
    // The help topics do not follow the page order: pages 2 and 3 have topics 84 and 83. A page
    // outside 0 to 3 falls back to topic 28.
    const std::pair<int, int> faelle[] = {{0, 81}, {1, 82}, {2, 84}, {3, 83}, {-1, 28}, {4, 28}};
    for (const auto& [seite, thema] : faelle) EXPECT_EQ(NeuMaterialHilfethema(seite), thema) << seite;
}

} // namespace
} // namespace rahmex::test
