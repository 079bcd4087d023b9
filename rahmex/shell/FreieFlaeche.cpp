#include "rahmex/shell/FreieFlaeche.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/core/Pixel.h"

namespace rahmex {

namespace {

// An open span of columns (links, rechts) of one row of free pixels.
struct Spanne {
    int links, rechts;
};

bool Ueberdeckt(const Spanne& s, int links, int rechts) { return s.links < rechts && links < s.rechts; }

// The free spans of (von, bis) between the columns [links, rechts) of the covered ones, in order.
template <class It>
void Luecken(std::vector<Spanne>& raus, int von, int bis, It erster, It letzter)
{
    std::vector<Spanne> k;
    for (It i = erster; i != letzter; ++i)
        if (i->links < bis && von < i->rechts) k.push_back({i->links, i->rechts});
    std::sort(k.begin(), k.end(), [](const Spanne& a, const Spanne& b) { return a.links < b.links; });
    int x = von;
    for (const Spanne& s : k) {
        if (s.links > x) raus.push_back({x, s.links});
        x = std::max(x, s.rechts);
    }
    if (x < bis) raus.push_back({x, bis});
}

// The largest free rectangles whose top edge lies at row y0 over the columns (a, b) (an upper edge
// of a covered one, or the area's top): downwards from y0 a span of free columns is cut by each
// covered one that begins in it, which ends there the rectangle above it. `decken` by their tops.
void VonOben(std::vector<TPixelFlaeche>& frei, const std::vector<TPixelFlaeche>& decken, int breite, int hoehe, int y0, int a, int b)
{
    if (y0 >= hoehe) return;
    // The covered ones over row y0 part it.
    std::vector<TPixelFlaeche> ueber;
    for (const TPixelFlaeche& d : decken) {
        if (d.oben > y0) break;
        if (y0 < d.unten) ueber.push_back(d);
    }
    std::vector<Spanne> spannen, neu;
    Luecken(spannen, 0, breite, ueber.begin(), ueber.end());
    std::erase_if(spannen, [&](const Spanne& s) { return !Ueberdeckt(s, a, b); });
    auto d = std::upper_bound(decken.begin(), decken.end(), y0, [](int y, const TPixelFlaeche& f) { return y < f.oben; });
    while (d != decken.end() && !spannen.empty()) {
        const int t = d->oben;
        auto ende = d;
        while (ende != decken.end() && ende->oben == t) ++ende;
        neu.clear();
        for (const Spanne& s : spannen) {
            if (std::none_of(d, ende, [&](const TPixelFlaeche& f) { return Ueberdeckt(s, f.links, f.rechts); })) {
                neu.push_back(s);
                continue;
            }
            frei.push_back({s.links, y0, s.rechts, t});
            const std::size_t vorher = neu.size();
            Luecken(neu, s.links, s.rechts, d, ende);
            neu.erase(std::remove_if(neu.begin() + static_cast<std::ptrdiff_t>(vorher), neu.end(),
                                     [&](const Spanne& r) { return !Ueberdeckt(r, a, b); }),
                      neu.end());
        }
        std::swap(spannen, neu);
        d = ende;
    }
    for (const Spanne& s : spannen) frei.push_back({s.links, y0, s.rechts, hoehe});
}

} // namespace

std::vector<TPixelFlaeche> FreieFlaechen(int breite, int hoehe, const std::vector<TPixelFlaeche>& verdeckt)
{
    if (breite <= 0 || hoehe <= 0) return {};
    std::vector<TPixelFlaeche> decken;
    for (const TPixelFlaeche& d : verdeckt) {
        const TPixelFlaeche im{std::max(d.links, 0), std::max(d.oben, 0), std::min(d.rechts, breite), std::min(d.unten, hoehe)};
        if (!im.Leer()) decken.push_back(im);
    }
    if (decken.empty()) return {{0, 0, breite, hoehe}};
    std::sort(decken.begin(), decken.end(), [](const TPixelFlaeche& p, const TPixelFlaeche& q) { return p.oben < q.oben; });

    // A largest free rectangle can grow neither way: its top edge lies on the area's top or on
    // the lower edge of a covered one it touches there.
    std::vector<TPixelFlaeche> frei;
    VonOben(frei, decken, breite, hoehe, 0, 0, breite);
    for (const TPixelFlaeche& d : decken) VonOben(frei, decken, breite, hoehe, d.unten, d.links, d.rechts);
    std::sort(frei.begin(), frei.end(), [](const TPixelFlaeche& p, const TPixelFlaeche& q) {
        return std::tie(p.oben, p.links, p.unten, p.rechts) < std::tie(q.oben, q.links, q.unten, q.rechts);
    });
    frei.erase(std::unique(frei.begin(), frei.end()), frei.end());
    return frei;
}

bool PasseFensterEinInFlaeche(TAusschnitt& v, int breite, int hoehe, const TPixelFlaeche& frei, const TPixelRand& rand,
                              TPixelFlaeche sichtbar)
{
    const TPixelFlaeche ganz{0, 0, breite, hoehe};
    if (sichtbar.Leer()) sichtbar = ganz;
    if (breite <= 0 || hoehe <= 0 || frei.Leer()) return false;
    if (frei == ganz && sichtbar == ganz) return PasseFensterEinMitRand(v, 0, 0, breite, hoehe, rand);
    double w = v.AusschnittXMax - v.AusschnittXMin;
    double h = v.AusschnittYMax - v.AusschnittYMin;
    if (!std::isfinite(w) || !std::isfinite(h) || w < 0.0 || h < 0.0) return false;
    // The 10 % margin stays at the edges of the part on the screen; beside a window the free part ends.
    const double mx = sichtbar.Breite() * (1 - 1 / 1.1) / 2, my = sichtbar.Hoehe() * (1 - 1 / 1.1) / 2;
    const double l = std::max<double>(frei.links, sichtbar.links + mx), r = std::min<double>(frei.rechts, sichtbar.rechts - mx);
    const double o = std::max<double>(frei.oben, sichtbar.oben + my), u = std::min<double>(frei.unten, sichtbar.unten - my);
    // Pixels left for the model's rectangle beside the symbols: a quarter of the free part at least.
    const double px = r - l - rand.links - rand.rechts, py = u - o - rand.oben - rand.unten;
    if (4 * px < frei.Breite() || 4 * py < frei.Hoehe()) return false;
    if (w == 0.0) w = 2.0 / 1.1;
    if (h == 0.0) h = 2.0 / 1.1;
    const double mpp = std::max(w / px, h / py);
    // The model's centre at the centre of its pixels.
    const double cx = (v.AusschnittXMin + v.AusschnittXMax) / 2, cy = (v.AusschnittYMin + v.AusschnittYMax) / 2;
    const double mitteX = l + rand.links + px / 2, mitteY = o + rand.oben + py / 2;
    v.BildBreitePix = breite;
    v.BildHoehePix = hoehe;
    v.MeterProPixelX = v.MeterProPixelY = mpp;
    v.AusschnittXMin = cx - mitteX * mpp;
    v.AusschnittXMax = v.AusschnittXMin + breite * mpp;
    v.AusschnittYMax = cy + mitteY * mpp;
    v.AusschnittYMin = v.AusschnittYMax - hoehe * mpp;
    v.UrsprungPixX = platform::TruncPix(v.AusschnittXMin / mpp);
    v.UrsprungPixY = platform::TruncPix(v.AusschnittYMax / mpp);
    return true;
}

bool PasseFensterEinFrei(TAusschnitt& v, int breite, int hoehe, const std::vector<TPixelFlaeche>& verdeckt,
                         const TPixelRand& rand, TPixelFlaeche sichtbar)
{
    const TPixelFlaeche ganz{0, 0, breite, hoehe};
    if (sichtbar.Leer()) sichtbar = ganz;
    bool gefunden = false;
    TAusschnitt beste;
    for (const TPixelFlaeche& f : FreieFlaechen(breite, hoehe, verdeckt)) {
        // Only what lies on the screen is seen.
        const TPixelFlaeche g{std::max(f.links, sichtbar.links), std::max(f.oben, sichtbar.oben),
                              std::min(f.rechts, sichtbar.rechts), std::min(f.unten, sichtbar.unten)};
        if (g.Leer() || 4 * g.Breite() < sichtbar.Breite() || 4 * g.Hoehe() < sichtbar.Hoehe()) continue;
        if (g == ganz && !RandPasst(rand, breite, hoehe)) continue;
        TAusschnitt t = v;
        if (!PasseFensterEinInFlaeche(t, breite, hoehe, g, rand, sichtbar)) continue;
        if (!gefunden || t.MeterProPixelX < beste.MeterProPixelX) beste = t;
        gefunden = true;
    }
    if (gefunden) v = beste;
    return gefunden;
}

platform::Punkt Ausweichen(const TPixelFlaeche& kasten, const TPixelFlaeche& flaeche, const std::vector<TPixelFlaeche>& verdeckt)
{
    const int w = kasten.Breite(), h = kasten.Hoehe();
    if (kasten.Leer() || flaeche.Leer()) return {0, 0};
    // In the area's own pixels.
    std::vector<TPixelFlaeche> decken;
    for (const TPixelFlaeche& d : verdeckt)
        decken.push_back({d.links - flaeche.links, d.oben - flaeche.oben, d.rechts - flaeche.links, d.unten - flaeche.oben});
    const int x = kasten.links - flaeche.links, y = kasten.oben - flaeche.oben;
    platform::Punkt weg{0, 0};
    long long kuerzester = -1;
    for (const TPixelFlaeche& f : FreieFlaechen(flaeche.Breite(), flaeche.Hoehe(), decken)) {
        if (f.Breite() < w || f.Hoehe() < h) continue;
        const int dx = std::clamp(x, f.links, f.rechts - w) - x, dy = std::clamp(y, f.oben, f.unten - h) - y;
        const long long weite = static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy;
        if (kuerzester < 0 || weite < kuerzester) {
            kuerzester = weite;
            weg = {dx, dy};
        }
    }
    return weg;
}

} // namespace rahmex
