#include "DienstTestHilfen.h"

#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/DienstArbeitsquerschnitt.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/StabPolygone.h"

#include <gtest/gtest.h>

#include <cmath>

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

// Even-odd test of a point against the closed polygon of the given corners (never on its edge here).
bool RingInnen(const std::vector<std::pair<double, double>>& ecken, double y, double z)
{
    bool innen = false;
    for (std::size_t k = 0, j = ecken.size() - 1; k < ecken.size(); j = k++) {
        const auto [yk, zk] = ecken[k];
        const auto [yj, zj] = ecken[j];
        if ((zk > z) != (zj > z) && y < yj + (z - zj) * (yk - yj) / (zk - zj)) innen = !innen;
    }
    return innen;
}

// Each ring of its own concrete (peak −12, −15, −18, … N/mm² at −2 ‰): the net area takes off,
// behind every bar, the stress of the ring it stands in. The ring is found by hand: the highest
// i whose outer 12-gon (half-axes (a − (i/o)·(a − c))·k and (b − (i/o)·(b − c))·k with
// k = √(π / (12·sin 15°·cos 15°)), the 12-gon of the ellipse's area) holds the bar.
TEST_P(StabAufRingnaht, JederStabInSeinemRing)
{
    const int ringe = GetParam();
    const double a = 0.4, b = 0.5, c = 0.25;
    std::vector<sektra2::TMaterial> betone;
    for (int i = 0; i < 8; ++i)
        betone.push_back(testmat::Parabel(true, -12000.0 - 3000.0 * i, -2.0, 2.0, -12000.0 - 3000.0 * i, -3.5));
    const auto& B = betone;
    const int q = sektra2::CreateSchleuderbeton(a, b, c, 0.04, 0.08, 20.0, 16.0, Stahl(), Stahl(), B[0], B[1], B[2],
                                                B[3], B[4], B[5], B[6], B[7], ringe, 0, 8, 6, 0.0, 0.0, 0, 0, 0, 0, 0,
                                                0, 0, 0, -3.5, -2.0, 25.0, -5.0, 100.0, 0.0, 0.0, 0.0, 0, "");
    ASSERT_EQ(q, 0);
    const double pi = 3.14159265358979323846;
    const double k = std::sqrt(pi / (12.0 * std::sin(pi / 12.0) * std::cos(pi / 12.0)));
    std::vector<std::vector<std::pair<double, double>>> aussen;
    for (int i = 0; i < ringe; ++i) {
        const double f = static_cast<double>(i) / ringe;
        std::vector<std::pair<double, double>> ecken;
        for (int j = 0; j < 12; ++j)
            ecken.emplace_back(std::sin(pi * j / 6.0) * (a - f * (a - c)) * k, std::cos(pi * j / 6.0) * (b - f * (b - c)) * k);
        aussen.push_back(ecken);
    }

    std::vector<std::pair<sektra2::TPkt, int>> karte;
    const double eps = -1.0;
    const double brutto = NormalkraftBeiDehnung(q, eps, false);
    const double netto = NormalkraftBeiDehnung(q, eps, true, &karte);
    ASSERT_EQ(karte.size(), 14u);
    double abzug = 0.0;
    int aufNaht = 0;
    for (const auto& [s, polygon] : karte) {
        int ring = -1;
        for (int i = 0; i < ringe; ++i)
            if (RingInnen(aussen[static_cast<std::size_t>(i)], s.yReal, s.zReal)) ring = i;
        ASSERT_GE(ring, 0);
        if (std::fabs(s.yReal) < 1e-12 && s.zReal > 0.0) ++aufNaht;
        EXPECT_EQ(polygon, ring) << "Stab bei (" << s.yReal << ", " << s.zReal << ")";
        // Parabola at half its peak strain: 0.75 of the peak.
        abzug += 0.75 * (-12000.0 - 3000.0 * ring) * s.Flaeche * 1e-4;
    }
    EXPECT_EQ(aufNaht, 2);  // the first bar of each layer
    EXPECT_NEAR(brutto - netto, abzug, 1e-9 * std::fabs(abzug));
}

INSTANTIATE_TEST_SUITE_P(Ringe, StabAufRingnaht, ::testing::Values(1, 2, 5, 8),
                         [](const auto& info) { return std::to_string(info.param) + "_Ringe"; });

} // namespace
