// The placement rule of top-level windows with a frame: the whole frame, title bar included,
// stays inside the available area; the client area lies inside the frame.
#include <gtest/gtest.h>

#include "platform/core/Fensterregel.h"

namespace platform {
namespace {

// A window manager's frame: 20 pixels of title bar, 4 pixels of border.
constexpr Rahmenrand Wm{4, 24, 4, 4};
// The available area below a 30-pixel panel of a 1280 x 1024 screen.
constexpr Flaeche Schirm{0, 30, 1280, 994};

struct Fall {
    const char* name;
    Punkt wunsch;
    Groesse innen;
    Rahmenrand rand;
    Punkt client;
};

class Fensterregel : public ::testing::TestWithParam<Fall> {};

TEST_P(Fensterregel, RahmenImBereich)
{
    const Fall& f = GetParam();
    const Punkt c = ClientPosition(f.wunsch, f.innen, f.rand, Schirm);
    EXPECT_EQ(c, f.client);
    // The frame: client less the margins; inside the area unless larger than it.
    const int rx = c.x - f.rand.links, ry = c.y - f.rand.oben;
    const int rb = f.innen.cx + f.rand.links + f.rand.rechts, rh = f.innen.cy + f.rand.oben + f.rand.unten;
    EXPECT_GE(rx, Schirm.x);
    EXPECT_GE(ry, Schirm.y);
    if (rb <= Schirm.breite) {
        EXPECT_LE(rx + rb, Schirm.x + Schirm.breite);
    }
    if (rh <= Schirm.hoehe) {
        EXPECT_LE(ry + rh, Schirm.y + Schirm.hoehe);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Fensterregel,
    ::testing::Values(
        // The frame at the top of the area: the client area lies a title bar lower, not at the
        // area's top with the title bar above it.
        Fall{"ObenLinks", {0, 30}, {400, 300}, Wm, {4, 54}},
        Fall{"UeberDemBereich", {100, -20}, {400, 300}, Wm, {104, 54}},
        Fall{"OhneRahmen", {100, -20}, {400, 300}, {}, {100, 30}},
        Fall{"RechtsUnten", {2000, 2000}, {400, 300}, Wm, {1280 - 404, 1024 - 304}},
        Fall{"Frei", {300, 200}, {400, 300}, Wm, {304, 224}},
        Fall{"ZuGross", {50, 50}, {1400, 1100}, Wm, {4, 54}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Fensterregel, MitteRechnetDenRahmenMit)
{
    const Punkt r = MittigerRahmen({400, 300}, Wm, Schirm);
    EXPECT_EQ(r, (Punkt{(1280 - 408) / 2, 30 + (994 - 328) / 2}));
    // Placed there, the frame's centre is the area's centre (to a pixel).
    const Punkt c = ClientPosition(r, {400, 300}, Wm, Schirm);
    EXPECT_NEAR(c.y - Wm.oben + 328 / 2.0, 30 + 994 / 2.0, 1.0);
}

} // namespace
} // namespace platform
