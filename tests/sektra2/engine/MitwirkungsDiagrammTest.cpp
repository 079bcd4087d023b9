// The tension-stiffening diagram of the material-law editor: its curve, its fault cross and the
// refused exponent.
#include <gtest/gtest.h>

#include "platform/core/RecordingCanvas.h"
#include "sektra2/engine/MitwirkungsDiagramm.h"

namespace sektra2::test {
namespace {

TEST(Mitwirkung, GeradeFuerRissdehnungNullUndExponentEins)
{
    std::vector<platform::Punkt> k;
    ASSERT_TRUE(MitwirkungsKurve(250, 165, 2.5, 0.0, 1.0, k));
    // Wc = 200, Hc = 100: column r at y = 45 + 100·r/200.
    ASSERT_EQ(k.size(), 202u);
    EXPECT_EQ(k.front(), (platform::Punkt{20, 45}));
    // exp(n·ln(…)) may fall a hair below the exact value, which Trunc cuts to the pixel above.
    for (int r = 0; r < 200; ++r) {
        const auto& p = k[static_cast<std::size_t>(r + 1)];
        EXPECT_EQ(p.x, r + 20);
        EXPECT_NEAR(p.y, 45 + r / 2.0, 1.0);
    }
    EXPECT_EQ(k.back(), (platform::Punkt{220, 145}));
    EXPECT_DOUBLE_EQ(MitwirkungsFaktor(1.25, 2.5, 0.0, 1.0), 0.5);
    EXPECT_EQ(MitwirkungsFaktor(0.1, 2.5, 0.5, 2.0), 1.0);
    EXPECT_EQ(MitwirkungsFaktor(3, 2.5, 0.5, 2.0), 0.0);
}

TEST(Mitwirkung, FehlerZeigtDasKreuz)
{
    platform::RecordingCanvas c;
    ZeichneMitwirkung(c, 250, 165, 1e-12, 1.0, 1.0, false);  // eps.cr / eps.u too large for a pixel
    const auto& b = c.Befehle();
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(b[b.size() - 2].z, (std::vector<int>{0, 0, 250, 165}));
    EXPECT_EQ(b.back().z, (std::vector<int>{250, 0, 0, 165}));

    platform::RecordingCanvas nur;
    ZeichneMitwirkung(nur, 250, 165, 0.0, 0.0, 1.0, false);  // only the axes
    for (const auto& x : nur.Befehle()) EXPECT_NE(x.art, platform::Zeichenbefehl::Art::Text);
}

// The three shapes at xi = 0.5 with n = 2: parabola 0.5² = 0.25, root 1 − √0.5, mean
// 1 − √(0.75 · √0.5); with n = 1 all three fall along the straight line.
TEST(Mitwirkung, FormenVonHand)
{
    namespace V = Mitwirkungsverlauf;
    EXPECT_DOUBLE_EQ(MitwirkungsFaktorVerlauf(V::Parabel, 0.5, 2.0), 0.25);
    EXPECT_NEAR(MitwirkungsFaktorVerlauf(V::Wurzel, 0.5, 2.0), 0.2928932, 1e-7);
    EXPECT_NEAR(MitwirkungsFaktorVerlauf(V::Mittel, 0.5, 2.0), 0.2717624, 1e-7);
    for (int v : {V::Parabel, V::Wurzel, V::Mittel}) EXPECT_NEAR(MitwirkungsFaktorVerlauf(v, 0.3, 1.0), 0.7, 1e-12) << v;
    EXPECT_EQ(MitwirkungsFaktorVerlauf(V::Keiner, 0.3, 1.0), 0.0);
}

// The library's curves in a 250 × 165 box (w = 200, h = 100) with eps.u 2.5 and eps.cr 0.5:
// x.cr = 40; the parabola from column 40, root and mean from column 41; at column 120
// (eps 1.5, xi 0.5, n 2) the factors above give y = 45 + trunc(100 · (1 − factor)).
TEST(Mitwirkung, KurvenDerBibliothek)
{
    namespace V = Mitwirkungsverlauf;
    struct Fall {
        int verlauf;
        std::size_t punkte;
        std::size_t spalte120;
        int y120;
    };
    for (const Fall& f : {Fall{V::Parabel, 162, 81, 120}, Fall{V::Wurzel, 161, 80, 115}, Fall{V::Mittel, 161, 80, 117}}) {
        std::vector<platform::Punkt> k;
        ASSERT_TRUE(MitwirkungsKurveVerlauf(250, 165, 2.5, 0.5, 2.0, f.verlauf, k)) << f.verlauf;
        ASSERT_EQ(k.size(), f.punkte) << f.verlauf;
        EXPECT_EQ(k.front(), (platform::Punkt{60, 45})) << f.verlauf;
        EXPECT_EQ(k[f.spalte120], (platform::Punkt{140, f.y120})) << f.verlauf;
        EXPECT_EQ(k.back(), (platform::Punkt{220, 145})) << f.verlauf;
    }
    std::vector<platform::Punkt> k;
    EXPECT_TRUE(MitwirkungsKurveVerlauf(250, 165, 0.0, 0.5, 2.0, V::Wurzel, k));
    EXPECT_TRUE(k.empty());
}

// The library's diagram: the parabola in silver, then the stored shape in red, with its own
// wording; without a shape only the parabola. The frame program's keeps its one red curve.
TEST(Mitwirkung, BildDerBibliothekMitParabelAlsBezug)
{
    using Art = platform::Zeichenbefehl::Art;
    const platform::Farbe silber = platform::RGB(192, 192, 192);
    auto kurven = [](const platform::RecordingCanvas& c) {
        // Each curve with the pen colour set before it.
        std::vector<std::pair<platform::Farbe, std::size_t>> r;
        platform::Farbe stift = 0;
        for (const auto& b : c.Befehle()) {
            if (b.art == Art::Stift) stift = b.stift.farbe;
            if (b.art == Art::Polylinie && b.z.size() > 8) r.emplace_back(stift, b.z.size() / 2);
        }
        return r;
    };
    auto texte = [](const platform::RecordingCanvas& c) {
        std::vector<std::string> t;
        for (const auto& b : c.Befehle())
            if (b.art == Art::Text) t.push_back(b.text);
        return t;
    };
    platform::RecordingCanvas c;
    ZeichneMitwirkung(c, 250, 165, 2.5, 0.5, 2.0, true, {true, Mitwirkungsverlauf::Wurzel});
    EXPECT_EQ(kurven(c), (std::vector<std::pair<platform::Farbe, std::size_t>>{{silber, 162}, {platform::clRed, 161}}));
    const auto t = texte(c);
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0], "Reduction factor for");
    EXPECT_EQ(t[1], "concrete tensile strength");

    platform::RecordingCanvas ohne;
    ZeichneMitwirkung(ohne, 250, 165, 2.5, 0.5, 2.0, false, {true, Mitwirkungsverlauf::Keiner});
    EXPECT_EQ(kurven(ohne), (std::vector<std::pair<platform::Farbe, std::size_t>>{{silber, 162}}));
    EXPECT_EQ(texte(ohne).at(0), "Abminderungsfaktor für");

    platform::RecordingCanvas rahmen;
    ZeichneMitwirkung(rahmen, 250, 165, 2.5, 0.5, 2.0, true);
    EXPECT_EQ(kurven(rahmen), (std::vector<std::pair<platform::Farbe, std::size_t>>{{platform::clRed, 162}}));
    EXPECT_EQ(texte(rahmen).at(0), "Factor of reduction for");
}

TEST(Mitwirkung, ExponentNichtGroesserNullAbgelehnt)
{
    EXPECT_NE(MitwirkungFehler(0.0, false), "");
    EXPECT_NE(MitwirkungFehler(-1.0, true), "");
    EXPECT_EQ(MitwirkungFehler(0.5, false), "");
}

} // namespace
} // namespace sektra2::test
