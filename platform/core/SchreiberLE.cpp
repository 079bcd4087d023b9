/*
 * Appends numbers, text and raw memory to one growing buffer, so the order of the calls is the
 * layout of the record. Wider integers are shifted down to U8, low byte first, and floats pass
 * through the integer with the same bits.
 */
#include "platform/core/SchreiberLE.h"

#include "platform/core/Real48.h"
#include "platform/core/Win1252.h"

#include <bit>
#include <cstring>

namespace platform {

void SchreiberLE::U16(std::uint16_t v)
{
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
}

void SchreiberLE::U32(std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
}

void SchreiberLE::U64(std::uint64_t v)
{
    for (int i = 0; i < 8; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
}

void SchreiberLE::F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
void SchreiberLE::F64(double v) { U64(std::bit_cast<std::uint64_t>(v)); }

void SchreiberLE::Real48(double v)
{
    const auto b = Real48Bytes(v);
    daten_.insert(daten_.end(), b.begin(), b.end());
}

void SchreiberLE::Extended(long double v)
{
    const auto b = ExtendedBytes(v);
    daten_.insert(daten_.end(), b.begin(), b.end());
}

// Both cuts come after the conversion, when a character is one byte, and before the length byte,
// which must fit 255 and match the text. "Tür" with `feld` 5 gives 03 54 FC 72 00 00.
void SchreiberLE::KurzText(std::string_view utf8, std::size_t feld)
{
    std::string t = Utf8ZuW1252(utf8);
    if (t.size() > feld) t.resize(feld);
    if (t.size() > 255) t.resize(255);
    U8(static_cast<std::uint8_t>(t.size()));
    daten_.insert(daten_.end(), t.begin(), t.end());
    Nullen(feld - t.size());
}

void SchreiberLE::Bytes(const void* p, std::size_t n)
{
    const auto* b = static_cast<const std::uint8_t*>(p);
    daten_.insert(daten_.end(), b, b + n);
}

} // namespace platform
