/*
 * Checks the text helpers by feeding them literals and comparing exact results. The number readers
 * come in two kinds: the lenient one returns a value for whatever text it gets, the strict ones
 * return an empty optional when the text as a whole is no number. Tables of cases run through one
 * loop, which prints the input text when a case fails.
 */
#include "platform/core/TextUmwandlung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using namespace platform;

TEST(TextUmwandlung, Trimme)
{
    EXPECT_EQ(Trimme("  a b  "), "a b");
    EXPECT_EQ(Trimme("\t1,5\r\n"), "1,5");
    EXPECT_EQ(Trimme("   "), "");
    EXPECT_EQ(Trimme("Tr\xC3\xA4ger "), "Tr\xC3\xA4ger");
}

TEST(TextUmwandlung, TrimmeDateiname)
{
    EXPECT_EQ(TrimmeDateiname(" a.qsk "), "a.qsk");
    // The NUL bytes come from a std::string constructor because a literal passed as a C string
    // would end at the first one. NULs, byte order marks and blanks go in mixed order before the
    // name, while a mark inside the name stays, as the last case shows.
    EXPECT_EQ(TrimmeDateiname(std::string(3, '\0') + "\xEF\xBB\xBF \xEF\xBB\xBF/x/a.qsk"), "/x/a.qsk");
    EXPECT_EQ(TrimmeDateiname("\xEF\xBB\xBF\xEF\xBB\xBF"), "");
    EXPECT_EQ(TrimmeDateiname("a\xEF\xBB\xBF.qsk"), "a\xEF\xBB\xBF.qsk");
}

TEST(TextUmwandlung, ZahlNachsichtig)
{
    struct F { const char* text; double wert; };
    // The longest numeric start of the text counts: "1e+" gives 1 because an exponent without
    // digits is dropped, and "0x10" gives 0 because reading ends at the x. A leading blank is not
    // skipped, and values too large or too small for a double both give 0.
    const F faelle[] = {
        {"1.5", 1.5}, {"-.5", -0.5}, {"5.", 5.0}, {"+3", 3.0}, {"1e3", 1000.0}, {"2.5E-2", 0.025},
        {"1e", 1.0}, {"1e+", 1.0}, {"12abc", 12.0}, {"1.5.6", 1.5}, {"1,5", 1.0}, {"abc", 0.0}, {"", 0.0},
        {".", 0.0}, {"--1", 0.0}, {"0x10", 0.0}, {"inf", 0.0}, {"nan", 0.0}, {" 7", 0.0},
        {"1e999", 0.0}, {"1e-999", 0.0}, {"-4e-400", 0.0},
    };
    for (const auto& f : faelle) EXPECT_EQ(LiesZahlNachsichtig(f.text), f.wert) << f.text;
}

TEST(TextUmwandlung, ZahlStreng)
{
    EXPECT_EQ(LiesZahlStreng("1.5e3").value(), 1500.0L);
    EXPECT_EQ(LiesZahlStreng("-2.5").value(), -2.5L);
    EXPECT_EQ(LiesZahlStreng("+4").value(), 4.0L);
    EXPECT_EQ(LiesZahlStreng("0.1").value(), 0.1L);   // the Extended nearest 0.1, not the Double
    // Underflow is accepted as zero, whereas the overflowing "1e5000" below is refused.
    EXPECT_EQ(LiesZahlStreng("1e-5000").value(), 0.0L);
    for (const char* text : {"", "abc", "1,5", "1.5 ", " 1.5", "1.5x", "1e", "1e5000", "-", "nan"}) {
        EXPECT_FALSE(LiesZahlStreng(text).has_value()) << text;
    }
}

TEST(TextUmwandlung, Ganzzahl)
{
    EXPECT_EQ(LiesGanzzahl("42").value(), 42);
    EXPECT_EQ(LiesGanzzahl("-42").value(), -42);
    EXPECT_EQ(LiesGanzzahl("+7").value(), 7);
    EXPECT_EQ(LiesGanzzahl("007").value(), 7);
    EXPECT_EQ(LiesGanzzahl("2147483647").value(), 2147483647);
    // Written as a difference because 2147483648 without its sign does not fit a 32-bit int.
    EXPECT_EQ(LiesGanzzahl("-2147483648").value(), -2147483647 - 1);
    for (const char* text : {"", "-", "+", "2147483648", "-2147483649", "99999999999999999999", "1.0", "1e3",
                             "12a", " 1", "1 ", "0x10"}) {
        EXPECT_FALSE(LiesGanzzahl(text).has_value()) << text;
    }
}

TEST(TextUmwandlung, ErsteZeichen)
{
    EXPECT_EQ(ErsteZeichen("abc", 2), "ab");
    EXPECT_EQ(ErsteZeichen("abc", 5), "abc");
    EXPECT_EQ(ErsteZeichen("abc", 0), "");
    // "Stäbe" has 5 characters in 6 bytes: a cut after the umlaut keeps it whole.
    EXPECT_EQ(ErsteZeichen("Stäbe", 3), "Stä");
    EXPECT_EQ(ErsteZeichen("Stäbe", 2), "St");
    EXPECT_EQ(ErsteZeichen("Stäbe", 5), "Stäbe");
}

TEST(TextUmwandlung, LiesZahlMitKommaStreng)
{
    struct F { const char* text; std::optional<double> wert; };
    // Unlike LiesZahlStreng, this reader takes a decimal comma and blanks around the number, but
    // it still refuses overflow, infinities and a second comma.
    const F faelle[] = {
        {"0,5", 0.5}, {" 1.25 ", 1.25}, {"-3", -3.0}, {"1E300", 1e300}, {"2,5e-3", 2.5e-3},
        {"xyz", std::nullopt}, {"NaN", std::nullopt}, {"inf", std::nullopt}, {"-inf", std::nullopt},
        {"1e999", std::nullopt}, {"12abc", std::nullopt}, {"", std::nullopt}, {"1,5,0", std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(LiesZahlMitKommaStreng(f.text), f.wert) << f.text;
    EXPECT_EQ(GekuerzterText("kurz"), "kurz");
    // 41 characters are cut to 40 and the dots come on top, so the result is 43 long.
    EXPECT_EQ(GekuerzterText(std::string(41, 'x')), std::string(40, 'x') + "...");
}

TEST(TextUmwandlung, ErsetzeAlle)
{
    struct F { const char* text; const char* gesucht; const char* ersatz; const char* ergebnis; };
    const F faelle[] = {
        {"1.2.3", ".", ",", "1,2,3"},
        {"aab", "ab", "b", "b"},          // a replacement can form a new occurrence
        {"aaa", "a", "aa", "aaaaaa"},     // replacement holds the searched text: one pass
        {"abc", "", "x", "abc"},
        {"abc", "x", "y", "abc"},
        {"xaabby", "ab", "", "xy"},       // the new occurrence spans the replaced text
        {"aaabbb", "ab", "c", "aacbb"},
        {"a\r\n\r\nb\r\n", "\r\n", "\n", "a\n\nb\n"},
        {"{0}{0}{1}", "{0}", "{0}{0}", "{0}{0}{0}{0}{1}"},
    };
    for (const auto& f : faelle) {
        // ErsetzeAlle changes its argument in place, so each case works on a copy. For "xaabby"
        // the first removal leaves "xaby", whose new "ab" goes too, leaving "xy".
        std::string s = f.text;
        ErsetzeAlle(s, f.gesucht, f.ersatz);
        EXPECT_EQ(s, f.ergebnis) << f.text;
    }
}

} // namespace
