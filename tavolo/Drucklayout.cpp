/*
 * Places printed content: one function scales a picture into a page area, the other breaks a text
 * into lines and groups them into pages. The two share no state and can be called in any order.
 */
#include "tavolo/Drucklayout.h"

#include "platform/core/Pixel.h"

#include <algorithm>

namespace tavolo {

Seitenrechteck EinpassRechteck(int bildBreite, int bildHoehe, const Seitenrechteck& seite)
{
    if (bildBreite <= 0 || bildHoehe <= 0 || seite.breite <= 0 || seite.hoehe <= 0)
        return {seite.links, seite.oben, 0, 0};
    // The smaller ratio wins, so neither side outgrows the page: 400 × 200 on a 1000 × 1000 area
    // gives 2.5, hence 1000 × 500.
    const double s = std::min(static_cast<double>(seite.breite) / bildBreite,
                              static_cast<double>(seite.hoehe) / bildHoehe);
    Seitenrechteck r;
    r.breite = platform::TruncPix(bildBreite * s);
    r.hoehe = platform::TruncPix(bildHoehe * s);
    r.links = seite.links + (seite.breite - r.breite) / 2;
    r.oben = seite.oben + (seite.hoehe - r.hoehe) / 2;
    return r;
}

std::vector<std::vector<std::string>> TextSeiten(const std::string& text, int zeilenProSeite)
{
    std::vector<std::string> zeilen;
    std::size_t p = 0;
    while (p <= text.size()) {
        const std::size_t e = text.find_first_of("\r\n", p);
        if (e == std::string::npos) {
            zeilen.push_back(text.substr(p));
            break;
        }
        zeilen.push_back(text.substr(p, e - p));
        p = e + ((text[e] == '\r' && e + 1 < text.size() && text[e + 1] == '\n') ? 2 : 1);
        // A break at the very end adds no line: "a" plus LF gives one line, an empty text one
        // empty line.
        if (p == text.size()) break;
    }
    // At least 1, or the loop below would never advance.
    const std::size_t proSeite = static_cast<std::size_t>(std::max(1, zeilenProSeite));
    std::vector<std::vector<std::string>> seiten;
    for (std::size_t i = 0; i < zeilen.size(); i += proSeite)
        seiten.emplace_back(zeilen.begin() + static_cast<std::ptrdiff_t>(i),
                            zeilen.begin() + static_cast<std::ptrdiff_t>(std::min(zeilen.size(), i + proSeite)));
    if (seiten.empty()) seiten.emplace_back();
    return seiten;
}

} // namespace tavolo
