#include "rahmex/shell/FreieFlaeche.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/core/Pixel.h"

namespace rahmex {

namespace {

bool Ueberlappen(const TPixelFlaeche& a, const TPixelFlaeche& b)
{
    return a.links < b.rechts && b.links < a.rechts && a.oben < b.unten && b.oben < a.unten;
}

bool Enthaelt(const TPixelFlaeche& aussen, const TPixelFlaeche& innen)
{
    return aussen.links <= innen.links && aussen.oben <= innen.oben && innen.rechts <= aussen.rechts &&
           innen.unten <= aussen.unten;
}

std::vector<int> Kanten(std::vector<int> k)
{
    std::sort(k.begin(), k.end());
    k.erase(std::unique(k.begin(), k.end()), k.end());
    return k;
}

} // namespace

std::vector<TPixelFlaeche> FreieFlaechen(int breite, int hoehe, const std::vector<TPixelFlaeche>& verdeckt)
{
    if (breite <= 0 || hoehe <= 0) return {};
    const TPixelFlaeche ganz{0, 0, breite, hoehe};
    std::vector<TPixelFlaeche> decken;
    for (const TPixelFlaeche& d : verdeckt) {
        const TPixelFlaeche im{std::max(d.links, 0), std::max(d.oben, 0), std::min(d.rechts, breite), std::min(d.unten, hoehe)};
        if (!im.Leer()) decken.push_back(im);
    }
    if (decken.empty()) return {ganz};

    // Each side of a largest free rectangle lies on an edge of the area or of a covered one.
    std::vector<int> xs{0, breite}, ys{0, hoehe};
    for (const TPixelFlaeche& d : decken) {
        xs.insert(xs.end(), {d.links, d.rechts});
        ys.insert(ys.end(), {d.oben, d.unten});
    }
    xs = Kanten(std::move(xs));
    ys = Kanten(std::move(ys));
    std::vector<TPixelFlaeche> frei;
    for (std::size_t l = 0; l < xs.size(); ++l)
        for (std::size_t r = l + 1; r < xs.size(); ++r)
            for (std::size_t o = 0; o < ys.size(); ++o)
                for (std::size_t u = o + 1; u < ys.size(); ++u) {
                    const TPixelFlaeche f{xs[l], ys[o], xs[r], ys[u]};
                    if (std::none_of(decken.begin(), decken.end(), [&](const TPixelFlaeche& d) { return Ueberlappen(f, d); }))
                        frei.push_back(f);
                }
    std::vector<TPixelFlaeche> groesste;
    for (const TPixelFlaeche& f : frei)
        if (std::none_of(frei.begin(), frei.end(), [&](const TPixelFlaeche& g) { return !(g == f) && Enthaelt(g, f); }))
            groesste.push_back(f);
    std::sort(groesste.begin(), groesste.end(), [](const TPixelFlaeche& a, const TPixelFlaeche& b) {
        return std::tie(a.oben, a.links, a.unten, a.rechts) < std::tie(b.oben, b.links, b.unten, b.rechts);
    });
    return groesste;
}

bool PasseFensterEinInFlaeche(TAusschnitt& v, int breite, int hoehe, const TPixelFlaeche& frei, const TPixelRand& rand)
{
    if (breite <= 0 || hoehe <= 0 || frei.Leer()) return false;
    if (frei == TPixelFlaeche{0, 0, breite, hoehe}) return PasseFensterEinMitRand(v, 0, 0, breite, hoehe, rand);
    double w = v.AusschnittXMax - v.AusschnittXMin;
    double h = v.AusschnittYMax - v.AusschnittYMin;
    if (!std::isfinite(w) || !std::isfinite(h) || w < 0.0 || h < 0.0) return false;
    // The area's 10 % margin stays at the area's edges; beside a window the free part ends.
    const double mx = breite * (1 - 1 / 1.1) / 2, my = hoehe * (1 - 1 / 1.1) / 2;
    const double l = std::max<double>(frei.links, mx), r = std::min<double>(frei.rechts, breite - mx);
    const double o = std::max<double>(frei.oben, my), u = std::min<double>(frei.unten, hoehe - my);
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
                         const TPixelRand& rand)
{
    bool gefunden = false;
    TAusschnitt beste;
    for (const TPixelFlaeche& f : FreieFlaechen(breite, hoehe, verdeckt)) {
        if (4 * f.Breite() < breite || 4 * f.Hoehe() < hoehe) continue;
        if (f == TPixelFlaeche{0, 0, breite, hoehe} && !RandPasst(rand, breite, hoehe)) continue;
        TAusschnitt t = v;
        if (!PasseFensterEinInFlaeche(t, breite, hoehe, f, rand)) continue;
        if (!gefunden || t.MeterProPixelX < beste.MeterProPixelX) beste = t;
        gefunden = true;
    }
    if (gefunden) v = beste;
    return gefunden;
}

} // namespace rahmex
