// Reinforced-concrete bars far beyond their capacity end without equilibrium, with their
// message, after a bounded number of failure searches of the section library: each search of
// a station starts from the failure state of the station before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "RechenModell.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {
namespace {

namespace R = Rahmen;

struct Ueberlastfall {
    const char* name;
    double b, h;          // section, m
    double As1, As2;      // bottom and top reinforcement, cm²
    bool stuetze;         // a vertical cantilever of 3 m under lateral point loads, else a 4 m beam
    int punktlasten;      // along the bar (a tip load for the beam)
    double last;          // their sum, kN
};

void Kragarm(const Ueberlastfall& f)
{
    R::NeuesModell(1);
    R::Stahlbetonbaustoffe(false);
    const int q = R::Stahlbeton(f.b, f.h, f.As1, f.As2);
    const double L = f.stuetze ? 3.0 : 4.0;
    const int a = R::Knoten(0.0, 0.0, R::Lager::Eingespannt);
    const int e = f.stuetze ? R::Knoten(0.0, L) : R::Knoten(L, 0.0);
    R::Stab(a, e, q);
    if (!f.stuetze) {
        R::Knotenlast(e, KnotenlastArt::KraftY, f.last);
        return;
    }
    for (int i = 1; i <= f.punktlasten; ++i) {
        const double x = L * i / f.punktlasten;
        R::Stablast(0, Lastart::EinzelkraftGlobalX, f.last / f.punktlasten, 0.0, x, x);
    }
}

class Ueberlast : public ::testing::TestWithParam<Ueberlastfall> {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        sektra2::SetzeSektra2Zurueck();
    }
};

TEST_P(Ueberlast, EndetOhneGleichgewichtNachBegrenztenSuchen)
{
    Kragarm(GetParam());
    const sektra2::Rechenstand& stand = sektra2::GlobalerRechenkontext().Stand; // one bar: one thread
    const std::uint64_t suchen = stand.Bruchsuchen, ebenen = stand.Bruchebenen;
    std::vector<std::string> meldungen;
    Laufergebnis lauf;
    const Ergebnisse r = RechneImProzess(&meldungen, &lauf);
    EXPECT_EQ(r.Status, "status: not converged");
    bool gemeldet = false;
    for (const std::string& m : meldungen)
        gemeldet = gemeldet || m.find("Keine konvergente Lösung erreicht !") == 0 ||
                   m.find("Max. Unbalanced Load zu groß, Divergenz-Kriterium überschritten !") == 0;
    EXPECT_TRUE(gemeldet) << (meldungen.empty() ? std::string() : meldungen.front());
    const auto n = static_cast<double>(stand.Bruchsuchen - suchen);
    const auto e = static_cast<double>(stand.Bruchebenen - ebenen);
    // A few thousand stations beyond the capacity, each searched from its neighbour's failure
    // state: some ten planes a search (over a hundred from the ideal plane's angle).
    EXPECT_GT(n, 0.0);
    EXPECT_LT(n, 2e4);
    EXPECT_LT(e, 30.0 * n);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Ueberlast,
                         ::testing::Values(Ueberlastfall{"Stuetze", 0.40, 0.40, 9.42, 9.42, true, 200, 300.0},
                                           Ueberlastfall{"OhneUntereBewehrung", 0.30, 0.50, 0.0, 9.42, false, 1, 60.0},
                                           Ueberlastfall{"Kragarm", 0.30, 0.50, 9.42, 9.42, false, 1, -500.0}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
