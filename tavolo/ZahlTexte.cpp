/*
 * Converts numbers to texts and back on top of the platform's fixed-point helpers. The formatting
 * functions rework the helper's result step by step (padding, comma, suppressed zeros), so the
 * order of the steps decides the outcome.
 */
#include "tavolo/ZahlTexte.h"

#include "platform/core/FestKomma.h"
#include "platform/core/TextUmwandlung.h"

#include <algorithm>

namespace tavolo {

std::string Int2Str(std::int32_t i, std::int32_t width)
{
    std::string s = std::to_string(i);
    const auto laenge = static_cast<std::int64_t>(s.size());
    // Computed in 64 bits, since a strongly negative width minus the length could overflow 32.
    // Width 5 and "42" give three blanks.
    const auto blanks = std::clamp<std::int64_t>(std::int64_t{width} - laenge, 0, 10);
    s.insert(0, static_cast<std::size_t>(blanks), ' ');
    return s;
}

std::string RealToStr2(double x, std::int32_t width)
{
    auto passend = platform::FestKommaPassend(x, width, 8);
    std::string s;
    if (passend) {
        s = *passend;
        platform::OhneNegativeNull(s);
    } else {
        s = std::string("  ####  ").substr(0, static_cast<std::size_t>(std::clamp(width, 0, 8)));
    }
    const auto p = s.find('.');
    if (p != std::string::npos) s[p] = ',';
    // Has to follow the replacement above, as the texts compared contain a comma.
    if (s == "0,0000" || s == "-0,000" || s == " 0,000") s = "      ";
    return s;
}

std::string RealToStr(double x, std::int32_t decimals, std::int32_t mode)
{
    std::string s = platform::Trimme(platform::FestKomma(x, 20, decimals));
    if (mode == 1) {
        // Without a point the zeros belong to the number: "100" must not become "1".
        if (s.find('.') != std::string::npos) {
            while (s.back() == '0') s.pop_back();
            if (s.back() == '.') s.pop_back();
        }
    } else if (!(x < 0)) {
        s.insert(s.begin(), ' ');
    }
    // A small negative value rounded to zero loses its sign here, but gets no blank, as x itself
    // is below zero.
    if (platform::IstNegativeNull(s)) s.erase(0, 1);
    return s;
}

long double StrToReal(const std::string& s)
{
    std::string t = s;
    const auto p = t.find(',');
    if (p != std::string::npos) t[p] = '.';
    return platform::LiesZahlStreng(platform::Trimme(t)).value_or(0.0L);
}

} // namespace tavolo
