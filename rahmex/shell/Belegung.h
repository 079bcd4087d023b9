#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Canvas.h"
#include "rahmex/shell/Pixelzeilen.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

// The bits 0 … n − 1 of a word (all for n = 64), 0 ≤ n ≤ 64.
constexpr std::uint64_t UntereBits(int n) { return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1; }
// The bits von … bis of a word, 0 ≤ von ≤ bis ≤ 63.
constexpr std::uint64_t Bitspanne(int von, int bis) { return UntereBits(bis + 1) & ~UntereBits(von); }
// The bits of the last of the words that hold n bits, n ≥ 1.
constexpr std::uint64_t BitsImLetztenWort(int n) { return UntereBits((n - 1) % 64 + 1); }

// Sets the bits von … bis of a row of words, 0 ≤ von ≤ bis.
inline void SetzeBits(std::uint64_t* zeile, int von, int bis)
{
    const int w0 = von / 64, w1 = bis / 64;
    if (w0 == w1) {
        zeile[w0] |= Bitspanne(von % 64, bis % 64);
        return;
    }
    zeile[w0] |= ~UntereBits(von % 64);
    for (int w = w0 + 1; w < w1; ++w) zeile[w] = ~std::uint64_t{0};
    zeile[w1] |= UntereBits(bis % 64 + 1);
}

// Rows of pixels as bits: bit i of a row (bit i % 64 of its word i / 64) stands for its i-th pixel.
struct TBitzeilen {
    int woerter = 0;   // words per row
    std::vector<std::uint64_t> bits;

    std::uint64_t* Zeile(int y) { return bits.data() + static_cast<std::ptrdiff_t>(y) * woerter; }
    const std::uint64_t* Zeile(int y) const { return bits.data() + static_cast<std::ptrdiff_t>(y) * woerter; }
};

// What the value labels of a drawing keep clear of, over a rectangle, as its pixels: those the
// lines pass through and those the texts cover, one bit each. Whether a box meets them is
// answered from the pixels near it alone, however many lines and texts the drawing has. What lies
// outside the rectangle is not kept; a text is not to go there.
class TBelegung {
public:
    explicit TBelegung(const TTextRahmen& bereich);

    // A line, a pixel wide: the pixels it passes through (closed unit squares around their centres),
    // as StreckenPixel finds them.
    void Strecke(platform::Punkt a, platform::Punkt b) { Strecke(a, b, bereich_); }
    // The same, its pixels in `teil` alone.
    void Strecke(platform::Punkt a, platform::Punkt b, const TTextRahmen& teil);
    // The pixels von … bis of the row y, all inside the rectangle: a line's.
    void Linienlauf(int y, int von, int bis) { SetzeBits(linien_.Zeile(y - bereich_.oben), von - bereich_.links, bis - bereich_.links); }
    // The pixels x + i of the row y for the bits i of `bits`, all inside the rectangle: a line's.
    void Linienbits(int y, int x, std::uint64_t bits)
    {
        const int ab = x - bereich_.links, w = ab / 64, s = ab % 64;
        std::uint64_t* z = linien_.Zeile(y - bereich_.oben);
        z[w] |= bits << s;
        if (s != 0) z[w + 1] |= bits >> (64 - s);
    }
    // A text's box: its pixels links … rechts − 1 × oben … unten − 1.
    void Kasten(const TTextRahmen& k);

    // The pixels of the lines (or the texts) from (x0, y0) on, `breite` × `hoehe`. Outside the
    // rectangle there is no line, and texts everywhere: no label goes there.
    TBitzeilen Pixel(bool texte, int x0, int y0, int breite, int hoehe) const;
    // Those pixels row by row: Lies(y, ziel) writes the Woerter() words of row y (breite ≥ 1).
    class TZeilen {
    public:
        TZeilen(const TBelegung& b, bool texte, int x0, int breite);
        int Woerter() const { return woerter_; }
        void Lies(int y, std::uint64_t* ziel) const;
        // The rows y0 … y0 + anzahl − 1 as numbers whose bits are their pixels (Woerter() words
        // of 64 bits each: 1 for std::uint64_t, 2 for unsigned __int128).
        template <class Zahl>
        void LiesZahlen(int y0, int anzahl, Zahl* ziel) const;

    private:
        const TBitzeilen& q_;
        const TTextRahmen& bereich_;
        int woerter_, k_, s_;
        bool innen_;
        std::uint64_t aussen_, rest_;
    };
    // The inside of r (r shrunk by half a pixel) meets no line.
    bool LinienFrei(const TTextRahmen& r) const;
    // r overlaps no text.
    bool TexteFrei(const TTextRahmen& r) const;
    bool Frei(const TTextRahmen& r) const { return TexteFrei(r) && LinienFrei(r); }
    const TTextRahmen& Bereich() const { return bereich_; }

private:
    // No line (or text) in the pixels x0 … x1 × y0 … y1.
    bool Leer(bool texte, int x0, int y0, int x1, int y1) const;

    TTextRahmen bereich_;
    TBitzeilen linien_, texte_;   // the rectangle's pixels
};

inline void TBelegung::TZeilen::Lies(int y, std::uint64_t* zeile) const
{
    // Word i of a row from the rectangle's bits ab + 64 i … ab + 64 i + 63 (ab = 64 k + s);
    // outside the rectangle no line, and all text.
    const int k = k_, s = s_, n = woerter_;
    if (y < bereich_.oben || y > bereich_.unten) {
        for (int i = 0; i < n; ++i) zeile[i] = aussen_;
    } else {
        const std::uint64_t* quelle = q_.Zeile(y - bereich_.oben);
        if (innen_ && s != 0 && n == 1) {
            zeile[0] = (quelle[k] >> s) | (quelle[k + 1] << (64 - s));
        } else if (innen_ && s != 0 && n == 2) {
            zeile[0] = (quelle[k] >> s) | (quelle[k + 1] << (64 - s));
            zeile[1] = (quelle[k + 1] >> s) | (quelle[k + 2] << (64 - s));
        } else if (innen_ && s != 0) {
            for (int i = 0; i < n; ++i) zeile[i] = (quelle[k + i] >> s) | (quelle[k + i + 1] << (64 - s));
        } else if (innen_) {
            for (int i = 0; i < n; ++i) zeile[i] = quelle[k + i];
        } else {
            auto wort = [&](int j) { return j >= 0 && j < q_.woerter ? quelle[j] : aussen_; };
            for (int i = 0; i < n; ++i) zeile[i] = s == 0 ? wort(k + i) : (wort(k + i) >> s) | (wort(k + i + 1) << (64 - s));
        }
    }
    zeile[n - 1] &= rest_;
}

template <class Zahl>
void TBelegung::TZeilen::LiesZahlen(int y0, int anzahl, Zahl* ziel) const
{
    constexpr int n = sizeof(Zahl) / sizeof(std::uint64_t);
    static_assert(n == 1 || n == 2);
    const int k = k_, s = s_;
    // The rows inside the rectangle, word by word from the pairs of its words; the others as Lies.
    const int von = innen_ && woerter_ == n ? std::max(y0, bereich_.oben) : y0 + anzahl;
    const int bis = innen_ && woerter_ == n ? std::min(y0 + anzahl - 1, bereich_.unten) : y0 + anzahl - 1;
    auto einzeln = [&](int y) {
        std::uint64_t z[2];
        Lies(y, z);
        if constexpr (n == 1)
            ziel[y - y0] = z[0];
        else
            ziel[y - y0] = Zahl{z[1]} << 64 | z[0];
    };
    for (int y = y0; y < std::min(von, y0 + anzahl); ++y) einzeln(y);
    if (von <= bis) {
        const std::uint64_t* q = q_.Zeile(von - bereich_.oben) + k;
        const std::ptrdiff_t schritt = q_.woerter;
        Zahl* z = ziel + (von - y0);
        for (int y = von; y <= bis; ++y, q += schritt) {
            const std::uint64_t w0 = s == 0 ? q[0] : (q[0] >> s) | (q[1] << (64 - s));
            if constexpr (n == 1) {
                *z++ = w0 & rest_;
            } else {
                const std::uint64_t w1 = s == 0 ? q[1] : (q[1] >> s) | (q[2] << (64 - s));
                *z++ = Zahl{w1 & rest_} << 64 | w0;
            }
        }
    }
    for (int y = std::max(von, bis + 1); y < y0 + anzahl; ++y) einzeln(y);
}

} // namespace rahmex
