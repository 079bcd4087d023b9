/*
 * Checks the data files in the program folder against values worked out by hand: the material
 * library, the two files of standard materials and the steel profile table. Materials are read,
 * prepared and then queried for modulus and stress. The profile table is read twice, by the parser
 * and by cutting fixed columns out of the raw text, and both results must agree. The fixture
 * supplies the recorded dialogs, which must stay empty when the material files load, and a folder
 * of its own for the failure case. Loaders without a path argument depend on ProgrammPfad being
 * set first.
 */
#include "DateiTestHilfen.h"

#include "platform/core/AtomarSpeichern.h"
#include "platform/core/TextUmwandlung.h"
#include "sektra2/engine/Baustoffbibliothek.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/ProfilTabelle.h"

#include <gtest/gtest.h>

using namespace sektra2;

// The files that the build writes into the program folder.
namespace {

// File names are appended directly, so the macro must end with a path separator.
const std::string Ordner = PROGRAMMORDNER;
// Name of the entries that divide the library into groups; at 40 characters it just meets the
// length limit checked below.
const std::string Trenner(40, '-');

class Programmdaten : public testdatei::DateiFixture {};

TEST_F(Programmdaten, BibliothekLiestSichUndHatPositiveModuln)
{
    const auto liste = LeseBaustoffe(Ordner + "Baustoffe.qsk");
    EXPECT_TRUE(dialoge.Protokoll().empty());
    // Five groups of 15, 15, 2, 1 and 2 materials with a separator between neighbours: 35 + 4 =
    // 39. The first two groups are the 30 concretes counted below.
    ASSERT_EQ(liste->Count(), 15 + 1 + 15 + 1 + 2 + 1 + 1 + 1 + 2);
    int trenner = 0, beton = 0;
    for (auto& m : *liste) {
        EXPECT_LE(m->Name.size(), 40u);
        // A separator is an ordinary entry known only by its name; it takes no part in the modulus
        // check or the concrete count.
        if (m->Name == Trenner) {
            ++trenner;
            EXPECT_EQ(m->Typ, Materialgesetz::Polynom);
            continue;
        }
        // EModul is a result of the preparation, so it can be checked only afterwards.
        BereiteMaterialVor(*m, Dehnungsgrenzen{});
        EXPECT_GT(m->EModul, 0.0) << m->Name;
        EXPECT_TRUE(std::isfinite(m->EModul)) << m->Name;
        beton += m->Beton ? 1 : 0;
    }
    EXPECT_EQ(trenner, 4);
    EXPECT_EQ(beton, 30);
    EXPECT_EQ((*liste)[0].Name, "C12/15 Bemessungswerte");
    EXPECT_EQ((*liste)[14].Name, "C100/115 Bemessungswerte");
    EXPECT_EQ((*liste)[15].Name, Trenner);
    EXPECT_EQ((*liste)[16].Name, "C12/15 Mittel f Verformung");
}

// Returns a reference into the list, valid only while the list lives. The first match wins, and a
// missing name throws, so a renamed entry fails the test with that name in the message.
const TMaterial& Suche(const BaustoffSammlung& l, const std::string& name)
{
    for (const auto& m : l)
        if (m->Name == name) return *m;
    throw std::runtime_error(name);
}

TEST_F(Programmdaten, WerteDerGesetze)
{
    auto liste = LeseBaustoffe(Ordner + "Baustoffe.qsk");
    // Sigma and EModul are queried below, so the whole list is prepared first; ZugAbminderung of 1
    // then leaves tensile stresses unreduced.
    for (auto& m : *liste) BereiteMaterialVor(*m, Dehnungsgrenzen{});
    ZugAbminderung = 1.0;

    // C30/37 design: 0.85 · 30 / 1.5 = 17 N/mm², parabola of 2nd degree to −2, plateau to −3.5
    const auto& c30 = Suche(*liste, "C30/37 Bemessungswerte");
    // The initial slope of the parabola is n · f / ε = 2 · 17000 / 2. At −1 the stress is −17000 ·
    // (1 − 0.5²) = −12750, and −3 lies on the plateau.
    EXPECT_DOUBLE_EQ(c30.EModul, 17000.0);
    EXPECT_DOUBLE_EQ(c30.Sigma(-1.0), -12750.0);
    EXPECT_DOUBLE_EQ(c30.Sigma(-3.0), -17000.0);
    EXPECT_EQ(c30.Sigma(0.05), 0.0);
    // C55/67: n = 1.75, ε_c2 = 2.2, ε_cu2 = 3.1
    const auto& c55 = Suche(*liste, "C55/67 Bemessungswerte");
    EXPECT_DOUBLE_EQ(c55.PRL[1], -0.85 * 55000.0 / 1.5);
    EXPECT_EQ(c55.PRL[2], -2.2);
    EXPECT_EQ(c55.PRL[3], 1.75);
    EXPECT_EQ(c55.PRL[5], -3.1);

    // C30/37 mean values: f_cm 38 at ε_c1 = −2.2, E_cm 33000, f_ctm 2.9
    const auto& m30 = Suche(*liste, "C30/37 Mittel f Verformung");
    // Strains are in per mille and stresses in kN/m², so a modulus in N/mm² multiplies a strain
    // directly: 33000 · 0.0879 gives the tensile strength of 2900.
    EXPECT_DOUBLE_EQ(m30.EModul, 1.1 * 33000.0);
    EXPECT_NEAR(m30.Sigma(-2.2), -38000.0, 1e-6);
    EXPECT_NEAR(m30.PEC2[4], 1.1 * 33000.0 * 2.2 / 38000.0, 1e-12);
    EXPECT_EQ(m30.PEC2[11], 2900.0);
    EXPECT_NEAR(m30.PEC2[12], 2.9 / 33.0, 1e-4);
    EXPECT_NEAR(m30.Sigma(m30.PEC2[12]), 2900.0, 1e-9);
    EXPECT_EQ(m30.MWB[1], 2.5);

    // B500 design: 435 N/mm², E = 200000, plateau
    const auto& b500 = Suche(*liste, "B500 Bemessungswerte");
    EXPECT_FALSE(b500.Beton);
    // Yield starts at 435000 / 200000 = 2.175, so a strain of 1 is still elastic and 10 is on the
    // plateau in both directions.
    EXPECT_DOUBLE_EQ(b500.EModul, 200000.0);
    EXPECT_DOUBLE_EQ(b500.Sigma(1.0), 200000.0);
    EXPECT_DOUBLE_EQ(b500.Sigma(10.0), 435000.0);
    EXPECT_DOUBLE_EQ(b500.Sigma(-10.0), -435000.0);
    const auto& b500m = Suche(*liste, "B500 Mittel f Verformung");
    EXPECT_DOUBLE_EQ(b500m.Sigma(25.0), 594000.0);
    EXPECT_DOUBLE_EQ(Suche(*liste, "Y1770 Bemessungswerte").EModul, 195000.0);
    EXPECT_DOUBLE_EQ(Suche(*liste, "S235 Bemessungswerte").Sigma(5.0), 235000.0);
    EXPECT_DOUBLE_EQ(Suche(*liste, "S355 Bemessungswerte").EModul, 210000.0);
}

TEST_F(Programmdaten, StandardbaustoffeBetonZuerstDannStahl)
{
    for (const char* datei : {"Standard-Baustoffe.qsk", "Rahmex-Baustoffe.qsk"}) {
        const auto liste = LeseBaustoffe(Ordner + datei);
        ASSERT_EQ(liste->Count(), 2) << datei;
        EXPECT_TRUE((*liste)[0].Beton) << datei;
        EXPECT_FALSE((*liste)[1].Beton) << datei;
        // rfind with start position 0 can match only at the beginning, which makes this a prefix
        // test.
        EXPECT_EQ((*liste)[0].Name.rfind("C30/37", 0), 0u);
        EXPECT_EQ((*liste)[1].Name.rfind("B500", 0), 0u);
    }
    // The next two calls take no path; the first fills the editor's list, the second the library.
    ProgrammPfad = Ordner;
    LeseStandardBaustoffe();
    LeseBenutzerBaustoffe();
    EXPECT_EQ(EditorBaustoffListe.Count(), 2);
    EXPECT_EQ(BaustoffBibliothek.Count(), 39);
    EXPECT_TRUE(dialoge.Protokoll().empty());
}

TEST_F(Programmdaten, ProfiltabelleMit108Zeilen)
{
    ProgrammPfad = Ordner;
    LeseProfile();
    ASSERT_TRUE(ProfileGeladen);
    // Rows count from 1. Column 1 is the number in the profile name, followed by h, b, s, t and r;
    // s and t are in tenths of a millimetre, so 71 means 7.1 mm.
    const auto& ipe300 = ProfilTabelle[11];
    EXPECT_EQ(ipe300[1], 300);
    EXPECT_EQ(ipe300[2], 300);
    EXPECT_EQ(ipe300[3], 150);
    EXPECT_EQ(ipe300[4], 71);
    EXPECT_EQ(ipe300[5], 107);
    EXPECT_EQ(ipe300[6], 15);
    EXPECT_EQ(ProfilTabelle[1][1], 80);
    EXPECT_EQ(ProfilTabelle[108][2], 1008);
}

// The frame program's columns: name 1–8, h 9–13, b 14–17, s 18–21, t 22–25, r 26–28.
TEST_F(Programmdaten, ProfiltabellePasstZuBeidenLesern)
{
    std::string text;
    ASSERT_TRUE(platform::LiesDatei(Ordner + "Profile.txt", text));
    std::vector<std::string> zeilen;
    // A last line without a line end is kept, and a final line end adds no empty line. The 109
    // lines are the heading and 108 profiles, so line k matches table row k.
    for (std::size_t a = 0, e; a < text.size(); a = e + 1) {
        e = text.find('\n', a);
        if (e == std::string::npos) e = text.size();
        zeilen.push_back(text.substr(a, e - a));
    }
    ASSERT_EQ(zeilen.size(), 109u);
    ProfilZeilen tabelle{};
    ASSERT_TRUE(LiesProfilText(text, tabelle));
    const char* reihen[6] = {"IPE ", "IPEo", "IPEv", "HEA ", "HEB ", "HEM "};
    // First row of each series, with 109 as the end of the last one: 18 + 13 + 5 + 24 + 24 + 24 =
    // 108 rows.
    const int starts[7] = {1, 19, 32, 37, 61, 85, 109};
    for (int gruppe = 0; gruppe < 6; ++gruppe)
        for (int k = starts[gruppe]; k < starts[gruppe + 1]; ++k)
            EXPECT_EQ(zeilen[static_cast<std::size_t>(k)].substr(0, 4), reihen[gruppe]) << k;
    // Columns are counted from 1 with both ends included; h in 9–13 is therefore cut at offset 8
    // with length 5. Its value belongs in table column 2, hence j + 2.
    const std::size_t von[5] = {9, 14, 18, 22, 26}, bis[5] = {13, 17, 21, 25, 28};
    for (std::size_t k = 1; k <= 108; ++k) {
        const auto& z = zeilen[k];
        // The fixed length guarantees that the cuts below stay inside the row; a carriage return
        // left at the end would fail here too.
        ASSERT_EQ(z.size(), 28u) << k;
        for (std::size_t j = 0; j < 5; ++j) {
            const auto wert = platform::LiesGanzzahl(platform::Trimme(z.substr(von[j] - 1, bis[j] - von[j] + 1)));
            ASSERT_TRUE(wert.has_value()) << k << " " << j;
            EXPECT_EQ(*wert, tabelle[k][j + 2]) << k << " " << j;
        }
        EXPECT_EQ(std::stoi(platform::Trimme(z.substr(4, 4))), tabelle[k][1]);
    }
    EXPECT_EQ(zeilen[11].substr(0, 8), "IPE  300");
}

TEST_F(Programmdaten, DefekteProfiltabellen)
{
    ProfilZeilen t{};
    std::string text;
    ASSERT_TRUE(platform::LiesDatei(Ordner + "Profile.txt", text));
    EXPECT_FALSE(LiesProfilText("Kopfzeile\n", t));
    EXPECT_FALSE(LiesProfilText(text.substr(0, text.rfind("HEM 1000")), t));  // 107 rows
    std::string kaputt = text;
    // The replacement is as long as the original, so the columns stay in place and only the height
    // becomes unreadable.
    kaputt.replace(kaputt.find("IPE  300  300"), 13, "IPE  300  3x0");
    EXPECT_FALSE(LiesProfilText(kaputt, t));
    ProgrammPfad = ordner.Pfad();
    // Set to true beforehand, so the check proves that a failed load clears the flag; this test
    // puts no profile table into the fixture's folder.
    ProfileGeladen = true;
    LeseProfile();
    EXPECT_FALSE(ProfileGeladen);
    // CR LF line ends are read as well
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_TRUE(LiesProfilText(crlf, t));
    EXPECT_EQ(t[11][5], 107);
}

} // namespace
