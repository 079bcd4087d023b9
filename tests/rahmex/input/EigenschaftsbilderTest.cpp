// The pictures of the property dialogs, drawn on a recording canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../shell/ShellFixture.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/input/Eigenschaftsbilder.h"

namespace rahmex::test {
namespace {

using Art = platform::Zeichenbefehl::Art;

// Open hinge circles: ellipses filled white with a black pen.
std::vector<platform::Zeichenbefehl> Gelenke(const platform::RecordingCanvas& c)
{
    std::vector<platform::Zeichenbefehl> r;
    for (const auto& b : Befehle(c, Art::Ellipse))
        if (b.buerste.farbe == platform::clWhite && b.stift.farbe == platform::clBlack) r.push_back(b);
    return r;
}

// A hinge circle stands at each ticked end, inside the bar's end dots, and none elsewhere.
TEST(Eigenschaftsbilder, GelenkeNachHaken)
{
    struct Fall {
        bool links, rechts;
    };
    for (const Fall f : {Fall{false, false}, Fall{true, false}, Fall{false, true}, Fall{true, true}}) {
        platform::RecordingCanvas c;
        ZeichneGelenkbild(c, 120, 30, f.links, f.rechts);
        const auto g = Gelenke(c);
        ASSERT_EQ(g.size(), static_cast<size_t>(f.links + f.rechts)) << f.links << f.rechts;
        int links = 0, rechts = 0;
        for (const auto& e : g) {
            const int mitte = (e.z[0] + e.z[2]) / 2;
            EXPECT_EQ((e.z[1] + e.z[3]) / 2, 15);  // on the bar
            (mitte < 60 ? links : rechts)++;
            EXPECT_GT(mitte, 10);
            EXPECT_LT(mitte, 110);
        }
        EXPECT_EQ(links, f.links ? 1 : 0);
        EXPECT_EQ(rechts, f.rechts ? 1 : 0);
        // The bar: one thick horizontal line between the end dots.
        const auto linien = Befehle(c, Art::Linie);
        ASSERT_EQ(linien.size(), 1u);
        EXPECT_EQ(linien[0].z, (std::vector<int>{10, 15, 110, 15}));
    }
}

// The direction (dx, dy) on screen, as degrees turned counter-clockwise from hanging down.
double Winkel(double dx, double dy) { return std::atan2(dx, dy) * 180.0 / 3.14159265358979323846; }

// The translational sign picture: the spring turned by 30°, its red angle arc from the
// vertical, "α", and a red force arrow parallel to the spring pointing to the bar.
TEST(Eigenschaftsbilder, Wegfeder)
{
    platform::RecordingCanvas c;
    ZeichneFedervorzeichen(c, 90, 90, false);
    const auto feder = Befehle(c, Art::Polylinie);
    ASSERT_EQ(feder.size(), 1u);
    const auto& z = feder[0].z;
    EXPECT_EQ(z[0], 45);
    EXPECT_EQ(z[1], 30);
    EXPECT_NEAR(Winkel(z[z.size() - 2] - z[0], z.back() - z[1]), 30.0, 2.0);
    bool bogen = false;
    for (const auto& b : Befehle(c, Art::Bogen))
        if (b.stift.farbe == platform::clRed) {
            bogen = true;
            EXPECT_EQ(b.z[4], 45);  // starts on the vertical below the node
            EXPECT_NEAR(Winkel(b.z[6] - 45, b.z[7] - 30), 30.0, 3.0);
        }
    EXPECT_TRUE(bogen);
    const auto texte = Befehle(c, Art::Text);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].text, "α");
    bool pfeil = false;
    for (const auto& l : Befehle(c, Art::Linie))
        if (l.stift.farbe == platform::clRed) {
            pfeil = true;
            EXPECT_NEAR(Winkel(l.z[0] - l.z[2], l.z[1] - l.z[3]), 30.0, 2.0);
            EXPECT_LT(l.z[3], l.z[1]);  // the tip nearer the bar
        }
    EXPECT_TRUE(pfeil);
    bool gestrichelt = false;
    for (const auto& l : Befehle(c, Art::Linie))
        gestrichelt = gestrichelt || (l.stift.stil == platform::StiftStil::Dash && l.z[0] == 45 && l.z[2] == 45);
    EXPECT_TRUE(gestrichelt);
}

// The rotational sign picture: the rotational spring and a red curved arrow, no angle.
TEST(Eigenschaftsbilder, Drehfeder)
{
    platform::RecordingCanvas c;
    ZeichneFedervorzeichen(c, 90, 90, true);
    EXPECT_TRUE(Befehle(c, Art::Text).empty());
    int rot = 0, schwarz = 0;
    for (const auto& b : Befehle(c, Art::Bogen)) (b.stift.farbe == platform::clRed ? rot : schwarz)++;
    EXPECT_EQ(rot, 1);
    EXPECT_EQ(schwarz, 1);
    for (const auto& l : Befehle(c, Art::Linie)) EXPECT_NE(l.stift.stil, platform::StiftStil::Dash);
}

// The angle definition: axes x and y, the spring turned counter-clockwise from hanging down,
// the red arc and "α" between the dashed vertical and the spring.
TEST(Eigenschaftsbilder, GlobalerWinkel)
{
    platform::RecordingCanvas c;
    ZeichneGlobalenWinkel(c, 100, 100);
    std::vector<std::string> texte;
    for (const auto& t : Befehle(c, Art::Text)) texte.push_back(t.text);
    EXPECT_EQ(texte, (std::vector<std::string>{"x", "y", "α"}));
    const auto feder = Befehle(c, Art::Polylinie);
    ASSERT_EQ(feder.size(), 1u);
    const auto& z = feder[0].z;
    const double w = Winkel(z[z.size() - 2] - z[0], z.back() - z[1]);
    EXPECT_NEAR(w, 30.0, 2.0);
    const auto boegen = Befehle(c, Art::Bogen);
    ASSERT_EQ(boegen.size(), 1u);
    EXPECT_EQ(boegen[0].stift.farbe, platform::clRed);
    EXPECT_EQ(boegen[0].z[4], z[0]);
    EXPECT_GT(boegen[0].z[5], z[1]);
}

} // namespace
} // namespace rahmex::test
