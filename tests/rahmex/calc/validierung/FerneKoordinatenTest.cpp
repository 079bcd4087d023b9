// The place of a model does not decide its convergence: a simply supported beam of 6 m in bars
// of 1 m under q = 10 kN/m, axially soft to rigid, at the origin and at survey coordinates of up
// to 1E6 m; a portal at an angle and a beam with a bedded bar in parts, far off in x and y. Each
// converges and moves as it does at the origin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "RechenModell.h"

namespace rahmex::test {
namespace {

namespace R = Rahmen;
using R::Lager;

constexpr double FernL = 6.0, FernEI = 1e4, FernQ = 10.0;

struct FernFall {
    const char* name;
    double x0, y0; // place of the model's first node
    double EA;
    void (*baue)(double x0, double y0, double EA);
};

// The simply supported beam in bars of 1 m; the load pushes down.
void FernBalken(double x0, double y0, double EA)
{
    R::NeuesModell(10);
    const int q = R::Linear(FernEI, EA);
    int a = R::Knoten(x0, y0, Lager::Gelenk);
    for (int i = 1; i <= 6; ++i) {
        const int e = R::Knoten(x0 + i * FernL / 6, y0, i == 6 ? Lager::RolleY : Lager::Frei);
        R::Stab(a, e, q);
        R::Stablast(i - 1, Lastart::LinienlastGlobalY, FernQ);
        a = e;
    }
}

// A portal at 30° to the axes: columns of 4 m, a beam of 6 m, fixed bases, q on the beam and a
// sideways push at its start.
void FernRahmenSchraeg(double x0, double y0, double EA)
{
    R::NeuesModell(1);
    const int q = R::Linear(FernEI, EA);
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    auto punkt = [&](double u, double v, Lager l) { return R::Knoten(x0 + u * c - v * s, y0 + u * s + v * c, l); };
    const int a = punkt(0, 0, Lager::Eingespannt), b = punkt(0, 4, Lager::Frei), d = punkt(FernL, 4, Lager::Frei),
              e = punkt(FernL, 0, Lager::Eingespannt);
    R::Stab(a, b, q);
    R::Stab(b, d, q);
    R::Stab(d, e, q);
    R::Stablast(1, Lastart::LinienlastLokalY, FernQ);
    R::Knotenlast(b, KnotenlastArt::KraftX, 5.0);
}

// A bar of 6 m on a bedding of 20000 kN/m² (βL = 5, solved in parts) and a bar of 1 m beyond,
// simply supported at the ends.
void FernBalkenGebettet(double x0, double y0, double EA)
{
    R::NeuesModell(10);
    const int q = R::Linear(FernEI, EA);
    const int a = R::Knoten(x0, y0, Lager::Gelenk), m = R::Knoten(x0 + FernL, y0),
              e = R::Knoten(x0 + FernL + 1.0, y0, Lager::RolleY);
    R::Stab(a, m, q);
    R::Stab(m, e, q);
    const int f = R::Feder(20000.0);
    R::Stablast(0, Lastart::Bettung, 1.0, 0.0, f, f, 0);
    R::Stablast(0, Lastart::LinienlastGlobalY, FernQ);
    R::Stablast(1, Lastart::LinienlastGlobalY, FernQ);
}

class FerneKoordinaten : public ::testing::TestWithParam<FernFall> {
protected:
    void TearDown() override { SetzeGlobalsZurueck(); }
};

TEST_P(FerneKoordinaten, WieImUrsprung)
{
    const FernFall& f = GetParam();
    f.baue(0.0, 0.0, f.EA);
    const Ergebnisse nah = RechneImProzess();
    ASSERT_EQ(nah.Status, "status: converged");
    f.baue(f.x0, f.y0, f.EA);
    const Ergebnisse fern = RechneImProzess();
    ASSERT_EQ(fern.Status, "status: converged") << fern.Meldungen;
    ASSERT_EQ(fern.Knoten.size(), nah.Knoten.size());
    double groesste = 0.0;
    for (const auto& k : nah.Knoten)
        for (double w : k) groesste = std::max(groesste, std::abs(w));
    ASSERT_GT(groesste, 0.1);
    for (std::size_t i = 0; i < nah.Knoten.size(); ++i)
        for (int r = 0; r < 3; ++r)
            EXPECT_NEAR(fern.Knoten[i][static_cast<std::size_t>(r)], nah.Knoten[i][static_cast<std::size_t>(r)],
                        1e-6 * groesste)
                << "node " << i << ", direction " << r;
}

INSTANTIATE_TEST_SUITE_P(
    Orte, FerneKoordinaten,
    ::testing::Values(FernFall{"Balken2e5EA4_5e6", 2e5, 0.0, 4.5e6, &FernBalken},
                      FernFall{"Balken3e5EA4_5e6", 3e5, 0.0, 4.5e6, &FernBalken},
                      FernFall{"Balken5e5EA4_5e6", 5e5, 0.0, 4.5e6, &FernBalken},
                      FernFall{"Balken999990EA4_5e6", 999990.0, 0.0, 4.5e6, &FernBalken},
                      FernFall{"Balken2e5EA1e8", 2e5, 0.0, 1e8, &FernBalken},
                      FernFall{"Balken3e5EA1e8", 3e5, 0.0, 1e8, &FernBalken},
                      FernFall{"Balken5e5EA1e8", 5e5, 0.0, 1e8, &FernBalken},
                      FernFall{"Balken999990EA1e8", 999990.0, 0.0, 1e8, &FernBalken},
                      FernFall{"Balken2e5EA1e9", 2e5, 0.0, 1e9, &FernBalken},
                      FernFall{"Balken3e5EA1e9", 3e5, 0.0, 1e9, &FernBalken},
                      FernFall{"Balken5e5EA1e9", 5e5, 0.0, 1e9, &FernBalken},
                      FernFall{"Balken999990EA1e9", 999990.0, 0.0, 1e9, &FernBalken},
                      FernFall{"BalkenFernInYEA1e9", 0.0, 7e5, 1e9, &FernBalken},
                      FernFall{"RahmenSchraegEA1e9", 6e5, 8e5, 1e9, &FernRahmenSchraeg},
                      FernFall{"BalkenGebettetEA1e9", 7e5, 5e5, 1e9, &FernBalkenGebettet}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
