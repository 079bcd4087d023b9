/*
 * Pins down, character by character, how numbers become text and text becomes numbers, and checks
 * the small calculation helpers beside them. Each formatting routine has a table of TextFall rows
 * and a parameterized test that hands the routine to PruefeBeideSprachen, which runs it once in
 * English and once in German. The language is the global SpracheEnglisch, which the guard Sprache
 * sets and restores, so no test leaves it changed for the next. Leading blanks, missing signs and
 * the number of decimals in the expected texts are part of the contract.
 */
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

using namespace rahmex;

const double NaN = std::numeric_limits<double>::quiet_NaN();

// Sets the language for one scope.
class Sprache {
public:
    // The old value is saved in the initializer, before the body overwrites the global. The guard
    // needs a name: an unnamed temporary would restore the language at the end of its own
    // statement.
    explicit Sprache(bool englisch) : alt_(SpracheEnglisch) { SpracheEnglisch = englisch; }
    ~Sprache() { SpracheEnglisch = alt_; }

private:
    bool alt_;
};

// A formatting case with the English and the German text.
struct TextFall {
    // The meaning of a and b depends on the routine: decimals and trim flag for ZahlZuText and
    // ZahlZuTextSkaliert, width and decimals for ZahlZuTextFest. Routines that take only a value
    // have 0 in both.
    std::int32_t a;
    std::int32_t b;
    double wert;
    const char* englisch;
    const char* deutsch;
};

// GoogleTest finds this overload by argument lookup and uses it to describe a failing row, instead
// of printing raw bytes.
void PrintTo(const TextFall& f, std::ostream* os)
{
    *os << "(" << f.a << ", " << f.b << ", " << f.wert << ") -> \"" << f.englisch << "\"";
}

// Takes a plain function pointer, so the lambdas passed in must not capture anything. Each block
// ends the life of its guard before the next language is set.
void PruefeBeideSprachen(const TextFall& f, std::string (*routine)(const TextFall&))
{
    {
        Sprache s(true);
        EXPECT_EQ(routine(f), f.englisch) << "englisch, Wert " << f.wert << " (" << f.a << ", " << f.b << ")";
    }
    {
        Sprache s(false);
        EXPECT_EQ(routine(f), f.deutsch) << "deutsch, Wert " << f.wert << " (" << f.a << ", " << f.b << ")";
    }
}

TEST(HilfsFunctions, SprachText)
{
    {
        Sprache s(false);
        EXPECT_EQ(SprachText("Träger", "Beam"), "Träger");
    }
    {
        Sprache s(true);
        EXPECT_EQ(SprachText("Träger", "Beam"), "Beam");
    }
}

// ZahlZuText(d, kuerzen, wert)
class ZahlZuTextFall : public ::testing::TestWithParam<TextFall> {};
TEST_P(ZahlZuTextFall, BeideSprachen)
{
    PruefeBeideSprachen(GetParam(), [](const TextFall& f) { return ZahlZuText(f.a, f.b, f.wert); });
}
// Values of 0 or more get a blank in place of the sign, which trimming removes along with trailing
// zeros. A value replaced by 0 for being tiny counts as positive and keeps the blank (-1E-13),
// whereas one that only rounds to zero loses its sign and gets no blank (-0.0001). 2.675 must give
// 2.68 although the nearest double lies slightly below it, so plain rounding of the binary value
// is not enough.
INSTANTIATE_TEST_SUITE_P(HilfsFunctions, ZahlZuTextFall, ::testing::Values(
    TextFall{3, 0, -0.0001, "0.000", "0,000"},          // negative zero: no sign, no blank
    TextFall{3, 0, 0.0001, " 0.000", " 0,000"},
    TextFall{3, 1, 2.5, "2.5", "2,5"},
    TextFall{0, 1, 2.0, " 2", " 2"},                    // no decimals: trim flag without effect
    TextFall{2, 0, 1.5, " 1.50", " 1,50"},
    TextFall{2, 0, -1.5, "-1.50", "-1,50"},
    TextFall{3, 0, 5E-13, " 0.000", " 0,000"},          // tiny values count as 0
    TextFall{13, 0, 1E-13, " 0.0000000000000", " 0,0000000000000"},
    TextFall{3, 0, -1E-13, " 0.000", " 0,000"},
    TextFall{3, 1, -0.0001, "0", "0"},
    TextFall{3, 1, 100.0, "100", "100"},
    TextFall{1, 1, 1234.05, "1234.1", "1234,1"},
    TextFall{0, 0, -0.4, "0", "0"},
    TextFall{8, 0, -1E-10, "0.00000000", "0,00000000"},
    TextFall{2, 0, 2.675, " 2.68", " 2,68"},
    TextFall{2, 0, NaN, " 0.00", " 0,00"},
    TextFall{3, 0, 1E15, " 1000000000000000.000", " 1000000000000000,000"}));

// Values beyond the integers a double holds: an exponent, as in the unbalanced load of a run that
// diverged and in the notes on the settings file.
INSTANTIATE_TEST_SUITE_P(GrosseWerte, ZahlZuTextFall, ::testing::Values(
    TextFall{2, 1, 1.2345678901234567e186, "1.23456789012346e186", "1,23456789012346e186"},
    TextFall{8, 1, 1E300, "1e300", "1e300"},
    TextFall{6, 1, -2.5E17, "-2.5e17", "-2,5e17"},
    TextFall{2, 0, 1E20, " 1.00e20", " 1,00e20"}));

// ZahlZuText14(wert)
class ZahlZuText14Fall : public ::testing::TestWithParam<TextFall> {};
TEST_P(ZahlZuText14Fall, BeideSprachen)
{
    PruefeBeideSprachen(GetParam(), [](const TextFall& f) { return ZahlZuText14(f.wert); });
}
// Up to 14 characters the decimals give way to the integer digits: six digits leave seven
// decimals, a minus sign costs one more. 1.2E14 has 15 digits and changes to the mantissa form,
// where a negative value is 15 characters long, one more than the rest.
INSTANTIATE_TEST_SUITE_P(HilfsFunctions, ZahlZuText14Fall, ::testing::Values(
    TextFall{0, 0, 0.0, "    0.00000000", "    0,00000000"},
    TextFall{0, 0, 1.5, "    1.50000000", "    1,50000000"},
    TextFall{0, 0, -1E-13, "    0.00000000", "    0,00000000"},
    TextFall{0, 0, -1E-9, "    0.00000000", "    0,00000000"},
    TextFall{0, 0, 123456.789, "123456.7890000", "123456,7890000"},        // 7 decimals
    TextFall{0, 0, -123456.789, "-123456.789000", "-123456,789000"},       // 6 decimals
    TextFall{0, 0, 12345678901234.0, "12345678901234", "12345678901234"},  // 0 decimals
    TextFall{0, 0, 1.2E14, "12.00000000e13", "12,00000000e13"},            // mantissa form
    TextFall{0, 0, -1.2E14, "-12.00000000e13", "-12,00000000e13"},
    TextFall{0, 0, 5E20, " 5.00000000e20", " 5,00000000e20"}));

// ZahlZuText10(wert)
class ZahlZuText10Fall : public ::testing::TestWithParam<TextFall> {};
TEST_P(ZahlZuText10Fall, BeideSprachen)
{
    PruefeBeideSprachen(GetParam(), [](const TextFall& f) { return ZahlZuText10(f.wert); });
}
// Five decimals at most, fewer if the text would exceed 10 characters, and no padding in front.
// -999999999.6 shows that the length counts after rounding: it becomes -1000000000 with 11
// characters, hence the hash signs.
INSTANTIATE_TEST_SUITE_P(HilfsFunctions, ZahlZuText10Fall, ::testing::Values(
    TextFall{0, 0, 1.5, "1.50000", "1,50000"},
    TextFall{0, 0, 1234.5678, "1234.56780", "1234,56780"},        // 5 decimals
    TextFall{0, 0, 12345.6789, "12345.6789", "12345,6789"},       // 4 decimals
    TextFall{0, 0, -12345.6789, "-12345.679", "-12345,679"},      // 3 decimals
    TextFall{0, 0, 123456789.4, "123456789", "123456789"},        // 0 decimals
    TextFall{0, 0, 1E12, "####", "####"},
    TextFall{0, 0, -999999999.6, "####", "####"},
    TextFall{0, 0, 1E-13, "0.00000", "0,00000"},
    TextFall{0, 0, -1E-7, "0.00000", "0,00000"}));

// ZahlZuText10Exp(wert)
class ZahlZuText10ExpFall : public ::testing::TestWithParam<TextFall> {};
TEST_P(ZahlZuText10ExpFall, BeideSprachen)
{
    PruefeBeideSprachen(GetParam(), [](const TextFall& f) { return ZahlZuText10Exp(f.wert); });
}
// Fills 10 characters with as many decimals as fit and falls back to an exponent where
// ZahlZuText10 gives up. Here too a negative value in exponent form may take 11: -1E9 becomes
// -10.0000e08.
INSTANTIATE_TEST_SUITE_P(HilfsFunctions, ZahlZuText10ExpFall, ::testing::Values(
    TextFall{0, 0, 1.5, "1.50000000", "1,50000000"},
    TextFall{0, 0, 0.0, "0.00000000", "0,00000000"},
    TextFall{0, 0, -1.5, "-1.5000000", "-1,5000000"},
    TextFall{0, 0, 123456.789, "123456.789", "123456,789"},
    TextFall{0, 0, 9999999999.0, "9999999999", "9999999999"},
    TextFall{0, 0, 1E10, "10.0000e09", "10,0000e09"},             // one-digit exponent
    TextFall{0, 0, -1E9, "-10.0000e08", "-10,0000e08"},
    TextFall{0, 0, 1.5E10, " 1.5000e10", " 1,5000e10"},           // two-digit exponent
    TextFall{0, 0, 1E-13, "0.00000000", "0,00000000"},
    TextFall{0, 0, -1E-9, " 0.0000000", " 0,0000000"}));   // "-0.0000000" fits, shown unsigned

// ZahlZuText5(wert): always a point
class ZahlZuText5Fall : public ::testing::TestWithParam<TextFall> {};
TEST_P(ZahlZuText5Fall, BeideSprachen)
{
    PruefeBeideSprachen(GetParam(), [](const TextFall& f) { return ZahlZuText5(f.wert); });
}
// The minus sign is not counted in the five characters. 99999.7 would round to six digits, so it
// takes the exponent form; its mantissa 9.99997 then rounds to 10.00 while the exponent stays at
// 4, which gives 10.00e4 and not 1.00e5.
INSTANTIATE_TEST_SUITE_P(HilfsFunctions, ZahlZuText5Fall, ::testing::Values(
    TextFall{0, 0, 1.5, "1.500", "1.500"},
    TextFall{0, 0, -1.5, "-1.500", "-1.500"},
    TextFall{0, 0, 12.345, "12.35", "12.35"},
    TextFall{0, 0, 123.45, "123.5", "123.5"},
    TextFall{0, 0, 1234.5, "1235", "1235"},
    TextFall{0, 0, 99999.0, "99999", "99999"},
    TextFall{0, 0, 123456.0, "1.23e5", "1.23e5"},
    TextFall{0, 0, -123456.0, "-1.23e5", "-1.23e5"},
    TextFall{0, 0, 99999.7, "10.00e4", "10.00e4"},
    TextFall{0, 0, -0.0001, "0.000", "0.000"},
    TextFall{0, 0, 1E-13, "0.000", "0.000"}));

// ZahlZuTextFest(breite, d, wert)
class ZahlZuTextFestFall : public ::testing::TestWithParam<TextFall> {};
TEST_P(ZahlZuTextFestFall, BeideSprachen)
{
    PruefeBeideSprachen(GetParam(), [](const TextFall& f) { return ZahlZuTextFest(f.a, f.b, f.wert); });
}
// Decimals are dropped until the text fits the width: 123.456 in 6 characters keeps two of three.
// If even the integer part is too long, hash signs appear, right-aligned like a number so that
// columns stay in line.
INSTANTIATE_TEST_SUITE_P(HilfsFunctions, ZahlZuTextFestFall, ::testing::Values(
    TextFall{8, 3, 1.5, "   1.500", "   1,500"},
    TextFall{6, 3, 123.456, "123.46", "123,46"},
    TextFall{5, 3, -12.5, "-12.5", "-12,5"},
    TextFall{4, 3, 1.5, "1.50", "1,50"},                // decimals cut to width - 2
    TextFall{4, 2, 1234.0, "1234", "1234"},
    TextFall{4, 2, 12345.0, "####", "####"},
    TextFall{6, 2, 1234567.0, "  ####", "  ####"},
    TextFall{6, 2, -0.001, "  0.00", "  0,00"},
    TextFall{6, 2, 1E-13, "  0.00", "  0,00"}));

// ZahlZuTextSkaliert(d, kuerzen, wert): scaled forms always with a point
class ZahlZuTextSkaliertFall : public ::testing::TestWithParam<TextFall> {};
TEST_P(ZahlZuTextSkaliertFall, BeideSprachen)
{
    PruefeBeideSprachen(GetParam(), [](const TextFall& f) { return ZahlZuTextSkaliert(f.a, f.b, f.wert); });
}
INSTANTIATE_TEST_SUITE_P(HilfsFunctions, ZahlZuTextSkaliertFall, ::testing::Values(
    TextFall{3, 0, 0.0, "0", "0"},
    TextFall{2, 0, 5E-10, "0.50e-9", "0.50e-9"},
    TextFall{2, 0, -2.5E-7, "-0.25e-6", "-0.25e-6"},
    TextFall{2, 0, 1.5E-4, "0.15e-3", "0.15e-3"},
    TextFall{4, 0, 1E-13, "0.0001e-9", "0.0001e-9"},    // no replacement of tiny values here
    TextFall{2, 0, -1E-13, " 0.00e-9", " 0.00e-9"},
    TextFall{3, 0, 0.5, " 0.500", " 0,500"},
    TextFall{3, 1, 5.25, "5.25", "5,25"},
    TextFall{3, 0, 12.5, " 12.5", " 12,5"},
    TextFall{3, 0, 999.5, " 1000", " 1000"},
    TextFall{3, 0, 2E9, " 2000000000", " 2000000000"}));

// The width is a minimum: shorter numbers are padded on the left, and longer ones are written in
// full and not cut.
TEST(HilfsFunctions, IntZuTextBreite)
{
    EXPECT_EQ(IntZuTextBreite(42, 5), "   42");
    EXPECT_EQ(IntZuTextBreite(-42, 5), "  -42");
    EXPECT_EQ(IntZuTextBreite(123456, 3), "123456");
    EXPECT_EQ(IntZuTextBreite(0, 0), "0");
}

// Never fails: reading stops at the first character that does not fit, and text without a number
// gives 0. Point and comma both work as decimal sign in either language, so thousands separators
// are not understood: "1.000,5" ends at the comma and gives 1.
TEST(HilfsFunctions, TextZuZahl)
{
    struct F { const char* text; double wert; };
    const F faelle[] = {
        {" 1,5 ", 1.5}, {"1.5", 1.5}, {"-2,25e1", -22.5}, {"", 0.0}, {"abc", 0.0}, {"1,5,6", 1.5},
        {"12 34", 12.0}, {"\t7\t", 7.0}, {",5", 0.5}, {"1.000,5", 1.0},
    };
    for (bool englisch : {false, true}) {
        Sprache s(englisch);
        for (const auto& f : faelle) EXPECT_EQ(TextZuZahl(f.text), f.wert) << f.text;
    }
}

// Stricter than TextZuZahl: apart from blanks at the ends the whole text must be an integer, or an
// exception is thrown. Empty text still gives 0. 2147483647 is the largest 32-bit value, and one
// more is refused instead of wrapping.
TEST(HilfsFunctions, TextZuInt)
{
    struct F { const char* text; std::int32_t wert; };
    const F faelle[] = {{"", 0}, {"   ", 0}, {" 42 ", 42}, {"-7", -7}, {"+7", 7}, {"2147483647", 2147483647}};
    for (const auto& f : faelle) EXPECT_EQ(TextZuInt(f.text), f.wert) << f.text;
    for (const char* text : {"4.2", "4,2", "abc", "1e3", "12 3", "2147483648", "-"}) {
        EXPECT_THROW(TextZuInt(text), KonvertierungsFehler) << text;
    }
}

TEST(HilfsFunctions, TextZuIntMeldungInBeidenSprachen)
{
    for (bool englisch : {false, true}) {
        Sprache s(englisch);
        try {
            TextZuInt(" x1 ");
            // Reached only if no exception came; FAIL returns from the test, so the second
            // language is not tried then.
            FAIL() << "no conversion error";
        } catch (const KonvertierungsFehler& e) {
            // The error carries the trimmed text, without the blanks of the input.
            EXPECT_EQ(e.Text(), "x1");
            EXPECT_STREQ(e.what(), englisch ? "'x1' is not a valid integer value" : "'x1' ist kein gültiger Integerwert");
        }
    }
}

TEST(HilfsFunctions, ErsetzeText)
{
    std::string s = "1.5 2.5 3.5";
    ErsetzeText(s, ".", ",");
    EXPECT_EQ(s, "1,5 2,5 3,5");
}

// Each call cuts the first word off the line, so repeated calls read a row of numbers. An
// exhausted line gives 0.0 just as a word that is no number does; a caller that must tell them
// apart has to look at the line first.
TEST(HilfsFunctions, ErsteZahlAusZeile)
{
    std::string zeile = "  1.5\t2,5  -3e2 ";
    EXPECT_EQ(ErsteZahlAusZeile(zeile), 1.5);
    EXPECT_EQ(zeile, "2,5  -3e2");
    EXPECT_EQ(ErsteZahlAusZeile(zeile), 2.5);
    EXPECT_EQ(zeile, "-3e2");
    EXPECT_EQ(ErsteZahlAusZeile(zeile), -300.0);
    EXPECT_EQ(zeile, "");
    EXPECT_EQ(ErsteZahlAusZeile(zeile), 0.0);

    zeile = "7 \t8";   // the blank comes first
    EXPECT_EQ(ErsteZahlAusZeile(zeile), 7.0);
    EXPECT_EQ(zeile, "8");
    // The unreadable word is removed as well, so a reading loop moves on instead of meeting it
    // again.
    zeile = "abc def";
    EXPECT_EQ(ErsteZahlAusZeile(zeile), 0.0);
    EXPECT_EQ(zeile, "def");
}

// The arguments are two points, x before y, and then the x sought. The last case runs past the
// second point with the same slope: 10 + (5 - 1) * 10 / 2 = 30.
TEST(HilfsFunctions, Interpoliere)
{
    EXPECT_DOUBLE_EQ(Interpoliere(0, 0, 2, 4, 1), 2.0);
    EXPECT_DOUBLE_EQ(Interpoliere(1, 10, 3, 20, 2), 15.0);
    EXPECT_DOUBLE_EQ(Interpoliere(1, 10, 3, 20, 5), 30.0);   // extrapolates
}

// Works through the logarithm, hence the tolerances for results that are whole numbers. Base 0
// with a positive exponent still gives exactly 0, with a negative one no finite value.
TEST(HilfsFunctions, Potenz)
{
    EXPECT_NEAR(Potenz(2, 10), 1024.0, 1E-9);
    EXPECT_NEAR(Potenz(9, 0.5), 3.0, 1E-12);
    EXPECT_NEAR(Potenz(10, -2), 0.01, 1E-15);
    EXPECT_EQ(Potenz(0, 2), 0.0);
    EXPECT_FALSE(std::isfinite(Potenz(0, -1)));
    EXPECT_TRUE(std::isnan(Potenz(-2, 2)));   // exp(2·ln(-2))
}

// There is no result 0: both zeros count as positive, so the result can be used as a factor
// without wiping out a value.
TEST(HilfsFunctions, VorzeichenVon)
{
    EXPECT_EQ(VorzeichenVon(0.0), 1);
    EXPECT_EQ(VorzeichenVon(-0.0), 1);
    EXPECT_EQ(VorzeichenVon(5.0), 1);
    EXPECT_EQ(VorzeichenVon(-1E-300), -1);
}

TEST(HilfsFunctions, DreiRechteckWerte)
{
    // The first three arguments are outputs: area, depth of the centroid below the top edge and
    // second moment of area. Then follow width and height of each rectangle from top to bottom.
    double a = 0, zs = 0, i = 0;
    // Three equal rectangles stacked are one rectangle three times as high.
    DreiRechteckWerte(a, zs, i, 0.3, 0.2, 0.3, 0.2, 0.3, 0.2);
    EXPECT_NEAR(a, 0.3 * 0.6, 1E-15);
    EXPECT_NEAR(zs, 0.3, 1E-15);
    EXPECT_NEAR(i, 0.3 * 0.6 * 0.6 * 0.6 / 12, 1E-15);

    // T section: flange 1.0 × 0.2 on a web 0.3 × 0.6.
    DreiRechteckWerte(a, zs, i, 1.0, 0.2, 0.3, 0.6, 0.0, 0.0);
    // The web begins 0.2 below the top and is 0.6 high, so its own centroid lies at 0.5; the
    // flange's lies at 0.1. Weighted by the areas 0.2 and 0.18 this gives about 0.289.
    const double z = (0.2 * 0.1 + 0.18 * 0.5) / 0.38;
    EXPECT_NEAR(a, 0.38, 1E-15);
    EXPECT_NEAR(zs, z, 1E-15);
    // Parallel axis theorem: the own moment b·h³/12 of both parts plus area times squared distance
    // from the common centroid.
    EXPECT_NEAR(i, 0.008 / 12 + 0.3 * 0.216 / 12 + 0.2 * (z - 0.1) * (z - 0.1) + 0.18 * (z - 0.5) * (z - 0.5), 1E-15);

    // Widths of 0 make the total area 0 although the heights are not, and dividing by it would
    // give NaN. The outputs still hold the T section's values, so the zeros also prove that they
    // are written in this case.
    DreiRechteckWerte(a, zs, i, 0, 1, 0, 1, 0, 1);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(zs, 0.0);
    EXPECT_EQ(i, 0.0);
}

// The ring has slots 0 to 31, so the one before 0 is 31 and not -1.
TEST(HilfsFunctions, VorigerUndoIndex)
{
    EXPECT_EQ(VorigerUndoIndex(5), 4);
    EXPECT_EQ(VorigerUndoIndex(1), 0);
    EXPECT_EQ(VorigerUndoIndex(0), 31);
    EXPECT_EQ(VorigerUndoIndex(31), 30);
}

} // namespace
