#include "DienstTestHilfen.h"

#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/DienstArbeitsquerschnitt.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/StabPolygone.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace diensttest;

namespace {

class StabAufRingnaht : public DienstFixture, public ::testing::WithParamInterface<int> {
protected:
    // N of the loaded section i at the uniform strain eps, with or without the concrete behind
    // the bars; with it, karte receives the working section's bars and their polygons.
    static double NormalkraftBeiDehnung(int i, double eps, bool netto,
                                        std::vector<std::pair<sektra2::TPkt, int>>* karte = nullptr)
    {
        sektra2::QuerschnittsListen q;
        sektra2::Rechenstand stand;
        sektra2::Rechenkontext k{q, stand};
        k.NettoBeton = netto;
        EXPECT_TRUE(sektra2::KopiereGeladenenQuerschnitt(k, i, 0.0, 0.0, 0.0));
        std::vector<int> beton, stahl;
        int anzStahl = 0, anzBeton = 0;
        sektra2::TeileStahlBeton(q, beton, stahl, anzStahl, anzBeton);
        double N = 0.0, My = 0.0, Mz = 0.0;
        sektra2::ResultantenAusDehnung(k, N, My, Mz, eps, 0.0, 0.0, stahl, anzStahl);
        if (karte != nullptr)
            for (int p = 0; p < q.Pkt.Count(); ++p)
                if (q.Pkt[p].BewGr > 0 && q.Pkt[p].Flaeche > 0.0)
                    karte->emplace_back(q.Pkt[p], stand.StabPolygon.at(static_cast<std::size_t>(p)));
        return N;
    }
};

// Spun-concrete sections of 1, 2, 5 and 8 rings: the first bar of each layer lies on the seam
// of a ring polygon (at the top, y = 0). Every bar is mapped to the ring between whose ellipses
// it stands, so the net concrete area takes off exactly the area of all bars.
TEST_P(StabAufRingnaht, AbgezogeneFlaecheIstDieStabflaeche)
{
    const int ringe = GetParam();
    const sektra2::TMaterial b = Beton();
    const int i = sektra2::CreateSchleuderbeton(0.4, 0.5, 0.25, 0.04, 0.08, 20.0, 16.0, Stahl(), Stahl(), b, b, b, b,
                                                b, b, b, b, ringe, 0, 8, 6, 0.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, -3.5,
                                                -2.0, 25.0, -5.0, 100.0, 0.0, 0.0, 0.0, 0, "");
    ASSERT_EQ(i, 0);
    ASSERT_EQ(sektra2::GeladenerQuerschnitt(i)->Listen.Gruppe.Count(), ringe);

    std::vector<std::pair<sektra2::TPkt, int>> karte;
    const double eps = -1.0;
    const double sigmaBeton = -17000.0 * (1.0 - 0.5 * 0.5);  // parabola at half its peak strain
    const double brutto = NormalkraftBeiDehnung(i, eps, false);
    const double netto = NormalkraftBeiDehnung(i, eps, true, &karte);
    ASSERT_EQ(karte.size(), 14u);
    double staebe = 0.0;
    for (const auto& [s, polygon] : karte) {
        staebe += s.Flaeche * 1e-4;
        EXPECT_GE(polygon, 0) << "Stab bei (" << s.yReal << ", " << s.zReal << ")";
    }
    EXPECT_NEAR((brutto - netto) / sigmaBeton, staebe, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Ringe, StabAufRingnaht, ::testing::Values(1, 2, 5, 8),
                         [](const auto& info) { return std::to_string(info.param) + "_Ringe"; });

} // namespace
