// The shifts of a label's box that bring another figure's line onto it (TFiguren::FremdGesperrt),
// against the geometry: a line passes a pixel where it meets the closed unit square around the
// pixel's centre; a shift is barred where a pixel of the shifted box (edges included) is passed by
// a line of a figure not its own, or by lines of two figures. Lines of no figure bar nothing.
// Over a region of 4000 × 4000 pixels only the neighbourhood asked is worked out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "rahmex/shell/Figurnaehe.h"

namespace rahmex::test {
namespace {

// The segment a–b meets the closed square of the pixel (x, y): their boxes overlap and the
// square's corners lie not all strictly on one side of the line.
bool Durchlaeuft(platform::Punkt a, platform::Punkt b, int x, int y)
{
    const double l = x - 0.5, r = x + 0.5, o = y - 0.5, u = y + 0.5;
    if (std::max(a.x, b.x) < l || std::min(a.x, b.x) > r || std::max(a.y, b.y) < o || std::min(a.y, b.y) > u) return false;
    const double dx = b.x - a.x, dy = b.y - a.y;
    int links = 0, rechts = 0;
    for (const auto& [cx, cy] : {std::pair{l, o}, std::pair{r, o}, std::pair{r, u}, std::pair{l, u}}) {
        const double k = dx * (cy - a.y) - dy * (cx - a.x);
        links += k > 0, rechts += k < 0;
    }
    return links < 4 && rechts < 4;
}

struct Zeichnung {
    std::vector<TLinie> linien;
    std::vector<int> figur;
    void Linie(int figurNr, int x1, int y1, int x2, int y2)
    {
        linien.push_back({{x1, y1}, {x2, y2}});
        figur.push_back(figurNr);
    }
};

// Figures 1 to 3 crossing near (150, 100), a line of no figure, and a sparse grid of figure 7
// over the whole region.
Zeichnung Beispiel()
{
    Zeichnung z;
    z.Linie(1, 20, 100, 400, 100);
    z.Linie(1, 50, 50, 300, 220);
    z.Linie(2, 150, 0, 150, 300);
    z.Linie(3, 400, 10, 120, 260);
    z.Linie(3, 130, 96, 175, 101);
    z.Linie(KeineFigur, 0, 130, 500, 130);
    for (int i = 500; i < 4000; i += 500) {
        z.Linie(7, i, 0, i, 3999);
        z.Linie(7, 0, i, 3999, i);
    }
    return z;
}

const TTextRahmen Region{0, 0, 3999, 3999};

struct Fall {
    const char* name;
    TTextRahmen r;
    int weit;
    std::vector<int> eigen;
    bool gesperrt;   // some shift barred
};

class FremdGesperrt : public ::testing::TestWithParam<Fall> {};

TEST_P(FremdGesperrt, WieDieGeometrie)
{
    const Fall& f = GetParam();
    const Zeichnung z = Beispiel();
    const TFiguren figuren(z.linien, z.figur, Region);
    const int w = f.weit, n = 2 * w + 1;
    const std::vector<int> eigene =
        figuren.Eigene({f.r.links - w - 1, f.r.oben - w - 1, f.r.rechts + w + 1, f.r.unten + w + 1}, f.eigen);
    const TBitzeilen g = figuren.FremdGesperrt(f.r, eigene, f.eigen, w);
    ASSERT_EQ(g.bits.size(), static_cast<std::size_t>(g.woerter) * static_cast<std::size_t>(n));

    // A pixel bars where a line of another figure, or of two figures, passes it (inside the region).
    auto sperrt = [&](int x, int y) {
        if (x < Region.links || x > Region.rechts || y < Region.oben || y > Region.unten) return false;
        std::vector<int> da;
        for (std::size_t i = 0; i < z.linien.size(); ++i)
            if (z.figur[i] != KeineFigur && Durchlaeuft(z.linien[i].first, z.linien[i].second, x, y) &&
                std::find(da.begin(), da.end(), z.figur[i]) == da.end())
                da.push_back(z.figur[i]);
        return da.size() > 1 ||
               (da.size() == 1 && std::find(f.eigen.begin(), f.eigen.end(), da.front()) == f.eigen.end());
    };
    std::vector<char> feld;
    const int fb = f.r.rechts - f.r.links + 1 + 2 * w, fh = f.r.unten - f.r.oben + 1 + 2 * w;
    for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fb; ++x) feld.push_back(sperrt(f.r.links - w + x, f.r.oben - w + y) ? 1 : 0);
    int falsch = 0, gesperrt = 0;
    for (int dy = 0; dy < n; ++dy)
        for (int dx = 0; dx < n; ++dx) {
            bool unter = false;
            for (int y = dy; y <= dy + f.r.unten - f.r.oben && !unter; ++y)
                for (int x = dx; x <= dx + f.r.rechts - f.r.links && !unter; ++x) unter = feld[static_cast<std::size_t>(y * fb + x)] != 0;
            const bool bit = (g.Zeile(dy)[dx / 64] >> (dx % 64)) & 1U;
            falsch += bit != unter;
            gesperrt += unter;
        }
    EXPECT_EQ(falsch, 0) << gesperrt << " of " << n * n << " shifts barred";
    EXPECT_EQ(gesperrt > 0, f.gesperrt);
    // Only the pixels near the box were worked out, not the region's 16 million.
    EXPECT_GT(figuren.GebautePixel(), 0);
    EXPECT_LE(figuren.GebautePixel(), 40000);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FremdGesperrt,
    ::testing::Values(Fall{"AmKreuz", {140, 90, 170, 104}, 12, {1}, true},
                      Fall{"ZweiEigene", {140, 90, 170, 104}, 12, {1, 2}, true},
                      Fall{"Fremd", {140, 90, 170, 104}, 12, {3}, true}, Fall{"Turmhoch", {144, 60, 156, 110}, 12, {2}, true},
                      Fall{"KeineFigurSperrtNicht", {300, 124, 330, 136}, 10, {1}, false},
                      Fall{"AmRand", {-5, 95, 20, 108}, 8, {1}, false}, Fall{"AmGitter", {980, 1490, 1020, 1505}, 12, {1}, true},
                      Fall{"Leer", {3100, 3100, 3130, 3112}, 10, {1}, false}),
    [](const auto& i) { return std::string(i.param.name); });

// The distances of points to the nearest line of a figure not their label's, up to a bound, asked
// together (FremdAbstaende): as the geometry, whether the points lie close or far apart.
double Strecke(platform::Punkt p, platform::Punkt a, platform::Punkt b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

struct AbstandFall {
    const char* name;
    std::vector<platform::Punkt> punkte;
    std::vector<double> grenzen;
    std::vector<int> eigen;
};

class FremdAbstaende : public ::testing::TestWithParam<AbstandFall> {};

TEST_P(FremdAbstaende, WieDieGeometrie)
{
    const AbstandFall& f = GetParam();
    const Zeichnung z = Beispiel();
    const TFiguren figuren(z.linien, z.figur, Region);
    std::vector<double> d(f.punkte.size(), -1.0);
    figuren.FremdAbstaende(f.punkte, f.eigen, f.grenzen, d);
    for (std::size_t j = 0; j < f.punkte.size(); ++j) {
        double soll = f.grenzen[j];
        for (std::size_t i = 0; i < z.linien.size(); ++i)
            if (z.figur[i] != KeineFigur && std::find(f.eigen.begin(), f.eigen.end(), z.figur[i]) == f.eigen.end())
                soll = std::min(soll, Strecke(f.punkte[j], z.linien[i].first, z.linien[i].second));
        EXPECT_NEAR(d[j], soll, 1e-9) << "point " << j;
        EXPECT_EQ(d[j], figuren.FremdAbstand(f.punkte[j], f.eigen, f.grenzen[j])) << "point " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FremdAbstaende,
    ::testing::Values(
        AbstandFall{"EineStrecke", {{160, 90}, {162, 90}, {164, 90}, {166, 90}, {168, 90}}, {60, 60, 60, 60, 60}, {1}},
        AbstandFall{"GrenzenVerschieden", {{200, 140}, {206, 144}, {210, 148}}, {3, 40, 80}, {1}},
        AbstandFall{"WeitAuseinander", {{160, 90}, {990, 1470}, {162, 92}, {3100, 3100}}, {50, 50, 50, 50}, {2}},
        AbstandFall{"KeineNahe", {{3200, 3200}, {3210, 3205}}, {30, 30}, {1}},
        AbstandFall{"FernDerBereich", {{160, 110}, {300, 180}}, {500, 500}, {3}},
        AbstandFall{"AufDerLinie", {{150, 50}, {152, 50}}, {20, 20}, {1}},
        AbstandFall{"Leer", {}, {}, {1}}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
