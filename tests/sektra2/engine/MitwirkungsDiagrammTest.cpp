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

TEST(Mitwirkung, ExponentNichtGroesserNullAbgelehnt)
{
    EXPECT_NE(MitwirkungFehler(0.0, false), "");
    EXPECT_NE(MitwirkungFehler(-1.0, true), "");
    EXPECT_EQ(MitwirkungFehler(0.5, false), "");
}

} // namespace
} // namespace sektra2::test
