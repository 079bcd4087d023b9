/*
 * Checks the conversion of doubles to decimal text: fixed decimals, text fitted to a width,
 * exponent forms, and the clean-up of a minus before zero. Tables pin single results, and two
 * sweeps feed thousands of generated decimal texts through Lies and FestKomma and compare with
 * text built from integers alone. The expected side therefore never depends on floating-point
 * arithmetic. The second half covers numbers shown beside another one, which get extra decimals
 * until the two can be told apart.
 */
#include "platform/core/FestKomma.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace platform;

struct Fall {
    double x;
    // A minimum, not a limit: shorter text is padded with blanks on the left, longer text stays
    // whole, as 123.456 with width 2 and one decimal gives "123.5".
    int breite;
    int dezimalen;
    const char* text;
};

class FestKommaFall : public ::testing::TestWithParam<Fall> {};

TEST_P(FestKommaFall, Text)
{
    const auto& f = GetParam();
    EXPECT_EQ(FestKomma(f.x, f.breite, f.dezimalen), f.text) << f.x << " " << f.breite << " " << f.dezimalen;
}

// Values whose last digit is a 5: rounded half away from zero on the decimal value.
INSTANTIATE_TEST_SUITE_P(Halbe, FestKommaFall, ::testing::Values(
    Fall{0.5, 0, 0, "1"}, Fall{1.5, 0, 0, "2"}, Fall{2.5, 0, 0, "3"}, Fall{-2.5, 0, 0, "-3"},
    Fall{-0.5, 0, 0, "-1"}, Fall{12345.5, 0, 0, "12346"}, Fall{0.125, 0, 2, "0.13"},
    Fall{-0.125, 0, 2, "-0.13"}, Fall{0.375, 0, 2, "0.38"}, Fall{2.675, 0, 2, "2.68"},
    Fall{1.005, 0, 2, "1.01"}, Fall{0.285, 0, 2, "0.29"}, Fall{-0.285, 0, 2, "-0.29"},
    Fall{1.0005, 0, 3, "1.001"}, Fall{9.995, 0, 2, "10.00"}, Fall{-9.995, 0, 2, "-10.00"},
    Fall{0.05, 0, 1, "0.1"}, Fall{0.45, 0, 1, "0.5"}, Fall{1.45, 0, 1, "1.5"}, Fall{0.0005, 0, 3, "0.001"},
    Fall{0.00005, 0, 4, "0.0001"}, Fall{99.5, 0, 0, "100"}, Fall{1234567.8945, 0, 3, "1234567.895"},
    Fall{0.123456785, 0, 8, "0.12345679"}, Fall{1.15, 0, 1, "1.2"}, Fall{-1.15, 0, 1, "-1.2"}));

// Edge cases of sign, width and range. A negative value that rounds to zero keeps its minus
// ("-0.000"), while a true -0.0 shows none. A negative count of decimals acts like 0, so 1.5 with
// -1 gives "2". NaN and the infinities ignore the decimals but still obey the width.
INSTANTIATE_TEST_SUITE_P(Sonstige, FestKommaFall, ::testing::Values(
    Fall{0.00049, 0, 3, "0.000"}, Fall{-0.0004, 0, 3, "-0.000"}, Fall{-0.0001, 6, 3, "-0.000"},
    Fall{0.0, 5, 2, " 0.00"}, Fall{-0.0, 0, 1, "0.0"}, Fall{3.14159, 10, 2, "      3.14"},
    Fall{123.456, 2, 1, "123.5"}, Fall{1.5, 0, -1, "2"}, Fall{1e20, 0, 2, "100000000000000000000.00"},
    Fall{-1e15, 0, 0, "-1000000000000000"}, Fall{5e-324, 0, 3, "0.000"}, Fall{1.25e-7, 0, 9, "0.000000125"},
    Fall{0.1, 0, 20, "0.10000000000000000000"}, Fall{42.0, 8, 0, "      42"},
    Fall{std::numeric_limits<double>::quiet_NaN(), 5, 2, "  Nan"},
    Fall{std::numeric_limits<double>::infinity(), 0, 2, "+Inf"},
    Fall{-std::numeric_limits<double>::infinity(), 6, 2, "  -Inf"}));

// Simple deterministic generator for the sweeps below.
std::uint64_t Naechste(std::uint64_t& z)
{
    // Unsigned overflow is intended here: it is the modulus 2^64 of the generator. The low bits of
    // such a sequence repeat after short periods, so the return drops 20 of them before the
    // callers take a remainder.
    z = z * 6364136223846793005ULL + 1442695040888963407ULL;
    return z >> 20;
}

// Writes n / 10^d exactly, by moving digits only. Zeros are put in front until at least one digit
// stands before the point: n = 5 with d = 3 becomes "0005" and then "0.005".
std::string MitPunkt(std::uint64_t n, int d)
{
    std::string s = std::to_string(n);
    if (d == 0) return s;
    if (s.size() < static_cast<std::size_t>(d + 1)) s.insert(0, static_cast<std::size_t>(d + 1) - s.size(), '0');
    s.insert(s.size() - static_cast<std::size_t>(d), ".");
    return s;
}

// from_chars ignores the locale, so the point is the decimal separator whatever the environment
// says. It also picks the double nearest to the text, which the round trips below rely on.
double Lies(const std::string& s)
{
    double x = 0;
    std::from_chars(s.data(), s.data() + s.size(), x);
    return x;
}

// A decimal text read as a Double comes back unchanged with its own decimals.
TEST(FestKomma, RundreiseDezimaltext)
{
    std::uint64_t z = 7;
    for (int i = 0; i < 20000; ++i) {
        const int d = static_cast<int>(Naechste(z) % 7);
        // At most 12 significant digits. A double keeps any decimal of up to 15, so the text must
        // come back exactly.
        const std::uint64_t n = Naechste(z) % 1000000000000ULL;
        const std::string text = MitPunkt(n, d);
        EXPECT_EQ(FestKomma(Lies(text), 0, d), text);
        // For n = 0 the argument is -0.0, which is shown without a minus; hence the plain text is
        // expected.
        EXPECT_EQ(FestKomma(-Lies(text), 0, d), n == 0 ? text : "-" + text);
    }
}

// A decimal text ending in 5 rounds away from zero when one decimal less is asked for.
TEST(FestKomma, HalbeWegVonNull)
{
    std::uint64_t z = 11;
    for (int i = 0; i < 20000; ++i) {
        const int d = static_cast<int>(Naechste(z) % 6);
        const std::uint64_t k = Naechste(z) % 100000000000ULL;
        // Appends a 5 as the extra decimal: k = 12 with d = 1 reads "1.25" and must become "1.3",
        // which is k + 1 with one decimal. The double itself often lies slightly below or above
        // the half, so rounding its binary value would fail here.
        const std::string halb = MitPunkt(k * 10 + 5, d + 1);
        const std::string erwartet = MitPunkt(k + 1, d);
        EXPECT_EQ(FestKomma(Lies(halb), 0, d), erwartet) << halb;
        // No exception for zero as in the sweep above: k + 1 is at least 1, so the result always
        // carries its minus.
        EXPECT_EQ(FestKomma(-Lies(halb), 0, d), "-" + erwartet) << halb;
    }
}

TEST(FestKomma, Passend)
{
    // The decimals fill the width, up to the maximum in the last argument: 3.14159 in 7 characters
    // has room for five, -1.5 in 6 for three. 12345 in 5 has room for none and drops the point
    // too. If even the integer part is too long, there is no value.
    EXPECT_EQ(FestKommaPassend(3.14159, 7, 8).value(), "3.14159");
    EXPECT_EQ(FestKommaPassend(-1.5, 6, 8).value(), "-1.500");
    EXPECT_EQ(FestKommaPassend(12345.0, 5, 8).value(), "12345");
    EXPECT_FALSE(FestKommaPassend(123456.0, 5, 8).has_value());
    EXPECT_FALSE(FestKommaPassend(1.0, 0, 3).has_value());
}

TEST(FestKomma, MitExponent)
{
    // An exact power of ten gets the mantissa 10 and an exponent one lower, so 1e10 reads
    // 10.0000e09, while 1.5e10 keeps a mantissa below 10. With a minus in front, the 10 makes the
    // text 11 characters long instead of 10.
    EXPECT_EQ(FestKommaMitExponent(1e10, 10, 7, 4), "10.0000e09");
    EXPECT_EQ(FestKommaMitExponent(1.5e10, 10, 7, 4), " 1.5000e10");
    EXPECT_EQ(FestKommaMitExponent(-1e9, 10, 7, 4), "-10.0000e08");
    EXPECT_EQ(FestKommaMitExponent(5.0, 10, 7, 4), " 5.0000e00");
}

TEST(FestKomma, Frei)
{
    struct F { double x; int d; int kuerzen; const char* text; };
    // Without shortening, a positive value has a blank where the minus would stand. A negative
    // value that rounds to zero loses its minus and gets no blank, so -0.0001 gives "0.000" but
    // 0.0001 gives " 0.000". Shortening drops trailing zeros and the blank, except when 0 decimals
    // are asked for: 2.0 gives " 2".
    const F faelle[] = {
        {-0.0001, 3, 0, "0.000"}, {0.0001, 3, 0, " 0.000"}, {2.5, 3, 1, "2.5"}, {2.0, 0, 1, " 2"},
        {1.5, 2, 0, " 1.50"}, {100.0, 3, 1, "100"}, {-0.0001, 3, 1, "0"}, {-1e-10, 9, 0, "0.000000000"},
        {-2.25, 1, 0, "-2.3"}, {std::nan(""), 1, 0, " Nan"},
    };
    for (const auto& f : faelle) EXPECT_EQ(FestKommaFrei(f.x, f.d, f.kuerzen), f.text) << f.x;
}

// Beyond the integers a double holds exactly the free form has an exponent instead of hundreds
// of digits: 15 significant digits shortened, or the asked decimals of the mantissa.
TEST(FestKomma, FreiGrosseWerteMitExponent)
{
    struct F { double x; int d; int kuerzen; const char* text; };
    // The switch lies at 1e17: 99999999999999984 is the largest double below it and is still
    // written out, rounded to 16 significant digits. 1e17 itself has an exponent.
    const F faelle[] = {
        {1e300, 8, 1, "1e300"},
        {-1.5e20, 2, 1, "-1.5e20"},
        {1.2345678901234567e186, 2, 1, "1.23456789012346e186"},
        {1e300, 2, 0, " 1.00e300"},
        {-2.5e17, 1, 0, "-2.5e17"},
        {1e17, 0, 1, " 1e17"},
        {1e16, 2, 1, "10000000000000000"},
        {99999999999999984.0, 2, 1, "99999999999999980"},
        {1e15, 3, 0, " 1000000000000000.000"},
        {-std::numeric_limits<double>::max(), 8, 1, "-1.79769313486232e308"},
    };
    for (const auto& f : faelle) EXPECT_EQ(FestKommaFrei(f.x, f.d, f.kuerzen), f.text) << f.x;
}

TEST(FestKomma, NegativeNull)
{
    struct F { const char* text; bool negativeNull; const char* ohne; };
    // Only a minus followed by zeros counts, with one point or comma that has digits after it;
    // "-0.", "-0.0.0" and "-0e3" are left alone. The minus is replaced by a blank rather than
    // removed, so the text keeps its length and columns stay aligned.
    const F faelle[] = {
        {"-0", true, " 0"}, {"-0.000", true, " 0.000"}, {"  -0,00", true, "   0,00"}, {"-0.0000000000", true, " 0.0000000000"},
        {"-0.001", false, "-0.001"}, {"-10", false, "-10"}, {"0.00", false, "0.00"}, {"-", false, "-"},
        {"-0.", false, "-0."}, {"-0.0.0", false, "-0.0.0"}, {"-0e3", false, "-0e3"}, {"", false, ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(IstNegativeNull(f.text), f.negativeNull) << f.text;
        std::string s = f.text;
        OhneNegativeNull(s);
        EXPECT_EQ(s, f.ohne);
    }
}

TEST(FestKomma, Rechtsbuendig)
{
    EXPECT_EQ(Rechtsbuendig("42", 5), "   42");
    EXPECT_EQ(Rechtsbuendig("123456", 3), "123456");
    // A negative width means no padding.
    EXPECT_EQ(Rechtsbuendig("7", -2), "7");
}

} // namespace

namespace {

// A value beside another: as many decimals as tell the two apart; a value that would show as 0
// though it is not 0 with an exponent.
struct Unterscheidbar {
    const char* name;
    double x, neben;
    // The starting number of decimals, raised when the two values would look alike: -3.4504 and
    // -3.4496 both round to -3.450, so a fourth is used. Trailing zeros are dropped afterwards,
    // which is why 1.0 beside 1.0 + 1e-12 is just "1".
    int dezimalen;
    const char* text;
};

class ZahlUnterscheidbarFall : public ::testing::TestWithParam<Unterscheidbar> {};

TEST_P(ZahlUnterscheidbarFall, Text)
{
    const auto& f = GetParam();
    EXPECT_EQ(platform::ZahlUnterscheidbar(f.x, f.dezimalen, f.neben), f.text);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZahlUnterscheidbarFall,
    ::testing::Values(
        Unterscheidbar{"Allein", -3.673, -3.673, 3, "-3.673"},
        Unterscheidbar{"AlleinGekuerzt", 2.5, 2.5, 10, "2.5"},
        Unterscheidbar{"AlleinNull", 0.0, 0.0, 3, "0"},
        Unterscheidbar{"Winzig", 1e-300, 1e-300, 10, "1e-300"},
        Unterscheidbar{"WinzigNegativ", -2.5e-11, -2.5e-11, 10, "-2.5e-11"},
        Unterscheidbar{"WinzigVierStellen", 1.23456e-20, 1.23456e-20, 3, "1.235e-20"},
        Unterscheidbar{"NebenGleichBeiDrei", -3.4504, -3.4496, 3, "-3.4504"},
        Unterscheidbar{"NebenDesAnderen", -3.4496, -3.4504, 3, "-3.4496"},
        Unterscheidbar{"NebenVerschieden", -3.082, -3.643, 3, "-3.082"},
        Unterscheidbar{"NebenSehrNah", 1.0, 1.0 + 1e-12, 3, "1"},
        Unterscheidbar{"NebenSehrNahDerAndere", 1.0 + 1e-12, 1.0, 3, "1.000000000001"},
        Unterscheidbar{"WinzigNeben", 1.5e-300, 1.4e-300, 3, "1.5e-300"},
        Unterscheidbar{"WinzigNebenNah", 1.26e-300, 1.2e-300, 3, "1.26e-300"},
        Unterscheidbar{"NaN", std::nan(""), 0.0, 3, "NaN"},
        Unterscheidbar{"Unendlich", -HUGE_VAL, 0.0, 3, "-inf"}),
    [](const ::testing::TestParamInfo<Unterscheidbar>& i) { return std::string(i.param.name); });

} // namespace
