#include "rahmex/shell/Belegung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace rahmex {

namespace {

// a / b rounded down and up, b > 0.
std::int64_t AbgerundetGeteilt(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
std::int64_t AufgerundetGeteilt(std::int64_t a, std::int64_t b) { return -AbgerundetGeteilt(-a, b); }

// Calls f(y, x0, x1) for each row y of pixels oben … unten the segment a–b passes through, with
// the pixels x0 … x1 it passes through there: a pixel is the closed unit square around its
// centre, so a segment along a pixel edge passes through the pixels on both sides. Exact in
// integers: in a row, the segment's part between y − ½ and y + ½ (in halves of a pixel).
template <class F>
void Pixelzeilen(platform::Punkt a, platform::Punkt b, int oben, int unten, F f)
{
    if (a.y > b.y) std::swap(a, b);
    if (a.y == b.y) {
        if (a.y >= oben && a.y <= unten) f(a.y, std::min(a.x, b.x), std::max(a.x, b.x));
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
inline constexpr std::int64_t Weit = std::int64_t{1} << 24;

// The segment a–b cut to the rectangle grown by a pixel, its ends rounded (far from the
// rectangle the pixels a line passes through matter not); false where it misses it.
bool Gekuerzt(const TTextRahmen& r, platform::Punkt& a, platform::Punkt& b)
{
    const double l = r.links - 1.0, o = r.oben - 1.0, re = r.rechts + 1.0, u = r.unten + 1.0;
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    double t0 = 0.0, t1 = 1.0;
    auto grenze = [&](double p, double q) {
        if (p == 0.0) return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!(grenze(-dx, a.x - l) && grenze(dx, re - a.x) && grenze(-dy, a.y - o) && grenze(dy, u - a.y) && t0 <= t1))
        return false;
    const platform::Punkt e{static_cast<int>(std::lround(a.x + t1 * dx)), static_cast<int>(std::lround(a.y + t1 * dy))};
    a = {static_cast<int>(std::lround(a.x + t0 * dx)), static_cast<int>(std::lround(a.y + t0 * dy))};
    b = e;
    return true;
}

// Sets the bits von … bis of a row.
void Setze(std::uint64_t* zeile, int von, int bis)
{
    for (int w = von / 64; w <= bis / 64; ++w) {
        zeile[w] |= Bitspanne(std::max(von - 64 * w, 0), std::min(bis - 64 * w, 63));
    }
}

} // namespace

TBelegung::TBelegung(const TTextRahmen& bereich) : bereich_(bereich)
{
    const std::size_t breite = static_cast<std::size_t>(std::max(1, bereich.rechts - bereich.links + 1));
    const std::size_t hoehe = static_cast<std::size_t>(std::max(1, bereich.unten - bereich.oben + 1));
    // A word after each row, and the bits of its last word beyond the rectangle: no line there,
    // and text.
    for (TBitzeilen* b : {&linien_, &texte_}) {
        b->woerter = static_cast<int>((breite + 63) / 64) + 1;
        b->bits.assign(static_cast<std::size_t>(b->woerter) * hoehe, 0);
    }
    const std::uint64_t jenseits = ~BitsImLetztenWort(static_cast<int>(breite));
    for (std::size_t y = 0; y < hoehe; ++y) {
        std::uint64_t* z = texte_.Zeile(static_cast<int>(y));
        z[texte_.woerter - 2] |= jenseits;
        z[texte_.woerter - 1] = ~std::uint64_t{0};
    }
}

void TBelegung::Strecke(platform::Punkt a, platform::Punkt b)
{
    const TTextRahmen& r = bereich_;
    if (std::max(a.x, b.x) < r.links || std::min(a.x, b.x) > r.rechts) return;
    if (std::max(std::abs(static_cast<std::int64_t>(a.x) - b.x), std::abs(static_cast<std::int64_t>(a.y) - b.y)) > Weit &&
        !Gekuerzt(r, a, b))
        return;
    if (a.x == b.x) {
        // Upright: one pixel of each row.
        const std::uint64_t bit = std::uint64_t{1} << ((a.x - r.links) % 64);
        const std::size_t w = static_cast<std::size_t>((a.x - r.links) / 64);
        for (int y = std::max(std::min(a.y, b.y), r.oben); y <= std::min(std::max(a.y, b.y), r.unten); ++y)
            linien_.Zeile(y - r.oben)[w] |= bit;
        return;
    }
    Pixelzeilen(a, b, r.oben, r.unten, [&](int y, int von, int bis) {
        von = std::max(von, r.links), bis = std::min(bis, r.rechts);
        if (von <= bis) Setze(linien_.Zeile(y - r.oben), von - r.links, bis - r.links);
    });
}

void StreckenPixel(const TTextRahmen& r, platform::Punkt a, platform::Punkt b, const std::function<void(int, int, int)>& f)
{
    if (std::max(a.x, b.x) < r.links || std::min(a.x, b.x) > r.rechts) return;
    if (std::max(std::abs(static_cast<std::int64_t>(a.x) - b.x), std::abs(static_cast<std::int64_t>(a.y) - b.y)) > Weit &&
        !Gekuerzt(r, a, b))
        return;
    Pixelzeilen(a, b, r.oben, r.unten, [&](int y, int von, int bis) {
        von = std::max(von, r.links), bis = std::min(bis, r.rechts);
        if (von <= bis) f(y, von, bis);
    });
}

void TBelegung::Kasten(const TTextRahmen& k)
{
    const TTextRahmen& r = bereich_;
    const int von = std::max(k.links, r.links), bis = std::min(k.rechts - 1, r.rechts);
    if (von > bis) return;
    for (int y = std::max(k.oben, r.oben); y <= std::min(k.unten - 1, r.unten); ++y)
        Setze(texte_.Zeile(y - r.oben), von - r.links, bis - r.links);
}

TBitzeilen TBelegung::Pixel(bool texte, int x0, int y0, int breite, int hoehe) const
{
    TBitzeilen b;
    if (breite <= 0 || hoehe <= 0) return b;
    const TBitzeilen& q = texte ? texte_ : linien_;
    b.woerter = (breite + 63) / 64;
    b.bits.assign(static_cast<std::size_t>(b.woerter) * static_cast<std::size_t>(hoehe), 0);
    // Word i of a row from the rectangle's bits ab + 64 i … ab + 64 i + 63; outside the
    // rectangle no line, and all text.
    const std::uint64_t aussen = texte ? ~std::uint64_t{0} : 0;
    const int ab = x0 - bereich_.links;
    const int k = static_cast<int>(AbgerundetGeteilt(ab, 64)), s = ab - 64 * k;
    const bool innen = k >= 0 && k + b.woerter < q.woerter;   // the pairs read lie in the row
    auto wort = [&](const std::uint64_t* z, int j) { return j >= 0 && j < q.woerter ? z[j] : aussen; };
    const std::uint64_t rest = BitsImLetztenWort(breite);
    for (int r = 0; r < hoehe; ++r) {
        std::uint64_t* zeile = b.Zeile(r);
        const int y = y0 + r;
        if (y < bereich_.oben || y > bereich_.unten) {
            std::fill(zeile, zeile + b.woerter, aussen);
        } else {
            const std::uint64_t* quelle = q.Zeile(y - bereich_.oben);
            if (innen && s != 0)
                for (int i = 0; i < b.woerter; ++i) zeile[i] = (quelle[k + i] >> s) | (quelle[k + i + 1] << (64 - s));
            else if (innen)
                for (int i = 0; i < b.woerter; ++i) zeile[i] = quelle[k + i];
            else
                for (int i = 0; i < b.woerter; ++i)
                    zeile[i] = s == 0 ? wort(quelle, k + i) : (wort(quelle, k + i) >> s) | (wort(quelle, k + i + 1) << (64 - s));
        }
        zeile[b.woerter - 1] &= rest;
    }
    return b;
}

bool TBelegung::Leer(bool texte, int x0, int y0, int x1, int y1) const
{
    if (x0 > x1 || y0 > y1) return true;
    // Outside the rectangle: no line, and text.
    const TTextRahmen& r = bereich_;
    if (x0 < r.links || x1 > r.rechts || y0 < r.oben || y1 > r.unten) {
        if (texte) return false;
        x0 = std::max(x0, r.links), x1 = std::min(x1, r.rechts), y0 = std::max(y0, r.oben), y1 = std::min(y1, r.unten);
        if (x0 > x1 || y0 > y1) return true;
    }
    const TBitzeilen& q = texte ? texte_ : linien_;
    const int w0 = (x0 - r.links) / 64, w1 = (x1 - r.links) / 64;
    const std::uint64_t erste = ~UntereBits((x0 - r.links) % 64);
    const std::uint64_t letzte = UntereBits((x1 - r.links) % 64 + 1);
    for (int y = y0; y <= y1; ++y) {
        const std::uint64_t* z = q.Zeile(y - r.oben);
        for (int w = w0; w <= w1; ++w) {
            std::uint64_t m = z[w];
            if (w == w0) m &= erste;
            if (w == w1) m &= letzte;
            if (m != 0) return false;
        }
    }
    return true;
}

bool TBelegung::LinienFrei(const TTextRahmen& r) const
{
    return Leer(false, r.links + 1, r.oben + 1, r.rechts - 1, r.unten - 1);
}

bool TBelegung::TexteFrei(const TTextRahmen& r) const { return Leer(true, r.links, r.oben, r.rechts - 1, r.unten - 1); }

} // namespace rahmex
