/*
 * Decodes fields from a borrowed byte span by moving one shared position forward. Each read gets
 * its bytes through Nimm, directly or by way of the unsigned read of the same width, and integers
 * are put together by shifts, so the host's byte order plays no part. The first failure clears
 * ok_, which nothing here sets again, so a caller can read a whole record and check Ok() once at
 * the end.
 */
#include "platform/core/LeserLE.h"

#include "platform/core/Real48.h"
#include "platform/core/Win1252.h"

#include <bit>
#include <cstring>

namespace platform {

// pos_ never exceeds daten_.size(), so the subtraction cannot wrap, whereas pos_ + n could for a
// huge n. With 10 bytes and pos_ at 8, n = 2 passes and n = 3 fails without moving pos_. On
// success p points into the caller's buffer, not to a copy.
bool LeserLE::Nimm(std::size_t n, const std::uint8_t*& p)
{
    if (!ok_ || n > daten_.size() - pos_) {
        ok_ = false;
        return false;
    }
    p = daten_.data() + pos_;
    pos_ += n;
    return true;
}

bool LeserLE::U8(std::uint8_t& v)
{
    const std::uint8_t* p = nullptr;
    if (!Nimm(1, p)) return false;
    v = p[0];
    return true;
}

bool LeserLE::I8(std::int8_t& v)
{
    std::uint8_t u = 0;
    if (!U8(u)) return false;
    v = static_cast<std::int8_t>(u);
    return true;
}

bool LeserLE::Bool(bool& v)
{
    std::uint8_t u = 0;
    if (!U8(u)) return false;
    v = u != 0;
    return true;
}

bool LeserLE::U16(std::uint16_t& v)
{
    const std::uint8_t* p = nullptr;
    if (!Nimm(2, p)) return false;
    v = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    return true;
}

bool LeserLE::I16(std::int16_t& v)
{
    std::uint16_t u = 0;
    if (!U16(u)) return false;
    v = static_cast<std::int16_t>(u);
    return true;
}

bool LeserLE::U32(std::uint32_t& v)
{
    const std::uint8_t* p = nullptr;
    if (!Nimm(4, p)) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{p[i]} << (8 * i);
    return true;
}

bool LeserLE::I32(std::int32_t& v)
{
    std::uint32_t u = 0;
    if (!U32(u)) return false;
    v = static_cast<std::int32_t>(u);
    return true;
}

bool LeserLE::U64(std::uint64_t& v)
{
    const std::uint8_t* p = nullptr;
    if (!Nimm(8, p)) return false;
    v = 0;
    for (int i = 0; i < 8; ++i) v |= std::uint64_t{p[i]} << (8 * i);
    return true;
}

bool LeserLE::F32(float& v)
{
    std::uint32_t u = 0;
    if (!U32(u)) return false;
    v = std::bit_cast<float>(u);
    return true;
}

bool LeserLE::F64(double& v)
{
    std::uint64_t u = 0;
    if (!U64(u)) return false;
    v = std::bit_cast<double>(u);
    return true;
}

bool LeserLE::Real48(double& v)
{
    const std::uint8_t* p = nullptr;
    if (!Nimm(6, p)) return false;
    std::array<std::uint8_t, 6> b{};
    std::memcpy(b.data(), p, 6);
    v = Real48Wert(b);
    return true;
}

bool LeserLE::Extended(long double& v)
{
    const std::uint8_t* p = nullptr;
    if (!Nimm(10, p)) return false;
    std::array<std::uint8_t, 10> b{};
    std::memcpy(b.data(), p, 10);
    v = ExtendedWert(b);
    return true;
}

// The field takes 1 + feld bytes whatever its length byte says, so the next read starts behind the
// padding: feld = 10 with length 3 consumes 11 bytes and converts 3.
bool LeserLE::KurzText(std::string& utf8, std::size_t feld)
{
    const std::uint8_t* p = nullptr;
    if (!Nimm(1 + feld, p)) return false;
    if (p[0] > feld) {
        ok_ = false;
        return false;
    }
    utf8 = W1252ZuUtf8(std::string_view(reinterpret_cast<const char*>(p + 1), p[0]));
    return true;
}

bool LeserLE::Bytes(void* ziel, std::size_t n)
{
    const std::uint8_t* p = nullptr;
    if (!Nimm(n, p)) return false;
    // For n = 0 either pointer may be null, which memcpy does not allow even when it copies
    // nothing.
    if (n) std::memcpy(ziel, p, n);
    return true;
}

bool LeserLE::Ueberspringe(std::size_t n)
{
    const std::uint8_t* p = nullptr;
    return Nimm(n, p);
}

} // namespace platform
