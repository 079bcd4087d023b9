/*
 * Converts text between UTF-8 and Windows-1252 by way of single code points. Dekodiere reads and
 * checks one UTF-8 character, Anhaengen writes one, and kBereich80 serves both directions for the
 * bytes where the code page departs from Latin-1. Dekodiere moves the position only on success, so
 * on a bad sequence its caller decides how to go on.
 */
#include "platform/core/Win1252.h"

#include <cstdint>

namespace platform {

namespace {

// Code points of the bytes 0x80..0x9F; 0 where the code page has no character.
constexpr char32_t kBereich80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void Anhaengen(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        // For 'ü' (0xFC) the upper bits give 0xC3 and the lower six 0xBC.
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one code point at i; returns false on an invalid sequence.
bool Dekodiere(std::string_view s, std::size_t& i, char32_t& c)
{
    const auto b = static_cast<std::uint8_t>(s[i]);
    int n = 0;
    if (b < 0x80) { c = b; ++i; return true; }
    if ((b & 0xE0) == 0xC0) { c = b & 0x1F; n = 1; }
    else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; n = 2; }
    else if ((b & 0xF8) == 0xF0) { c = b & 0x07; n = 3; }
    else return false;
    for (int k = 1; k <= n; ++k) {
        if (i + k >= s.size()) return false;
        const auto f = static_cast<std::uint8_t>(s[i + k]);
        if ((f & 0xC0) != 0x80) return false;
        c = (c << 6) | (f & 0x3F);
    }
    static constexpr char32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, such as C0 80 for code 0, and also surrogates and values beyond
    // Unicode.
    if (c < minimum[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += n + 1;
    return true;
}

} // namespace

std::string W1252ZuUtf8(std::string_view w)
{
    std::string s;
    s.reserve(w.size());
    for (char ch : w) {
        const auto b = static_cast<std::uint8_t>(ch);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0) c = kBereich80[b - 0x80] ? kBereich80[b - 0x80] : 0xFFFD;
        Anhaengen(s, c);
    }
    return s;
}

std::string Utf8ZuW1252(std::string_view u)
{
    std::string s;
    s.reserve(u.size());
    std::size_t i = 0;
    while (i < u.size()) {
        char32_t c = 0;
        if (!Dekodiere(u, i, c)) {
            s += '?';
            ++i;
            continue;
        }
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            s += static_cast<char>(c);
            continue;
        }
        char ersatz = '?';
        // The zeros of the table cannot match here, because code 0 was already handled as ASCII
        // above. Codes 0x80 to 0x9F are not in the table and become '?'.
        for (int k = 0; k < 32; ++k)
            if (kBereich80[k] == c) ersatz = static_cast<char>(0x80 + k);
        s += ersatz;
    }
    return s;
}

bool IstUtf8(std::string_view s)
{
    std::size_t i = 0;
    char32_t c = 0;
    while (i < s.size())
        if (!Dekodiere(s, i, c)) return false;
    return true;
}

std::string TextDateiZuUtf8(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // UTF-8 must be tried first: the conversion from Windows-1252 accepts any bytes and would
    // garble valid UTF-8.
    if (IstUtf8(bytes)) return std::string(bytes);
    return W1252ZuUtf8(bytes);
}

} // namespace platform
