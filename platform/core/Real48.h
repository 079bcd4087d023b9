#pragma once

#include <array>
#include <cstdint>

namespace platform {

// Turbo Pascal's 6-byte Real: byte 0 the exponent (bias 129, 0 = zero), bytes 1..5 the
// 39-bit mantissa without its leading 1, sign in the top bit of byte 5.
std::array<std::uint8_t, 6> Real48Bytes(double v);
double Real48Wert(const std::array<std::uint8_t, 6>& b);

// The 80-bit x87 Extended: 64-bit mantissa with explicit integer bit, then sign and 15-bit exponent.
std::array<std::uint8_t, 10> ExtendedBytes(long double v);
long double ExtendedWert(const std::array<std::uint8_t, 10>& b);

} // namespace platform
