#include "rahmex/shell/Figurnaehe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rahmex/shell/Beschriftungsplatz.h"

namespace rahmex {

namespace {

// The square of the gap between the box r and the box around the line l: no more than the
// square of their distance.
long long Luecke2(const TTextRahmen& r, const TLinie& l)
{
    const auto& [a, b] = l;
    const long long gx = std::max({r.links - std::max(a.x, b.x), 0, std::min(a.x, b.x) - r.rechts});
    const long long gy = std::max({r.oben - std::max(a.y, b.y), 0, std::min(a.y, b.y) - r.unten});
    return gx * gx + gy * gy;
}

} // namespace

TFiguren::TFiguren(const std::vector<TLinie>& linien, const std::vector<int>& figurVon)
    : linien_(linien), figurVon_(figurVon), x0_(std::numeric_limits<int>::max()), y0_(x0_),
      x1_(std::numeric_limits<int>::min()), y1_(x1_)
{
    for (std::size_t i = 0; i < linien_.size(); ++i) {
        if (figurVon_[i] == KeineFigur) continue;
        const auto& [a, b] = linien_[i];
        x0_ = std::min({x0_, a.x, b.x}), y0_ = std::min({y0_, a.y, b.y});
        x1_ = std::max({x1_, a.x, b.x}), y1_ = std::max({y1_, a.y, b.y});
    }
    if (x1_ < x0_) return;
    nx_ = (x1_ - x0_) / Zelle + 1, ny_ = (y1_ - y0_) / Zelle + 1;
    zellen_.resize(static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_));
    for (std::size_t i = 0; i < linien_.size(); ++i) {
        if (figurVon_[i] == KeineFigur) continue;
        const auto& [a, b] = linien_[i];
        for (int y = ZelleY(std::min(a.y, b.y)); y <= ZelleY(std::max(a.y, b.y)); ++y)
            for (int x = ZelleX(std::min(a.x, b.x)); x <= ZelleX(std::max(a.x, b.x)); ++x)
                zellen_[static_cast<std::size_t>(y * nx_ + x)].push_back(i);
    }
}

int TFiguren::ZelleX(int x) const { return std::clamp((x - x0_) / Zelle, 0, nx_ - 1); }
int TFiguren::ZelleY(int y) const { return std::clamp((y - y0_) / Zelle, 0, ny_ - 1); }

TFiguren::TUmgebung TFiguren::Umgebung(const TTextRahmen& bereich, const std::vector<int>& eigen) const
{
    std::vector<std::size_t> nah;
    for (int y = ZelleY(bereich.oben); y <= ZelleY(bereich.unten); ++y)
        for (int x = ZelleX(bereich.links); x <= ZelleX(bereich.rechts); ++x)
            for (const std::size_t i : zellen_[static_cast<std::size_t>(y * nx_ + x)])
                if (Luecke2(bereich, linien_[i]) == 0) nah.push_back(i);
    std::sort(nah.begin(), nah.end());
    nah.erase(std::unique(nah.begin(), nah.end()), nah.end());
    TUmgebung u;
    u.bereich_ = bereich;
    for (const std::size_t i : nah) {
        const bool eigene = std::find(eigen.begin(), eigen.end(), figurVon_[i]) != eigen.end();
        (eigene ? u.eigen_ : u.fremd_).push_back(linien_[i]);
    }
    u.Ordne();
    return u;
}

int TFiguren::TUmgebung::ZelleX(int x) const { return std::clamp((x - bereich_.links) / Zelle, 0, nx_ - 1); }
int TFiguren::TUmgebung::ZelleY(int y) const { return std::clamp((y - bereich_.oben) / Zelle, 0, ny_ - 1); }

template <class F>
void TFiguren::TUmgebung::JedeZelle(const TLinie& l, F f) const
{
    const auto& [a, b] = l;
    for (int y = ZelleY(std::min(a.y, b.y)); y <= ZelleY(std::max(a.y, b.y)); ++y)
        for (int x = ZelleX(std::min(a.x, b.x)); x <= ZelleX(std::max(a.x, b.x)); ++x) f(y * nx_ + x);
}

void TFiguren::TUmgebung::Ordne()
{
    nx_ = (bereich_.rechts - bereich_.links) / Zelle + 1, ny_ = (bereich_.unten - bereich_.oben) / Zelle + 1;
    anfang_.assign(static_cast<std::size_t>(nx_ * ny_) + 1, 0);
    for (const TLinie& l : fremd_) JedeZelle(l, [&](int z) { ++anfang_[static_cast<std::size_t>(z) + 1]; });
    for (std::size_t z = 1; z < anfang_.size(); ++z) anfang_[z] += anfang_[z - 1];
    zellLinien_.resize(static_cast<std::size_t>(anfang_.back()));
    std::vector<int> frei(anfang_.begin(), anfang_.end() - 1);
    for (std::size_t i = 0; i < fremd_.size(); ++i)
        JedeZelle(fremd_[i], [&](int z) { zellLinien_[static_cast<std::size_t>(frei[static_cast<std::size_t>(z)]++)] = static_cast<int>(i); });
}

bool TFiguren::TUmgebung::Naeher(const TTextRahmen& r, int grenze) const
{
    // Squares of the distances.
    double d2 = -1.0;
    for (const TLinie& l : eigen_) {
        if (d2 < 0.0 || static_cast<double>(Luecke2(r, l)) < d2) {
            const double x = Abstand2(r, l.first, l.second);
            if (d2 < 0.0 || x < d2) d2 = x;
        }
        if (d2 == 0.0) break;
    }
    if (d2 < 0.0) return false;
    const double d = std::sqrt(d2) + 1.0;
    if (d > grenze) return false;
    const int w = static_cast<int>(std::ceil(d));
    for (int y = ZelleY(r.oben - w); y <= ZelleY(r.unten + w); ++y)
        for (int x = ZelleX(r.links - w); x <= ZelleX(r.rechts + w); ++x) {
            const std::size_t z = static_cast<std::size_t>(y * nx_ + x);
            for (int j = anfang_[z]; j < anfang_[z + 1]; ++j) {
                const TLinie& l = fremd_[static_cast<std::size_t>(zellLinien_[static_cast<std::size_t>(j)])];
                if (static_cast<double>(Luecke2(r, l)) < d * d && Abstand2(r, l.first, l.second) < d * d) return false;
            }
        }
    return true;
}

} // namespace rahmex
