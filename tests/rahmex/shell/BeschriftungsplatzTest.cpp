// Where a value label may stand: segments through a box, boxes over boxes, the shortest move,
// the nearest place in any direction, the way out of the texts.
#include <gtest/gtest.h>

#include "rahmex/shell/Beschriftungsplatz.h"

namespace rahmex::test {
namespace {

using platform::Punkt;

struct Streckenfall {
    const char* name;
    Punkt a, b;
    bool innen;
};

class StreckeDurchRahmen : public ::testing::TestWithParam<Streckenfall> {};

// The box 10..30 × 20..40.
TEST_P(StreckeDurchRahmen, NurDasInnereZaehlt)
{
    const Streckenfall& f = GetParam();
    EXPECT_EQ(StreckeImRahmen({10, 20, 30, 40}, f.a, f.b), f.innen);
    EXPECT_EQ(StreckeImRahmen({10, 20, 30, 40}, f.b, f.a), f.innen);
}

INSTANTIATE_TEST_SUITE_P(
    Beschriftungsplatz, StreckeDurchRahmen,
    ::testing::Values(Streckenfall{"quer", {0, 30}, {40, 30}, true}, Streckenfall{"schraeg", {0, 0}, {40, 60}, true},
                      Streckenfall{"endetInnen", {20, 0}, {20, 25}, true},
                      Streckenfall{"aufDerKante", {10, 0}, {10, 60}, false},
                      Streckenfall{"endetAnDerKante", {0, 30}, {10, 30}, false},
                      Streckenfall{"daneben", {31, 0}, {31, 60}, false},
                      Streckenfall{"vorbeiSchraeg", {0, 15}, {15, 0}, false},
                      Streckenfall{"punktInnen", {20, 30}, {20, 30}, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Beschriftungsplatz, RahmenUeberdeckenNurMitInnerem)
{
    EXPECT_TRUE(RahmenUeberdecken({0, 0, 10, 10}, {9, 9, 20, 20}));
    EXPECT_FALSE(RahmenUeberdecken({0, 0, 10, 10}, {10, 0, 20, 10}));   // side by side
    EXPECT_FALSE(RahmenUeberdecken({0, 0, 10, 10}, {0, 10, 10, 20}));   // one above the other
}

// A label over a horizontal line moves down just below it; with both ways allowed it takes the
// shorter one; another label in the way pushes it further.
TEST(Beschriftungsplatz, AusweichenUmDieWenigstenPixel)
{
    THindernisse h;
    h.strecken.push_back({{0, 12}, {100, 12}});
    const TTextRahmen r{40, 10, 60, 20};   // the line 2 px below its top
    const auto nurRunter = Ausweichen(r, {0.0, 1.0, false}, h, 50);
    ASSERT_TRUE(nurRunter);
    EXPECT_EQ(*nurRunter, (Punkt{0, 2}));
    const auto beide = Ausweichen({40, 4, 60, 14}, {0.0, 1.0, true}, h, 50);   // 2 px above its bottom
    ASSERT_TRUE(beide);
    EXPECT_EQ(*beide, (Punkt{0, -2}));
    h.kaesten.push_back({40, 12, 60, 30});
    const auto weiter = Ausweichen(r, {0.0, 1.0, false}, h, 50);
    ASSERT_TRUE(weiter);
    EXPECT_EQ(*weiter, (Punkt{0, 20}));
    EXPECT_EQ(Ausweichen({40, 40, 60, 50}, {0.0, 1.0, false}, h, 50), (Punkt{0, 0}));   // clear already
}

// Blocked along its way the label moves across, along the second direction; with no clear place
// within reach there is no answer.
TEST(Beschriftungsplatz, QuerWennDerWegVersperrtIst)
{
    THindernisse h;
    h.strecken.push_back({{50, 0}, {50, 200}});   // a vertical line through the box, all the way
    const TTextRahmen r{40, 10, 60, 20};
    EXPECT_FALSE(Ausweichen(r, {0.0, 1.0, false}, h, 60));
    const auto quer = Ausweichen(r, {0.0, 1.0, false, 1.0, 0.0}, h, 60);
    ASSERT_TRUE(quer);
    EXPECT_EQ(*quer, (Punkt{10, 0}));
}

// Hatched along its only way, the label finds the nearest clear place in any direction; with no
// clear place within reach there is none.
TEST(Beschriftungsplatz, RingsumDerNaechsteFreiePlatz)
{
    THindernisse h;
    for (int y = -200; y <= 200; y += 3) h.strecken.push_back({{-100, y}, {50, y}});
    h.kaesten.push_back({20, 10, 43, 20});   // a text 3 px into the label's box from the left
    const TTextRahmen r{40, 10, 60, 20};
    EXPECT_FALSE(Ausweichen(r, {0.0, 1.0, true}, h, 60));
    EXPECT_EQ(Ringsum(r, h, 60), (Punkt{10, 0}));
    h.strecken.push_back({{55, -300}, {55, 300}});   // and a line across the way to the right
    EXPECT_EQ(Ringsum(r, h, 60), (Punkt{15, 0}));
    EXPECT_FALSE(Ringsum(r, h, 5));
}

// A label with no place clear of the lines still finds the nearest place clear of the texts,
// however far: it never covers another text.
TEST(Beschriftungsplatz, AusDenTextenImmerGefunden)
{
    THindernisse h;
    for (int y = -300; y <= 300; y += 3) h.strecken.push_back({{-300, y}, {300, y}});   // lines everywhere
    EXPECT_EQ(AusDenTexten({0, 0, 20, 10}, h), (Punkt{0, 0}));
    h.kaesten.push_back({-5, -5, 25, 15});
    h.kaesten.push_back({-5, 15, 25, 40});
    EXPECT_EQ(AusDenTexten({0, 0, 20, 10}, h), (Punkt{0, -15}));   // above them, the nearest way out
    for (int i = 0; i < 5; ++i) h.kaesten.push_back({-100 + 40 * i, -100, -60 + 40 * i, 100});   // texts side by side
    const Punkt d = AusDenTexten({0, 0, 20, 10}, h);
    const TTextRahmen r{d.x, d.y, 20 + d.x, 10 + d.y};
    for (const TTextRahmen& k : h.kaesten) EXPECT_FALSE(RahmenUeberdecken(r, k));
}

} // namespace
} // namespace rahmex::test
