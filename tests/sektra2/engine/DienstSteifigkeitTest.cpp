#include "DienstTestHilfen.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "sektra2/engine/DienstSteifigkeit.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"
#include "sektra2/engine/Sektra2Globals.h"

using namespace diensttest;

namespace {

// Linear values of section i after making it the working section.
struct Linear {
    std::int32_t v = -1;
    double EI_p = 0, EI_n = 0, EA_p = 0, EA_n = 0, My_p = 0, My_n = 0, Nx_p = 0, Nx_n = 0, k0 = 0, eps0 = 0;
    bool ok = false;
};

Linear LineareWerte(int i)
{
    Linear w;
    EXPECT_EQ(Copy_KSektra2_to_RTemp(i, 1.0, 1.0, 1.0), 1);
    w.ok = GetLinStiffnessSektra2(i, &w.v, &w.EI_p, &w.EI_n, &w.EA_p, &w.EA_n, &w.My_p, &w.My_n, &w.Nx_p, &w.Nx_n,
                                  &w.k0, &w.eps0) == 1;
    return w;
}

// Six tangent values of one call.
struct Tangente {
    double N, M, Eps0, Kz;
    double EI = 0, k0 = 0, deps_dM = 0, EA = 0, eps0 = 0, dkz_dN = 0;
    bool ok = false;
};

Tangente Steifigkeit(int i, double N, double M, double Eps0 = 0.0, double Kz = 0.0)
{
    Tangente t{N, M, Eps0, Kz};
    t.ok = GetStiffnessSektra2(i, i, &t.N, &t.M, &t.Eps0, &t.Kz, &t.EI, &t.k0, &t.deps_dM, &t.EA, &t.eps0, &t.dkz_dN,
                               0.0, 1.0, 1.0, 1.0, nullptr) == 1;
    return t;
}

// The same call with the matrix of the plane iteration carried in and out.
Tangente SteifigkeitMitStart(int i, double N, double M, double Eps0, double Kz, std::array<double, 4>& J)
{
    Tangente t{N, M, Eps0, Kz};
    t.ok = GetStiffnessStartSektra2(i, i, &t.N, &t.M, &t.Eps0, &t.Kz, &t.EI, &t.k0, &t.deps_dM, &t.EA, &t.eps0,
                                    &t.dkz_dN, 0.0, 1.0, 1.0, 1.0, nullptr, J.data()) == 1;
    return t;
}

class Steifigkeit30x50 : public DienstFixture {};

// Cracked transformed section of the 30 × 50 rectangle (net concrete area: the compression
// bars count with n − 1).
TEST_F(Steifigkeit30x50, LineareWerteWieGerissenerIdealerQuerschnitt)
{
    const int i = Rechteck30x50();
    ASSERT_EQ(i, 0);
    const Linear w = LineareWerte(i);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.v, 0);
    EXPECT_EQ(w.k0, 0.0);
    EXPECT_EQ(w.eps0, 0.0);

    const double Es = 200000e3;                 // kN/m²
    const double Ec = 17000e3;                  // initial modulus of the parabola
    const double As = Zwei20() / 1e4;           // m², each layer
    const double b = 0.3, h = 0.5, d = 0.45, d2 = 0.05;
    // Tension: only the steel.
    EXPECT_NEAR(w.EA_p, Es * 2.0 * As, 0.01 * Es * 2.0 * As);
    // Compression: concrete plus the bars' extra stiffness.
    const double EAd = Ec * b * h + (Es - Ec) * 2.0 * As;
    EXPECT_NEAR(w.EA_n, EAd, 0.01 * EAd);
    // Bending: neutral axis x from b·x²/2 + (n−1)·As·(x − d2) = n·As·(d − x).
    const double n = Es / Ec;
    const double p = ((n - 1.0) * As + n * As) / b;
    const double x = -p + std::sqrt(p * p + 2.0 * ((n - 1.0) * As * d2 + n * As * d) / b);
    const double Icr = b * x * x * x / 3.0 + (n - 1.0) * As * (x - d2) * (x - d2) + n * As * (d - x) * (d - x);
    EXPECT_NEAR(w.EI_p, Ec * Icr, 0.01 * Ec * Icr);
    EXPECT_NEAR(w.EI_n, Ec * Icr, 0.01 * Ec * Icr);
    // The bounds of the linear range come from the probe planes.
    EXPECT_GT(w.Nx_p, 0.0);
    EXPECT_LT(w.Nx_n, 0.0);
    EXPECT_GT(w.My_p, 0.0);
    EXPECT_LT(w.My_n, 0.0);
    EXPECT_NEAR(w.EA_p, std::fabs(w.Nx_p) * 1000.0 / 0.003, 1e-6 * w.EA_p);
    // Stored in the section.
    EXPECT_EQ(sektra2::KSektra2[i].EI_p, w.EI_p);
    EXPECT_EQ(sektra2::KSektra2[i].Nx_n, w.Nx_n);
}

// The 30 × 50 rectangle of linear materials: its stored values are its own answer.
int LinearesRechteck()
{
    auto beton = testmat::Linear(30000.0);
    beton.Beton = true;
    return Rechteck30x50(0.0, 0.0, beton, testmat::Linear(200000.0));
}

// Where the stored values are the section's own answer, inside the linear range they are
// given without an integration, and the forces and plane stay as they came.
TEST_F(Steifigkeit30x50, ImLinearenBereichDieLinearenWerte)
{
    const int i = LinearesRechteck();
    const Linear w = LineareWerte(i);
    ASSERT_TRUE(sektra2::KSektra2[i].LinearbereichStimmt);
    for (const auto& [N, M] : std::array<std::pair<double, double>, 3>{
             {{0.5 * w.Nx_p, 0.5 * w.My_p}, {0.5 * w.Nx_n, 0.5 * w.My_n}, {0.0, 0.0}}}) {
        const std::uint64_t vorher = sektra2::GlobalerRechenkontext().Stand.Integrationen;
        const Tangente t = Steifigkeit(i, N, M, 0.123, 0.456);
        EXPECT_EQ(sektra2::GlobalerRechenkontext().Stand.Integrationen, vorher);
        EXPECT_TRUE(t.ok);
        EXPECT_EQ(t.EA, N >= 0.0 ? w.EA_p : w.EA_n);
        EXPECT_EQ(t.EI, M >= 0.0 ? w.EI_p : w.EI_n);
        EXPECT_EQ(t.deps_dM, 0.0);
        EXPECT_EQ(t.dkz_dN, 0.0);
        EXPECT_EQ(t.N, N);
        EXPECT_EQ(t.M, M);
        EXPECT_EQ(t.Eps0, 0.123);
        EXPECT_EQ(t.Kz, 0.456);
    }
    // Exactly on the bound the plane is iterated.
    const Tangente t = Steifigkeit(i, w.Nx_p, 0.0);
    EXPECT_TRUE(t.ok);
    EXPECT_NE(t.Eps0, 0.0);
}

// A section without concrete tension is uncracked under a little compression and cracked
// without it: its stored values (cracked secants) are not its answer, and inside the linear
// range it answers from its integration. Under N at half the range's compression bound and a
// moment below the decompression moment the transformed uncracked section holds (Ec of the
// parabola at the origin, the bars with n − 1), in pure bending the cracked one.
TEST_F(Steifigkeit30x50, RissbildenderQuerschnittAntwortetImLinearenBereichSelbst)
{
    const int i = Rechteck30x50();
    const Linear w = LineareWerte(i);
    EXPECT_FALSE(sektra2::KSektra2[i].LinearbereichStimmt);
    const double Ec = 17000e3, Es = 200000e3, As = Zwei20() / 1e4;
    const double EAi = Ec * 0.15 + (Es - Ec) * 2.0 * As;
    const double EIi = Ec * 0.3 * 0.125 / 12.0 + (Es - Ec) * 2.0 * As * 0.2 * 0.2;
    const double N = 0.5 * w.Nx_n;
    const double Mdekompression = -N * EIi / EAi / 0.25;
    for (const double M : {0.0, 0.3 * Mdekompression, -0.5 * Mdekompression, 1e-4}) {
        const Tangente t = Steifigkeit(i, N, M);
        ASSERT_TRUE(t.ok) << M;
        EXPECT_NEAR(t.EI, EIi, 1e-3 * EIi) << M;
        EXPECT_NEAR(t.EA, EAi, 1e-3 * EAi) << M;
        EXPECT_NEAR(t.Kz, M / EIi * 1000.0, 1e-3 * std::fabs(w.My_p / EIi * 1000.0)) << M;
        EXPECT_NEAR(t.Eps0, N / EAi * 1000.0, 1e-3 * std::fabs(N / EAi * 1000.0)) << M;
    }
    // Pure bending at half the bound: the cracked section, whose secant the bound is.
    const Tangente t = Steifigkeit(i, 0.0, 0.5 * w.My_p);
    ASSERT_TRUE(t.ok);
    EXPECT_NEAR(t.Kz, 0.5 * w.My_p / w.EI_p * 1000.0, 1e-3 * std::fabs(0.5 * w.My_p / w.EI_p * 1000.0));
}

// Cracked state: the tangent values agree with the cracked section's secant for this
// proportional state, and the plane carries the forces.
TEST_F(Steifigkeit30x50, GerissenerZustand)
{
    const int i = Rechteck30x50();
    const Linear w = LineareWerte(i);
    const Tangente t = Steifigkeit(i, 0.0, 60.0);
    ASSERT_TRUE(t.ok);
    EXPECT_NEAR(t.M, 60.0, 1e-3);
    EXPECT_NEAR(t.N, 0.0, 1e-3);
    // Still nearly linear concrete at 60 kNm: close to the cracked EI.
    EXPECT_NEAR(t.EI, w.EI_p, 0.1 * w.EI_p);
    EXPECT_GT(t.EA, 0.0);
    // The reference strain: eps0 = Eps0 − N/EA in plain strain.
    EXPECT_NEAR(t.eps0, (t.Eps0 - t.N / (t.EA / 1000.0)) / 1000.0, 1e-12);
    EXPECT_NEAR(t.k0, (t.Kz - t.M / (t.EI / 1000.0)) / 1000.0, 1e-9);
}

// A section of linear materials: everywhere the tangent equals the closed form.
TEST_F(Steifigkeit30x50, LinearerQuerschnittUeberallGleich)
{
    auto beton = testmat::Linear(30000.0);
    beton.Beton = true;
    const int i = Rechteck30x50(0.0, 0.0, beton, testmat::Linear(200000.0));
    const Linear w = LineareWerte(i);
    const double As = Zwei20() / 1e4;
    const double EA = 30000e3 * 0.15 + 170000e3 * 2.0 * As;
    const double EI = 30000e3 * 0.3 * 0.125 / 12.0 + 170000e3 * 2.0 * As * 0.2 * 0.2;
    EXPECT_NEAR(w.EA_p, EA, 1e-6 * EA);
    EXPECT_NEAR(w.EA_n, EA, 1e-6 * EA);
    EXPECT_NEAR(w.EI_p, EI, 1e-6 * EI);
    EXPECT_NEAR(w.EI_n, EI, 1e-6 * EI);
    for (const auto& [N, M] : std::array<std::pair<double, double>, 4>{
             {{-800.0, 120.0}, {300.0, -50.0}, {-10.0, -200.0}, {5000.0, 0.0}}}) {
        const Tangente t = Steifigkeit(i, N, M);
        ASSERT_TRUE(t.ok) << N << " " << M;
        EXPECT_NEAR(t.EA, EA, 1e-4 * EA);
        EXPECT_NEAR(t.EI, EI, 1e-4 * EI);
        EXPECT_NEAR(t.Eps0, N / EA * 1000.0, 1e-6);
        EXPECT_NEAR(t.Kz, M / EI * 1000.0, 1e-6);
        EXPECT_NEAR(t.deps_dM, 0.0, 1e-9);
        EXPECT_NEAR(t.dkz_dN, 0.0, 1e-9);
        EXPECT_NEAR(t.eps0, 0.0, 1e-9);
        EXPECT_NEAR(t.k0, 0.0, 1e-9);
    }
}

// Forces beyond the resistance: the failure state, forces scaled by γ < 1, result False.
TEST_F(Steifigkeit30x50, JenseitsDesWiderstandsDerBruchzustand)
{
    const int i = Rechteck30x50();
    LineareWerte(i);
    const Tangente t = Steifigkeit(i, 0.0, 1000.0);
    EXPECT_FALSE(t.ok);
    EXPECT_GT(t.M, 50.0);
    EXPECT_LT(t.M, 1000.0);
    EXPECT_TRUE(std::isfinite(t.EI));
    EXPECT_TRUE(std::isfinite(t.EA));
    EXPECT_GT(t.EI, 0.0);
    EXPECT_GT(t.EA, 0.0);
}

// Tension far beyond the steel's capacity: no plane and no failure state at these forces; the
// answer comes from a fall-back and is in kN and kNm² all the same.
TEST_F(Steifigkeit30x50, NotbehelfSkaliert)
{
    const int i = Rechteck30x50();
    const Linear w = LineareWerte(i);
    const Tangente t = Steifigkeit(i, 1e4, 0.0);
    EXPECT_FALSE(t.ok);
    // The failure state is found (the steel's capacity), but its secant bending stiffness is
    // negative: a tenth of the linear values, in kN and kNm².
    EXPECT_NEAR(t.N, 2.0 * Zwei20() / 1e4 * 434780.0, 1.0);
    EXPECT_EQ(t.EA, w.EA_p / 10.0);
    EXPECT_EQ(t.EI, w.EI_p / 10.0);
    EXPECT_EQ(t.deps_dM, 0.0);
    EXPECT_EQ(t.dkz_dN, 0.0);
    EXPECT_EQ(t.k0, 0.0);
}

TEST_F(Steifigkeit30x50, VorgedehnterQuerschnitt)
{
    // Stretched bars: zero forces give a compressed section.
    const int i = Rechteck30x50(0.0, 0.0, Beton(), Stahl(), 1.0);
    const Linear w = LineareWerte(i);
    EXPECT_TRUE(w.ok);
    EXPECT_EQ(w.v, 1);
    EXPECT_LT(w.eps0, 0.0);   // the bars pull the concrete into compression
    EXPECT_NEAR(w.k0, 0.0, 1e-6);  // symmetric
    EXPECT_NEAR(sektra2::KSektra2[i].eps0, w.eps0 / 1000.0, 1e-15);
    EXPECT_GT(w.EA_p, 0.0);
    EXPECT_GT(w.EI_p, 0.0);
}

// Same section at both ends: polynomials of zero slope, equal to the prismatic values.
TEST_F(Steifigkeit30x50, VouteAusGleichenQuerschnitten)
{
    const int i = Rechteck30x50();
    const int j = Rechteck30x50();
    const Linear w = LineareWerte(i);
    std::array<double, 40> voute{};
    std::int32_t v = -1;
    ASSERT_EQ(GetLinStiffnessVouteSektra2(i, j, &v, 1.0, 1.0, 1.0, voute.data()), 1);
    EXPECT_EQ(v, 0);
    const double c0[10] = {w.My_p, w.My_n, w.Nx_p, w.Nx_n, w.EI_p, w.EI_n, w.EA_p, w.EA_n, 0.0, 0.0};
    for (int q = 0; q < 10; ++q) {
        const double s = std::max(1.0, std::fabs(c0[q]));
        EXPECT_NEAR(voute[4 * q], c0[q], 1e-6 * s) << q;
        for (int k = 1; k <= 3; ++k) EXPECT_NEAR(voute[4 * q + k], 0.0, 1e-6 * s) << q << " " << k;
    }
    // Haunched call inside the linear range answers from the polynomials.
    double N = 0.0, M = 0.5 * w.My_p, Eps0 = 0.0, Kz = 0.0, EI, k0, dm, EA, e0, dn;
    EXPECT_EQ(GetStiffnessSektra2(i, j, &N, &M, &Eps0, &Kz, &EI, &k0, &dm, &EA, &e0, &dn, 0.4, 1.0, 1.0, 1.0,
                                  voute.data()),
              1);
    EXPECT_NEAR(EI, w.EI_p, 1e-6 * w.EI_p);
}

// Linear haunch: a 50 cm and a 70 cm deep section; the polynomials meet the end values.
TEST_F(Steifigkeit30x50, VouteZwischenVerschiedenenHoehen)
{
    auto beton = testmat::Linear(30000.0);
    beton.Beton = true;
    const auto stahl = testmat::Linear(200000.0);
    double zo, zu;
    const int i = sektra2::CreateRQuerschnitt(0.3, 0.5, 0, 0, 0.05, 0.05, 0, 0, 10.0, beton, stahl, "", -3.5, -2, 25,
                                              -5, 100, 0, 2, 0, 0, 0, 0, &zo, &zu);
    const int j = sektra2::CreateRQuerschnitt(0.3, 0.7, 0, 0, 0.05, 0.05, 0, 0, 10.0, beton, stahl, "", -3.5, -2, 25,
                                              -5, 100, 0, 2, 0, 0, 0, 0, &zo, &zu);
    ASSERT_EQ(CheckSektra2Voute(i, j, 3), 1);
    std::array<double, 40> voute{};
    std::int32_t v = -1;
    ASSERT_EQ(GetLinStiffnessVouteSektra2(i, j, &v, 1.0, 1.0, 1.0, voute.data()), 1);
    // EA is linear in the depth: c0 + c1 = EA at the end, c2 = c3 = 0.
    const double EA0 = 30000e3 * 0.15 + 170000e3 * 10e-4;
    const double EA1 = 30000e3 * 0.21 + 170000e3 * 10e-4;
    EXPECT_NEAR(voute[4 * 6], EA0, 1e-6 * EA0);
    EXPECT_NEAR(voute[4 * 6] + voute[4 * 6 + 1] + voute[4 * 6 + 2] + voute[4 * 6 + 3], EA1, 1e-6 * EA1);
    EXPECT_NEAR(voute[4 * 6 + 2], 0.0, 1e-6 * EA1);
    // EI of the concrete grows with h³: the cubic reproduces it (the bars' share is cubic too).
    auto EI = [](double h) {
        double s = 0.0;
        for (int k = 0; k <= 9; ++k) {
            const double z = (h / 2 - 0.05) - k * (h - 0.1) / 9;
            s += 1e-4 * z * z;
        }
        return 30000e3 * 0.3 * h * h * h / 12.0 + 170000e3 * s;
    };
    for (double x : {0.0, 0.25, 0.5, 1.0}) {
        const double ei = voute[16] + x * (voute[17] + x * (voute[18] + x * voute[19]));
        EXPECT_NEAR(ei, EI(0.5 + 0.2 * x), 1e-5 * EI(0.7)) << x;
    }
}

// The haunch of reinforced-concrete sections 30 × 50 and 30 × 70 (2 Ø20 at each face) and its
// blended linear values.
struct Voute30x50x70 {
    int i = -1, j = -1;
    std::array<double, 40> voute{};
};

Voute30x50x70 Voute30x50x70Laden()
{
    Voute30x50x70 v;
    v.i = Rechteck30x50();
    double zo = 0.0, zu = 0.0;
    v.j = sektra2::CreateRQuerschnitt(0.3, 0.7, 0.0, 0.0, 0.05, 0.05, Zwei20(), Zwei20(), 0.0, Beton(), Stahl(), "",
                                      -3.5, -2.0, 25.0, -5.0, 100.0, 0, 0, 0.0, 0.0, 0.0, 0.0, &zo, &zu);
    EXPECT_EQ(CheckSektra2Voute(v.i, v.j, 1), 1);
    std::int32_t art = -1;
    EXPECT_EQ(GetLinStiffnessVouteSektra2(v.i, v.j, &art, 1.0, 1.0, 1.0, v.voute.data()), 1);
    return v;
}

// The haunch's answer at x for N, M from the start plane (Eps0, Kz).
Tangente VoutenSteifigkeit(const Voute30x50x70& v, double x, double N, double M, double Eps0 = 0.0, double Kz = 0.0)
{
    Tangente t{N, M, Eps0, Kz};
    t.ok = GetStiffnessSektra2(v.i, v.j, &t.N, &t.M, &t.Eps0, &t.Kz, &t.EI, &t.k0, &t.deps_dM, &t.EA, &t.eps0, &t.dkz_dN, x,
                               1.0, 1.0, 1.0, v.voute.data()) == 1;
    return t;
}

// The haunch at its middle, forces at shares of the blended linear range's bounds. Its blended
// values are the cracked secants: under N and M together their plane does not carry N (the bars
// alone in tension, the whole section in compression, where the bent section has a compression
// zone and cracks), and the section answers at its own plane.
struct Voutenfall {
    const char* name;
    double n, m; // N and M as shares of the bound on their side
};

void PrintTo(const Voutenfall& f, std::ostream* os) { *os << f.name; }

class VoutenLinearbereich : public DienstFixture, public ::testing::WithParamInterface<Voutenfall> {};

TEST_P(VoutenLinearbereich, AntwortAufDerEigenenEbene)
{
    const Voutenfall f = GetParam();
    const Voute30x50x70 v = Voute30x50x70Laden();
    constexpr double x = 0.5;
    const auto wert = [&](int q) { return sektra2::VoutenWert(v.voute.data(), q, x); };
    const double Mgrenze = f.m >= 0.0 ? wert(0) : wert(1), Ngrenze = f.n >= 0.0 ? wert(2) : wert(3);
    const double EIv = f.m >= 0.0 ? wert(4) : wert(5), EAv = f.n >= 0.0 ? wert(6) : wert(7);
    const double N0 = std::fabs(f.n) * Ngrenze, M0 = std::fabs(f.m) * Mgrenze;
    const Tangente t = VoutenSteifigkeit(v, x, N0, M0);
    ASSERT_TRUE(t.ok);
    // N and M of the haunch's section at the middle for a plane (mm/m, mm/m per m).
    ASSERT_EQ(Copy_KSektra2_to_RTemp_Voutung(v.i, v.j, x, 1.0, 1.0, 1.0), 1);
    auto kraefte = [&](double e, double k) {
        std::pair<double, double> nm;
        sektra2::Rechenkontext kontext = sektra2::GlobalerRechenkontext();
        sektra2::ResultantenNM(kontext, sektra2::KSektra2[v.i], e, k, nm.first, nm.second);
        return nm;
    };
    const auto [Ngespeichert, Mgespeichert] = kraefte(N0 / EAv * 1000.0, M0 / EIv * 1000.0);
    // The plane of the blended values misses N by more than 5 %.
    EXPECT_GT(std::fabs(Ngespeichert - N0), 0.05 * std::fabs(N0));
    // The plane answered carries N and M (to the plane search's tolerance).
    const auto [Neigen, Meigen] = kraefte(t.Eps0, t.Kz);
    EXPECT_NEAR(Neigen, N0, 1e-3 * std::fabs(Ngrenze));
    EXPECT_NEAR(Meigen, M0, 1e-3 * std::fabs(Mgrenze));
    EXPECT_NEAR(t.N, N0, 1e-3 * std::fabs(Ngrenze));
    EXPECT_NEAR(t.M, M0, 1e-3 * std::fabs(Mgrenze));
}

INSTANTIATE_TEST_SUITE_P(Steifigkeit, VoutenLinearbereich,
                         ::testing::Values(Voutenfall{"Zug_mit_Moment", 0.4, 0.3},
                                           Voutenfall{"Druck_mit_Moment", -0.4, 0.3},
                                           Voutenfall{"Zug_mit_negativem_Moment", 0.2, -0.4}),
                         [](const auto& i) { return std::string(i.param.name); });

// Where the plane of the blended values carries N, their stiffness is still not the section's:
// under a compression that keeps it uncracked (a column's large N with a small M, a moment zero
// under a little compression) the section at the haunch's middle, the 30 × 60 rectangle, has the
// transformed uncracked EI and EA, three times the cracked EI; in tension alone the bars carry
// alone. Only at the unloaded state, where every pass starts, the blended values answer.
TEST_F(Steifigkeit30x50, VouteAntwortetImLinearenBereichSelbst)
{
    const Voute30x50x70 v = Voute30x50x70Laden();
    constexpr double x = 0.5;
    const auto wert = [&](int q) { return sektra2::VoutenWert(v.voute.data(), q, x); };
    const double Ec = 17000e3, Es = 200000e3, As = Zwei20() / 1e4, z = 0.25;
    const double EAi = Ec * 0.3 * 0.6 + (Es - Ec) * 2.0 * As;
    const double EIi = Ec * 0.3 * 0.216 / 12.0 + (Es - Ec) * 2.0 * As * z * z;
    ASSERT_GT(EIi, 2.5 * wert(4)); // the blended values are the cracked ones
    const double N = 0.5 * wert(3);
    const double Mdekompression = -N * EIi / EAi / 0.3;
    for (const double M : {0.0, 0.3 * Mdekompression, -0.5 * Mdekompression, 1e-4}) {
        const Tangente t = VoutenSteifigkeit(v, x, N, M);
        ASSERT_TRUE(t.ok) << M;
        EXPECT_NEAR(t.EI, EIi, 1e-3 * EIi) << M;
        EXPECT_NEAR(t.EA, EAi, 1e-3 * EAi) << M;
        EXPECT_NEAR(t.Kz, M / EIi * 1000.0, 1e-3 * std::fabs(wert(0) / EIi * 1000.0)) << M;
        EXPECT_NEAR(t.Eps0, N / EAi * 1000.0, 1e-3 * std::fabs(N / EAi * 1000.0)) << M;
    }
    // Tension alone: the bars.
    const Tangente zug = VoutenSteifigkeit(v, x, 0.5 * wert(2), 0.0);
    ASSERT_TRUE(zug.ok);
    EXPECT_NEAR(zug.EA, Es * 2.0 * As, 1e-3 * Es * 2.0 * As);
    EXPECT_NEAR(zug.EI, Es * 2.0 * As * z * z, 1e-3 * Es * 2.0 * As * z * z);
    // Unloaded: the blended values, the plane as it came.
    const Tangente null = VoutenSteifigkeit(v, x, 0.0, 0.0, 0.123, 0.456);
    ASSERT_TRUE(null.ok);
    EXPECT_EQ(null.EA, wert(6));
    EXPECT_EQ(null.EI, wert(4));
    EXPECT_EQ(null.Eps0, 0.123);
    EXPECT_EQ(null.Kz, 0.456);
}

// Every station of a haunch fills the working section anew, in place where it holds the items of
// the station before: each answers as it does after a section of other items.
TEST_F(Steifigkeit30x50, VoutenstationenAntwortenWieEinzeln)
{
    const Voute30x50x70 v = Voute30x50x70Laden();
    double zo = 0.0, zu = 0.0;
    const int anders = sektra2::CreateRQuerschnitt(0.4, 0.8, 0.2, 0.3, 0.05, 0.05, Zwei20(), Zwei20(), 0.0, Beton(),
                                                   Stahl(), "", -3.5, -2.0, 25.0, -5.0, 100.0, 0, 0, 0.0, 0.0, 0.0,
                                                   0.0, &zo, &zu);
    const double stationen[][3] = {{0.1, -150.0, 40.0}, {0.35, 50.0, -30.0}, {0.6, -20.0, 60.0}, {0.9, 0.0, 80.0},
                                   {0.35, -300.0, 10.0}};
    std::vector<Tangente> nacheinander;
    for (const auto& s : stationen) nacheinander.push_back(VoutenSteifigkeit(v, s[0], s[1], s[2]));
    for (std::size_t i = 0; i < nacheinander.size(); ++i) {
        ASSERT_EQ(Copy_KSektra2_to_RTemp(anders, 1.0, 1.0, 1.0), 1);
        const Tangente t = VoutenSteifigkeit(v, stationen[i][0], stationen[i][1], stationen[i][2]);
        ASSERT_TRUE(t.ok) << i;
        EXPECT_EQ(t.EI, nacheinander[i].EI) << i;
        EXPECT_EQ(t.EA, nacheinander[i].EA) << i;
        EXPECT_EQ(t.Eps0, nacheinander[i].Eps0) << i;
        EXPECT_EQ(t.Kz, nacheinander[i].Kz) << i;
        EXPECT_EQ(t.k0, nacheinander[i].k0) << i;
    }
}

// Along a bar the tangent of one state is the start matrix of the next: the planes and the six
// values agree with the plain iteration within its convergence tolerance (steps below 3e-5),
// and the matrix handed back is the tangent of the plane found (EI = det/a, EA = det/d).
TEST_F(Steifigkeit30x50, StartmatrixAendertNurImRahmenDerToleranz)
{
    const int i = Rechteck30x50();
    LineareWerte(i);
    std::array<double, 4> J{};
    double e = 0.0, k = 0.0;
    const double zustaende[][2] = {{-200.0, 60.0}, {-200.0, 80.0}, {-250.0, 120.0}, {-300.0, 160.0},
                                   {-300.0, 170.0}, {100.0, 40.0}, {-800.0, -150.0}};
    for (const auto& z : zustaende) {
        const Tangente kalt = Steifigkeit(i, z[0], z[1], e, k);
        const Tangente warm = SteifigkeitMitStart(i, z[0], z[1], e, k, J);
        ASSERT_TRUE(kalt.ok) << z[0] << " " << z[1];
        ASSERT_TRUE(warm.ok) << z[0] << " " << z[1];
        EXPECT_NEAR(warm.Eps0, kalt.Eps0, 1e-4);
        EXPECT_NEAR(warm.Kz, kalt.Kz, 1e-4);
        EXPECT_NEAR(warm.N, kalt.N, 1e-2);
        EXPECT_NEAR(warm.M, kalt.M, 1e-2);
        EXPECT_NEAR(warm.EI, kalt.EI, 1e-3 * kalt.EI);
        EXPECT_NEAR(warm.EA, kalt.EA, 1e-3 * kalt.EA);
        const double det = J[0] * J[3] - J[1] * J[2];
        EXPECT_NEAR(warm.EI, det / J[0] * 1000.0, 1e-9 * warm.EI);
        EXPECT_NEAR(warm.EA, det / J[3] * 1000.0, 1e-9 * warm.EA);
        e = warm.Eps0;
        k = warm.Kz;
    }
}

// Inside the linear range of stored values no tangent is formed: the matrix stays as it came.
TEST_F(Steifigkeit30x50, StartmatrixImLinearenBereichUnveraendert)
{
    const int i = LinearesRechteck();
    const Linear w = LineareWerte(i);
    std::array<double, 4> J{1.0, 2.0, 3.0, 4.0};
    const Tangente t = SteifigkeitMitStart(i, 0.0, w.My_p / 2, 0.0, 0.0, J);
    EXPECT_TRUE(t.ok);
    EXPECT_EQ(J, (std::array<double, 4>{1.0, 2.0, 3.0, 4.0}));
}


// The curvature the values give at their own moment, k0 + M/EI (1/m).
double KruemmungBei(int i, double N, double M)
{
    std::array<double, 4> J{};
    Tangente t{N, M, 0.0, 0.0};
    GetStiffnessStartSektra2(i, i, &t.N, &t.M, &t.Eps0, &t.Kz, &t.EI, &t.k0, &t.deps_dM, &t.EA, &t.eps0, &t.dkz_dN,
                             0.0, 1.0, 1.0, 1.0, nullptr, J.data());
    return t.k0 + M / t.EI;
}

// The section's own curvature for N, M (1/m): the plane of the plain iteration.
double EigeneKruemmung(int i, double N, double M)
{
    sektra2::Rechenkontext k = sektra2::GlobalerRechenkontext();
    k.MaxIterationen = 30;
    double e = 0.0, kz = 0.0;
    EXPECT_TRUE(sektra2::IteriereEbeneNM(k, N, M, e, sektra2::KSektra2[i], kz));
    return kz / 1000.0;
}

struct Grenzfall {
    const char* name;
    bool normalkraft; // the border crossed: Nx_n (at half My_p) or My_p, My_n (under N = -2.4)
    int seite;        // 0: the positive bound, 1: the negative one
};

void PrintTo(const Grenzfall& g, std::ostream* os) { *os << g.name; }

class LinearbereichsGrenze : public DienstFixture, public ::testing::WithParamInterface<Grenzfall> {};

// Under a small compression the stored values (a cracked secant) do not meet the section's own
// answer at the border of the linear range (a section without concrete tension that the normal
// force keeps in compression is uncracked there): the stored curvature and the section's own
// differ by far more than a tenth. The service gives the section's own answer inside the range,
// at its border and beyond, so no bar's answer jumps where its forces cross the border.
TEST_P(LinearbereichsGrenze, KruemmungOhneSprung)
{
    const Grenzfall& g = GetParam();
    const int i = Rechteck30x50();
    const Linear w = LineareWerte(i);
    const double grenze = g.normalkraft ? w.Nx_n : g.seite == 0 ? w.My_p : w.My_n;
    // N, M at f times the bound
    const auto kraefte = [&](double f) {
        return g.normalkraft ? std::array<double, 2>{f * grenze, 0.5 * w.My_p}
                             : std::array<double, 2>{-2.4, f * grenze};
    };
    const auto gespeichert = [&](double f) {
        const double M = kraefte(f)[1];
        return M / (M >= 0.0 ? w.EI_p : w.EI_n);
    };
    const auto eigene = [&](double f) { return EigeneKruemmung(i, kraefte(f)[0], kraefte(f)[1]); };
    const double innen = 1.0 - 1e-9, aussen = 1.0 + 1e-9;
    EXPECT_GT(std::fabs(eigene(aussen) - gespeichert(aussen)), 0.1 * std::fabs(gespeichert(aussen)));
    const auto dienst = [&](double f) { return KruemmungBei(i, kraefte(f)[0], kraefte(f)[1]); };
    const double k = dienst(innen);
    EXPECT_NEAR(dienst(aussen), k, 1e-6 * std::fabs(k));
    for (const double f : {0.2, 0.45, 0.75, innen, aussen, 1.2})
        EXPECT_NEAR(dienst(f), eigene(f), 1e-3 * std::fabs(eigene(f))) << f;
}

INSTANTIATE_TEST_SUITE_P(Steifigkeit30x50, LinearbereichsGrenze,
                         ::testing::Values(Grenzfall{"MomentPositiv", false, 0}, Grenzfall{"MomentNegativ", false, 1},
                                           Grenzfall{"Normalkraft", true, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// The stiffnesses come from the laws' tangent moduli: they pass without a jump where the plane's
// strain at the reference point changes sign and through every curvature (found by bisection
// on the moment at a small compression), where difference quotients changed their side or step.
TEST_F(Steifigkeit30x50, StetigeTangenteWoDieDehnungDasVorzeichenWechselt)
{
    const int i = Rechteck30x50();
    const Linear w = LineareWerte(i);
    const double N = -1.86;
    auto ebene = [&](double M) {
        std::array<double, 4> J{};
        return SteifigkeitMitStart(i, N, M, 0.0, 0.0, J);
    };
    // Beyond the blend at the range's border, a moment with Eps0 < 0 and one with Eps0 > 0.
    double a = 1.1 * w.My_n, b = 20.0 * w.My_n;
    ASSERT_LT(ebene(a).Eps0 * ebene(b).Eps0, 0.0);
    for (int k = 0; k < 60; ++k) {
        const double m = (a + b) / 2.0;
        (ebene(m).Eps0 * ebene(a).Eps0 > 0.0 ? a : b) = m;
    }
    EXPECT_NEAR(ebene(b).EA, ebene(a).EA, 1e-6 * ebene(a).EA);
    EXPECT_NEAR(ebene(b).EI, ebene(a).EI, 1e-6 * ebene(a).EI);
    for (const double grenze : {0.1, 0.5}) {
        double u = 1.2 * w.My_p, o = 0.9 * 150.0;
        ASSERT_LT(ebene(u).Kz, grenze);
        ASSERT_GT(ebene(o).Kz, grenze);
        for (int k = 0; k < 60; ++k) {
            const double m = (u + o) / 2.0;
            (ebene(m).Kz < grenze ? u : o) = m;
        }
        EXPECT_NEAR(ebene(o).EI, ebene(u).EI, 1e-6 * ebene(u).EI) << grenze;
    }
}

// The matrix written back is the tangent of the plane's resultants (against central
// differences, which take four integrations more), and it costs no integration of its own:
// asked again from the plane it found, the service integrates once and answers the same. So
// near the unloaded state (the last forces: a plane of 15 curvature steps of the differences),
// where secants over the difference steps cost every answer two integrations more.
TEST_F(Steifigkeit30x50, TangenteAusDerIntegrationDerEbene)
{
    const int i = Rechteck30x50();
    const Linear w = LineareWerte(i);
    double Nk = 0.0, Mk = 0.0;
    sektra2::Rechenkontext kontext = sektra2::GlobalerRechenkontext();
    sektra2::ResultantenNM(kontext, *sektra2::GeladenerQuerschnitt(i), 0.003, 0.03, Nk, Mk);
    for (const auto& [N, M] : {std::pair{-300.0, 3.0 * w.My_p}, std::pair{50.0, 0.5 * w.My_n}, std::pair{-900.0, 0.0},
                               std::pair{Nk, Mk}}) {
        std::array<double, 4> J{};
        const Tangente t = SteifigkeitMitStart(i, N, M, 0.0, 0.0, J);
        ASSERT_TRUE(t.ok) << N << " " << M;
        sektra2::Rechenkontext k = sektra2::GlobalerRechenkontext();
        const sektra2::TSektra2Querschnitt& q = *sektra2::GeladenerQuerschnitt(i);
        const double h = 1e-5;
        double Np, Mp, Nm, Mm, Nkp, Mkp, Nkm, Mkm;
        sektra2::ResultantenNM(k, q, t.Eps0 + h, t.Kz, Np, Mp);
        sektra2::ResultantenNM(k, q, t.Eps0 - h, t.Kz, Nm, Mm);
        sektra2::ResultantenNM(k, q, t.Eps0, t.Kz + h, Nkp, Mkp);
        sektra2::ResultantenNM(k, q, t.Eps0, t.Kz - h, Nkm, Mkm);
        const std::array<double, 4> D{(Np - Nm) / (2 * h), (Nkp - Nkm) / (2 * h), (Mp - Mm) / (2 * h),
                                      (Mkp - Mkm) / (2 * h)};
        for (std::size_t j = 0; j < 4; ++j)
            EXPECT_NEAR(J[j], D[j], 1e-4 * (std::fabs(D[j]) + std::fabs(D[0]) * 0.01)) << N << " " << M << " " << j;
        // EI at constant N and EA at constant M from the same matrix.
        const double det = J[0] * J[3] - J[1] * J[2];
        EXPECT_NEAR(t.EI, det / J[0] * 1000.0, 1e-9 * std::fabs(t.EI));
        EXPECT_NEAR(t.EA, det / J[3] * 1000.0, 1e-9 * std::fabs(t.EA));

        std::array<double, 4> J2 = J;
        const std::uint64_t vorher = sektra2::GlobalerRechenkontext().Stand.Integrationen;
        const Tangente wieder = SteifigkeitMitStart(i, N, M, t.Eps0, t.Kz, J2);
        EXPECT_EQ(sektra2::GlobalerRechenkontext().Stand.Integrationen - vorher, 1u);
        EXPECT_NEAR(wieder.EI, t.EI, 1e-6 * t.EI);
        for (std::size_t j = 0; j < 4; ++j) EXPECT_NEAR(J2[j], J[j], 1e-6 * (std::fabs(J[j]) + std::fabs(J[0]) * 0.01));
    }
}

// The plane for given forces does not depend on where its search starts: from the unloaded
// state and from the answers to neighbouring forces (with their tangents) the planes agree far
// closer than the step tolerance of the search (3e-5 in strain and curvature), which a bar would
// show as a jitter of its end displacements.
TEST_F(Steifigkeit30x50, EbeneUnabhaengigVomStart)
{
    const int i = Rechteck30x50();
    const Linear w = LineareWerte(i);
    for (const auto& [N, M] : {std::pair{-300.0, 3.0 * w.My_p}, std::pair{-800.0, -40.0}, std::pair{20.0, 60.0}}) {
        std::array<double, 4> J{};
        const Tangente ziel = SteifigkeitMitStart(i, N, M, 0.0, 0.0, J);
        ASSERT_TRUE(ziel.ok);
        for (const auto& [dN, dM] : {std::pair{5.0, 0.0}, std::pair{0.0, -2.0}, std::pair{-3.0, 1.5}}) {
            std::array<double, 4> Jn{};
            const Tangente nachbar = SteifigkeitMitStart(i, N + dN, M + dM, 0.0, 0.0, Jn);
            ASSERT_TRUE(nachbar.ok);
            const Tangente t = SteifigkeitMitStart(i, N, M, nachbar.Eps0, nachbar.Kz, Jn);
            ASSERT_TRUE(t.ok);
            EXPECT_NEAR(t.Eps0, ziel.Eps0, 1e-7) << N << " " << M << " " << dN << " " << dM;
            EXPECT_NEAR(t.Kz, ziel.Kz, 1e-7) << N << " " << M << " " << dN << " " << dM;
        }
    }
}

} // namespace

