/*
 * Checks how the residual plot scales, draws, marks, compacts and resets, by reading back the
 * commands held in a recording canvas. The tests feed residuals through the plot into the global
 * history Residuenverlauf, whose entries count from 1, and compare coordinates, colours and
 * counters. Because that history is global, the fixture resets the globals before and after a
 * test. Clearing the canvas between two steps isolates what the last call drew.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/Residuenplot.h"

namespace rahmex {
namespace {

using platform::Zeichenbefehl;

constexpr int W = 300;
constexpr int H = 110; // scale (H − 10) / M

class ResiduenplotTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); plot.Start(); }
    void TearDown() override { SetzeGlobalsZurueck(); }

    std::vector<Zeichenbefehl> Linien() const
    {
        std::vector<Zeichenbefehl> l;
        for (const auto& b : c.Befehle())
            if (b.art == Zeichenbefehl::Art::Linie) l.push_back(b);
        return l;
    }
    // The first rectangle found decides: it must cover the whole W by H area to count as a full
    // redraw. A recording without a rectangle gives false.
    bool VollGezeichnet() const
    {
        for (const auto& b : c.Befehle())
            if (b.art == Zeichenbefehl::Art::Rechteck) return b.z == std::vector<int>{0, 0, W, H};
        return false;
    }
    platform::Farbe LetzteStiftfarbe() const
    {
        platform::Farbe f = 0;
        for (const auto& b : c.Befehle())
            if (b.art == Zeichenbefehl::Art::Stift) f = b.stift.farbe;
        return f;
    }

    Residuenplot plot{Residuenverlauf};
    platform::RecordingCanvas c;
};

TEST_F(ResiduenplotTest, ErsterEintragSkaliertUndZeichnetAlles)
{
    plot.ResiduumEintragen(c, W, H, 2.0);
    EXPECT_EQ(plot.Maximum(), 2.0);
    EXPECT_DOUBLE_EQ(plot.Skala(), 50.0);
    EXPECT_TRUE(VollGezeichnet());
    ASSERT_EQ(Linien().size(), 1u);
    // Entry i stands at x = 2i and runs from H − 5 up to H − 6 − scale·|value|; the value 2 at
    // scale 50 ends at 110 − 100 − 6 = 4.
    EXPECT_EQ(Linien()[0].z, (std::vector<int>{2, 105, 2, 110 - 100 - 6}));
    EXPECT_EQ(c.Befehle().back().text, "max = 2");
}

TEST_F(ResiduenplotTest, KleinererEintragNurNeueLinie)
{
    plot.ResiduumEintragen(c, W, H, 2.0);
    c.Leeren();
    plot.ResiduumEintragen(c, W, H, -1.0);
    EXPECT_FALSE(VollGezeichnet());
    ASSERT_EQ(Linien().size(), 1u);
    EXPECT_EQ(Linien()[0].z, (std::vector<int>{4, 105, 4, 110 - 50 - 6}));
    EXPECT_EQ(LetzteStiftfarbe(), platform::clRed);
    EXPECT_EQ(Residuenverlauf[2], -1.0);
}

TEST_F(ResiduenplotTest, LastschrittmarkeKurzUndImVollbildBisUnten)
{
    plot.ResiduumEintragen(c, W, H, 1.0);
    c.Leeren();
    plot.LastschrittMarkieren(c, W, H);
    ASSERT_EQ(Linien().size(), 1u);
    EXPECT_EQ(Linien()[0].z, (std::vector<int>{4, H, 4, H - 5}));
    EXPECT_EQ(LetzteStiftfarbe(), platform::clBlack);

    c.Leeren();
    plot.NeuZeichnenAnfordern();
    // The mark took slot 2 at x = 4, so this entry lands in slot 3 at x = 6. The maximum stays 1,
    // which gives scale 100 and a length of 50 pixels.
    plot.ResiduumEintragen(c, W, H, 0.5); // a repaint is served at the next entry
    EXPECT_TRUE(VollGezeichnet());
    const auto l = Linien();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1].z, (std::vector<int>{4, H - 5, 4, H}));
    EXPECT_EQ(l[2].z, (std::vector<int>{6, 105, 6, 110 - 50 - 6}));
}

TEST_F(ResiduenplotTest, Eintrag129KompaktiertAufDieLetzten50)
{
    // The 78 large values all fall out at the compaction, so the maximum has to be found anew
    // among the 50 kept entries. Keeping the old 1000 would leave the lines far too short.
    for (int i = 1; i <= 128; ++i) plot.ResiduumEintragen(c, W, H, i <= 78 ? 1000.0 : double(i));
    EXPECT_EQ(plot.Anzahl(), 128);
    EXPECT_EQ(plot.Maximum(), 1000.0);
    c.Leeren();
    plot.ResiduumEintragen(c, W, H, -3.0);
    EXPECT_EQ(plot.Anzahl(), 50);
    EXPECT_EQ(plot.Maximum(), 128.0); // entries 80 .. 129 only
    EXPECT_DOUBLE_EQ(plot.Skala(), 100.0 / 128.0);
    EXPECT_EQ(Residuenverlauf[1], 80.0);
    EXPECT_EQ(Residuenverlauf[50], -3.0);
    EXPECT_TRUE(VollGezeichnet());
    EXPECT_EQ(Linien().size(), 50u);
    EXPECT_FALSE(plot.NeuZeichnenAngefordert());
}

TEST_F(ResiduenplotTest, NurNullenNachKompaktierungBleibenEndlich)
{
    plot.ResiduumEintragen(c, W, H, 5.0);
    // Entry 129 triggers the compaction that drops the 5.0, leaving nothing but zeros; dividing H
    // − 10 by that maximum would give an infinite scale.
    for (int i = 2; i <= 129; ++i) plot.ResiduumEintragen(c, W, H, 0.0);
    EXPECT_EQ(plot.Anzahl(), 50);
    EXPECT_EQ(plot.Maximum(), 0.0);
    EXPECT_TRUE(std::isfinite(plot.Skala()));
}

TEST_F(ResiduenplotTest, VieleMarkenUeberlaufenDenVerlaufNicht)
{
    plot.ResiduumEintragen(c, W, H, 1.0);
    for (int i = 0; i < 500; ++i) plot.LastschrittMarkieren(c, W, H);
    EXPECT_LE(plot.Anzahl(), Residuenverlauf.Anzahl);
    EXPECT_GE(plot.Anzahl(), Residuenplot::Behalten);
}

TEST_F(ResiduenplotTest, StartLeertDenVerlauf)
{
    plot.ResiduumEintragen(c, W, H, 7.0);
    plot.Start();
    EXPECT_EQ(plot.Anzahl(), 0);
    EXPECT_EQ(plot.Maximum(), 0.0);
}

} // namespace
} // namespace rahmex
