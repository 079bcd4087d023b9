/*
 * Packs floating-point values into two Pascal byte formats and unpacks them again. Both directions
 * work on the numeric value with frexp and ldexp and store bytes by shifts, lowest first, so
 * neither the host's byte order nor its memory layout of floating-point types matters.
 */
#include "platform/core/Real48.h"

#include <cmath>
#include <limits>

namespace platform {

// Example: -1.5 has m = 0.75 and e = 1, so f = 2^38 and the exponent byte is 129; the bytes are 81
// 00 00 00 00 C0, where C0 is the top fraction bit 40 plus the sign 80. Negative zero loses its
// sign.
std::array<std::uint8_t, 6> Real48Bytes(double v)
{
    std::array<std::uint8_t, 6> b{};
    if (v == 0.0 || !std::isfinite(v)) return b;   // the format has no infinities
    const bool negativ = v < 0;
    int e = 0;
    double m = std::frexp(std::fabs(v), &e);      // m in [0.5, 1)
    // value = 1.f · 2^(e-1); 39 fraction bits, rounded
    auto f = static_cast<std::uint64_t>(std::llround(std::ldexp(m * 2.0 - 1.0, 39)));
    // A fraction just below 1 can round up to 2^39, which would land in the sign bit; 1.11...1
    // then becomes 1.0 with the next exponent.
    if (f >> 39) {   // rounding carried into the integer bit
        f = 0;
        ++e;
    }
    const int exponent = e - 1 + 129;
    if (exponent <= 0) return b;                   // underflow: zero
    if (exponent > 255) {                          // overflow: largest value
        f = (std::uint64_t{1} << 39) - 1;
        b[0] = 255;
    } else {
        b[0] = static_cast<std::uint8_t>(exponent);
    }
    for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<std::uint8_t>(f >> (8 * i));
    if (negativ) b[5] |= 0x80;
    return b;
}

// A zero exponent byte means 0 whatever the other bytes hold. Other results are exact, since 40
// significant bits fit in a double.
double Real48Wert(const std::array<std::uint8_t, 6>& b)
{
    if (b[0] == 0) return 0.0;
    std::uint64_t f = 0;
    for (int i = 0; i < 5; ++i) f |= std::uint64_t{b[1 + i]} << (8 * i);
    const bool negativ = f & (std::uint64_t{1} << 39);
    f &= (std::uint64_t{1} << 39) - 1;
    const double m = 1.0 + std::ldexp(static_cast<double>(f), -39);
    const double v = std::ldexp(m, b[0] - 129);
    return negativ ? -v : v;
}

// Unlike the 6-byte form this keeps the sign of zero. 1.0 gives m = 0.5 and e = 1, hence exponent
// 0x3FFF and a mantissa with only its top bit set. A NaN is written as one fixed quiet pattern, so
// its payload is lost.
std::array<std::uint8_t, 10> ExtendedBytes(long double v)
{
    std::array<std::uint8_t, 10> b{};
    std::uint64_t mant = 0;
    int exponent = 0;
    const bool negativ = std::signbit(v);
    if (std::isnan(v)) {
        exponent = 0x7FFF;
        mant = 0xC000000000000000ull;
    } else if (std::isinf(v)) {
        exponent = 0x7FFF;
        mant = 0x8000000000000000ull;
    } else if (v != 0) {
        int e = 0;
        const long double m = std::frexp(std::fabs(v), &e);   // m in [0.5, 1)
        exponent = e - 1 + 16383;
        if (exponent >= 1) {
            mant = static_cast<std::uint64_t>(std::ldexp(m, 64));
        } else {   // denormal
            // Exponent field 0 has the same scale as field 1, 2^-16382, so the value is scaled by
            // that fixed power and the integer bit stays clear.
            mant = static_cast<std::uint64_t>(std::ldexp(std::fabs(v), 16382 + 63));
            exponent = 0;
        }
    }
    for (int i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(mant >> (8 * i));
    const unsigned se = static_cast<unsigned>(exponent) | (negativ ? 0x8000u : 0u);
    b[8] = static_cast<std::uint8_t>(se);
    b[9] = static_cast<std::uint8_t>(se >> 8);
    return b;
}

long double ExtendedWert(const std::array<std::uint8_t, 10>& b)
{
    std::uint64_t mant = 0;
    for (int i = 0; i < 8; ++i) mant |= std::uint64_t{b[i]} << (8 * i);
    const unsigned se = b[8] | (unsigned{b[9]} << 8);
    const bool negativ = se & 0x8000u;
    const int exponent = static_cast<int>(se & 0x7FFFu);
    long double v;
    if (exponent == 0x7FFF) {
        // The shift drops the explicit integer bit; any fraction bit left means NaN, none means
        // infinity.
        v = (mant << 1) ? std::numeric_limits<long double>::quiet_NaN()
                        : std::numeric_limits<long double>::infinity();
    } else {
        // The mantissa is taken as an integer with 63 fraction bits: 2^63 with exponent 16383
        // gives 2^0 = 1.
        v = std::ldexp(static_cast<long double>(mant), (exponent ? exponent : 1) - 16383 - 63);
    }
    return negativ ? -v : v;
}

} // namespace platform
