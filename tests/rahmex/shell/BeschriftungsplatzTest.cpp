// Where a value label may stand: boxes over boxes, the shortest move along its ways, the nearest
// place in any direction, the place over lines clear of the texts, none within reach; the shifts
// a window's pixels bar, against a count of the pixels under the window at every shift.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rahmex/shell/Belegung.h"
#include "rahmex/shell/Beschriftungsplatz.h"

namespace rahmex::test {
namespace {

using platform::Punkt;

// Lines and texts kept over the area the cases use.
TBelegung Belegt(const std::vector<std::pair<Punkt, Punkt>>& strecken, const std::vector<TTextRahmen>& kaesten)
{
    TBelegung b({-400, -400, 400, 400});
    for (const auto& [a, e] : strecken) b.Strecke(a, e);
    for (const TTextRahmen& k : kaesten) b.Kasten(k);
    return b;
}

TPlatz Klar(Punkt p) { return {p, false}; }

// The distance of a box to a line, by hand: a line through it, one ending inside, one beside an
// edge, one off a corner (3, 4: 5), one passing a corner diagonally (x + y = 28: 8 / √2 from
// the corner 10, 10), a point, and one crossing the box without an end in it.
TEST(Beschriftungsplatz, AbstandVonKastenUndLinie)
{
    const TTextRahmen r{0, 0, 10, 10};
    struct Fall {
        Punkt a, b;
        double abstand2;
    };
    for (const Fall& f : {Fall{{-5, 5}, {15, 5}, 0.0}, Fall{{5, 5}, {30, 30}, 0.0}, Fall{{13, -20}, {13, 40}, 9.0},
                          Fall{{13, 14}, {40, 14}, 25.0}, Fall{{12, 16}, {16, 12}, 32.0}, Fall{{-3, -4}, {-3, -4}, 25.0},
                          Fall{{-10, 15}, {15, -10}, 0.0}})
        EXPECT_DOUBLE_EQ(Abstand2(r, f.a, f.b), f.abstand2) << f.a.x << ',' << f.a.y << " - " << f.b.x << ',' << f.b.y;
}

TEST(Beschriftungsplatz, RahmenUeberdeckenNurMitInnerem)
{
    EXPECT_TRUE(RahmenUeberdecken({0, 0, 10, 10}, {9, 9, 20, 20}));
    EXPECT_FALSE(RahmenUeberdecken({0, 0, 10, 10}, {10, 0, 20, 10}));   // side by side
    EXPECT_FALSE(RahmenUeberdecken({0, 0, 10, 10}, {0, 10, 10, 20}));   // one above the other
}

// A label over a horizontal line moves down just below it; with both ways allowed it takes the
// shorter one; another label in the way pushes it further; a clear one stays.
TEST(Beschriftungsplatz, AusweichenUmDieWenigstenPixel)
{
    const std::vector<std::pair<Punkt, Punkt>> linie{{{0, 12}, {100, 12}}};
    const TTextRahmen r{40, 10, 60, 20};   // the line 2 px below its top
    EXPECT_EQ(Ausweichplatz(r, {0.0, 1.0, false}, Belegt(linie, {}), 50), Klar({0, 2}));
    EXPECT_EQ(Ausweichplatz({40, 4, 60, 14}, {0.0, 1.0, true}, Belegt(linie, {}), 50), Klar({0, -2}));
    EXPECT_EQ(Ausweichplatz(r, {0.0, 1.0, false}, Belegt(linie, {{40, 12, 60, 30}}), 50), Klar({0, 20}));
    EXPECT_EQ(Ausweichplatz({40, 40, 60, 50}, {0.0, 1.0, false}, Belegt(linie, {{40, 12, 60, 30}}), 50), Klar({0, 0}));
}

// Blocked along its way the label moves across, along its second way; without one, to the
// nearest clear place in any direction.
TEST(Beschriftungsplatz, QuerWennDerWegVersperrtIst)
{
    const TBelegung b = Belegt({{{50, 0}, {50, 200}}}, {});   // a vertical line through the box
    const TTextRahmen r{40, 10, 60, 20};
    EXPECT_EQ(Ausweichplatz(r, {0.0, 1.0, false, 1.0, 0.0}, b, 60), Klar({10, 0}));
    EXPECT_EQ(Ausweichplatz(r, {0.0, 1.0, false}, b, 60), Klar({-10, 0}));
}

// Hatched along its only way, the label finds the nearest clear place in any direction; within a
// shorter reach, none is clear of the lines: it stands over them, clear of the text.
TEST(Beschriftungsplatz, RingsumDerNaechsteFreiePlatz)
{
    std::vector<std::pair<Punkt, Punkt>> schraffur;
    for (int y = -200; y <= 200; y += 3) schraffur.push_back({{-100, y}, {50, y}});
    const std::vector<TTextRahmen> text{{20, 10, 43, 20}};   // 3 px into the label's box from the left
    const TTextRahmen r{40, 10, 60, 20};
    EXPECT_EQ(Ausweichplatz(r, {0.0, 1.0, true}, Belegt(schraffur, text), 60), Klar({10, 0}));
    schraffur.push_back({{55, -300}, {55, 300}});   // and a line across the way to the right
    EXPECT_EQ(Ausweichplatz(r, {0.0, 1.0, true}, Belegt(schraffur, text), 60), Klar({15, 0}));
    EXPECT_EQ(Ausweichplatz(r, {0.0, 1.0, true}, Belegt(schraffur, text), 5), (TPlatz{{3, 0}, true}));
}

// With texts on its place and all around within reach there is none; a label's height is its
// reach.
TEST(Beschriftungsplatz, KeinPlatzZwischenTexten)
{
    const std::vector<TTextRahmen> ringsum{
        {-40, -40, 80, 0}, {-40, 20, 80, 60}, {-40, 0, 0, 20}, {40, 0, 80, 20}, {10, 5, 30, 15}};
    EXPECT_EQ(Ausweichplatz({0, 0, 40, 20}, {1.0, 0.0, true, 0.0, 1.0, true}, Belegt({}, ringsum), 20), std::nullopt);
    EXPECT_EQ(Reichweite({0, 0, 60, 14}), 14);   // a label's height
    EXPECT_EQ(Reichweite({0, 0, 14, 60}), 14);   // turned
    EXPECT_EQ(Reichweite({0, 0, 3, 4}), 8);
}

// A window of fb × fh pixels shifted by up to `weit` over pixels set by a pattern of stripes
// (every pixel with (a x + b y) mod m = 0; m = 0 none, m = 1 all): a shift is barred exactly
// where some set pixel lies under the window, the bits beyond the shifts clear.
struct Sperrfall {
    const char* name;
    int fb, fh, weit;
    int a, b, m;
};

class Sperren : public ::testing::TestWithParam<Sperrfall> {};

TEST_P(Sperren, WieDiePixelUnterDemFenster)
{
    const Sperrfall& f = GetParam();
    const int breite = f.fb + 2 * f.weit, hoehe = f.fh + 2 * f.weit, n = 2 * f.weit + 1;
    auto gesetzt = [&](int x, int y) { return f.m != 0 && (f.a * x + f.b * y) % f.m == 0; };
    TBitzeilen p;
    p.woerter = (breite + 63) / 64;
    p.bits.assign(static_cast<std::size_t>(p.woerter) * static_cast<std::size_t>(hoehe), 0);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            if (gesetzt(x, y)) p.Zeile(y)[x / 64] |= std::uint64_t{1} << (x % 64);
    const TBitzeilen g = GesperrteVerschiebungen(p, f.fb, f.fh, f.weit);
    ASSERT_EQ(g.woerter, (n + 63) / 64);
    ASSERT_EQ(g.bits.size(), static_cast<std::size_t>(g.woerter) * static_cast<std::size_t>(n));
    int falsch = 0;
    for (int dy = 0; dy < n; ++dy)
        for (int bit = 0; bit < 64 * g.woerter; ++bit) {
            bool unter = false;
            for (int y = dy; y < dy + f.fh && bit < n && !unter; ++y)
                for (int x = bit; x < bit + f.fb && !unter; ++x) unter = gesetzt(x, y);
            const bool gesperrt = (g.Zeile(dy)[bit / 64] >> (bit % 64)) & 1U;
            falsch += gesperrt != unter;
        }
    EXPECT_EQ(falsch, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Sperren,
    ::testing::Values(Sperrfall{"EinPixelOhneWeg", 1, 1, 0, 1, 1, 2}, Sperrfall{"Leer", 9, 5, 6, 1, 1, 0},
                      Sperrfall{"Voll", 9, 5, 6, 1, 1, 1}, Sperrfall{"Klein", 3, 2, 1, 1, 2, 5},
                      Sperrfall{"Schraeg", 10, 7, 8, 1, 1, 9}, Sperrfall{"Senkrecht", 12, 6, 10, 1, 0, 13},
                      Sperrfall{"Waagrecht", 12, 6, 10, 0, 1, 11}, Sperrfall{"HohesFenster", 5, 33, 20, 3, 7, 29},
                      Sperrfall{"BreitesFenster", 70, 3, 2, 2, 5, 31},
                      Sperrfall{"UeberWortgrenzen", 40, 15, 30, 7, 3, 37},
                      Sperrfall{"WeitUndDuenn", 30, 12, 40, 5, 11, 97},
                      Sperrfall{"UeberDreiWoerter", 150, 4, 20, 3, 2, 23},
                      Sperrfall{"WeitUndBreit", 100, 5, 40, 2, 7, 19}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
