#include "DienstTestHilfen.h"

#include "sektra2/engine/Bezugspunkt.h"
#include "sektra2/engine/DienstArbeitsquerschnitt.h"
#include "sektra2/engine/DienstSteifigkeit.h"
#include "sektra2/engine/IdealeQuerschnittswerte.h"
#include "sektra2/engine/IterationSicherheit.h"
#include "sektra2/engine/ResultantenAusDehnung.h"

#include <cmath>
#include <functional>

using namespace diensttest;

namespace {

struct Kraefte {
    const char* name;
    double N, My, Mz;
};

class Sicherheit : public DienstFixture, public ::testing::WithParamInterface<Kraefte> {};

// The editor's safety iteration on the same section as an independent check.
double EditorGamma(int i, double N, double My, double Mz)
{
    const auto& q = sektra2::KSektra2[i];
    double NR, MyR, MzR, e, ky, kz, g = 0.0;
    EXPECT_TRUE(sektra2::IteriereSicherheitKraefte(NR, MyR, MzR, N, My, Mz, e, ky, kz, g, q.PBeton, q.PStahl,
                                                   q.AnzBeton, q.AnzStahl));
    return g;
}

TEST_P(Sicherheit, Konvergiert)
{
    const Kraefte k = GetParam();
    const int i = Rechteck30x50();
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    const double y0 = sektra2::RPktF[5].yReal, z0 = sektra2::RPktF[5].zReal;
    double Gamma = -1, Eps0 = 0, Ky = 0, Kz = 0, DKZ = 0;
    sektra2::MaxIterationen = 17;
    ASSERT_EQ(GetGammaSektra2(i, k.N, k.My, k.Mz, &Gamma, &Eps0, &Ky, &Kz, &DKZ), 1);
    EXPECT_EQ(sektra2::MaxIterationen, 17);
    EXPECT_EQ(sektra2::RPktF[5].yReal, y0);
    EXPECT_EQ(sektra2::RPktF[5].zReal, z0);
    EXPECT_GE(DKZ, 0.0);
    EXPECT_LE(DKZ, 33.0);
    EXPECT_NEAR(Gamma, EditorGamma(i, k.N, k.My, k.Mz), 2e-3 * Gamma);

    // The plane's resultant points along the forces (symmetric section: reference point on the axis).
    double N, My, Mz;
    sektra2::ResultantenAusDehnung(N, My, Mz, Eps0, Ky, Kz, sektra2::KSektra2[i].PStahl, sektra2::KSektra2[i].AnzStahl);
    EXPECT_NEAR(N, Gamma * k.N, 1e-3 * Gamma * std::hypot(k.N, k.My, k.Mz));
    EXPECT_NEAR(My, Gamma * k.My, 1e-3 * Gamma * std::hypot(k.N, k.My, k.Mz));
    EXPECT_NEAR(Mz, Gamma * k.Mz, 1e-3 * Gamma * std::hypot(k.N, k.My, k.Mz));

    // A start DKZ from the last answer gives the same result.
    double G2 = 0, e2, ky2, kz2, D2 = DKZ;
    ASSERT_EQ(GetGammaSektra2(i, k.N, k.My, k.Mz, &G2, &e2, &ky2, &kz2, &D2), 1);
    EXPECT_NEAR(G2, Gamma, 1e-4 * Gamma);

    // So does the angle of the last answer as the start angle, and a start angle half a turn
    // off (the ideal plane's angle is taken then); both are written with the failure state.
    double alpha = 0.0, D3 = 0.0;
    ASSERT_EQ(GetGammaStartSektra2(i, k.N, k.My, k.Mz, &G2, &e2, &ky2, &kz2, &D3, &alpha), 1);
    EXPECT_EQ(G2, Gamma);
    EXPECT_EQ(D3, DKZ);
    for (const double dreh : {0.0, 3.14159265358979}) {
        double a = alpha + dreh, D = DKZ;
        ASSERT_EQ(GetGammaStartSektra2(i, k.N, k.My, k.Mz, &G2, &e2, &ky2, &kz2, &D, &a), 1) << dreh;
        EXPECT_NEAR(G2, Gamma, 1e-4 * Gamma) << dreh;
        EXPECT_GE(D, 0.0);
        EXPECT_LE(D, 33.0);
    }

    // A failure state as the start of the same forces already meets the stopping rule: it is the
    // answer as it stands, not moved by a further step.
    if (D3 >= 0.1) {
        double G3 = 0, e3, ky3, kz3, D4 = D3, a3 = alpha;
        ASSERT_EQ(GetGammaStartSektra2(i, k.N, k.My, k.Mz, &G3, &e3, &ky3, &kz3, &D4, &a3), 1);
        EXPECT_EQ(D4, D3);
        EXPECT_EQ(a3, alpha);
        EXPECT_EQ(G3, Gamma);
    }
}

INSTANTIATE_TEST_SUITE_P(Richtungen, Sicherheit,
                         ::testing::Values(Kraefte{"Druck", -1000.0, 0.0, 0.0}, Kraefte{"Zug", 200.0, 0.0, 0.0},
                                           Kraefte{"My", 0.0, 100.0, 0.0}, Kraefte{"MyNegativ", 0.0, -100.0, 0.0},
                                           Kraefte{"Mz", 0.0, 0.0, 50.0}, Kraefte{"MzNegativ", 0.0, 0.0, -50.0},
                                           Kraefte{"Schief", 0.0, 80.0, 40.0},
                                           Kraefte{"SchiefMitDruck", -300.0, 80.0, -40.0},
                                           Kraefte{"DruckMitMy", -1500.0, 60.0, 0.0}),
                         [](const auto& p) { return std::string(p.param.name); });

// Centric compression: the resistance at the centric strain −2 mm/m, by hand.
TEST_F(DienstFixture, ZentrischerDruckGeschlossen)
{
    const int i = Rechteck30x50();
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    double Gamma, Eps0, Ky, Kz, DKZ = 0;
    ASSERT_EQ(GetGammaSektra2(i, -1000.0, 0.0, 0.0, &Gamma, &Eps0, &Ky, &Kz, &DKZ), 1);
    const double As = 2.0 * Zwei20() / 1e4;
    const double sigmaS = -434780.0 * 2.0 / 2.1739;
    const double Nu = -17000.0 * 0.15 + (sigmaS + 17000.0) * As;  // net concrete area
    EXPECT_NEAR(Gamma, Nu / -1000.0, 1e-4 * Gamma);
    EXPECT_NEAR(Eps0, -2.0, 1e-4);
    EXPECT_NEAR(DKZ, 0.0, 1e-3);
}

TEST_F(DienstFixture, NullkraefteOhneIteration)
{
    const int i = Rechteck30x50();
    double Gamma = 0, Eps0 = 7, Ky = 8, Kz = 9, DKZ = 3;
    EXPECT_EQ(GetGammaSektra2(i, 0.0, 1e-8, -1e-8, &Gamma, &Eps0, &Ky, &Kz, &DKZ), 1);
    EXPECT_EQ(Gamma, 1e12);
    EXPECT_EQ(Eps0, 7);
    EXPECT_EQ(Ky, 8);
    EXPECT_EQ(Kz, 9);
    EXPECT_EQ(DKZ, 3);
    EXPECT_EQ(GetGammaSektra2(4, -100.0, 0.0, 0.0, &Gamma, &Eps0, &Ky, &Kz, &DKZ), 0);
    EXPECT_EQ(Gamma, 0.0);
}

// ---- Stresses ----

class Spannungen : public DienstFixture {
protected:
    struct S {
        double s1 = -1, s2 = -1, s3 = -1, s4 = -1;
        bool ok = false;
    };
    static S Rufe(int i, double N, double M, double Eps0, double Kz, int Modus)
    {
        S s;
        s.ok = GetSpannungSektra2(i, N, M, Eps0, Kz, &s.s1, &s.s2, &s.s3, &s.s4, Modus) == 1;
        return s;
    }
    // Linear 30 × 50 section (concrete 30000, steel 200000 N/mm²) as the working section, with EA
    // (kN) and EI (kNm²) in closed form.
    struct Linear {
        int i = 0;
        double EA = 0.0, EI = 0.0;
    };
    static Linear LinearesRechteck()
    {
        auto beton = testmat::Linear(30000.0);
        beton.Beton = true;
        Linear l;
        l.i = Rechteck30x50(0.0, 0.0, beton, testmat::Linear(200000.0));
        EXPECT_EQ(Copy_KSektra2_to_RTemp(l.i, 1, 1, 1), 1);
        const double As = Zwei20() / 1e4;
        l.EA = 30000e3 * 0.15 + 170000e3 * 2.0 * As;
        l.EI = 30000e3 * 0.3 * 0.125 / 12.0 + 170000e3 * 2.0 * As * 0.2 * 0.2;
        return l;
    }
    // The stresses of N, M on it are N/A + M·z/I.
    static void PruefeLinear(const S& s, const Linear& l, double N, double M)
    {
        auto eps = [&](double z) { return N / l.EA + M / l.EI * z; };  // plain strain
        EXPECT_NEAR(s.s1, 30000.0 * eps(-0.25), 1e-6);
        EXPECT_NEAR(s.s2, 30000.0 * eps(0.25), 1e-6);
        EXPECT_NEAR(s.s3, 200000.0 * eps(-0.2), 1e-6);
        EXPECT_NEAR(s.s4, 200000.0 * eps(0.2), 1e-6);
    }
};

TEST_F(Spannungen, GegebeneEbene)
{
    const int i = Rechteck30x50();
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    const int vorher = sektra2::MaxIterationen;
    const S s = Rufe(i, 0.0, 0.0, -1.0, 2.0, 1);
    ASSERT_TRUE(s.ok);
    // Concrete: ε = −1.5 at z = −0.25, −0.5 at z = 0.25 on the parabola f·(1 − (1 − ε/ε2)²).
    EXPECT_NEAR(s.s1, -17.0 * (1.0 - 0.25 * 0.25), 1e-9);
    EXPECT_NEAR(s.s2, -17.0 * (1.0 - 0.75 * 0.75), 1e-9);
    // Steel: ε = −1.4 at z = −0.2 and −0.6 at z = 0.2 on the line of 434.78 at 2.1739.
    EXPECT_NEAR(s.s3, -434.78 * 1.4 / 2.1739, 1e-9);
    EXPECT_NEAR(s.s4, -434.78 * 0.6 / 2.1739, 1e-9);
    EXPECT_EQ(sektra2::MaxIterationen, vorher);
}

TEST_F(Spannungen, EineStahllageUnten)
{
    double zo, zu;
    const int i = sektra2::CreateRQuerschnitt(0.3, 0.5, 0, 0, 0.05, 0.05, Zwei20(), 0.0, 0.0, Beton(), Stahl(), "",
                                              -3.5, -2.0, 25.0, -5.0, 100.0, 0, 0, 0, 0, 0, 0, &zo, &zu);
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    const S s = Rufe(i, 0.0, 0.0, 1.0, 0.0, 1);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.s3, 0.0);
    EXPECT_NEAR(s.s4, 434.78 / 2.1739, 1e-9);
    EXPECT_EQ(s.s1, 0.0);  // no concrete tension
    EXPECT_EQ(s.s2, 0.0);
}

// Linear section: the iterated stresses are N/A + M·z/I.
TEST_F(Spannungen, IterierteEbeneLinear)
{
    const Linear l = LinearesRechteck();
    const double N = -500.0, M = 50.0;
    const S s = Rufe(l.i, N, M, 0.0, 0.0, 1);
    ASSERT_TRUE(s.ok);
    PruefeLinear(s, l, N, M);
    EXPECT_EQ(sektra2::MaxIterationen, 30);
}

TEST_F(Spannungen, OhneBetonzugStelltMWBWiederHer)
{
    const int i = Rechteck30x50(0.0, 0.0, testmat::BetonPR());
    sektra2::KSektra2[i].KMaterialF[1].MWB[1] = 5.0;
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    sektra2::ZugAbminderung = 0.25;
    const S s = Rufe(i, 0.0, 40.0, 0.0, 0.0, 2);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(sektra2::RMaterialF[1].MWB[1], 5.0);
    EXPECT_EQ(sektra2::ZugAbminderung, 0.25);
    EXPECT_EQ(sektra2::MaxIterationen, 30);
    EXPECT_LT(s.s1, 0.0);   // compressed top
    EXPECT_EQ(s.s2, 0.0);   // concrete tension switched off
    EXPECT_GT(s.s4, 0.0);
}

// Forces beyond the resistance: no plane, zero stresses and a False result.
TEST_F(Spannungen, OhneEbeneFalse)
{
    const int i = Rechteck30x50();
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    const S s = Rufe(i, -1e5, 0.0, 0.0, 0.0, 1);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.s1, 0.0);
    EXPECT_EQ(s.s2, 0.0);
    EXPECT_EQ(s.s3, 0.0);
    EXPECT_EQ(s.s4, 0.0);
    EXPECT_FALSE(Rufe(9, 0.0, 0.0, 1.0, 0.0, 1).ok);
}

// ---- Ideal values kept between safety-factor calls ----

// Safety factor on the working section; the kept ideal values' hits of the call in treffer.
double GammaMitTreffern(int i, double N, double My, std::uint64_t& treffer)
{
    const std::uint64_t vorher = sektra2::ArbeitsStand.IdealeWerteGemerkt;
    double Gamma = 0, Eps0, Ky, Kz, DKZ = 0;
    EXPECT_EQ(GetGammaSektra2(i, N, My, 0.0, &Gamma, &Eps0, &Ky, &Kz, &DKZ), 1);
    treffer = sektra2::ArbeitsStand.IdealeWerteGemerkt - vorher;
    return Gamma;
}

// The same computed without kept values.
double GammaFrisch(int i, double N, double My)
{
    sektra2::ArbeitsStand.IdealeVorrat.Erlaubt = false;
    std::uint64_t treffer = 0;
    const double g = GammaMitTreffern(i, N, My, treffer);
    EXPECT_EQ(treffer, 0u);
    sektra2::ArbeitsStand.IdealeVorrat.Erlaubt = true;
    return g;
}

// The ideal values the library's own calculation gives for the working section as it stands.
std::array<double, 12> IdealeWerteFrisch(int i, double Faktor)
{
    const auto& q = sektra2::KSektra2[i];
    double e, ky, kz, ys, zs;
    EXPECT_TRUE(sektra2::BerechneIdealeQuerschnittswerte(e, ky, kz, -100.0, 10.0, 0.0, ys, zs, Faktor, q.PStahl,
                                                         q.AnzStahl));
    return sektra2::ArbeitsStand.IdealeWerte;
}

TEST_F(DienstFixture, IdealeWerteGemerktBeiUnveraendertemQuerschnitt)
{
    const int i = Rechteck30x50();
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    std::uint64_t treffer = 0;
    const double g1 = GammaMitTreffern(i, -300.0, 80.0, treffer);
    EXPECT_EQ(treffer, 0u);  // first call on the copy computes them
    for (const double M : {80.0, 120.0, -60.0}) {
        const double g = GammaMitTreffern(i, -300.0, M, treffer);
        EXPECT_EQ(treffer, 1u) << M;
        const auto gemerkt = sektra2::ArbeitsStand.IdealeWerte;
        EXPECT_EQ(g, GammaFrisch(i, -300.0, M)) << M;
        EXPECT_EQ(gemerkt, IdealeWerteFrisch(i, -1.0)) << M;
        if (M == 80.0) {
            EXPECT_EQ(g, g1);
        }
    }
}

// Whatever changes the working section, its factors or the reference point between two calls
// computes the ideal values anew; the answer is that of a fresh calculation.
struct Aenderung {
    const char* name;
    std::function<int(int)> aendere; // index of the section used afterwards
    double N;                        // forces of the call after the change
};

class IdealeWerteNeu : public DienstFixture, public ::testing::WithParamInterface<Aenderung> {};

// 30 × 50 cm with 2 Ø20 at the bottom only, creep 2: every reference point has values of its own.
int Unten20(double bewehrung = Zwei20())
{
    double zo, zu;
    return sektra2::CreateRQuerschnitt(0.3, 0.5, 0, 0, 0.05, 0.05, 0.0, bewehrung, 0.0, Beton(), Stahl(), "", -3.5,
                                       -2.0, 25.0, -5.0, 100.0, 0, 0, 0, 2.0, 0, 0, &zo, &zu);
}

TEST_P(IdealeWerteNeu, NachAenderung)
{
    const Aenderung a = GetParam();
    const int i = Unten20();
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    std::uint64_t treffer = 0;
    GammaMitTreffern(i, -300.0, 80.0, treffer);
    GammaMitTreffern(i, -300.0, 80.0, treffer);
    ASSERT_EQ(treffer, 1u);
    const auto vorher = sektra2::ArbeitsStand.IdealeWerte;

    const int j = a.aendere(i);
    const double g = GammaMitTreffern(j, a.N, 80.0, treffer);
    EXPECT_EQ(treffer, 0u);
    const auto neu = sektra2::ArbeitsStand.IdealeWerte;
    EXPECT_NE(neu, vorher);
    EXPECT_EQ(neu, IdealeWerteFrisch(j, a.N > 0.0 ? 1.0 : a.N < 0.0 ? -1.0 : 0.0));
    EXPECT_EQ(g, GammaFrisch(j, a.N, 80.0));
    // Kept again from the next call on.
    GammaMitTreffern(j, a.N, 90.0, treffer);
    EXPECT_EQ(treffer, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Dienst, IdealeWerteNeu,
    ::testing::Values(
        Aenderung{"AndererQuerschnitt",
                  [](int) {
                      const int j = Unten20(2.0 * Zwei20());
                      EXPECT_EQ(Copy_KSektra2_to_RTemp(j, 1, 1, 1), 1);
                      return j;
                  },
                  -300.0},
        Aenderung{"Kriechen",
                  [](int i) {
                      sektra2::Rechenkontext k = sektra2::GlobalerRechenkontext();
                      sektra2::SkaliereArbeitsquerschnitt(k, 0.0, 1.5, 1.0, 0.0);
                      return i;
                  },
                  -300.0},
        Aenderung{"Bemessungsfaktor",
                  [](int i) {
                      sektra2::SetzeBemessungsfaktor({1, 2}, 2, 3.0);
                      return i;
                  },
                  -300.0},
        Aenderung{"ZugStattDruck", [](int i) { return i; }, 300.0},
        Aenderung{"OhneNormalkraft", [](int i) { return i; }, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A handed plane at the stress service ----

// The linear section without concrete tension (a linear law has none): the plane of N, M in
// closed form, as the stiffness service hands it, or one beside it.
struct Vorgabe {
    const char* name;
    double faktorKz;  // handed Kz = faktorKz · the plane's Kz
    bool genommen;    // taken with one integration
};

class HandEbene : public Spannungen, public ::testing::WithParamInterface<Vorgabe> {};

TEST_P(HandEbene, GenommenOderIteriert)
{
    const Vorgabe v = GetParam();
    const Linear l = LinearesRechteck();
    const double N = -500.0, M = 50.0;
    const double eps0 = 1000.0 * N / l.EA, kz = 1000.0 * M / l.EI;  // mm/m
    const std::uint64_t vorher = sektra2::ArbeitsStand.Integrationen;
    const S s = Rufe(l.i, N, M, v.faktorKz == 0.0 ? 0.0 : eps0, v.faktorKz * kz, 0);
    const std::uint64_t integrationen = sektra2::ArbeitsStand.Integrationen - vorher;
    ASSERT_TRUE(s.ok);
    if (v.genommen) {
        EXPECT_EQ(integrationen, 1u);
    } else {
        EXPECT_GT(integrationen, 1u);
    }
    PruefeLinear(s, l, N, M);
}

INSTANTIATE_TEST_SUITE_P(Dienst, HandEbene,
                         ::testing::Values(Vorgabe{"Konvergiert", 1.0, true},
                                           Vorgabe{"KruemmungDaneben", 1.01, false},
                                           Vorgabe{"Nullebene", 0.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reinforced concrete without concrete tension: the converged plane of a first call, handed
// back, is taken with one integration and gives its stresses within the plane tolerance.
TEST_F(Spannungen, KonvergierteEbeneGenommen)
{
    const int i = Rechteck30x50();
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    const double N = -200.0, M = 90.0;
    const S iteriert = Rufe(i, N, M, 0.0, 0.0, 0);
    ASSERT_TRUE(iteriert.ok);
    double e = 0.0, kz = 0.0, n = N, m = M;
    sektra2::Rechenkontext k = sektra2::GlobalerRechenkontext();
    ASSERT_TRUE(sektra2::IteriereEbeneNM(k, n, m, e, sektra2::KSektra2[i], kz));
    const std::uint64_t vorher = sektra2::ArbeitsStand.Integrationen;
    const S s = Rufe(i, N, M, e, kz, 0);
    EXPECT_EQ(sektra2::ArbeitsStand.Integrationen - vorher, 1u);
    ASSERT_TRUE(s.ok);
    for (const auto& [a, b] : {std::pair{s.s1, iteriert.s1}, {s.s2, iteriert.s2}, {s.s3, iteriert.s3},
                               {s.s4, iteriert.s4}})
        EXPECT_NEAR(a, b, 1e-3 * std::fabs(b) + 1e-6);
}

} // namespace
