// Where a value label may stand: boxes over boxes, the shortest move along its ways, the nearest
// place in any direction, the place over lines clear of the texts, none within reach.
#include <gtest/gtest.h>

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

} // namespace
} // namespace rahmex::test
