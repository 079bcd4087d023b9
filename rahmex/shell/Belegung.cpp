/*
 * Keeps two bitmaps of a rectangle, one for lines and one for texts, and answers from them whether
 * a box is free. Strecke and Kasten set bits, clipped to the rectangle; Leer tests whole words of
 * 64 pixels, and TZeilen copies rows shifted to an arbitrary start column. Coordinates are made
 * relative to the rectangle's left and top edge before they address a word. Outside the rectangle
 * both ways of reading report no line but text everywhere.
 */
#include "rahmex/shell/Belegung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace rahmex {

// Clips the segment a + t · (b − a), 0 ≤ t ≤ 1, to the rectangle widened by one pixel on each
// side, narrowing t0 … t1 edge by edge. For r = 10 … 20 × 0 … 10, the segment (0, 5) to (100, 5)
// gets t0 = 0.09 and t1 = 0.21 and becomes (9, 5) to (21, 5). Returns false, with a and b
// unchanged, when nothing remains.
bool GekuerzteStrecke(const TTextRahmen& r, platform::Punkt& a, platform::Punkt& b)
{
    const double l = r.links - 1.0, o = r.oben - 1.0, re = r.rechts + 1.0, u = r.unten + 1.0;
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    double t0 = 0.0, t1 = 1.0;
    auto grenze = [&](double p, double q) {
        // Parallel to this edge: the segment lies wholly on one side, and there is no quotient to
        // form.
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
    // The new end is computed from the old a, so it must come before a is overwritten.
    const platform::Punkt e{static_cast<int>(std::lround(a.x + t1 * dx)), static_cast<int>(std::lround(a.y + t1 * dy))};
    a = {static_cast<int>(std::lround(a.x + t0 * dx)), static_cast<int>(std::lround(a.y + t0 * dy))};
    b = e;
    return true;
}

TBelegung::TBelegung(const TTextRahmen& bereich) : bereich_(bereich)
{
    // At least one pixel each way, so that even an inverted rectangle has a row with a valid last
    // word.
    const std::size_t breite = static_cast<std::size_t>(std::max(1, bereich.rechts - bereich.links + 1));
    const std::size_t hoehe = static_cast<std::size_t>(std::max(1, bereich.unten - bereich.oben + 1));
    // A word after each row, and the bits of its last word beyond the rectangle: no line there,
    // and text.
    for (TBitzeilen* b : {&linien_, &texte_}) {
        // The spare word lets readers and Linienbits touch word w + 1 without leaving the row. A
        // width of 100 gives 2 + 1 = 3 words; in the text bitmap, bits 36 … 63 of the second and
        // the whole third are preset.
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

void TBelegung::Strecke(platform::Punkt a, platform::Punkt b, const TTextRahmen& teil)
{
    const TTextRahmen& r = bereich_;
    if (a.x != b.x) {
        StreckenPixel(r, teil, a, b, [&](int y, int von, int bis) { SetzeBits(linien_.Zeile(y - r.oben), von - r.links, bis - r.links); });
        return;
    }
    // Upright: one pixel of each row.
    if (a.x < std::max(r.links, teil.links) || a.x > std::min(r.rechts, teil.rechts)) return;
    // The difference is taken in 64 bits because it can exceed the range of int.
    if (std::abs(static_cast<std::int64_t>(a.y) - b.y) > WeiteStrecke && !GekuerzteStrecke(r, a, b)) return;
    const std::uint64_t bit = std::uint64_t{1} << ((a.x - r.links) % 64);
    const std::size_t w = static_cast<std::size_t>((a.x - r.links) / 64);
    for (int y = std::max({std::min(a.y, b.y), r.oben, teil.oben}); y <= std::min({std::max(a.y, b.y), r.unten, teil.unten}); ++y)
        linien_.Zeile(y - r.oben)[w] |= bit;
}

void TBelegung::Kasten(const TTextRahmen& k)
{
    const TTextRahmen& r = bereich_;
    // The box's right and lower edges are exclusive, hence the − 1; a box without width sets
    // nothing.
    const int von = std::max(k.links, r.links), bis = std::min(k.rechts - 1, r.rechts);
    if (von > bis) return;
    for (int y = std::max(k.oben, r.oben); y <= std::min(k.unten - 1, r.unten); ++y)
        SetzeBits(texte_.Zeile(y - r.oben), von - r.links, bis - r.links);
}

TBelegung::TZeilen::TZeilen(const TBelegung& b, bool texte, int x0, int breite)
    : q_(texte ? b.texte_ : b.linien_), bereich_(b.bereich_), woerter_((breite + 63) / 64)
{
    // Rounding down keeps the shift s_ within 0 … 63 even left of the rectangle: ab = −10 gives k_
    // = −1 and s_ = 54.
    const int ab = x0 - bereich_.links;
    k_ = static_cast<int>(AbgerundetGeteilt(ab, 64)), s_ = ab - 64 * k_;
    innen_ = k_ >= 0 && k_ + woerter_ < q_.woerter;   // the pairs read lie in the row
    aussen_ = texte ? ~std::uint64_t{0} : 0;
    rest_ = BitsImLetztenWort(breite);
}

TBitzeilen TBelegung::Pixel(bool texte, int x0, int y0, int breite, int hoehe) const
{
    TBitzeilen b;
    if (breite <= 0 || hoehe <= 0) return b;
    const TZeilen zeilen(*this, texte, x0, breite);
    b.woerter = zeilen.Woerter();
    b.bits.resize(static_cast<std::size_t>(b.woerter) * static_cast<std::size_t>(hoehe));
    for (int r = 0; r < hoehe; ++r) zeilen.Lies(y0 + r, b.Zeile(r));
    return b;
}

bool TBelegung::Leer(bool texte, int x0, int y0, int x1, int y1) const
{
    if (x0 > x1 || y0 > y1) return true;
    // Outside the rectangle: no line, and text.
    const TTextRahmen& r = bereich_;
    // A text query fails as soon as the box sticks out; a line query goes on with the part inside.
    if (x0 < r.links || x1 > r.rechts || y0 < r.oben || y1 > r.unten) {
        if (texte) return false;
        x0 = std::max(x0, r.links), x1 = std::min(x1, r.rechts), y0 = std::max(y0, r.oben), y1 = std::min(y1, r.unten);
        if (x0 > x1 || y0 > y1) return true;
    }
    const TBitzeilen& q = texte ? texte_ : linien_;
    const int w0 = (x0 - r.links) / 64, w1 = (x1 - r.links) / 64;
    // The masks cut the first and last word to the box. Relative columns 70 … 130 span words 1 and
    // 2: bits 0 … 5 of word 1 are dropped, and only bits 0 … 2 of word 2 are kept. If both ends
    // fall in one word, both masks apply to it.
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
    // Lines running in the border columns or rows of r do not count.
    return Leer(false, r.links + 1, r.oben + 1, r.rechts - 1, r.unten - 1);
}

// Exclusive edges as in Kasten, so boxes that share an edge do not collide.
bool TBelegung::TexteFrei(const TTextRahmen& r) const { return Leer(true, r.links, r.oben, r.rechts - 1, r.unten - 1); }

} // namespace rahmex
