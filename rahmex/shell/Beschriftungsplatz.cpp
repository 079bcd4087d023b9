#include "rahmex/shell/Beschriftungsplatz.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Pixel.h"
#include "rahmex/shell/Belegung.h"

namespace rahmex {

namespace {

// The first bit from x on, below `ende`, that is set (or clear) in the bits m; `ende` where none is.
int NaechstesBit(const std::uint64_t* m, int x, int ende, bool gesetzt)
{
    while (x < ende) {
        const std::uint64_t w = (gesetzt ? m[x / 64] : ~m[x / 64]) >> (x % 64);
        if (w != 0) return std::min(ende, x + std::countr_zero(w));
        x = (x / 64 + 1) * 64;
    }
    return ende;
}

// Clears in g the bits x < n for which none of the bits x … x + laenge − 1 of m (`breite` bits)
// is set: the starts of the window within each run of clear bits of m long enough for it.
void GibFreieFensterstarts(const std::uint64_t* m, int breite, int laenge, int n, std::uint64_t* g)
{
    int x = 0;
    while (x < n) {
        const int s = NaechstesBit(m, x, breite, true);
        for (int f = x, bis = std::min(s - laenge, n - 1); f <= bis; f = (f / 64 + 1) * 64) {
            g[f / 64] &= ~Bitspanne(f % 64, std::min(bis, (f / 64) * 64 + 63) % 64);
        }
        if (s >= breite) return;
        x = NaechstesBit(m, s, breite, false);
    }
}

// The shift is clear (of the texts alone: `nurTexte`) and keeps the box near its figure.
bool Nimmt(const TAusweichfeld& v, const TNaehe& nah, int dx, int dy, bool nurTexte)
{
    return v.Frei(dx, dy, nurTexte) && (!nah || nah({dx, dy}));
}

std::optional<platform::Punkt> Weg(const TAusweichrichtung& d, const TAusweichfeld& v, const TNaehe& nah, int weit,
                                   bool nurTexte)
{
    const bool quer = d.qx != 0.0 || d.qy != 0.0;
    for (int n = 0; n <= weit; ++n)
        for (int t = 0; t <= (quer ? n : 0); ++t) {
            const int s = n - t;
            for (const int q : {1, -1}) {
                if (q < 0 && (!d.querBeide || t == 0)) continue;
                for (const int seite : {1, -1}) {
                    if (seite < 0 && (!d.beide || s == 0)) continue;
                    const int dx = platform::RoundPix(seite * s * d.wx + q * t * d.qx);
                    const int dy = platform::RoundPix(seite * s * d.wy + q * t * d.qy);
                    if (Nimmt(v, nah, dx, dy, nurTexte)) return platform::Punkt{dx, dy};
                }
            }
        }
    return std::nullopt;
}

std::optional<platform::Punkt> Ring(const TAusweichfeld& v, const TNaehe& nah, int weit, bool nurTexte)
{
    for (int n = 0; n <= weit; ++n) {
        // The ring of shifts n pixels out (the larger of |dx| and |dy|): its shortest clear one.
        std::optional<platform::Punkt> best;
        auto pruefe = [&](int dx, int dy) {
            if (best && dx * dx + dy * dy >= best->x * best->x + best->y * best->y) return;
            if (Nimmt(v, nah, dx, dy, nurTexte)) best = platform::Punkt{dx, dy};
        };
        for (int i = -n; i <= n; ++i) {
            pruefe(i, -n);
            pruefe(i, n);
            pruefe(-n, i);
            pruefe(n, i);
        }
        if (best) return best;
    }
    return std::nullopt;
}

// Windows over at most this many rows of at most 128 pixels are worked out in numbers.
inline constexpr int ZahlZeilen = 512;

// The barred shifts (g: n rows of n bits) of a window fb × fh over the rows r = 0 … fh + n − 2
// that lies(x, anzahl) writes to x, each one number of type Zahl whose bits are the row's
// pixels: the rows joined by runs of doubling length (two of them the window's height), then the
// window's width the same way.
template <class Zahl, class Lies>
void SperrenAusZahlen(TBitzeilen& g, int fb, int fh, int n, Lies lies)
{
    const int zeilen = fh + n - 1;
    std::array<Zahl, ZahlZeilen> x;   // the rows, row r joined with those up to r + l − 1
    lies(x.data(), zeilen);
    int l = 1;
    for (; 2 * l <= fh; l *= 2)
        for (int r = 0; r + l < zeilen; ++r) x[static_cast<std::size_t>(r)] |= x[static_cast<std::size_t>(r + l)];
    // The width joined by shifts of 1, 2, 4, … up to the largest power of two k ≤ fb.
    const int stufen = std::bit_width(static_cast<unsigned>(fb)) - 1, k = 1 << stufen;
    const std::uint64_t rest = BitsImLetztenWort(n);
    for (int dy = 0; dy < n; ++dy) {
        Zahl m = x[static_cast<std::size_t>(dy)] | x[static_cast<std::size_t>(dy + fh - l)];
        switch (stufen) {
        default:
            if constexpr (sizeof(Zahl) > sizeof(std::uint64_t)) m |= m >> 64;
            [[fallthrough]];
        case 6: m |= m >> 32; [[fallthrough]];
        case 5: m |= m >> 16; [[fallthrough]];
        case 4: m |= m >> 8; [[fallthrough]];
        case 3: m |= m >> 4; [[fallthrough]];
        case 2: m |= m >> 2; [[fallthrough]];
        case 1: m |= m >> 1; [[fallthrough]];
        case 0: break;
        }
        m |= m >> (fb - k);
        std::uint64_t* z = g.Zeile(dy);
        z[0] = static_cast<std::uint64_t>(m);
        if constexpr (sizeof(Zahl) > sizeof(std::uint64_t))
            if (g.woerter == 2) z[1] = static_cast<std::uint64_t>(m >> 64);
        z[g.woerter - 1] &= rest;
    }
}

using Zahl128 = unsigned __int128;

// n rows of n bits, all set.
TBitzeilen AlleGesperrt(int n)
{
    TBitzeilen g;
    g.woerter = (n + 63) / 64;
    const std::uint64_t rest = BitsImLetztenWort(n);
    g.bits.assign(static_cast<std::size_t>(g.woerter) * static_cast<std::size_t>(n), ~std::uint64_t{0});
    for (int y = 0; y < n; ++y) g.Zeile(y)[g.woerter - 1] = rest;
    return g;
}

} // namespace

TBitzeilen GesperrteVerschiebungen(TBitzeilen p, int fb, int fh, int weit)
{
    const int n = 2 * weit + 1;
    TBitzeilen g = AlleGesperrt(n);
    if (fb <= 0 || fh <= 0 || p.bits.empty()) return g;
    const std::size_t w = static_cast<std::size_t>(p.woerter);
    if (w <= 2 && fh + n - 1 <= ZahlZeilen && p.bits.size() >= static_cast<std::size_t>(fh + n - 1) * w) {
        if (w == 1)
            SperrenAusZahlen<std::uint64_t>(g, fb, fh, n, [&](std::uint64_t* x, int anzahl) {
                for (int r = 0; r < anzahl; ++r) x[r] = p.Zeile(r)[0];
            });
        else
            SperrenAusZahlen<Zahl128>(g, fb, fh, n, [&](Zahl128* x, int anzahl) {
                for (int r = 0; r < anzahl; ++r) x[r] = Zahl128{p.Zeile(r)[1]} << 64 | p.Zeile(r)[0];
            });
        return g;
    }
    // Row y joined with the rows up to y + l − 1, the rows being one run of words.
    int l = 1;
    for (; 2 * l <= fh; l *= 2) {
        std::uint64_t* z = p.bits.data();
        const std::size_t ab = static_cast<std::size_t>(l) * w;
        for (std::size_t i = 0; i + ab < p.bits.size(); ++i) z[i] |= z[i + ab];
    }
    for (int dy = 0; dy < n; ++dy) {
        // Row dy is not read again: it takes the join.
        std::uint64_t* a = p.Zeile(dy);
        const std::uint64_t* b = p.Zeile(dy + fh - l);
        for (std::size_t i = 0; i < w; ++i) a[i] |= b[i];
        GibFreieFensterstarts(a, fb + n - 1, fb, n, g.Zeile(dy));
    }
    return g;
}

TBitzeilen GesperrteVerschiebungen(const TBelegung& belegung, bool texte, int x0, int y0, int fb, int fh, int weit)
{
    const int n = 2 * weit + 1, breite = fb + n - 1, hoehe = fh + n - 1;
    if (fb <= 0 || fh <= 0 || breite > 128 || hoehe > ZahlZeilen)
        return GesperrteVerschiebungen(belegung.Pixel(texte, x0, y0, breite, hoehe), fb, fh, weit);
    TBitzeilen g = AlleGesperrt(n);
    const TBelegung::TZeilen zeilen(belegung, texte, x0, breite);
    if (breite <= 64)
        SperrenAusZahlen<std::uint64_t>(g, fb, fh, n, [&](std::uint64_t* x, int anzahl) { zeilen.LiesZahlen(y0, anzahl, x); });
    else
        SperrenAusZahlen<Zahl128>(g, fb, fh, n, [&](Zahl128* x, int anzahl) { zeilen.LiesZahlen(y0, anzahl, x); });
    return g;
}

bool RahmenUeberdecken(const TTextRahmen& a, const TTextRahmen& b)
{
    return a.links < b.rechts && b.links < a.rechts && a.oben < b.unten && b.oben < a.unten;
}

TAusweichfeld::TAusweichfeld(const TTextRahmen& r, const TBelegung& belegung, int weit) : weit_(weit)
{
    const int b = r.rechts - r.links, h = r.unten - r.oben, n = 2 * weit + 1;
    texte_ = GesperrteVerschiebungen(belegung, true, r.links - weit, r.oben - weit, b, h, weit);
    // Some row of shifts not barred all along.
    const std::uint64_t voll = BitsImLetztenWort(n);
    for (int y = 0; y < n && !textfrei_; ++y)
        for (int i = 0; i < texte_.woerter && !textfrei_; ++i)
            textfrei_ = texte_.Zeile(y)[i] != (i + 1 < texte_.woerter ? ~std::uint64_t{0} : voll);
    if (textfrei_)
        linien_ = GesperrteVerschiebungen(belegung, false, r.links + 1 - weit, r.oben + 1 - weit, b - 1, h - 1, weit);
}

bool TAusweichfeld::Frei(int dx, int dy, bool nurTexte) const
{
    if (std::abs(dx) > weit_ || std::abs(dy) > weit_) return false;
    const int x = dx + weit_, y = dy + weit_;
    auto gesetzt = [&](const TBitzeilen& g) { return (g.Zeile(y)[x / 64] >> (x % 64)) & 1U; };
    return !gesetzt(texte_) && (nurTexte || linien_.bits.empty() || !gesetzt(linien_));
}

bool TAusweichfeld::Moeglich(bool nurTexte, const TBitzeilen* aus) const
{
    if (!textfrei_) return false;
    const std::uint64_t voll = BitsImLetztenWort(2 * weit_ + 1);
    for (int y = 0; y <= 2 * weit_; ++y)
        for (int i = 0; i < texte_.woerter; ++i) {
            std::uint64_t frei = ~texte_.Zeile(y)[i];
            if (!nurTexte && !linien_.bits.empty()) frei &= ~linien_.Zeile(y)[i];
            if (aus) frei &= ~aus->Zeile(y)[i];
            if (i + 1 == texte_.woerter) frei &= voll;
            if (frei != 0) return true;
        }
    return false;
}

std::optional<TPlatz> TAusweichfeld::Platz(const TAusweichrichtung& d, const TNaehe& nah, Durchgang durchgang) const
{
    if (!textfrei_) return std::nullopt;
    for (const bool nurTexte : {false, true}) {
        if (nurTexte ? durchgang == Durchgang::Frei : durchgang == Durchgang::UeberLinien) continue;
        if (std::optional<platform::Punkt> p = Weg(d, *this, nah, weit_, nurTexte)) return TPlatz{*p, nurTexte};
        if (std::optional<platform::Punkt> p = Ring(*this, nah, weit_, nurTexte)) return TPlatz{*p, nurTexte};
    }
    return std::nullopt;
}

std::optional<TPlatz> Ausweichplatz(const TTextRahmen& r, const TAusweichrichtung& d, const TBelegung& belegung,
                                    int weit, const TNaehe& nah, Durchgang durchgang)
{
    return TAusweichfeld(r, belegung, weit).Platz(d, nah, durchgang);
}

double Abstand2(const TTextRahmen& r, platform::Punkt a, platform::Punkt b)
{
    const double l = r.links, o = r.oben, re = r.rechts, u = r.unten;
    auto quadrat = [](double x, double y) { return x * x + y * y; };
    // A point's distance to the box.
    auto punkt = [&](double x, double y) { return quadrat(std::max({l - x, 0.0, x - re}), std::max({o - y, 0.0, y - u})); };
    // The line's end in the box: they meet.
    auto innen = [&](platform::Punkt p) { return p.x >= l && p.x <= re && p.y >= o && p.y <= u; };
    if (innen(a) || innen(b)) return 0.0;
    const double dx = b.x - a.x, dy = b.y - a.y, ll = dx * dx + dy * dy;
    // The ends' distances to the box, the corners' to the line, and the side of the line each
    // corner lies on.
    double best = std::min(punkt(a.x, a.y), punkt(b.x, b.y));
    int seiten = 0;
    for (const auto& [x, y] : {std::pair{l, o}, std::pair{re, o}, std::pair{re, u}, std::pair{l, u}}) {
        const double kreuz = dx * (y - a.y) - dy * (x - a.x);
        seiten |= kreuz > 0 ? 1 : kreuz < 0 ? 2 : 3;
        const double t = ll > 0.0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / ll, 0.0, 1.0) : 0.0;
        best = std::min(best, quadrat(x - a.x - t * dx, y - a.y - t * dy));
    }
    // Corners on both sides of the line and the line's extent over the box's: it crosses the box.
    const bool ueber = std::min(a.x, b.x) <= re && std::max(a.x, b.x) >= l && std::min(a.y, b.y) <= u &&
                       std::max(a.y, b.y) >= o;
    if (seiten == 3 && ueber) return 0.0;
    return best;
}

int Reichweite(const TTextRahmen& r) { return std::max(8, std::min(r.rechts - r.links, r.unten - r.oben)); }

} // namespace rahmex
