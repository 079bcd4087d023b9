#include "BemessungHand.h"
#include "DienstTestHilfen.h"
#include "Sektra2QuerschnittsAufbau.h"

#include "sektra2/engine/Bemessung.h"

#include <cmath>
#include <limits>
#include <string>

using namespace diensttest;

namespace {

// The frame program's design section: 30 cm wide, height h, bars As1 (cm², two bars) at 5 cm
// above the large-z face (d = h − 0.05), about the polygon centroid.
int Bemessungsquerschnitt(double As1, double h = 0.5)
{
    double zo = 0.0, zu = 0.0;
    return sektra2::CreateRQuerschnitt(0.3, h, 0.0, 0.0, 0.05, 0.05, As1, 0.0, 0.0, Beton(), Stahl(), "", -3.5, -2.0,
                                       25.0, -5.0, 100.0, 0, 0, 0.0, 0.0, 0.0, 0.0, &zo, &zu);
}

// Outputs of one call.
struct Aufruf {
    double As = -1.0;
    double Faktor = 1.0;
    double Gamma = -1.0;
    double DKZ[3] = {0.0, 0.0, 0.0};
    std::uint8_t ok = 0;
};

Aufruf Bemesse(int i1, int i2, double N, double M, double xRel = 0.0, double Ac = 0.15, double rhoMin = 0.1,
               double rhoMax = 10.0, double start = 1.0, double dkz = 0.0)
{
    Aufruf a;
    a.Faktor = start;
    a.DKZ[0] = a.DKZ[1] = a.DKZ[2] = dkz;
    a.ok = GetBemessungSektra2(i1, i2, N, M, xRel, rhoMin, rhoMax, Ac, &a.As, &a.Faktor, &a.Gamma, &a.DKZ[0],
                               &a.DKZ[1], &a.DKZ[2]);
    return a;
}

// Bemesse of the editor on the same geometry: rectangle 30 × 50 with two bars As1/2 in group 1.
double EditorFlaeche(double As1, double M)
{
    auto& q = sektra2::EditorQuerschnitt;
    const int beton = testquer::Material(q, Beton());
    const int stahl = testquer::Material(q, Stahl());
    testquer::Rechteck(q, beton, -0.15, -0.25, 0.15, 0.25);
    testquer::Gruppe(q, -1);
    testquer::Gruppe(q, stahl);
    for (double y : {-0.10, 0.10}) testquer::Punkt(q, y, 0.20, As1 / 2.0, 1);
    sektra2::TRechenwerte w;
    w.My = M;
    double faktor = 0.0, gamma = 0.0;
    EXPECT_TRUE(sektra2::Bemesse(w, faktor, gamma, 1, {1}));
    EXPECT_NEAR(gamma, 1.0, 1e-6);
    return faktor * As1;
}

struct Fall {
    const char* name;
    double As1;  // bars of the built section, cm²
    double M;
};

class Dienst : public DienstFixture, public ::testing::WithParamInterface<Fall> {};

// The service gives the area of the editor's design and of the hand calculation, from the
// actual bars of group 1 (also when they are not 2 % of the concrete area).
TEST_P(Dienst, GleicheFlaecheWieBemesse)
{
    const Fall f = GetParam();
    const int i = Bemessungsquerschnitt(f.As1);
    ASSERT_GE(i, 0);
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    const Aufruf a = Bemesse(i, i, 0.0, f.M);
    ASSERT_EQ(a.ok, 1);
    EXPECT_EQ(a.Gamma, 1.00000001);
    EXPECT_NEAR(a.As, a.Faktor * f.As1, 1e-9 * a.As);
    for (double d : a.DKZ) {
        EXPECT_GE(d, 0.0);
        EXPECT_LE(d, 33.0);
    }

    // The section with the designed bars has the safety factor 1.
    EXPECT_EQ(sektra2::RBewGrF[1].BemFaktor, a.Faktor);
    double g = 0.0, e, ky, kz, dkz = 0.0;
    ASSERT_EQ(GetGammaSektra2(i, 0.0, f.M, 0.0, &g, &e, &ky, &kz, &dkz), 1);
    EXPECT_NEAR(g, 1.0, 2e-4);

    const double hand = bemhand::As(f.M);
    EXPECT_NEAR(a.As, hand, 0.01 * hand);
    EXPECT_NEAR(a.As, EditorFlaeche(f.As1, f.M), 1e-3 * a.As);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Dienst,
                         ::testing::Values(Fall{"ZweiProzent", 30.0, 150.0}, Fall{"AndereFlaeche", 20.0, 150.0},
                                           Fall{"GrossesMoment", 30.0, 300.0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DienstFixture, NullLastMindestflaeche)
{
    const int i = Bemessungsquerschnitt(30.0);
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    const Aufruf a = Bemesse(i, i, 0.0, 0.0, 0.0, 0.15, 0.1, 10.0, 1.0, 3.0);
    ASSERT_EQ(a.ok, 1);
    EXPECT_NEAR(a.As, 0.15 * 0.1 / 100.0 * 10000.0, 1e-12);
    EXPECT_EQ(a.Gamma, 100000.0);
    EXPECT_EQ(a.DKZ[0], 3.0);  // no safety computation
    EXPECT_EQ(a.DKZ[2], 3.0);
}

TEST_F(DienstFixture, GrossesMomentMaximum)
{
    const int i = Bemessungsquerschnitt(30.0);
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    const Aufruf a = Bemesse(i, i, 0.0, 1000.0);
    ASSERT_EQ(a.ok, 1);
    EXPECT_NEAR(a.As, 0.15 * 10.0 / 100.0 * 10000.0, 1e-9);
    EXPECT_GT(a.Gamma, 0.0);
    EXPECT_LT(a.Gamma, 1.0);
}

// The minimum governs; the factor returned is the start factor brought inside the bounds
// F_min = 0.05 and F_max = 5 (no iteration moves it then).
struct Start {
    const char* name;
    double start;
    double erwartet;
};

class Startfaktor : public DienstFixture, public ::testing::WithParamInterface<Start> {};

TEST_P(Startfaktor, InnerhalbDerGrenzen)
{
    const int i = Bemessungsquerschnitt(30.0);
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    const Aufruf a = Bemesse(i, i, 0.0, 10.0, 0.0, 0.15, 0.1, 10.0, GetParam().start);
    ASSERT_EQ(a.ok, 1);
    EXPECT_NEAR(a.As, 1.5, 1e-9);
    EXPECT_GE(a.Gamma, 1.0);
    EXPECT_DOUBLE_EQ(a.Faktor, GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Startfaktor,
                         ::testing::Values(Start{"Innen", 1.0, 1.0}, Start{"GleichFmax", 5.0, 2.525},
                                           Start{"UeberFmaxHalbiert", 7.0, 3.525},
                                           Start{"WeitUeberFmax", 50.0, 2.525}, Start{"GleichFmin", 0.05, 2.525},
                                           Start{"Negativ", -1.0, 2.525},
                                           Start{"KeineZahl", std::numeric_limits<double>::quiet_NaN(), 2.525}),
                         [](const auto& p) { return std::string(p.param.name); });

// Refused: no concrete area, a negative one, no bars in group 1. Everything but the factor is 0.
TEST_F(DienstFixture, OhneFlaecheAbgelehnt)
{
    const int i = Bemessungsquerschnitt(30.0);
    const int leer = Bemessungsquerschnitt(0.0);
    struct {
        int index;
        double Ac;
    } faelle[] = {{i, 0.0}, {i, -0.15}, {leer, 0.15}};
    for (const auto& f : faelle) {
        ASSERT_EQ(Copy_KSektra2_to_RTemp(f.index, 1, 1, 1), 1);
        const Aufruf a = Bemesse(f.index, f.index, 0.0, 150.0, 0.0, f.Ac, 0.1, 10.0, 1.0, 4.0);
        EXPECT_EQ(a.ok, 0);
        EXPECT_EQ(a.As, 0.0);
        EXPECT_EQ(a.Gamma, 0.0);
        EXPECT_EQ(a.Faktor, 1.0);
        for (double d : a.DKZ) EXPECT_EQ(d, 0.0);
    }
    EXPECT_TRUE(dialoge.Protokoll().empty());
}

// Zero forces with a negative area that counts as its magnitude.
TEST_F(DienstFixture, OhneMomentZaehltDerBetrag)
{
    const int i = Bemessungsquerschnitt(30.0);
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    const Aufruf a = Bemesse(i, i, 0.0, 0.0, 0.0, -0.15);
    ASSERT_EQ(a.ok, 1);
    EXPECT_NEAR(a.As, 1.5, 1e-12);
}

// A haunch between 50 and 70 cm high sections: at its ends the design of the end sections.
TEST_F(DienstFixture, VouteAnDenEnden)
{
    const int a50 = Bemessungsquerschnitt(30.0, 0.5);
    const int a70 = Bemessungsquerschnitt(42.0, 0.7);
    for (const auto& [xRel, Ac, d, As1] : {std::tuple{0.0, 0.15, 0.45, 30.0}, std::tuple{1.0, 0.21, 0.65, 42.0}}) {
        sektra2::RBewGrF.Clear();
        const Aufruf a = Bemesse(a50, a70, 0.0, 300.0, xRel, Ac);
        ASSERT_EQ(a.ok, 1) << xRel;
        EXPECT_EQ(a.Gamma, 1.00000001);
        EXPECT_NEAR(a.As, bemhand::As(300.0, d), 0.01 * bemhand::As(300.0, d)) << xRel;
        EXPECT_NEAR(a.As, a.Faktor * As1, 1e-9 * a.As);
    }
}

// With no minimum the first probe has no designed steel; under a large compression the plain
// concrete section still has a safety factor, and the design converges.
TEST_F(DienstFixture, OhneMindestbewehrung)
{
    const int i = Bemessungsquerschnitt(30.0);
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1, 1, 1), 1);
    const Aufruf a = Bemesse(i, i, -1000.0, 200.0, 0.0, 0.15, 0.0, 10.0);
    ASSERT_EQ(a.ok, 1);
    EXPECT_EQ(a.Gamma, 1.00000001);
    EXPECT_GT(a.As, 0.0);
    double g = 0.0, e, ky, kz, dkz = 0.0;
    ASSERT_EQ(GetGammaSektra2(i, -1000.0, 200.0, 0.0, &g, &e, &ky, &kz, &dkz), 1);
    EXPECT_NEAR(g, 1.0, 2e-4);
    // Without steel γ lies below 1.
    sektra2::RBewGrF[1].BemFaktor = 0.0;
    ASSERT_EQ(GetGammaSektra2(i, -1000.0, 200.0, 0.0, &g, &e, &ky, &kz, &dkz), 1);
    EXPECT_GT(g, 0.0);
    EXPECT_LT(g, 1.0);
}

} // namespace
