#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Picture.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/calc/LastverlaufBild.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {
namespace {

using platform::Zeichenbefehl;
using Art = Zeichenbefehl::Art;

// 424 × 324 pixels: a plot of 400 × 290 pixels from (11, 11) for values from 0 to 100 %
// (40 pixels per step of N = 10, 2.9 pixels per percent).
constexpr int W = 424;
constexpr int H = 324;

class LastverlaufBild : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        p.AnzLastschritte = 10;
        for (int form : {Verlaufsform::Linear, Verlaufsform::Quadratisch, Verlaufsform::Schrittweise}) {
            TLastverlauf& h = v.Add();
            h.LastschrittTyp = form;
        }
        BerechneLastverlaeufe(v, 10);
    }
    void TearDown() override { SetzeGlobalsZurueck(); }

    std::vector<Zeichenbefehl> Von(Art art) const
    {
        std::vector<Zeichenbefehl> b;
        for (const auto& x : c.Befehle())
            if (x.art == art) b.push_back(x);
        return b;
    }
    std::vector<std::string> Texte() const
    {
        std::vector<std::string> t;
        for (const auto& x : Von(Art::Text)) t.push_back(x.text);
        return t;
    }
    bool HatText(const std::string& t) const
    {
        const auto tx = Texte();
        return std::find(tx.begin(), tx.end(), t) != tx.end();
    }
    // Pen of the call at position i.
    platform::Stift StiftVor(std::size_t i) const
    {
        platform::Stift s;
        for (std::size_t k = 0; k < i; ++k)
            if (c.Befehle()[k].art == Art::Stift) s = c.Befehle()[k].stift;
        return s;
    }

    platform::Sammlung<TLastverlauf> v;
    TBerechnungsparameter p;
    platform::RecordingCanvas c;
};

// Hand values: the linear history runs from (11, 301) to (411, 11) in steps of 40 and 29 pixels.
TEST_F(LastverlaufBild, EinePolylinieJeVerlaufUndDerGewaehlteObenauf)
{
    const int unten = ZeichneLastverlauf(c, W, H, v, p, 0);
    EXPECT_EQ(unten, 301);
    const auto linien = Von(Art::Polylinie);
    ASSERT_EQ(linien.size(), 4u);
    std::vector<int> linear;
    for (int s = 0; s <= 10; ++s) {
        linear.push_back(11 + 40 * s);
        linear.push_back(11 + 290 - 29 * s);
    }
    EXPECT_EQ(linien[0].z, linear);
    EXPECT_EQ(linien[3].z, linear);
    // Quadratic: step 5 at 25 % → 75 % of 290 below the top.
    EXPECT_EQ(linien[1].z[10], 211);
    EXPECT_EQ(linien[1].z[11], 11 + 218);

    std::size_t i = 0;
    for (std::size_t k = 0, n = 0; k < c.Befehle().size(); ++k)
        if (c.Befehle()[k].art == Art::Polylinie && n++ == 3) i = k;
    EXPECT_EQ(StiftVor(i).farbe, platform::clBlue);
    EXPECT_EQ(StiftVor(i).breite, 2);
    const auto erstesRechteck = std::find_if(c.Befehle().begin(), c.Befehle().end(),
                                             [](const Zeichenbefehl& b) { return b.art == Art::Rechteck; });
    EXPECT_EQ(StiftVor(static_cast<std::size_t>(erstesRechteck - c.Befehle().begin())).farbe,
              platform::RGB(128, 128, 128)); // the grey frame

    // Grid of 10 %: 29 pixels; the labels 10 … 90 above zero, none below.
    for (const char* t : {"10", "50", "90", "Lastschritte", "Last in %", "0", "5", "10"}) EXPECT_TRUE(HatText(t)) << t;
    EXPECT_FALSE(HatText("100"));
    EXPECT_FALSE(HatText("-10"));
    // Two red strokes per marked step of the selected linear history: steps 0 and 10.
    int rot = 0;
    for (std::size_t k = 0; k < c.Befehle().size(); ++k)
        if (c.Befehle()[k].art == Art::Linie && StiftVor(k).farbe == platform::clRed) ++rot;
    EXPECT_EQ(rot, 4);
}

TEST_F(LastverlaufBild, BildSpieltAufJederLeinwandAb)
{
    platform::Picture bild(W, H);
    ZeichneLastverlauf(bild, W, H, v, p, 2);
    platform::RecordingCanvas wieder;
    bild.Abspielen(wieder);
    EXPECT_EQ(wieder.Befehle(), bild.Befehle());
    int polylinien = 0;
    for (const auto& b : wieder.Befehle()) polylinien += b.art == Art::Polylinie;
    EXPECT_EQ(polylinien, 4);
}

// Negative values: a grid line below zero, and the plot keeps its full height.
TEST_F(LastverlaufBild, NegativeWerteUnterDerNulllinie)
{
    v[2].LastschrittTyp = Verlaufsform::Benutzerdefiniert;
    v[2].Lastschritte[5] = -20.0;
    v[2].LastschrittF[5] = 1;
    BerechneLastverlaeufe(v, 10);
    EXPECT_EQ(ZeichneLastverlauf(c, W, H, v, p, 2), 311);
    EXPECT_TRUE(HatText("-10"));
    EXPECT_FALSE(HatText("-20"));
    EXPECT_TRUE(HatText("90"));
}

// The selected history's roles are named at the lower right; creep counts from 1.
TEST_F(LastverlaufBild, SchwindenVorspannungKriechen)
{
    p.LVSchwinden = 1;
    p.LVVorspannung = 1;
    p.LVKriechen = 2;
    ZeichneLastverlauf(c, W, H, v, p, 1);
    const auto t = Von(Art::Text);
    auto bei = [&](const std::string& text) {
        for (const auto& b : t)
            if (b.text == text) return b.z;
        return std::vector<int>{};
    };
    EXPECT_EQ(bei("Schwinden"), (std::vector<int>{W - 80, H - 86}));
    EXPECT_EQ(bei("Vorspannung"), (std::vector<int>{W - 80, H - 73}));
    EXPECT_EQ(bei("Kriechen"), (std::vector<int>{W - 80, H - 60}));
    c.Leeren();
    ZeichneLastverlauf(c, W, H, v, p, 0);
    EXPECT_FALSE(HatText("Schwinden"));
    EXPECT_FALSE(HatText("Kriechen"));
}

// The marker: one inverting line per drawn step, none for a step outside the plot, and the pen
// back to plain copy.
TEST_F(LastverlaufBild, SchrittmarkeMitInvertierendemStift)
{
    EXPECT_EQ(SchrittmarkeX(W, 10, 4), 171);
    BewegeSchrittmarke(c, W, 301, 10, 20, 4);
    const auto linien = Von(Art::Linie);
    ASSERT_EQ(linien.size(), 1u);
    EXPECT_EQ(linien[0].z, (std::vector<int>{171, 11, 171, 301}));
    EXPECT_EQ(StiftVor(1).modus, platform::StiftModus::NotMerge);
    EXPECT_EQ(c.AktStift().modus, platform::StiftModus::Copy);
    c.Leeren();
    BewegeSchrittmarke(c, W, 301, 10, 4, 5);
    EXPECT_EQ(Von(Art::Linie).size(), 2u);
}

// Histories that are zero throughout, or steps too dense for grid lines, still draw.
TEST_F(LastverlaufBild, GrenzfaelleDesMassstabs)
{
    for (auto& h : v) std::fill(h->Lastschritte.begin(), h->Lastschritte.end(), 0.0);
    ZeichneLastverlauf(c, W, H, v, p, 0);
    EXPECT_EQ(Von(Art::Polylinie).size(), 4u);
    c.Leeren();
    p.AnzLastschritte = 32000;
    BerechneLastverlaeufe(v, 32000);
    ZeichneLastverlauf(c, W, H, v, p, 0);
    EXPECT_TRUE(HatText("32000"));
    EXPECT_LE(Von(Art::Linie).size(), 100u);
}

} // namespace
} // namespace rahmex::test
