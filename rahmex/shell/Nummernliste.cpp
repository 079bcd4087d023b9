/*
 * Turns a typed number list into index flags by scanning it once, character by character, with the
 * pending number and range start as its state.
 */
#include "rahmex/shell/Nummernliste.h"

#include <algorithm>
#include <cstdint>

namespace rahmex {

namespace {

std::string Getrimmt(const std::string& s)
{
    std::size_t a = 0, e = s.size();
    while (a < e && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (e > a && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return s.substr(a, e - a);
}

} // namespace

std::vector<int> LeseNummernliste(const std::string& text, int max)
{
    if (max < 0) return {};
    std::vector<int> flags(static_cast<std::size_t>(max) + 1, 0);
    // The added letter acts as a final separator, so the last number is stored inside the loop
    // like the others.
    const std::string t = Getrimmt(text) + "e";
    bool ziffern = false;
    std::int64_t anfang = -1;
    std::int64_t wert = 0;
    for (const char c : t) {
        if (c == ' ') continue;
        if (c == '-') {
            // The number read so far becomes the range start: "3-5" gives anfang 3 and wert 5, and
            // a leading dash gives anfang 0.
            anfang = wert;
            wert = 0;
        } else if (c >= '0' && c <= '9') {
            // A number that has reached the largest index grows no further.
            if (wert < max) wert = wert * 10 + (c - '0');
            ziffern = true;
        } else if (ziffern) {
            // A single number is a range of one.
            if (anfang == -1) anfang = wert;
            // Clamping both ends keeps the fill inside flags: with max 10, "8-25" marks 8 to 10.
            wert = std::min<std::int64_t>(wert, max);
            anfang = std::min<std::int64_t>(anfang, max);
            const auto von = static_cast<std::size_t>(std::min(wert, anfang));
            const auto bis = static_cast<std::size_t>(std::max(wert, anfang));
            std::fill(flags.begin() + static_cast<std::ptrdiff_t>(von), flags.begin() + static_cast<std::ptrdiff_t>(bis) + 1, 1);
            ziffern = false;
            anfang = -1;
            wert = 0;
        }
    }
    return flags;
}

} // namespace rahmex
