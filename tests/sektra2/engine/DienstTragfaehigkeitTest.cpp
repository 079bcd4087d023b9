// The capacity bound of the stiffness service: forces that no strain plane gives end the plane
// search early (counted), forces inside still find their plane.
#include "DienstTestHilfen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "sektra2/engine/DienstSteifigkeit.h"
#include "sektra2/engine/DienstTragfaehigkeit.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"

using namespace diensttest;

namespace {

struct GezaehlteAntwort {
    double N, M, Eps0 = 0.0, Kz = 0.0;
    double EI = 0, k0 = 0, deps_dM = 0, EA = 0, eps0 = 0, dkz_dN = 0;
    bool ok = false;
    std::uint64_t integrationen = 0, abbrueche = 0;
};

// One call of the service for section i from the plane (Eps0, Kz) with the plane iteration's
// matrix J carried in and out (as the frame program calls it), with what it counted.
GezaehlteAntwort GezaehlterDienst(int i, double N, double M, double Eps0, double Kz, std::array<double, 4>& J)
{
    GezaehlteAntwort a{N, M, Eps0, Kz};
    const sektra2::Rechenstand& s = sektra2::GlobalerRechenkontext().Stand;
    const std::uint64_t integrationen = s.Integrationen, abbrueche = s.Abbrueche;
    a.ok = GetStiffnessStartSektra2(i, i, &a.N, &a.M, &a.Eps0, &a.Kz, &a.EI, &a.k0, &a.deps_dM, &a.EA, &a.eps0,
                                    &a.dkz_dN, 0.0, 1.0, 1.0, 1.0, nullptr, J.data()) == 1;
    a.integrationen = s.Integrationen - integrationen;
    a.abbrueche = s.Abbrueche - abbrueche;
    return a;
}

class Tragfaehigkeit30x50 : public DienstFixture {
protected:
    void SetUp() override
    {
        DienstFixture::SetUp();
        i_ = Rechteck30x50();
        ASSERT_EQ(Copy_KSektra2_to_RTemp(i_, 1.0, 1.0, 1.0), 1);
    }
    int i_ = -1;
};

// Every plane's resultants lie inside the bound, beyond the ultimate strains too.
TEST_F(Tragfaehigkeit30x50, KeineEbeneLiegtJenseits)
{
    sektra2::Rechenkontext k = sektra2::GlobalerRechenkontext();
    const sektra2::TSektra2Querschnitt& q = *sektra2::GeladenerQuerschnitt(i_);
    int ebenen = 0;
    for (double e = -12.0; e <= 40.0; e += 1.3)
        for (double kz = -150.0; kz <= 150.0; kz += 7.5) {
            double N = 0.0, M = 0.0;
            sektra2::ResultantenNM(k, q, e, kz, N, M);
            EXPECT_FALSE(sektra2::KlarJenseitsTragfaehigkeit(k, N, M, 0.0)) << e << " " << kz;
            ++ebenen;
        }
    EXPECT_GT(ebenen, 1000);
}

// The plastic limits by hand: centric compression −(fc·b·h + 2·As·fy), centric tension 2·As·fy
// and the largest moment without normal force: the bottom layer yielding in tension, the top
// layer's force t and a concrete block of depth x = (t + As·fy)/(fc·b) in balance, t chosen
// for the largest moment.
TEST_F(Tragfaehigkeit30x50, PlastischeGrenzenVonHand)
{
    sektra2::Rechenkontext k = sektra2::GlobalerRechenkontext();
    const double fc = 17000.0, fy = 434780.0, As = Zwei20() / 1e4, b = 0.3, h = 0.5, a = 0.2;
    const double Nd = -(fc * b * h + 2.0 * As * fy);
    const double Nz = 2.0 * As * fy;
    double Mpl = 0.0;
    for (double t = -As * fy; t <= As * fy; t += As * fy / 1000.0) {
        const double C = t + As * fy, x = C / (fc * b);
        Mpl = std::max(Mpl, As * fy * a - t * a + C * (h / 2.0 - x / 2.0));
    }
    EXPECT_NEAR(Mpl, 115.6, 0.5);
    // The bound holds 2 % wider stresses, the concrete behind the bars and a margin of 5 %.
    EXPECT_FALSE(sektra2::KlarJenseitsTragfaehigkeit(k, 0.99 * Nd, 0.0));
    EXPECT_TRUE(sektra2::KlarJenseitsTragfaehigkeit(k, 1.08 * Nd, 0.0));
    EXPECT_FALSE(sektra2::KlarJenseitsTragfaehigkeit(k, 0.99 * Nz, 0.0));
    EXPECT_TRUE(sektra2::KlarJenseitsTragfaehigkeit(k, 1.15 * Nz, 0.0));
    for (const double s : {1.0, -1.0}) {
        EXPECT_FALSE(sektra2::KlarJenseitsTragfaehigkeit(k, 0.0, 0.99 * s * Mpl));
        EXPECT_TRUE(sektra2::KlarJenseitsTragfaehigkeit(k, 0.0, 1.15 * s * Mpl));
    }
}

// A law without limit leaves nothing beyond.
TEST_F(Tragfaehigkeit30x50, LinearesGesetzOhneGrenze)
{
    sektra2::TMaterial linear;
    linear.Typ = sektra2::Materialgesetz::Linear;
    linear.EModul = 30e6;
    const int j = Rechteck30x50(0.0, 0.0, linear);
    ASSERT_EQ(Copy_KSektra2_to_RTemp(j, 1.0, 1.0, 1.0), 1);
    EXPECT_FALSE(sektra2::KlarJenseitsTragfaehigkeit(sektra2::GlobalerRechenkontext(), -1e9, 1e9));
}

struct Jenseitsfall {
    double N;       // kN
    double faktor;  // of the failure state's forces in the direction (N, M = 100 kNm)
    bool innen;     // just inside the capacity: converges
};

class DienstJenseits : public Tragfaehigkeit30x50, public ::testing::WithParamInterface<Jenseitsfall> {};

// Far beyond the capacity the search ends after the first attempt and answers with the secants
// of the failure state (the forces scaled onto it); just inside, the plane is found as before.
TEST_P(DienstJenseits, EndetFruehOderFindetEbene)
{
    const Jenseitsfall f = GetParam();
    double gamma = 0.0, e = 0.0, ky = 0.0, kz = 0.0, dkz = 0.0;
    ASSERT_EQ(GetGammaSektra2(i_, f.N, 100.0, 0.0, &gamma, &e, &ky, &kz, &dkz), 1);
    // The caller's state: the plane and matrix of the forces at half the capacity.
    std::array<double, 4> J{};
    const GezaehlteAntwort halb = GezaehlterDienst(i_, 0.5 * gamma * f.N, 0.5 * gamma * 100.0, 0.0, 0.0, J);
    ASSERT_TRUE(halb.ok);
    ASSERT_NE(J[0] * J[3] - J[1] * J[2], 0.0);
    const double N = f.faktor * gamma * f.N, M = f.faktor * gamma * 100.0;
    const GezaehlteAntwort a = GezaehlterDienst(i_, N, M, halb.Eps0, halb.Kz, J);
    if (f.innen) {
        EXPECT_TRUE(a.ok);
        EXPECT_EQ(a.abbrueche, 0u);
        // The plane's own resultants are the forces.
        sektra2::Rechenkontext k = sektra2::GlobalerRechenkontext();
        double Ne = 0.0, Me = 0.0;
        sektra2::ResultantenNM(k, *sektra2::GeladenerQuerschnitt(i_), a.Eps0, a.Kz, Ne, Me);
        EXPECT_NEAR(Ne, N, 0.01);
        EXPECT_NEAR(Me, M, 0.01);
        EXPECT_GT(a.EI, 0.0);
    } else {
        EXPECT_FALSE(a.ok);
        EXPECT_EQ(a.abbrueche, 1u);
        // No failing plain plane iteration (one alone takes two phases of 30 steps of three
        // integrations): the attempt with the carried matrix and the secants at the failure state.
        EXPECT_LT(a.integrationen, 120u);
        // The answer lies on the failure state of the forces' direction.
        EXPECT_NEAR(a.N, gamma * f.N, 1e-6 * std::fabs(gamma * f.N) + 1e-6);
        EXPECT_NEAR(a.M, gamma * 100.0, 1e-6 * gamma * 100.0);
        EXPECT_GT(a.EI, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, DienstJenseits,
                         ::testing::Values(Jenseitsfall{0.0, 3.6, false}, Jenseitsfall{-800.0, 3.0, false}, Jenseitsfall{0.0, 0.97, true},
                                           Jenseitsfall{-800.0, 0.97, true}, Jenseitsfall{200.0, 0.97, true}));

} // namespace
