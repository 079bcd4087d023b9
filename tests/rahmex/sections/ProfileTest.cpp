// The rolled-profile table "Profile.txt" and the user profiles of "Profile2.txt".
#include <gtest/gtest.h>

#include "rahmex/model/Globals.h"
#include "rahmex/sections/Benutzerprofile.h"
#include "rahmex/sections/Profiltabelle.h"

namespace rahmex::test {
namespace {

// Checks how profile data gets from text to the section editor: splitting the rolled-profile table
// into rows and values, reading user profiles into groups, and turning one profile into editor
// texts. The functions work on literal strings, so no file is needed. The user profiles land in
// the global ProfilListe, which is why the globals are reset before and after each test.
class Profile : public ::testing::Test {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override { SetzeGlobalsZurueck(); }
};

TEST_F(Profile, WalzprofilzeileInFestenSpalten)
{
    // The layout the program folder's table is written in.
    const Walzprofilwerte w = ProfilWerte("IPE  200  200 100  56  85 12");
    EXPECT_EQ(w.Name, "IPE  200");
    EXPECT_DOUBLE_EQ(w.h, 0.2);
    EXPECT_DOUBLE_EQ(w.b, 0.1);
    // The row gives h, b and r in millimetres but s and t in tenths of a millimetre: 56 becomes
    // 0.0056 m, while 12 becomes 0.012 m.
    EXPECT_DOUBLE_EQ(w.s, 0.0056);
    EXPECT_DOUBLE_EQ(w.t, 0.0085);
    EXPECT_DOUBLE_EQ(w.r, 0.012);
    // A short row gives 0 for the columns it does not reach.
    const Walzprofilwerte k = ProfilWerte("HEA  100   96 100");
    EXPECT_DOUBLE_EQ(k.h, 0.096);
    EXPECT_DOUBLE_EQ(k.b, 0.1);
    EXPECT_EQ(k.s, 0.0);
    EXPECT_EQ(k.r, 0.0);
}

TEST_F(Profile, TabellentextOhneUeberschrift)
{
    // The first line counts as the heading whatever it holds, so a text of one line has no rows.
    EXPECT_TRUE(ProfilZeilenAusText("Profil h b").empty());
    const auto z = ProfilZeilenAusText("Kopf\r\nIPE   80   80  46  38  52  5\r\nIPE  100  100  55  41  57  7\r\n");
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[1], "IPE  100  100  55  41  57  7");
}

TEST_F(Profile, BenutzerprofileMitGruppen)
{
    const std::string text = "// eigene Profile\r\n"
                             "28,5 14,2 1943 194 194 210000 78,5 IPE 200 S235\r\n"
                             "\r\n"
                             "   // eingerückter Kommentar\r\n"
                             "# HEB\r\n"
                             "28.5\t14.2\t1943\t194\t194\t210000\t78.5\tIPE 200 S235\r\n"
                             "1 2 3\r\n";
    const auto gruppen = LiesBenutzerprofile(text, ProfilListe);
    // A row ahead of the first "#" line needs a group too, so "Profilgruppe 1" is made for it; "#
    // HEB" then opens group 2.
    EXPECT_EQ(gruppen, (std::vector<std::string>{"Profilgruppe 1", "HEB"}));
    ASSERT_EQ(ProfilListe.Count(), 3);
    for (int i : {0, 1}) {
        const TProfile& p = ProfilListe[i];
        EXPECT_EQ(p.A_ges, 28.5);
        EXPECT_EQ(p.A_Steg, 14.2);
        EXPECT_EQ(p.I_yy, 1943);
        EXPECT_EQ(p.W_oben, 194);
        EXPECT_EQ(p.W_unten, 194);
        EXPECT_EQ(p.E_Modul, 210000);
        EXPECT_EQ(p.Wichte, 78.5);
        EXPECT_EQ(p.Name, "IPE 200 S235");
        EXPECT_EQ(p.ProfilGruppe, i + 1);
    }
    const TProfile& kurz = ProfilListe[2];
    EXPECT_EQ(kurz.A_ges, 1);
    EXPECT_EQ(kurz.A_Steg, 2);
    EXPECT_EQ(kurz.I_yy, 3);
    EXPECT_EQ(kurz.W_oben, 0);
    EXPECT_EQ(kurz.Wichte, 0);
    EXPECT_EQ(kurz.Name, "");
    EXPECT_EQ(ProfilZeilenDerGruppe(ProfilListe, 2), (std::vector<std::string>{"1 - IPE 200 S235", "2 - "}));
    // Groups count from 1, rows within a group from 0. Group 2 owns list entries 1 and 2, so its
    // row 1 is entry 2, and a row 2 does not exist.
    EXPECT_EQ(ProfilPosition(ProfilListe, 2, 1), 2);
    EXPECT_EQ(ProfilPosition(ProfilListe, 2, 2), -1);
}

TEST_F(Profile, UebernahmeMitFaktor)
{
    TProfile p;
    p.A_ges = 28.5;
    p.A_Steg = 14.2;
    p.I_yy = 1943;
    p.W_oben = 194;
    p.W_unten = 190;
    p.E_Modul = 210000;
    p.Wichte = 78.5;
    p.Name = "IPE 200";
    const ProfilTexte e = ProfilFuerEditor(p, ProfilFaktor("1,00"));
    // Table values are in cm units, editor texts in m: 1943 cm⁴ times 1e-8 is 0,00001943, written
    // without an exponent.
    EXPECT_EQ(e.I, "0,00001943");
    EXPECT_EQ(e.A0, "0,00285");
    EXPECT_EQ(e.Wu, "0,00019");
    EXPECT_EQ(e.E, "210000");
    EXPECT_EQ(e.Gamma, "78,5");
    EXPECT_EQ(e.Name, "IPE 200");
    const ProfilTexte zwei = ProfilFuerEditor(p, ProfilFaktor("2"));
    EXPECT_EQ(zwei.A0, "0,0057");
    EXPECT_EQ(zwei.AS, "0,00284");
    EXPECT_EQ(zwei.I, "0,00003886");
    EXPECT_EQ(zwei.Wo, "0,000388");
    EXPECT_EQ(zwei.E, "210000");
    EXPECT_EQ(zwei.Gamma, "78,5");
    // A factor of 0, or a text that gives 0, counts as 1.
    EXPECT_EQ(ProfilFaktor("0"), 1.0);
    EXPECT_EQ(ProfilFaktor("abc"), 1.0);
    // The display text stays in cm²: 28.5 times 2 is 57.
    EXPECT_EQ(ProfilAnzeige(p, 2).A0, "57");
}

} // namespace
} // namespace rahmex::test
