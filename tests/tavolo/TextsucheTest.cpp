/*
 * Checks the text functions beneath the editor by plain input and output: reading file contents,
 * searching, replacing, converting numbers for Excel, wording messages and normalising line ends.
 * Searches start from a selection given as position and length, and replacing hands its count on
 * to the function that words the result.
 */
#include <gtest/gtest.h>

#include "tavolo/TextDatei.h"
#include "tavolo/Textsuche.h"

namespace tavolo {
namespace {

TEST(TextDatei, ZeilenMitCrLfOhneLetztenUmbruch)
{
    EXPECT_EQ(TextDateiZuText("a\nb\r\nc\n"), "a\r\nb\r\nc");
    EXPECT_EQ(TextDateiZuText(""), "");
    EXPECT_EQ(TextDateiZuText("\xe4"), "ä"); // Windows-1252 fallback
}

// One row of the search table; erwartet is the zero-based position of the hit, or -1 where
// SucheText returns no value.
struct SuchFall { const char* name; const char* inhalt; std::size_t sel, len; const char* muster; bool gk, ab; int erwartet; };
class Suche : public ::testing::TestWithParam<SuchFall> {};

TEST_P(Suche, Findet)
{
    const auto& f = GetParam();
    const auto k = SucheText(f.inhalt, f.sel, f.len, f.muster, f.gk, f.ab);
    EXPECT_EQ(k ? static_cast<int>(*k) : -1, f.erwartet);
}

// Downward the search starts behind the selection: 0 + 3 = 3 in HinterAuswahl, so the hit is 4.
// Upward a hit must end by the start position: in AufwaertsNaechste the "ab" at 6 would reach to
// 8, past 7, so 3 is found. The names become test names and must be unique and alphanumeric.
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
    // Each replace call sets n anew instead of adding to it: 3, then 2, then 0, and the 0 turns
    // the message into "nicht gefunden".
    int n = 0;
    EXPECT_EQ(ErsetzeAlleHinterAuswahl("aaa", 0, 0, "a", "aa", true, n), "aaaaaa");
    EXPECT_EQ(n, 3);
    EXPECT_EQ(ErsetzungsMeldung(n, "a", true), "3 Ersetzungen vorgenommen.");
    // The selected "Ab" at 0 to 2 lies before the starting point and stays; only the two behind it
    // are replaced.
    EXPECT_EQ(ErsetzeAlleHinterAuswahl("Ab ab AB", 0, 2, "ab", "x", false, n), "Ab x x");
    EXPECT_EQ(n, 2);
    EXPECT_EQ(ErsetzeAlleText("abc", "zz", "y", false, n), "abc");
    EXPECT_EQ(ErsetzungsMeldung(n, "zz", false), "ZZ nicht gefunden !");
    EXPECT_EQ(NichtGefundenMeldung("abc", false), "ABC nicht gefunden !");
    EXPECT_TRUE(AuswahlPasst("ABC", "abc", false));
    EXPECT_FALSE(AuswahlPasst("ABC", "abc", true));
}

TEST(Excel, BeideSprachen)
{
    // Without tabs the bar becomes a blank, so columns keep their width; with tabs the whole run "
    // | " shrinks to one tab.
    EXPECT_EQ(ExcelKonform("1.5 | 2.5", false), "1,5   2,5");
    EXPECT_EQ(ExcelKonformMitTab("1.5 | 2.5", false), "1,5\t2,5");
    EXPECT_EQ(ExcelKonform("1,5 | 2,5", true), "1.5   2.5");
    // A line break ends a run of blanks: the blank before it and the one after it each give their
    // own tab.
    EXPECT_EQ(ExcelKonformMitTab("  1,5 |2,5 \r\n x", true), "\t1.5\t2.5\t\r\n\tx");
}

TEST(Meldungen, Englisch)
{
    EXPECT_EQ(NichtGefundenMeldung("abc", false, true), "ABC not found !");
    EXPECT_EQ(ErsetzungsMeldung(2, "a", true, true), "2 x replaced.");
}

TEST(Zeilenenden, LfWirdCrLf)
{
    EXPECT_EQ(WandleZeilenenden("a\nb"), "a\r\nb");
    EXPECT_EQ(WandleZeilenenden("a\r\nb"), "a\r\nb");
    EXPECT_EQ(WandleZeilenenden("\nx"), "\r\nx");
    // A lone CR stays as it is, whereas TextSeiten breaks the line there.
    EXPECT_EQ(WandleZeilenenden("a\rb\n\n"), "a\rb\r\n\r\n");
    EXPECT_EQ(WandleZeilenenden(""), "");
}

} // namespace
} // namespace tavolo
