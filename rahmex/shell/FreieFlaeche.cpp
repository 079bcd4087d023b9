#include "rahmex/shell/FreieFlaeche.h"

#include <algorithm>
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
    TAusschnitt t = v;
    if (!PasseFensterEinMitRand(t, 0, 0, frei.Breite(), frei.Hoehe(), rand)) return false;
    if (frei == TPixelFlaeche{0, 0, breite, hoehe}) {
        v = t;
        return true;
    }
    // The window fitted to `frei` has its centre at the centre of `frei`; the whole area's centre
    // lies that many pixels away (y upwards in the model).
    const double mx = t.MeterProPixelX, my = t.MeterProPixelY;
    const double dx = breite / 2.0 - (frei.links + frei.Breite() / 2.0);
    const double dy = hoehe / 2.0 - (frei.oben + frei.Hoehe() / 2.0);
    const double cx = (t.AusschnittXMin + t.AusschnittXMax) / 2 + dx * mx;
    const double cy = (t.AusschnittYMin + t.AusschnittYMax) / 2 - dy * my;
    v = t;
    v.BildBreitePix = breite;
    v.BildHoehePix = hoehe;
    v.AusschnittXMin = cx - breite * mx / 2;
    v.AusschnittXMax = v.AusschnittXMin + breite * mx;
    v.AusschnittYMin = cy - hoehe * my / 2;
    v.AusschnittYMax = v.AusschnittYMin + hoehe * my;
    v.UrsprungPixX = platform::TruncPix(v.AusschnittXMin / mx);
    v.UrsprungPixY = platform::TruncPix(v.AusschnittYMax / my);
    return true;
}

bool PasseFensterEinFrei(TAusschnitt& v, int breite, int hoehe, const std::vector<TPixelFlaeche>& verdeckt,
                         const TPixelRand& rand)
{
    bool gefunden = false;
    TAusschnitt beste;
    for (const TPixelFlaeche& f : FreieFlaechen(breite, hoehe, verdeckt)) {
        if (4 * f.Breite() < breite || 4 * f.Hoehe() < hoehe || !RandPasst(rand, f.Breite(), f.Hoehe())) continue;
        TAusschnitt t = v;
        if (!PasseFensterEinInFlaeche(t, breite, hoehe, f, rand)) continue;
        if (!gefunden || t.MeterProPixelX < beste.MeterProPixelX) beste = t;
        gefunden = true;
    }
    if (gefunden) v = beste;
    return gefunden;
}

} // namespace rahmex
