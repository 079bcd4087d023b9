#include "DienstTestHilfen.h"

#include "sektra2/engine/IterationSicherheit.h"
#include "sektra2/engine/ResultantenAusDehnung.h"

#include <cmath>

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
    auto beton = testmat::Linear(30000.0);
    beton.Beton = true;
    const int i = Rechteck30x50(0.0, 0.0, beton, testmat::Linear(200000.0));
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    const double As = Zwei20() / 1e4;
    const double EA = 30000e3 * 0.15 + 170000e3 * 2.0 * As;
    const double EI = 30000e3 * 0.3 * 0.125 / 12.0 + 170000e3 * 2.0 * As * 0.2 * 0.2;
    const double N = -500.0, M = 50.0;
    const S s = Rufe(i, N, M, 0.0, 0.0, 1);
    ASSERT_TRUE(s.ok);
    auto eps = [&](double z) { return N / EA + M / EI * z; };  // plain strain
    EXPECT_NEAR(s.s1, 30000.0 * eps(-0.25), 1e-6);
    EXPECT_NEAR(s.s2, 30000.0 * eps(0.25), 1e-6);
    EXPECT_NEAR(s.s3, 200000.0 * eps(-0.2), 1e-6);
    EXPECT_NEAR(s.s4, 200000.0 * eps(0.2), 1e-6);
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

} // namespace
