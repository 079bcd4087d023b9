// The section list's operations on the model: names and defaults of new sections, deletion,
// moving and sorting with the bars' references, the import of section files, the quick change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Dialoge.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/sections/QuerschnittsListe.h"
#include "rahmex/sections/Schnellaenderung.h"

namespace rahmex::test {
namespace {

// Runs the section list's operations on the global model and checks the list together with the
// bars that point into it. Bars hold sections by position in QNrA and QNrE, so deleting, moving or
// sorting has to renumber them in the same step. AenderungsStatus and UndoAnzahl show whether an
// operation marked the model as changed and whether it made an undo step. Questions are answered
// from a queue in dialoge, which must be filled before the call that asks.
class QuerschnittsListeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        // Starts at 0 so that a 1 seen later comes from the operation under test.
        AenderungsStatus = 0;
    }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        if (!ordner_.empty()) std::filesystem::remove_all(ordner_);
    }

    void Querschnitte(std::initializer_list<const char*> namen)
    {
        for (const char* n : namen) QSListe.Add().Name = n;
    }
    // Stores the positions unchecked, which lets a test give a bar a section outside the list.
    void Stab(int a, int e)
    {
        TStab& s = StabListe.Add();
        s.QNrA = a;
        s.QNrE = e;
    }
    // Creates the folder on first use, so tests without files leave the disk alone and TearDown
    // has nothing to remove. The result ends with a slash because names are simply appended.
    std::string Ordner()
    {
        if (ordner_.empty()) {
            ordner_ = std::filesystem::temp_directory_path() /
                      ("rahmex_qs_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::create_directories(ordner_);
        }
        return ordner_.string() + "/";
    }
    // The content does not matter: the import goes by file names and does not need a readable
    // section.
    void Datei(const std::string& name) { std::ofstream(Ordner() + name) << "x"; }

    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};

private:
    std::filesystem::path ordner_;
};

TEST_F(QuerschnittsListeTest, NamenUndVorgabenNeuerQuerschnitte)
{
    for (int i = 0; i < 8; ++i) NeuerQuerschnitt();
    EXPECT_EQ(QSListe[7].Name, "Querschnitt 08");
    EXPECT_EQ(QSListe[NeuerQuerschnitt()].Name, "Querschnitt 09");
    EXPECT_EQ(QSListe[NeuerQuerschnitt()].Name, "Querschnitt 10");
    SpracheEnglisch = true;
    // Deleted from the back, so that position 8 still means the ninth section. Eight remain, and
    // the next name is numbered 09 again, now in English.
    QSListe.Delete(9);
    QSListe.Delete(8);
    EXPECT_EQ(QSListe[NeuerQuerschnitt()].Name, "Section 09");
}

TEST_F(QuerschnittsListeTest, VorgabenFolgenTypUndBaustoffen)
{
    BaustoffListe.Add().Name = "S235";
    BaustoffListe.Add().Beton = true;
    BaustoffListe.Add().Beton = true;
    IntEinstellungen[EinstPos::NeuerQuerschnittsTyp] = 2;
    const TQuerschnitt& q = QSListe[NeuerQuerschnitt()];
    EXPECT_EQ(q.Typ, 2);
    EXPECT_EQ(q.TypR, 1);
    // The defaults take the first fitting material: concrete is at positions 1 and 2, so 1 is
    // chosen, and the only other material is at 0.
    EXPECT_EQ(q.MaterialBeton, 1);
    EXPECT_EQ(q.MaterialStahl, 0);
    EXPECT_EQ(q.ExtraVar[13], 0.3);
    EXPECT_EQ(q.ExtraVar[14], 4.0);
    EXPECT_EQ(q.ExtraVar[15], 1.0);
    EXPECT_EQ(q.ExtraVar[23], 0.2);
    EXPECT_EQ(q.ExtraVar[4], 1e12);
    EXPECT_EQ(q.GA, 1e12);
    EXPECT_EQ(q.eps[1], -3.5);
    EXPECT_EQ(q.eps[2], -2.0);
    EXPECT_EQ(q.eps[3], 25.0);
    EXPECT_EQ(q.eps[4], -5.0);
    EXPECT_EQ(q.eps[5], 100.0);
    IntEinstellungen[EinstPos::NeuerQuerschnittsTyp] = 7;
    // A setting that is no section type, here 7, falls back to type 1.
    EXPECT_EQ(QSListe[NeuerQuerschnitt()].Typ, 1);
    IntEinstellungen[EinstPos::NeuerQuerschnittsTyp] = 5;
    EXPECT_EQ(QSListe[NeuerQuerschnitt()].ExtraVar[15], 0.0);
}

TEST_F(QuerschnittsListeTest, ZeilenMitNummerMarkeUndTyp)
{
    Querschnitte({"Stütze", "Riegel"});
    QSListe[0].Typ = 1;
    QSListe[1].Typ = 4;
    Stab(0, 0);
    const auto z = AktualisiereListe();
    ASSERT_EQ(z.size(), 2u);
    // The shown number is the position plus 1, and the star marks a section that a bar uses. Type
    // names are padded to one width so that the section names line up, also for the shorter
    // "Design".
    EXPECT_EQ(z[0], " 1 * Lin-Elast  - Stütze");
    EXPECT_EQ(z[1], " 2   Bemessung  - Riegel");
    EXPECT_TRUE(QSListe[0].Benutzt);
    EXPECT_FALSE(QSListe[1].Benutzt);
    SpracheEnglisch = true;
    EXPECT_EQ(QuerschnittsZeile(1), " 2   Design     - Riegel");
}

TEST_F(QuerschnittsListeTest, LoeschenNummeriertStaebeUm)
{
    Querschnitte({"1", "2", "3", "4", "5", "6"});
    Stab(2, 4);
    Stab(5, 5);
    Stab(0, 2);
    dialoge.Antworte(platform::mrYes);
    // Positions 0, 2, 4 and 5 remain and become 0, 1, 2 and 3. The bar with 2 and 4 must then hold
    // 1 and 2, the bar with 5 must hold 3, and neither deleted section is in use, so nothing
    // blocks the deletion.
    ASSERT_TRUE(LoescheQuerschnitte({1, 3}));
    ASSERT_EQ(QSListe.Count(), 4);
    EXPECT_EQ(QSListe[1].Name, "3");
    EXPECT_EQ(StabListe[0].QNrA, 1);
    EXPECT_EQ(StabListe[0].QNrE, 2);
    EXPECT_EQ(StabListe[1].QNrA, 3);
    EXPECT_EQ(StabListe[2].QNrA, 0);
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(dialoge.Texte().at(0), "Möchten Sie die ausgewählten Querschnitte löschen?");
}

TEST_F(QuerschnittsListeTest, BenutzterQuerschnittWirdNichtGeloescht)
{
    Querschnitte({"a", "b", "c"});
    Stab(1, 1);
    dialoge.Antworte(platform::mrYes);
    // Section 0 is free, but one used section in the selection is enough to refuse all of it.
    EXPECT_FALSE(LoescheQuerschnitte({0, 1}));
    EXPECT_EQ(QSListe.Count(), 3);
    // The undo step and the change mark follow the Yes, so both are there although the list stayed
    // as it was.
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(AenderungsStatus, 1);
    ASSERT_EQ(dialoge.Texte().size(), 2u);
    EXPECT_EQ(dialoge.Texte()[1],
              "Ein oder mehrere der markierten Querschnitte werden benutzt !\r\nLöschen nicht möglich !");
    // No: nothing happens at all.
    dialoge.Antworte(platform::mrNo);
    EXPECT_FALSE(LoescheQuerschnitte({0}));
    EXPECT_EQ(UndoAnzahl, 1);
}

TEST_F(QuerschnittsListeTest, SortierenNachNamen)
{
    Querschnitte({"b", "B", "a", "Ä", "a"});
    // Marks the second "a", so that the two equal names can be told apart after sorting.
    QSListe[4].Typ = 3;
    Stab(0, 1);
    Stab(2, 4);
    Stab(3, 7);
    SortiereQuerschnitte();
    std::vector<std::string> namen;
    for (const auto& q : QSListe) namen.push_back(q->Name);
    // The order follows the bytes and not a dictionary: capital B comes before a, and Ä after b.
    // Old positions 0 to 4 move to 3, 0, 1, 4 and 2, which the bar checks below trace.
    EXPECT_EQ(namen, (std::vector<std::string>{"B", "a", "a", "b", "Ä"}));
    EXPECT_EQ(QSListe[2].Typ, 3); // equal names keep their order
    EXPECT_EQ(StabListe[0].QNrA, 3);
    EXPECT_EQ(StabListe[0].QNrE, 0);
    EXPECT_EQ(StabListe[1].QNrA, 1);
    EXPECT_EQ(StabListe[1].QNrE, 2);
    EXPECT_EQ(StabListe[2].QNrA, 4);
    EXPECT_EQ(StabListe[2].QNrE, 7); // outside the list: unchanged
    // The model counts as changed, without an undo step.
    EXPECT_EQ(AenderungsStatus, 1);
    EXPECT_EQ(UndoAnzahl, 0);
}

TEST_F(QuerschnittsListeTest, HochUndRunter)
{
    Querschnitte({"a", "b", "c"});
    Stab(0, 1);
    // The call returns the section's new position, or -1 when it is already at that end of the
    // list; such a call does not mark the model as changed.
    EXPECT_EQ(VerschiebeQuerschnitt(0, -1), -1);
    EXPECT_EQ(VerschiebeQuerschnitt(2, +1), -1);
    EXPECT_EQ(AenderungsStatus, 0);
    EXPECT_EQ(VerschiebeQuerschnitt(1, -1), 0);
    EXPECT_EQ(QSListe[0].Name, "b");
    // The two neighbours swap places, so a bar from 0 to 1 becomes one from 1 to 0.
    EXPECT_EQ(StabListe[0].QNrA, 1);
    EXPECT_EQ(StabListe[0].QNrE, 0);
    EXPECT_EQ(VerschiebeQuerschnitt(1, +1), 2);
    EXPECT_EQ(QSListe[2].Name, "a");
    EXPECT_EQ(StabListe[0].QNrA, 2);
    EXPECT_EQ(AenderungsStatus, 1);
    EXPECT_EQ(UndoAnzahl, 0);
}

TEST_F(QuerschnittsListeTest, ImportDerQuerschnittsdateien)
{
    DatenVerzeichnis = Ordner();
    Datei("Baustoffe.qsk");
    Datei("Rahmex-Baustoffe.qsk");
    Datei("Stuetze.qsk");
    Datei("notiz.txt");
    ImportiereDateiQuerschnitte();
    // Of the four files one is taken: the two material files are passed over despite their .qsk
    // extension, and the text file does not have it.
    ASSERT_EQ(QSListe.Count(), 1);
    const TQuerschnitt& q = QSListe[0];
    EXPECT_EQ(q.Name, "Stuetze");
    EXPECT_EQ(q.Sektra2Name, "Stuetze.qsk");
    EXPECT_EQ(q.Typ, 3);
    EXPECT_EQ(q.ExtraVar[4], 1e12);
    EXPECT_EQ(q.ExtraVar[5], 0.0);
    EXPECT_EQ(UndoAnzahl, 1);
    ImportiereDateiQuerschnitte();
    // A file that a section already refers to is not imported twice; the next check shows that
    // upper and lower case make no difference.
    EXPECT_EQ(QSListe.Count(), 1);
    QSListe[0].Sektra2Name = "STUETZE.QSK";
    EXPECT_FALSE(NeuerDateiQuerschnitt("Stuetze.qsk"));
    // A name of 50 characters before the extension gives its first 40.
    const std::string lang(50, 'x');
    EXPECT_TRUE(NeuerDateiQuerschnitt(lang + ".qsk"));
    EXPECT_EQ(QSListe[1].Name, std::string(40, 'x'));
}

TEST_F(QuerschnittsListeTest, SchnellaenderungMitAbgelehntemSchwindmass)
{
    Querschnitte({"a", "b", "c"});
    QSListe[1].ExtraVar[2] = -0.3;
    // The positive shrinkage value brings up a question. No rejects that one value, and the other
    // three are still stored.
    dialoge.Antworte(platform::mrNo);
    Schnellaenderung({"0,15", "1,5", "60", "5000"}, {1, 2});
    EXPECT_EQ(QSListe[1].ExtraVar[2], -0.3);
    EXPECT_EQ(QSListe[1].ExtraVar[3], 1.5);
    // The percentage p is stored as 1 − p/100, so 60 gives 0.4, 100 gives 0 and 150 gives -0.5.
    EXPECT_DOUBLE_EQ(QSListe[1].ExtraVar[6], 0.4);
    EXPECT_EQ(QSListe[2].ExtraVar[4], 5000.0);
    EXPECT_EQ(QSListe[0].ExtraVar[4], 0.0);
    EXPECT_EQ(UndoAnzahl, 1);
}

TEST_F(QuerschnittsListeTest, SchnellaenderungGrenzenUndMeldungen)
{
    Querschnitte({"a", "b", "c"});
    QSListe[0].Typ = 1;
    // An empty text leaves its value as it is in the selected sections.
    Schnellaenderung({"", "", "100", ""}, {0});
    EXPECT_EQ(QSListe[0].ExtraVar[6], 0.0);
    Schnellaenderung({"", "", "150", ""}, {0});
    EXPECT_DOUBLE_EQ(QSListe[0].ExtraVar[6], -0.5);
    Schnellaenderung({"", "", "", "2e5"}, {0, 1, 2});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(QSListe[i].ExtraVar[4], 2e5);
    // Each entry is judged on its own: the shrinkage is stored, while the other three are refused
    // with one message each and the earlier values stay.
    Schnellaenderung({"-0,2", "-1", "-5", "0"}, {0});
    EXPECT_EQ(QSListe[0].ExtraVar[2], -0.2);
    EXPECT_EQ(QSListe[0].ExtraVar[3], 0.0);
    EXPECT_DOUBLE_EQ(QSListe[0].ExtraVar[6], -0.5);
    EXPECT_EQ(QSListe[0].ExtraVar[4], 2e5);
    const auto t = dialoge.Texte();
    // Three in total also shows that the calls before, including the one with 150 %, raised no
    // message.
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "Kriechbeiwert kleiner als Null nicht möglich !");
    EXPECT_EQ(t[1], "Werte für wirksame Zugfestigkeit kleiner als 0 % sind nicht zulässig !");
    EXPECT_EQ(t[2], "Schubsteifigkeit von 0 kN nicht möglich !");
}

} // namespace
} // namespace rahmex::test
