#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/core/Canvas.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

// The pixels a line segment passes through, row by row, exact in integers.

// a / b rounded down and up, b > 0.
constexpr std::int64_t AbgerundetGeteilt(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
constexpr std::int64_t AufgerundetGeteilt(std::int64_t a, std::int64_t b) { return -AbgerundetGeteilt(-a, b); }

// Calls f(y, x0, x1) for each row y of pixels oben … unten the segment a–b passes through, with
// the pixels x0 … x1 it passes through there: a pixel is the closed unit square around its
// centre, so a segment along a pixel edge passes through the pixels on both sides. Exact in
// integers: in a row, the segment's part between y − ½ and y + ½ (in halves of a pixel).
template <class F>
void Pixelzeilen(platform::Punkt a, platform::Punkt b, int oben, int unten, F&& f)
{
    if (a.y > b.y) std::swap(a, b);
    if (a.y == b.y) {
        if (a.y >= oben && a.y <= unten) f(a.y, std::min(a.x, b.x), std::max(a.x, b.x));
        return;
    }
    if (a.x == b.x) {
        // Upright: its own pixel in each row.
        for (int y = std::max(a.y, oben); y <= std::min(b.y, unten); ++y) f(y, a.x, a.x);
        return;
    }
    const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
    // x at the half-pixel height Y (from a, in halves) times 2 dy: 2 dy a.x + Y dx.
    auto x2dy = [&](std::int64_t y2) { return 2 * dy * a.x + y2 * dx; };
    for (int y = std::max(a.y, oben); y <= std::min(b.y, unten); ++y) {
        const std::int64_t y0 = std::max<std::int64_t>(2 * (y - a.y) - 1, 0);
        const std::int64_t y1 = std::min<std::int64_t>(2 * (y - a.y) + 1, 2 * dy);
        const std::int64_t p = std::min(x2dy(y0), x2dy(y1)), q = std::max(x2dy(y0), x2dy(y1));
        // Pixels from ⌈x − ½⌉ to ⌊x + ½⌋, x = p or q over 2 dy.
        f(y, static_cast<int>(AufgerundetGeteilt(2 * p - 2 * dy, 4 * dy)),
          static_cast<int>(AbgerundetGeteilt(2 * q + 2 * dy, 4 * dy)));
    }
}

// Lines longer than this are cut to the rectangle first, so that the integers stay small.
inline constexpr std::int64_t WeiteStrecke = std::int64_t{1} << 24;

// The segment a–b cut to the rectangle grown by a pixel, its ends rounded (far from the
// rectangle the pixels a line passes through matter not); false where it misses it.
bool GekuerzteStrecke(const TTextRahmen& r, platform::Punkt& a, platform::Punkt& b);

// Calls f(y, x0, x1) for each row y of `teil` that the segment a–b passes through, with the
// pixels x0 … x1 of the row it passes through there, cut to `teil`: the pixels of the segment as
// the rectangle `bereich` holds them (a long segment cut to it first), those in `teil` alone.
template <class F>
void StreckenPixel(const TTextRahmen& bereich, const TTextRahmen& teil, platform::Punkt a, platform::Punkt b, F&& f)
{
    const int links = std::max(bereich.links, teil.links), rechts = std::min(bereich.rechts, teil.rechts);
    const int oben = std::max(bereich.oben, teil.oben), unten = std::min(bereich.unten, teil.unten);
    if (std::max(a.x, b.x) < links || std::min(a.x, b.x) > rechts || links > rechts || oben > unten) return;
    if (std::max(std::abs(static_cast<std::int64_t>(a.x) - b.x), std::abs(static_cast<std::int64_t>(a.y) - b.y)) > WeiteStrecke &&
        !GekuerzteStrecke(bereich, a, b))
        return;
    Pixelzeilen(a, b, oben, unten, [&](int y, int von, int bis) {
        von = std::max(von, links), bis = std::min(bis, rechts);
        if (von <= bis) f(y, von, bis);
    });
}

// The same over the whole of `bereich`.
template <class F>
void StreckenPixel(const TTextRahmen& bereich, platform::Punkt a, platform::Punkt b, F&& f)
{
    StreckenPixel(bereich, bereich, a, b, f);
}

} // namespace rahmex
