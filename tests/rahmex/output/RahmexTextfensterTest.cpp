/*
 * Drives the text editor's state object through showing, switching, deleting, saving and opening
 * texts, and checks it against the global TextListe it works on. An edit lives in the state object
 * until a switch writes it back to its list entry. GeaendertText tells the stages apart: 2 for a
 * newly shown text, 3 once it is edited, 0 after saving or opening.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "rahmex/model/Globals.h"
#include "tavolo/TextListeZustand.h"

namespace rahmex {
namespace {

// z is constructed before SetUp runs, so the globals are reset underneath it; this holds only
// while z has shown no text yet.
class TextfensterTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override { SetzeGlobalsZurueck(); }
    tavolo::TextListeZustand z{TextListe};
};

TEST_F(TextfensterTest, ErsterTextUndWechsel)
{
    z.ShowNewText("A", "eins");
    EXPECT_EQ(z.AktuellNr(), 0);
    EXPECT_EQ(z.GeaendertText(), 2);
    EXPECT_EQ(z.Caption(), "Texteditor: A");
    z.SetzeInhalt("eins!");
    EXPECT_EQ(z.GeaendertText(), 3);
    z.ShowNewText("B", "zwei");
    EXPECT_EQ(TextListe[0].s, "eins!"); // stored at the switch
    EXPECT_EQ(TextListe[0].Gespeichert, 3);
    EXPECT_EQ(z.DateiNameText(), "noname.txt");
    z.Waehle(0);
    EXPECT_EQ(z.Inhalt(), "eins!");
    EXPECT_EQ(z.GeaendertText(), 3);
}

TEST_F(TextfensterTest, LoeschenZeigtNachfolger)
{
    z.ShowNewText("A", "a");
    z.ShowNewText("B", "b");
    z.ShowNewText("C", "c");
    z.Waehle(1);
    // Deleting B at index 1 of A, B, C leaves the index at 1, where C has moved up; deleting C,
    // now last, falls back to A.
    EXPECT_TRUE(z.Loesche());
    EXPECT_EQ(z.AktuellNr(), 1);
    EXPECT_EQ(z.Caption(), "Texteditor: C");
    EXPECT_TRUE(z.Loesche());
    EXPECT_EQ(z.Inhalt(), "a");
    // False means that the list is now empty, not that the deletion failed.
    EXPECT_FALSE(z.Loesche());
    EXPECT_EQ(TextListe.Count(), 0);
    EXPECT_EQ(z.Caption(), "Texteditor");
    EXPECT_EQ(z.AktuellNr(), -1);
}

TEST_F(TextfensterTest, UngespeicherteAenderungenErkannt)
{
    z.ShowNewText("A", "a");
    EXPECT_FALSE(z.HatUngespeicherteAenderungen());
    EXPECT_TRUE(z.BrauchtSpeichernAls());
    z.Geaendert();
    // The switch moves A's change mark into its list entry, so the check must look beyond the
    // unedited B on display.
    z.ShowNewText("B", "b");
    EXPECT_TRUE(z.HatUngespeicherteAenderungen()); // entry A
}

TEST_F(TextfensterTest, SpeichernUndWiederOeffnenBytegleich)
{
    const auto pfad = (std::filesystem::temp_directory_path() / "rahmex_textfenster_test.txt").string();
    const std::string text = "Zeile 1\r\nGrüße\r\nletzte";
    z.ShowNewText("A", text);
    z.Geaendert();
    ASSERT_TRUE(z.SpeichereUnter(pfad));
    EXPECT_EQ(z.GeaendertText(), 0);
    EXPECT_FALSE(z.HatUngespeicherteAenderungen());
    // Binary mode keeps the \r\n pairs as written, so the comparison is byte for byte.
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    EXPECT_EQ(o.str(), text);
    f.close();
    ASSERT_TRUE(z.Oeffne(pfad));
    EXPECT_EQ(z.Inhalt(), text);
    EXPECT_EQ(z.GeaendertText(), 0);
    EXPECT_EQ(TextListe[1].Titel, "rahmex_textfenster_test.txt");
    std::filesystem::remove(pfad);
    EXPECT_FALSE(z.Oeffne(pfad));
    EXPECT_EQ(TextListe.Count(), 2); // a failed open adds no entry
}

} // namespace
} // namespace rahmex
