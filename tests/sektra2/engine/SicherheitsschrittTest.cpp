/*
 * Checks the damped Newton step for the two unknowns alpha and DKZ, and the line search that
 * shortens such a step, under the editor's and the service's rule. Newtonschritt writes the step
 * into dA and dD; Liniensuche takes a step in the same form, tries it through one callback, rates
 * it through another and leaves the accepted step in the same variables. The tests feed each
 * function by hand, so neither depends on the other here.
 */
#include "sektra2/engine/Sicherheitsschritt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace sektra2;

namespace {

// The fifth value is the determinant of the four before it, so it has to be changed together with
// them.
Winkeljacobi Einheit() { return {1.0, 0.0, 0.0, 1.0, 1.0}; }

struct Schritt {
    const char* name;
    double P, O, dkz;
    double dAlpha, dDkz, dkzDanach;  // expected for both rules
};

class Newton : public ::testing::TestWithParam<Schritt> {};

// DkzUeber33 starts at 32.5 with a step of 1: 33.5, 33.25 and 33.0625 are still above 33, and the
// third factor gives 32.921875. DkzSchrittUeberEins goes from 2 through 1.5 and 1.125 to 0.84375,
// again three factors.
TEST_P(Newton, BeideRegelnGleich)
{
    const Schritt& s = GetParam();
    for (Schrittregel r : {Schrittregel::Editor, Schrittregel::Dienst}) {
        // The call can change dkz itself, so each rule starts from a fresh copy.
        double dkz = s.dkz, dA = 0.0, dD = 0.0;
        Newtonschritt(r, Einheit(), s.P, s.O, dkz, dA, dD);
        EXPECT_DOUBLE_EQ(dA, s.dAlpha) << s.name;
        EXPECT_DOUBLE_EQ(dD, s.dDkz) << s.name;
        EXPECT_EQ(dkz, s.dkzDanach) << s.name;
    }
}

// With J = I the step is −(P, O); the limits scale both by powers of 0.75 (exact in binary).
INSTANTIATE_TEST_SUITE_P(
    Schritte, Newton,
    ::testing::Values(Schritt{"Frei", 0.125, -0.5, 10.0, -0.125, 0.5, 10.0},
                      Schritt{"WinkelBegrenzt", -0.25, -0.5, 10.0, 0.25 * 0.75, 0.5 * 0.75, 10.0},
                      Schritt{"DkzUeber33", 0.0, -1.0, 32.5, 0.0, 0.75 * 0.75 * 0.75, 32.5},
                      Schritt{"DkzSchrittUeberEins", 0.0, 2.0, 10.0, 0.0, -2.0 * 0.75 * 0.75 * 0.75, 10.0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Newtonschritt, AllgemeineMatrixLoestDasSystem)
{
    // J·d = −(P, O) with J = [[2, 1], [1, 3]], det 5.
    const Winkeljacobi J{2.0, 1.0, 1.0, 3.0, 5.0};
    double dkz = 10.0, dA = 0.0, dD = 0.0;
    Newtonschritt(Schrittregel::Dienst, J, 0.1, -0.2, dkz, dA, dD);
    // By hand the solution is dA = -0.1, dD = 0.1. The test puts the step back into the equations,
    // which would fail if a limit had scaled it.
    EXPECT_NEAR(2.0 * dA + 1.0 * dD, -0.1, 1e-15);
    EXPECT_NEAR(1.0 * dA + 3.0 * dD, 0.2, 1e-15);
}

TEST(Newtonschritt, GanzeUmlaeufeJeRegel)
{
    // dα = 2π + 0.1: the editor removes the turn by fmod over 2π, the service subtracts 6.283185307.
    const double P = -(2.0 * std::numbers::pi + 0.1);
    double dkz = 10.0, dA = 0.0, dD = 0.0;
    Newtonschritt(Schrittregel::Editor, Einheit(), P, -0.5, dkz, dA, dD);
    EXPECT_NEAR(dA, 0.1, 1e-14);
    // The DKZ step shrinks in the same ratio as the angle, here 0.1 / 6.383, which keeps the
    // direction of the step.
    EXPECT_NEAR(dD, 0.5 * dA / -P, 1e-15);
    Newtonschritt(Schrittregel::Dienst, Einheit(), P, -0.5, dkz, dA, dD);
    EXPECT_NEAR(dA, 0.1 + (2.0 * std::numbers::pi - 6.283185307), 1e-14);
    // The shortened constant leaves about 1.8e-10 more than 2π does, enough to tell the two rules
    // apart.
    EXPECT_GT(dA - 0.1, 1e-10);
    EXPECT_NEAR(dD, 0.5 * dA / -P, 1e-15);
}

TEST(Newtonschritt, EditorHebtDkzNullBeiFallendemSchritt)
{
    double dkz = 0.0, dA = 0.0, dD = 0.0;
    Newtonschritt(Schrittregel::Editor, Einheit(), 0.0, 0.5, dkz, dA, dD);
    // A step of -0.5 from 0 would make DKZ negative; the editor raises the start to 0.5, so the
    // full step ends at 0.
    EXPECT_EQ(dkz, 0.5);
    EXPECT_EQ(dD, -0.5);
}

// Error (DKZ − ziel)², with the trials counted.
struct Probe {
    double alpha, dkz;
};

struct Suche {
    double ziel;
    std::vector<Probe> proben;
    auto Werte()
    {
        // Captures this, so the Suche object must outlive the search that uses the callback.
        return [this](double a, double d) {
            proben.push_back({a, d});
            return Probe{a, d};
        };
    }
    auto Fehler() const
    {
        return [this](const Probe& p) { return (p.dkz - ziel) * (p.dkz - ziel); };
    }
};

TEST(Liniensuche, KuerztSolangeDerFehlerSinkt)
{
    for (Schrittregel r : {Schrittregel::Editor, Schrittregel::Dienst}) {
        Suche s{10.3, {}};
        double dA = 0.1, dD = 1.0;
        const Probe p = Liniensuche(r, 0.0, 10.0, dA, dD, s.Werte(), s.Fehler());
        // 11, 10.66, 10.4356, 10.2875 each better, 10.1897 worse.
        ASSERT_EQ(s.proben.size(), 5u);
        // The worse fifth trial is dropped: step and returned probe both belong to the fourth,
        // with the factor 0.287496.
        EXPECT_DOUBLE_EQ(dD, 1.0 * 0.66 * 0.66 * 0.66);
        EXPECT_DOUBLE_EQ(dA, 0.1 * 0.66 * 0.66 * 0.66);
        EXPECT_EQ(p.dkz, 10.0 + dD);
        EXPECT_EQ(p.alpha, dA);
    }
}

TEST(Liniensuche, KleinerSchrittOhneKuerzung)
{
    Suche s{10.0, {}};
    double dA = 0.1, dD = 0.2;
    const Probe p = Liniensuche(Schrittregel::Editor, 1.0, 10.0, dA, dD, s.Werte(), s.Fehler());
    // A shortened step would reach 10.132, closer to the target 10, so the search did not stop
    // because the error rose.
    EXPECT_EQ(s.proben.size(), 1u);
    EXPECT_EQ(dD, 0.2);
    EXPECT_DOUBLE_EQ(p.alpha, 1.1);
}

TEST(Liniensuche, FallenderSchrittNurImDienst)
{
    // The editor stops at once when the shortened DKZ step is below 0.001 (every falling one);
    // the service keeps shortening: 9.34 and 9.5644 better, 9.7125 worse.
    Suche editor{9.5, {}};
    double dA = 0.0, dD = -1.0;
    Liniensuche(Schrittregel::Editor, 0.0, 10.0, dA, dD, editor.Werte(), editor.Fehler());
    EXPECT_EQ(editor.proben.size(), 1u);
    EXPECT_EQ(dD, -1.0);

    Suche dienst{9.5, {}};
    // The search writes its result into dD, so the start step is set again for the second rule.
    dD = -1.0;
    const Probe p = Liniensuche(Schrittregel::Dienst, 0.0, 10.0, dA, dD, dienst.Werte(), dienst.Fehler());
    // The first trial is the full step to 9.0; the rejected fourth leaves the third, 9.5644, as
    // the result.
    EXPECT_EQ(dienst.proben.size(), 4u);
    EXPECT_DOUBLE_EQ(dD, -1.0 * 0.66 * 0.66);
    EXPECT_EQ(p.dkz, 10.0 + dD);
}

} // namespace
