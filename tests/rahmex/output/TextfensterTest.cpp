/*
 * Tests the state behind the text editor window and the text functions it needs: file reading,
 * search, replace and conversion for a spreadsheet. The state object works on the global
 * TextListe, so the tests of the window reset the globals on both sides. An entry's saved state
 * reads 2 for a new text without a file, 3 once it has been edited and 0 after saving or opening.
 * The remaining tests call plain functions and need no fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "rahmex/model/Globals.h"
#include "rahmex/output/TextListeZustand.h"
#include "rahmex/output/Textsuche.h"

namespace rahmex {
namespace {

class TextfensterTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override { SetzeGlobalsZurueck(); }
    TextListeZustand z{TextListe};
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
    // Edits live in the window state until another text is shown. The switch writes content and
    // saved state back to the list, without which the return to entry 0 would lose the change.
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
    EXPECT_TRUE(z.Loesche());
    // C moves from index 2 into the freed place 1 and is shown there. When the last entry goes,
    // its predecessor is shown instead.
    EXPECT_EQ(z.AktuellNr(), 1);
    EXPECT_EQ(z.Caption(), "Texteditor: C");
    EXPECT_TRUE(z.Loesche());
    EXPECT_EQ(z.Inhalt(), "a");
    // The return value tells whether a text is left to show; this call still removes the entry but
    // empties the list.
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
    z.ShowNewText("B", "b");
    // B is unchanged, so the answer has to come from the whole list and not just from the text on
    // display.
    EXPECT_TRUE(z.HatUngespeicherteAenderungen()); // entry A
}

TEST_F(TextfensterTest, SpeichernUndWiederOeffnenBytegleich)
{
    const auto pfad = (std::filesystem::temp_directory_path() / "rahmex_textfenster_test.txt").string();
    // The CR LF breaks, the non-ASCII letters and the last line without a break would each reveal
    // a conversion on the way to disk or back.
    const std::string text = "Zeile 1\r\nGrüße\r\nletzte";
    z.ShowNewText("A", text);
    z.Geaendert();
    ASSERT_TRUE(z.SpeichereUnter(pfad));
    EXPECT_EQ(z.GeaendertText(), 0);
    EXPECT_FALSE(z.HatUngespeicherteAenderungen());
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

TEST(TextDatei, ZeilenMitCrLfOhneLetztenUmbruch)
{
    // Both kinds of line break become CR LF, and a break at the very end is dropped, so it does
    // not show as an empty last line.
    EXPECT_EQ(TextDateiZuText("a\nb\r\nc\n"), "a\r\nb\r\nc");
    EXPECT_EQ(TextDateiZuText(""), "");
    EXPECT_EQ(TextDateiZuText("\xe4"), "ä"); // Windows-1252 fallback
}

// sel and len describe the current selection, gk asks for matching case and ab searches downwards.
// erwartet is the position found, or −1 for none.
struct SuchFall { const char* name; const char* inhalt; std::size_t sel, len; const char* muster; bool gk, ab; int erwartet; };
class Suche : public ::testing::TestWithParam<SuchFall> {};

TEST_P(Suche, Findet)
{
    const auto& f = GetParam();
    const auto k = SucheText(f.inhalt, f.sel, f.len, f.muster, f.gk, f.ab);
    EXPECT_EQ(k ? static_cast<int>(*k) : -1, f.erwartet);
}

// Downwards the search starts behind the selection: with 0 and 3 in "abc abc" it finds 4. Upwards
// a match must end before the selection: from 7 in "ab ab ab" the match at 6 would reach to 8, so
// 3 is found. An empty pattern finds nothing.
INSTANTIATE_TEST_SUITE_P(Faelle, Suche,
                         ::testing::Values(SuchFall{"AbwaertsAmEnde", "abc abc", 7, 0, "abc", false, true, -1},
                                           SuchFall{"AufwaertsAmAnfang", "abc abc", 0, 0, "abc", false, false, -1},
                                           SuchFall{"BisZumLetztenZeichen", "xx abc", 1, 0, "abc", true, true, 3},
                                           SuchFall{"HinterAuswahl", "abc abc", 0, 3, "ABC", false, true, 4},
                                           SuchFall{"GrossKleinStreng", "ABC abc", 0, 0, "Abc", true, true, -1},
                                           SuchFall{"OhneGrossKlein", "x ABC", 0, 0, "Abc", false, true, 2},
                                           SuchFall{"AufwaertsNaechste", "ab ab ab", 7, 0, "ab", false, false, 3},
                                           SuchFall{"LeeresMuster", "abc", 0, 0, "", false, true, -1}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Ersetzen, AlleNieErneutGesucht)
{
    int n = 0;
    // The replacement contains the pattern, so searching the inserted text again would not end;
    // each original letter is replaced once, giving six.
    EXPECT_EQ(ErsetzeAlleHinterAuswahl("aaa", 0, 0, "a", "aa", true, n), "aaaaaa");
    EXPECT_EQ(n, 3);
    EXPECT_EQ(ErsetzungsMeldung(n, "a", true), "3 Ersetzungen vorgenommen.");
    // The selected "Ab" at the start stays because replacing begins behind it. The counter is set
    // anew per call: 2, not 5.
    EXPECT_EQ(ErsetzeAlleHinterAuswahl("Ab ab AB", 0, 2, "ab", "x", false, n), "Ab x x");
    EXPECT_EQ(n, 2);
    EXPECT_EQ(ErsetzeAlleText("abc", "zz", "y", false, n), "abc");
    // Without matching case the message shows the pattern in capitals.
    EXPECT_EQ(ErsetzungsMeldung(n, "zz", false), "ZZ nicht gefunden !");
    EXPECT_EQ(NichtGefundenMeldung("abc", false), "ABC nicht gefunden !");
    EXPECT_TRUE(AuswahlPasst("ABC", "abc", false));
    EXPECT_FALSE(AuswahlPasst("ABC", "abc", true));
}

TEST(Excel, BeideSprachen)
{
    EXPECT_EQ(ExcelKonform("1.5 | 2.5", false), "1,5   2,5");
    EXPECT_EQ(ExcelKonformMitTab("1.5 | 2.5", false), "1,5\t2,5");
    EXPECT_EQ(ExcelKonform("1,5 | 2,5", true), "1.5   2.5");
    // A run of blanks and bars collapses into one tab, also at the start and end of a line, while
    // the line break itself is kept.
    EXPECT_EQ(ExcelKonformMitTab("  1,5 |2,5 \r\n x", true), "\t1.5\t2.5\t\r\n\tx");
}

} // namespace
} // namespace rahmex
