/*
 * Pins down how numbers become text and text becomes numbers, by tables of input and expected
 * string that show the failing input on a mismatch. Two real formats exist side by side:
 * RealToStr2 fills a given width and writes a comma, RealToStr takes a number of decimals and
 * writes a point. The last test calls the listing routines, which must have no effect.
 */
#include "tavolo/Listenausgaben.h"
#include "tavolo/ZahlTexte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace tavolo;

TEST(ZahlTexte, Int2Str)
{
    struct F { std::int32_t i; std::int32_t breite; const char* text; };
    // The width is a minimum and cuts nothing off: 123456 keeps its six digits at width 3. The
    // smallest value is written as a difference because 2147483648 does not fit an int.
    const F faelle[] = {
        {42, 5, "   42"}, {42, 20, "          42"},   // at most ten blanks
        {123456, 3, "123456"}, {-5, 3, " -5"}, {0, 0, "0"}, {7, -3, "7"}, {-2147483647 - 1, 12, " -2147483648"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Int2Str(f.i, f.breite), f.text) << f.i << " " << f.breite;
}

TEST(ZahlTexte, RealToStr2)
{
    struct F { double x; std::int32_t breite; const char* text; };
    // Decimals give way to the width: 12.5 in six characters is "12,500", in ten there would be
    // more zeros. If even the whole part is too long, the "####" mark appears, cut to the width.
    const F faelle[] = {
        {0.0, 6, "      "},              // "0,0000" becomes blanks
        {0.00001, 6, "      "},
        {-0.0001, 6, "      "},          // "-0,000" becomes blanks
        {3.14159, 7, "3,14159"},
        {12.5, 6, "12,500"},
        {2.5, 3, "2,5"},
        {-1500000.5, 6, "  ####"},        // first six characters of "  ####  "
        {-1500000.5, 10, "-1500000,5"},
        {1E12, 10, "  ####  "},
        {1E12, 4, "  ##"},
        {1.0, 10, "1,00000000"},
        {-0.00001, 8, "-0,00001"},
        {-1E-9, 8, " 0,00000"},          // a negative zero shows no sign
    };
    for (const auto& f : faelle) EXPECT_EQ(RealToStr2(f.x, f.breite), f.text) << f.x << " " << f.breite;
}

TEST(ZahlTexte, RealToStr)
{
    struct F { double x; std::int32_t d; std::int32_t modus; const char* text; };
    // Modus 0 keeps a leading blank where a minus would stand, modus 1 drops it along with
    // trailing zeros. A negative value that rounds to zero loses its sign and gets no blank: -1E-4
    // gives "0.000".
    const F faelle[] = {
        {3, 0, 1, "3"}, {100, 0, 1, "100"}, {-2, 1, 0, "-2.0"}, {2, 1, 0, " 2.0"},
        {2.5, 7, 1, "2.5"}, {100, 7, 1, "100"}, {-0.25, 7, 1, "-0.25"},   // tick labels
        {12.5, 3, 0, " 12.500"},                                        // legend values
        {0.125, 2, 0, " 0.13"}, {-0.125, 2, 2, "-0.13"}, {0, 2, 0, " 0.00"},
        {-1E-17, 7, 1, "0"}, {-1E-4, 3, 0, "0.000"},
        {std::numeric_limits<double>::quiet_NaN(), 2, 0, " Nan"},
    };
    for (const auto& f : faelle) EXPECT_EQ(RealToStr(f.x, f.d, f.modus), f.text) << f.x << " " << f.d << " " << f.modus;
}

TEST(ZahlTexte, StrToReal)
{
    struct F { const char* text; long double wert; };
    const F faelle[] = {
        {" 1,5 ", 1.5L}, {"1.5e3", 1500.0L}, {"-2.5E-2", -0.025L}, {"+4", 4.0L}, {"0.1", 0.1L},
        {"", 0.0L}, {"abc", 0.0L}, {"1.5x", 0.0L}, {"1,5,5", 0.0L}, {"1 5", 0.0L},
    };
    // Unreadable text gives 0, so a caller cannot tell it from a real zero.
    for (const auto& f : faelle) EXPECT_EQ(StrToReal(f.text), f.wert) << f.text;
    // Holds only where long double is wider than double.
    EXPECT_NE(StrToReal("0.1"), static_cast<long double>(0.1));   // an Extended, not a Double
}

TEST(Listenausgaben, OhneWirkung)
{
    double matrix[4] = {1, 2, 3, 4};
    const TStabSatz stab{0, 1, 2.1E6, 5.0};
    const TPunktSatz punkt{0, 0, 0, 10, 1};
    const TDreieckSatz dreieck{{0, 1, 2}};
    ShowMatrixQ(matrix, 2, 2);
    ShowMatrixB(matrix, 2, 2, 1);
    ShowStaebe(&stab, 1);
    ShowPunkte(&punkt, 1);
    ShowDreiecke(&dreieck, 1);
    // Nothing is read: even invalid arguments return quietly.
    ShowMatrixQ(nullptr, 1000, 1000);
    ShowMatrixB(nullptr, -1, 5, 7);
    ShowStaebe(nullptr, 99);
    ShowPunkte(nullptr, -1);
    ShowDreiecke(nullptr, 3);
    // The calls with valid arguments must not write to the matrix either.
    EXPECT_EQ(matrix[0], 1.0);
    EXPECT_EQ(matrix[3], 4.0);
}

} // namespace
