// The pixels of a drawing's lines and texts that the value labels keep clear of: a box meets a
// line exactly where the line passes through its inside (the box shrunk by half a pixel), overlaps
// a text exactly where their insides overlap, and everything outside the kept rectangle counts as
// text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rahmex/shell/Belegung.h"
#include "rahmex/shell/Beschriftungsplatz.h"

namespace rahmex::test {
namespace {

using platform::Punkt;

// The segment a–b passes through the inside of r (the box shrunk by half a pixel, edges
// included): an end inside it, or a crossing with one of its edges (orientation tests, exact on
// these half-pixel coordinates).
bool StreckeImRahmen(const TTextRahmen& r, Punkt a, Punkt b)
{
    struct P {
        double x, y;
    };
    const double l = r.links + 0.5, o = r.oben + 0.5, re = r.rechts - 0.5, u = r.unten - 0.5;
    if (l > re || o > u) return false;
    auto innen = [&](P p) { return p.x >= l && p.x <= re && p.y >= o && p.y <= u; };
    auto seite = [](P p, P q, P s) {
        const double d = (q.x - p.x) * (s.y - p.y) - (q.y - p.y) * (s.x - p.x);
        return (d > 0) - (d < 0);
    };
    auto auf = [](P p, P q, P s) {
        return std::min(p.x, q.x) <= s.x && s.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= s.y &&
               s.y <= std::max(p.y, q.y);
    };
    auto kreuzen = [&](P p, P q, P s, P t) {
        const int d1 = seite(s, t, p), d2 = seite(s, t, q), d3 = seite(p, q, s), d4 = seite(p, q, t);
        if (d1 * d2 < 0 && d3 * d4 < 0) return true;
        return (d1 == 0 && auf(s, t, p)) || (d2 == 0 && auf(s, t, q)) || (d3 == 0 && auf(p, q, s)) ||
               (d4 == 0 && auf(p, q, t));
    };
    const P pa{static_cast<double>(a.x), static_cast<double>(a.y)}, pb{static_cast<double>(b.x), static_cast<double>(b.y)};
    if (innen(pa) || innen(pb)) return true;
    const P ecken[] = {{l, o}, {re, o}, {re, u}, {l, u}};
    for (int i = 0; i < 4; ++i)
        if (kreuzen(pa, pb, ecken[i], ecken[(i + 1) % 4])) return true;
    return false;
}

struct Streckenfall {
    const char* name;
    Punkt a, b;
    bool innen;
};

class StreckeDurchRahmen : public ::testing::TestWithParam<Streckenfall> {};

// The box 10..30 × 20..40: only a line through its inside bars it.
TEST_P(StreckeDurchRahmen, NurDasInnereZaehlt)
{
    const Streckenfall& f = GetParam();
    for (const auto& [a, b] : {std::pair{f.a, f.b}, std::pair{f.b, f.a}}) {
        TBelegung belegung({0, 0, 100, 100});
        belegung.Strecke(a, b);
        EXPECT_EQ(belegung.LinienFrei({10, 20, 30, 40}), !f.innen);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Belegung, StreckeDurchRahmen,
    ::testing::Values(Streckenfall{"quer", {0, 30}, {40, 30}, true}, Streckenfall{"schraeg", {0, 0}, {40, 60}, true},
                      Streckenfall{"endetInnen", {20, 0}, {20, 25}, true},
                      Streckenfall{"aufDerKante", {10, 0}, {10, 60}, false},
                      Streckenfall{"endetAnDerKante", {0, 30}, {10, 30}, false},
                      Streckenfall{"daneben", {31, 0}, {31, 60}, false},
                      Streckenfall{"vorbeiSchraeg", {0, 15}, {15, 0}, false},
                      Streckenfall{"punktInnen", {20, 30}, {20, 30}, true}),
    [](const auto& i) { return std::string(i.param.name); });

// Lines of every slope, along pixel edges, through corners and of a single point, and boxes of
// an inside at least a pixel wide swept over all of them: the pixels say what the segment
// geometry says.
TEST(Belegung, LinienWieDieGeometrie)
{
    const std::vector<std::pair<Punkt, Punkt>> strecken{
        {{10, 10}, {90, 10}}, {{20, 5}, {20, 95}},  {{0, 0}, {100, 100}}, {{5, 80}, {95, 62}},
        {{30, 90}, {33, 10}}, {{60, 60}, {60, 60}}, {{70, 20}, {52, 47}}, {{99, 3}, {1, 97}}};
    for (const auto& [a, b] : strecken) {
        TBelegung belegung({0, 0, 120, 120});
        belegung.Strecke(a, b);
        for (int x = -2; x < 100; x += 3)
            for (int y = -2; y < 100; y += 2)
                for (const auto& [w, h] : {std::pair{7, 4}, std::pair{2, 9}, std::pair{2, 2}, std::pair{13, 13}}) {
                    const TTextRahmen r{x, y, x + w, y + h};
                    EXPECT_EQ(belegung.LinienFrei(r), !StreckeImRahmen(r, a, b))
                        << a.x << ',' << a.y << " - " << b.x << ',' << b.y << " in " << x << ',' << y << ' ' << w << 'x' << h;
                }
    }
}

// A text's box bars exactly the boxes whose inside overlaps its inside; past the kept rectangle
// every box is barred, and no line is there.
TEST(Belegung, TexteUndDerRand)
{
    TBelegung belegung({0, 0, 199, 99});
    const TTextRahmen text{50, 40, 90, 55};
    belegung.Kasten(text);
    for (int x = 20; x < 110; x += 3)
        for (int y = 20; y < 70; y += 2) {
            const TTextRahmen r{x, y, x + 25, y + 9};
            EXPECT_EQ(belegung.TexteFrei(r), !RahmenUeberdecken(r, text)) << x << ',' << y;
        }
    EXPECT_TRUE(belegung.Frei({180, 80, 200, 100}));    // its last pixels 199, 99 inside
    EXPECT_FALSE(belegung.TexteFrei({180, 80, 201, 95}));   // one pixel beyond
    EXPECT_FALSE(belegung.TexteFrei({-1, 10, 20, 20}));
    EXPECT_TRUE(belegung.LinienFrei({-30, -30, 10, 10}));
}

// Rows read as numbers hold in bit i the pixel x0 + i, as the boxes of a single pixel find it:
// lines only inside the kept rectangle, texts all around it; windows inside it, over its edges
// and beside it, a word wide and two.
TEST(Belegung, ZeilenAlsZahlen)
{
    TBelegung belegung({0, 0, 150, 40});
    for (const auto& [a, b] : {std::pair{Punkt{3, 2}, Punkt{140, 37}}, std::pair{Punkt{70, 0}, Punkt{70, 40}},
                               std::pair{Punkt{0, 20}, Punkt{150, 20}}, std::pair{Punkt{150, 5}, Punkt{10, 30}}})
        belegung.Strecke(a, b);
    belegung.Kasten({20, 8, 45, 19});
    belegung.Kasten({100, 25, 148, 36});
    struct Fenster {
        int x0, y0, breite, zeilen;
    };
    const Fenster fenster[] = {{0, 0, 64, 41},    {17, 3, 40, 20},  {64, 10, 64, 12}, {-20, -5, 50, 20},
                               {120, 30, 60, 20}, {-90, 2, 30, 9},  {160, 0, 10, 5},  {5, -30, 20, 10},
                               {5, 45, 20, 6},    {0, 0, 128, 41},  {30, 7, 100, 25}, {-40, -3, 120, 48},
                               {100, 20, 90, 30}, {-200, 0, 70, 4}, {64, 0, 65, 41}};
    for (const bool texte : {false, true})
        for (const Fenster& f : fenster) {
            auto gesetzt = [&](int x, int y) {
                return texte ? !belegung.TexteFrei({x, y, x + 1, y + 1}) : !belegung.LinienFrei({x - 1, y - 1, x + 1, y + 1});
            };
            const TBelegung::TZeilen zeilen(belegung, texte, f.x0, f.breite);
            const std::string name = std::string(texte ? "texts " : "lines ") + std::to_string(f.x0) + ',' +
                                     std::to_string(f.y0) + ' ' + std::to_string(f.breite) + 'x' + std::to_string(f.zeilen);
            if (f.breite <= 64) {
                std::vector<std::uint64_t> z(static_cast<std::size_t>(f.zeilen));
                zeilen.LiesZahlen(f.y0, f.zeilen, z.data());
                for (int r = 0; r < f.zeilen; ++r)
                    for (int i = 0; i < 64; ++i)
                        EXPECT_EQ((z[static_cast<std::size_t>(r)] >> i) & 1U, i < f.breite && gesetzt(f.x0 + i, f.y0 + r) ? 1U : 0U)
                            << name << " row " << r << " bit " << i;
            } else {
                std::vector<unsigned __int128> z(static_cast<std::size_t>(f.zeilen));
                zeilen.LiesZahlen(f.y0, f.zeilen, z.data());
                for (int r = 0; r < f.zeilen; ++r)
                    for (int i = 0; i < 128; ++i)
                        EXPECT_EQ(static_cast<unsigned>((z[static_cast<std::size_t>(r)] >> i) & 1U),
                                  i < f.breite && gesetzt(f.x0 + i, f.y0 + r) ? 1U : 0U)
                            << name << " row " << r << " bit " << i;
            }
        }
}

} // namespace
} // namespace rahmex::test
