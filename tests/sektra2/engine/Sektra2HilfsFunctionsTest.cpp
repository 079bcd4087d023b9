/*
 * Fixes the exact texts and values of the number formatting, parsing and small integer and sign
 * helpers. The formatting cases are rows of TextFall; each suite hands its routine to
 * PruefeBeideSprachen, which runs it once per language and expects the same text both times. The
 * language is a global of the library, so it is switched through Sprache objects, which put the
 * old value back at the end of their scope.
 */
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace sektra2;

// Sets the library's language for one scope.
class Sprache {
public:
    // The initializer saves the old language before the body overwrites it, so nested objects
    // unwind in the right order.
    explicit Sprache(bool englisch) : alt_(SpracheEnglisch) { SpracheEnglisch = englisch; }
    ~Sprache() { SpracheEnglisch = alt_; }

private:
    bool alt_;
};

// A formatting case; the library's texts do not depend on the language.
struct TextFall {
    // d is the number of decimals, and kuerzen 1 drops trailing zeros. Only the ZahlZuText suite
    // passes them on; the other suites set both to 0 and use wert alone.
    std::int32_t d;
    std::int32_t kuerzen;
    double wert;
    const char* text;
};

// GoogleTest finds this overload through the argument's namespace and prints a failing case
// readably instead of as raw bytes.
void PrintTo(const TextFall& f, std::ostream* os)
{
    *os << "(" << f.d << ", " << f.kuerzen << ", " << f.wert << ") -> \"" << f.text << "\"";
}

// Takes a plain function pointer, so the lambdas handed in must not capture anything.
void PruefeBeideSprachen(const TextFall& f, std::string (*routine)(const TextFall&))
{
    for (bool englisch : {false, true}) {
        Sprache s(englisch);
        EXPECT_EQ(routine(f), f.text) << (englisch ? "englisch" : "deutsch");
    }
}

TEST(Sektra2HilfsFunctions, SprachText)
{
    {
        Sprache s(false);
        EXPECT_EQ(SprachText("Querschnitt", "Cross section"), "Querschnitt");
    }
    {
        Sprache s(true);
        EXPECT_EQ(SprachText("Querschnitt", "Cross section"), "Cross section");
    }
}

// ZahlZuText: no replacement of tiny values, always a point
class ZahlZuTextFall : public ::testing::TestWithParam<TextFall> {};
TEST_P(ZahlZuTextFall, BeideSprachen)
{
    PruefeBeideSprachen(GetParam(), [](const TextFall& f) { return ZahlZuText(f.d, f.kuerzen, f.wert); });
}
// A positive number gets a leading blank in the sign's place, even 0.0001 rounded to 0.000.
// Shortening can remove it: 2.5 with three decimals becomes "2.5", while 2.0 with none has nothing
// to cut and stays " 2".
INSTANTIATE_TEST_SUITE_P(Sektra2HilfsFunctions, ZahlZuTextFall, ::testing::Values(
    TextFall{3, 0, -0.0001, "0.000"},
    TextFall{3, 0, 0.0001, " 0.000"},
    TextFall{3, 1, 2.5, "2.5"},
    TextFall{0, 1, 2.0, " 2"},
    TextFall{2, 0, 1.5, " 1.50"},
    TextFall{2, 0, -1.5, "-1.50"},
    TextFall{13, 0, 1E-13, " 0.0000000000001"},     // tiny values stay
    TextFall{3, 0, -1E-13, "0.000"},                // negative, rounded to zero: no sign, no blank
    TextFall{14, 1, -1E-13, "-0.0000000000001"},
    TextFall{3, 1, 100.0, "100"},
    TextFall{8, 0, -1E-10, "0.00000000"}));

// ZahlZuText10: always a decimal comma
class ZahlZuText10Fall : public ::testing::TestWithParam<TextFall> {};
TEST_P(ZahlZuText10Fall, BeideSprachen)
{
    PruefeBeideSprachen(GetParam(), [](const TextFall& f) { return ZahlZuText10(f.wert); });
}
// Large numbers give up decimals to stay within ten characters: 12345.6789 keeps four, its
// negative only three because the sign takes a place, and 123456789.4 keeps none. 1E12 would need
// 13 digits and becomes "####".
INSTANTIATE_TEST_SUITE_P(Sektra2HilfsFunctions, ZahlZuText10Fall, ::testing::Values(
    TextFall{0, 0, 1.5, "1,50000"},
    TextFall{0, 0, 12345.6789, "12345,6789"},
    TextFall{0, 0, -12345.6789, "-12345,679"},
    TextFall{0, 0, 123456789.4, "123456789"},
    TextFall{0, 0, 1E12, "####"},
    TextFall{0, 0, 1E-13, "0,00000"},
    TextFall{0, 0, 4E-6, "0,00000"},
    TextFall{0, 0, 6E-6, "0,00001"},
    TextFall{0, 0, -1E-7, "0,00000"}));

// ZahlZuText10Exp: 4 decimals down to 0, then the mantissa form; always a point
class ZahlZuText10ExpFall : public ::testing::TestWithParam<TextFall> {};
TEST_P(ZahlZuText10ExpFall, BeideSprachen)
{
    PruefeBeideSprachen(GetParam(), [](const TextFall& f) { return ZahlZuText10Exp(f.wert); });
}
// Texts are padded on the left to ten characters. 1E10 has eleven digits and turns into
// 10.0000e09, a mantissa of 10 with the exponent one lower; for -1E9 that form is eleven
// characters long.
INSTANTIATE_TEST_SUITE_P(Sektra2HilfsFunctions, ZahlZuText10ExpFall, ::testing::Values(
    TextFall{0, 0, 1.5, "    1.5000"},
    TextFall{0, 0, 0.0, "    0.0000"},
    TextFall{0, 0, 1E-13, "    0.0000"},
    TextFall{0, 0, -1E-13, "    0.0000"},
    TextFall{0, 0, 123456.789, "123456.789"},       // 3 decimals
    TextFall{0, 0, -123456.789, "-123456.79"},      // 2 decimals
    TextFall{0, 0, 9999999999.0, "9999999999"},
    TextFall{0, 0, 1E10, "10.0000e09"},             // one-digit exponent
    TextFall{0, 0, -1E9, "-10.0000e08"},
    TextFall{0, 0, 1.5E10, " 1.5000e10"},           // two-digit exponent
    TextFall{0, 0, -2.5E12, "-2.5000e12"}));

// ZahlZuText10ExpKomma: the same with a decimal comma
class ZahlZuText10ExpKommaFall : public ::testing::TestWithParam<TextFall> {};
TEST_P(ZahlZuText10ExpKommaFall, BeideSprachen)
{
    PruefeBeideSprachen(GetParam(), [](const TextFall& f) { return ZahlZuText10ExpKomma(f.wert); });
}
INSTANTIATE_TEST_SUITE_P(Sektra2HilfsFunctions, ZahlZuText10ExpKommaFall, ::testing::Values(
    TextFall{0, 0, 1.5, "    1,5000"},
    TextFall{0, 0, 123456.789, "123456,789"},
    TextFall{0, 0, 1E10, "10,0000e09"},
    TextFall{0, 0, 1.5E10, " 1,5000e10"}));

TEST(Sektra2HilfsFunctions, TextZuZahl)
{
    struct F { const char* text; double wert; };
    // Comma and point both count as the decimal sign, and outer blanks are ignored. Reading stops
    // at the first foreign character, so "3,5 kN" gives 3.5; text without a number gives 0.0,
    // which a caller can't tell from a real zero.
    const F faelle[] = {{" 1,5 ", 1.5}, {"1.5", 1.5}, {"-2,25e1", -22.5}, {"", 0.0}, {"abc", 0.0}, {"3,5 kN", 3.5}};
    for (const auto& f : faelle) EXPECT_EQ(TextZuZahl(f.text), f.wert) << f.text;
}

TEST(Sektra2HilfsFunctions, IntZuTextBreiteErsetzeTextVorzeichen)
{
    EXPECT_EQ(IntZuTextBreite(42, 5), "   42");
    // The width is a minimum: seven characters stay whole in a width of 3.
    EXPECT_EQ(IntZuTextBreite(-123456, 3), "-123456");
    std::string s = "0.5;1.5";
    ErsetzeText(s, ".", ",");
    EXPECT_EQ(s, "0,5;1,5");
    // Zero counts as positive, so the result is 1 and not 0.
    EXPECT_EQ(VorzeichenVon(0.0), 1);
    EXPECT_EQ(VorzeichenVon(-2.0), -1);
}

TEST(Sektra2HilfsFunctions, MaxMin)
{
    EXPECT_EQ(MaxReal(1.5, -2.0), 1.5);
    EXPECT_EQ(MinReal(1.5, -2.0), -2.0);
    EXPECT_EQ(MaxInteger(-3, 7), 7);
    EXPECT_EQ(MinInteger(-3, 7), -3);
    EXPECT_EQ(MaxInteger(4, 4), 4);
}

} // namespace
