// A reinforced-concrete beam whose moment passes zero while its normal force is nearly zero: a
// section without concrete tension lengthens and turns with a kink at M = 0 there, and the bar's
// answer must still be smooth in its start forces, or the shooting passes circle. So must it be
// where the forces at the zero cross the border of the section's linear range, and where the
// normal force at the zero changes its sign.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "StahlbetonStab.h"

namespace rahmex::test {
namespace {

// End displacements wx, wy and rotation of the integrated bar end.
struct Ende {
    double wx, wy, phi;
};

// A beam of the frames' recipe (0.30 wide, 3 Ø20 at each face, parabola-rectangle concrete
// without tension, bilinear steel), by default 5 m long, 0.50 deep, under 10 kN/m, integrated from
// given start forces; the sub-steps of the bar are divided fein times more.
struct Balkenart {
    double L = 5.0, h = 0.50, q = 10.0;
};

class Balken {
public:
    explicit Balken(int fein = 1, const Balkenart& art = {})
    {
        t_.Hoehe = art.h;
        t_.beton = sektra2::TMaterial{};
        t_.beton.Typ = sektra2::Materialgesetz::ParabelRechteck;
        t_.beton.Beton = true;
        t_.beton.PRL[1] = t_.beton.PRL[4] = -17000.0;
        t_.beton.PRL[2] = -2.0;
        t_.beton.PRL[3] = 2.0;
        t_.beton.PRL[5] = -3.5;
        t_.stahl = sektra2::TMaterial{};
        t_.stahl.Typ = sektra2::Materialgesetz::ParabelRechteck;
        for (int b : {0, 10}) {
            const double v = b == 0 ? -1.0 : 1.0;
            t_.stahl.PRL[static_cast<std::size_t>(b + 1)] = t_.stahl.PRL[static_cast<std::size_t>(b + 4)] = v * 434780.0;
            t_.stahl.PRL[static_cast<std::size_t>(b + 2)] = v * 2.1739;
            t_.stahl.PRL[static_cast<std::size_t>(b + 3)] = 1.0;
            t_.stahl.PRL[static_cast<std::size_t>(b + 5)] = v * 25.0;
        }
        const int qn = t_.Querschnitt(3 * M_PI * 2.0 * 2.0 / 4);
        TStab& s = t_.m.StabZwischen(0.0, 0.0, art.L, 0.0, qn);
        t_.m.Last(s, Lastart::LinienlastLokalY, art.q, 0.0, 0.0, -1.0, 0);
        EXPECT_TRUE(t_.m.Init(0));
        // one solution brings the bar into the library's non-linear answers
        t_.m.Knoten[1].wY = -1e-3;
        TMatrix6x6 M;
        TVektor6 F;
        t_.m.Matrix(0, M, F);
        EXPECT_TRUE(t_.m.Staebe[0].Nichtlinear);
        for (std::size_t k = 0; k < s.TeilDX.size(); ++k) {
            t_.m.Staebe[0].TeilDX[k] /= fein;
            t_.m.Staebe[0].TeilAnz[k] *= fein;
        }
    }

    // The end from start forces N, Q, M (kN, kNm) and no start displacement; every integration
    // starts afresh.
    Ende Integriere(double N, double Q, double M)
    {
        TStab& s = t_.m.Staebe[0];
        t_.m.Integriere(0, N, Q, M);
        EXPECT_FALSE(s.FalscheBiegesteifigkeit);
        return {s.wx * 1e3, s.wy * 1e3, s.phi * 1e3};
    }

    // The normal force at the border of the section's linear range in compression (kN).
    double GrenzeDruck() const { return t_.m.Querschnitte[t_.m.Staebe[0].QNrA].Nx_n; }

private:
    StahlbetonStab t_;
};

struct Abtastung {
    const char* name;
    double N, Q, M;   // start forces at the middle of the scan
    int feld;         // 0 N, 2 M is varied
    double schritt;   // kN or kNm
    double grenze[3]; // largest second difference of wx, wy, φ over the median first difference
};

void PrintTo(const Abtastung& a, std::ostream* os) { *os << a.name; }

// Largest second difference of the end's wx, wy, φ over the median of their first differences,
// along a scan of the start forces.
std::array<double, 3> Glaette(const std::vector<Ende>& e)
{
    std::array<double, 3> g{};
    for (int k = 0; k < 3; ++k) {
        auto wert = [&](std::size_t i) { return k == 0 ? e[i].wx : k == 1 ? e[i].wy : e[i].phi; };
        std::vector<double> d1, d2;
        for (std::size_t i = 0; i + 1 < e.size(); ++i) d1.push_back(wert(i + 1) - wert(i));
        for (std::size_t i = 0; i + 1 < d1.size(); ++i) d2.push_back(std::abs(d1[i + 1] - d1[i]));
        std::vector<double> b1(d1.size());
        std::transform(d1.begin(), d1.end(), b1.begin(), [](double x) { return std::abs(x); });
        std::nth_element(b1.begin(), b1.begin() + b1.size() / 2, b1.end());
        const double median = b1[b1.size() / 2];
        EXPECT_GT(median, 0.0) << k;
        g[static_cast<std::size_t>(k)] = *std::max_element(d2.begin(), d2.end()) / median;
    }
    return g;
}

const char* const Namen[] = {"wx", "wy", "phi"};

class StahlbetonMomentennull : public ::testing::TestWithParam<Abtastung> {};

// Start forces in 201 small steps (the moment passes zero twice along the bar, near 0.85 m and
// 3.8 m): no step of the end displacements leaves the smooth course by much. When the division
// near a zero switched with the stiffness of the sub-step behind it and a part straddled the
// kink, single steps left it by 80 times the regular step (7 along the bar under N); the
// divisions that still switch leave 0.4, 13, 21 (N) and 4, 0.1, 0.1 (M).
TEST_P(StahlbetonMomentennull, EndeGlattInDenStartkraeften)
{
    const Abtastung& a = GetParam();
    Balken b;
    std::vector<Ende> e;
    for (int i = -100; i <= 100; ++i) {
        const double d = i * a.schritt;
        e.push_back(b.Integriere(a.N + (a.feld == 0 ? d : 0.0), a.Q, a.M + (a.feld == 2 ? d : 0.0)));
    }
    const std::array<double, 3> g = Glaette(e);
    for (int k = 0; k < 3; ++k) EXPECT_LT(g[static_cast<std::size_t>(k)], a.grenze[k]) << Namen[k];
}

// The normal force in 201 steps of a ten-thousandth across the border of the linear range in
// compression (a uniform shortening of 0.003 mm/m), the moment zeros as above: the stations at
// the zeros lie inside the range of the moment. Inside the range the library answers with the
// stored cracked stiffness, beyond it with the section's own, uncracked under the compression;
// from half the bound on the section's own values blend into the stored ones, so that the end
// does not jump where N crosses the border (a switch would jump by 22 (wy) and 26 (φ) regular
// steps).
TEST(StahlbetonMomentennull, GlattUeberDieGrenzeDesLinearenBereichs)
{
    Balken b;
    const double grenze = b.GrenzeDruck();
    ASSERT_LT(grenze, -1.0);
    std::vector<Ende> e;
    for (int i = -100; i <= 100; ++i) e.push_back(b.Integriere(grenze * (1.0 + i * 1e-4), 23.13, -16.1));
    const std::array<double, 3> g = Glaette(e);
    for (int k = 0; k < 3; ++k) EXPECT_LT(g[static_cast<std::size_t>(k)], 2.0) << Namen[k];
}

// The normal force across zero (±0.02 kN in steps of 0.0002 kN): N at the zeros changes its sign.
// Where the rest of the sub-step behind a zero was linearised at the zero itself, M = 0, the
// section answered uncracked under the least compression and with the bars alone under the least
// tension, and the end jumped by 400 regular steps (1.3e-3 mm) each time N at a zero passed zero.
INSTANTIATE_TEST_SUITE_P(Balken, StahlbetonMomentennull,
                         ::testing::Values(Abtastung{"Normalkraft", 1.0, 23.13, -16.1, 0, 0.003, {2.0, 30.0, 35.0}},
                                           Abtastung{"Moment", 1.0, 23.13, -16.1, 2, 0.01, {12.0, 0.5, 0.3}},
                                           Abtastung{"Normalkraft_um_null", 0.0, 23.13, -16.1, 0, 2e-4, {2.0, 2.0, 2.0}}),
                         [](const auto& i) { return std::string(i.param.name); });

// A 6 m beam 0.40 deep under 2.925 kN/m with nearly no normal force, its start moment in 201
// steps of 1.25e-5 kNm: its first moment zero (near 1.147 m) passes the border between two parts
// of its sub-steps. Where the rest of the part behind the zero was linearised at forces the
// nearer the zero the nearer it lay to the part's start, the section answered there by the
// direction of a vanishing N and a vanishing M, the bars alone under the least tension: the
// whole part turned on a micrometre of the zero's position, the end jumped by 1e-3 mm (129
// regular steps of wy, 80 of φ, 700 of wx) at one start moment, and the passes of a beam of
// this kind in a frame circled around it without a solution.
TEST(StahlbetonMomentennull, GlattWoDieNullDieTeileWechselt)
{
    Balken b(1, {6.0, 0.40, 2.925});
    std::vector<Ende> e;
    for (int i = -100; i <= 100; ++i) e.push_back(b.Integriere(-0.0015, 8.4842, -7.80775 + i * 1.25e-5));
    const std::array<double, 3> g = Glaette(e);
    EXPECT_LT(g[0], 20.0) << Namen[0];
    EXPECT_LT(g[1], 2.0) << Namen[1];
    EXPECT_LT(g[2], 2.0) << Namen[2];
}

// The end agrees with a division 64 times finer to 6e-4 mm and mrad (it was 6e-3 mm across the
// bar where the sub-step behind the first zero was left whole).
TEST(StahlbetonMomentennull, WieFeinereTeilung)
{
    Balken grob, fein(64);
    for (double N : {0.95, 1.05, 1.108, 1.111, 1.2}) {
        SCOPED_TRACE(N);
        const Ende g = grob.Integriere(N, 23.13, -16.1), f = fein.Integriere(N, 23.13, -16.1);
        EXPECT_NEAR(g.wx, f.wx, 6e-4);
        EXPECT_NEAR(g.wy, f.wy, 6e-4);
        EXPECT_NEAR(g.phi, f.phi, 6e-4);
    }
}

} // namespace
} // namespace rahmex::test
