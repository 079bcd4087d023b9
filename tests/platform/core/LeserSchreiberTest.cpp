/*
 * Pins the binary format that SchreiberLE writes and LeserLE reads: little-endian numbers, two
 * older floating-point formats and text in fields of fixed size. One helper writes a value of each
 * kind; one test compares its bytes with a literal table, another reads them back. The remaining
 * tests cover failing reads, text that doesn't fit its field, and the Real48 and Extended
 * conversions on their own.
 */
#include "platform/core/LeserLE.h"
#include "platform/core/Real48.h"
#include "platform/core/SchreiberLE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace platform;

// ByteGenau and Rundreise both depend on this order and these values, so a change here needs the
// same change in the byte table and in the chain of reads.
void SchreibeAlles(SchreiberLE& s)
{
    s.U8(0xAB);
    s.I8(-5);
    s.Bool(true);
    s.U16(0x1234);
    s.I16(-2);
    s.U32(0xDEADBEEF);
    s.I32(-123456789);
    s.U64(0x0102030405060708ull);
    s.F32(1.5f);
    s.F64(-0.1);
    s.Real48(-1234.5);
    s.Extended(3.25L);
    // The text goes in as UTF-8 and is stored with one byte per character: C3 A4 becomes E4, so
    // the length byte is 5, not 6. Zeros fill the field, which takes 1 + 10 bytes in all.
    s.KurzText("B\xC3\xA4ume", 10);   // "Bäume"
}

TEST(LeserSchreiber, ByteGenau)
{
    SchreiberLE s;
    SchreibeAlles(s);
    const std::vector<std::uint8_t> erwartet{
        0xAB, 0xFB, 0x01, 0x34, 0x12, 0xFE, 0xFF, 0xEF, 0xBE, 0xAD, 0xDE,
        0xEB, 0x32, 0xA4, 0xF8,                                   // -123456789
        0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,
        0x00, 0x00, 0xC0, 0x3F,                                   // 1.5f
        0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0xBF,           // -0.1
        0x8B, 0x00, 0x00, 0x00, 0x50, 0x9A,                       // Real48 -1234.5
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD0, 0x00, 0x40,  // Extended 3.25
        0x05, 'B', 0xE4, 'u', 'm', 'e', 0, 0, 0, 0, 0};
    EXPECT_EQ(s.Daten(), erwartet);
}

TEST(LeserSchreiber, Rundreise)
{
    SchreiberLE s;
    SchreibeAlles(s);
    LeserLE l(s.Daten());
    std::uint8_t u8; std::int8_t i8; bool b; std::uint16_t u16; std::int16_t i16;
    std::uint32_t u32; std::int32_t i32; std::uint64_t u64; float f32; double f64, r48;
    long double ext; std::string text;
    // The reads must follow the order of writing, as the data holds no type marks. && stops at the
    // first failure, so no variable is compared below without having been read.
    ASSERT_TRUE(l.U8(u8) && l.I8(i8) && l.Bool(b) && l.U16(u16) && l.I16(i16) && l.U32(u32) && l.I32(i32) &&
                l.U64(u64) && l.F32(f32) && l.F64(f64) && l.Real48(r48) && l.Extended(ext) &&
                l.KurzText(text, 10));
    EXPECT_EQ(u8, 0xAB);
    EXPECT_EQ(i8, -5);
    EXPECT_TRUE(b);
    EXPECT_EQ(u16, 0x1234);
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(u32, 0xDEADBEEFu);
    EXPECT_EQ(i32, -123456789);
    EXPECT_EQ(u64, 0x0102030405060708ull);
    EXPECT_EQ(f32, 1.5f);
    EXPECT_EQ(f64, -0.1);
    EXPECT_EQ(r48, -1234.5);
    EXPECT_EQ(ext, 3.25L);
    EXPECT_EQ(text, "B\xC3\xA4ume");
    // Holds only if KurzText also skipped the five filler bytes after the text.
    EXPECT_TRUE(l.AmEnde());
}

TEST(LeserSchreiber, KurzerLeseversuchScheitert)
{
    const std::vector<std::uint8_t> drei{1, 2, 3};
    LeserLE l(drei);
    std::int32_t v = 7;
    EXPECT_FALSE(l.I32(v));
    // A failed read doesn't touch its target.
    EXPECT_EQ(v, 7);
    EXPECT_FALSE(l.Ok());
    std::uint8_t b;
    EXPECT_FALSE(l.U8(b));   // stays failed
    // The three bytes were never consumed, yet a failed reader reports nothing left, so a loop
    // over the rest ends.
    EXPECT_EQ(l.Rest(), 0u);
}

TEST(LeserSchreiber, KurzTextLaengeUeberFeldScheitert)
{
    // The length byte claims 5 characters for a field of 3. The read fails rather than cutting the
    // text, although three characters are there.
    const std::vector<std::uint8_t> d{5, 'a', 'b', 'c'};
    LeserLE l(d);
    std::string t;
    EXPECT_FALSE(l.KurzText(t, 3));
}

TEST(LeserSchreiber, KurzTextWirdAbgeschnitten)
{
    SchreiberLE s;
    s.KurzText("abcdef", 4);
    EXPECT_EQ(s.Daten(), (std::vector<std::uint8_t>{4, 'a', 'b', 'c', 'd'}));
}

TEST(Real48, Werte)
{
    const double werte[] = {0.0, 1.0, -1.0, 0.5, 2.0, 3.14159, -5.0, 1e-30, 1e30, 123456.789};
    for (double v : werte) {
        const double r = Real48Wert(Real48Bytes(v));
        // Real48 stores 39 mantissa bits, hence a tolerance relative to the value. For 0.0 it is
        // 0, so zero must come back exactly.
        EXPECT_NEAR(r, v, std::fabs(v) * std::ldexp(1.0, -39)) << v;
    }
    // 1.0 = exponent 129, mantissa 0
    EXPECT_EQ(Real48Bytes(1.0), (std::array<std::uint8_t, 6>{0x81, 0, 0, 0, 0, 0}));
    // An exponent byte of 0 means zero, whatever the mantissa holds.
    EXPECT_EQ(Real48Wert({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0.0);
}

TEST(Extended, Sonderwerte)
{
    const long double werte[] = {0.0L, -0.0L, 1.0L, -2.5L, 1e-4000L, 1e4000L, 0.1L,
                                 std::numeric_limits<long double>::denorm_min(),
                                 std::numeric_limits<long double>::infinity()};
    for (long double v : werte) {
        const long double r = ExtendedWert(ExtendedBytes(v));
        EXPECT_EQ(r, v);
        // Compared separately because -0.0 == 0.0 would hide a lost sign.
        EXPECT_EQ(std::signbit(r), std::signbit(v));
    }
    // NaN equals nothing, itself included, so it can't be in the loop above.
    EXPECT_TRUE(std::isnan(ExtendedWert(ExtendedBytes(std::numeric_limits<long double>::quiet_NaN()))));
    // 1.0: mantissa 0x8000000000000000, exponent 0x3FFF
    EXPECT_EQ(ExtendedBytes(1.0L), (std::array<std::uint8_t, 10>{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
}

} // namespace
