#include "rahmex/shell/Beschriftungsplatz.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Pixel.h"

namespace rahmex {

namespace {

TTextRahmen Verschoben(const TTextRahmen& r, int dx, int dy)
{
    return {r.links + dx, r.oben + dy, r.rechts + dx, r.unten + dy};
}

// The obstacles that a box anywhere within `weit` pixels of r can meet.
THindernisse InReichweite(const TTextRahmen& r, const THindernisse& h, int weit)
{
    const TTextRahmen b{r.links - weit, r.oben - weit, r.rechts + weit, r.unten + weit};
    THindernisse n;
    for (const auto& [a, e] : h.strecken)
        if (std::max(a.x, e.x) >= b.links && std::min(a.x, e.x) <= b.rechts && std::max(a.y, e.y) >= b.oben &&
            std::min(a.y, e.y) <= b.unten)
            n.strecken.emplace_back(a, e);
    for (const TTextRahmen& k : h.kaesten)
        if (k.Schneidet(b)) n.kaesten.push_back(k);
    return n;
}

} // namespace

bool StreckeImRahmen(const TTextRahmen& r, platform::Punkt a, platform::Punkt b)
{
    // Liang–Barsky against the box shrunk by half a pixel: the inside of the integer box.
    const double l = r.links + 0.5, o = r.oben + 0.5, re = r.rechts - 0.5, u = r.unten - 0.5;
    if (l > re || o > u) return false;
    const double dx = b.x - a.x, dy = b.y - a.y;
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
    return grenze(-dx, a.x - l) && grenze(dx, re - a.x) && grenze(-dy, a.y - o) && grenze(dy, u - a.y) && t0 <= t1;
}

bool RahmenUeberdecken(const TTextRahmen& a, const TTextRahmen& b)
{
    return a.links < b.rechts && b.links < a.rechts && a.oben < b.unten && b.oben < a.unten;
}

bool Frei(const TTextRahmen& r, const THindernisse& h)
{
    for (const TTextRahmen& k : h.kaesten)
        if (RahmenUeberdecken(r, k)) return false;
    for (const auto& [a, e] : h.strecken)
        if (StreckeImRahmen(r, a, e)) return false;
    return true;
}

std::optional<platform::Punkt> Ausweichen(const TTextRahmen& r, const TAusweichrichtung& d, const THindernisse& h,
                                          int weit)
{
    const THindernisse nah = InReichweite(r, h, weit);
    const bool quer = d.qx != 0.0 || d.qy != 0.0;
    for (int n = 0; n <= weit; ++n)
        for (int t = 0; t <= (quer ? n : 0); ++t) {
            const int s = n - t;
            for (const int quer : {1, -1}) {
                if (quer < 0 && (!d.querBeide || t == 0)) continue;
                for (const int seite : {1, -1}) {
                    if (seite < 0 && (!d.beide || s == 0)) continue;
                    const int dx = platform::RoundPix(seite * s * d.wx + quer * t * d.qx);
                    const int dy = platform::RoundPix(seite * s * d.wy + quer * t * d.qy);
                    if (Frei(Verschoben(r, dx, dy), nah)) return platform::Punkt{dx, dy};
                }
            }
        }
    return std::nullopt;
}

std::optional<platform::Punkt> Ringsum(const TTextRahmen& r, const THindernisse& h, int weit)
{
    const THindernisse nah = InReichweite(r, h, weit);
    for (int n = 0; n <= weit; ++n) {
        // The ring of shifts n pixels out (the larger of |dx| and |dy|): its shortest clear one.
        std::optional<platform::Punkt> best;
        auto pruefe = [&](int dx, int dy) {
            if (best && dx * dx + dy * dy >= best->x * best->x + best->y * best->y) return;
            if (Frei(Verschoben(r, dx, dy), nah)) best = platform::Punkt{dx, dy};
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

platform::Punkt AusDenTexten(const TTextRahmen& r, const THindernisse& h)
{
    const THindernisse texte{{}, h.kaesten};
    // One pixel beyond the farthest box the place is clear.
    int weit = 0;
    for (const TTextRahmen& k : h.kaesten)
        weit = std::max({weit, std::abs(k.rechts - r.links), std::abs(r.rechts - k.links), std::abs(k.unten - r.oben),
                         std::abs(r.unten - k.oben)});
    return Ringsum(r, texte, weit + 1).value_or(platform::Punkt{weit + 1, 0});
}

} // namespace rahmex
