/*
 * Small systems with known solutions check the 3 × 3 determinant and solver, the Jacobian of the
 * internal forces and the strain correction built on them. The Jacobian links the strain plane
 * (eps0, ky, kz) to the three force components, and the correction solves with it for the next
 * step. The determinant is handed to the correction by its caller, which lets a test choose its
 * sign.
 */
#include "IterationsQuerschnitte.h"

#include "sektra2/engine/Gleichungssystem3.h"
#include "sektra2/engine/IterationDehnungszustand.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sektra2;

namespace {

Vektor3 Mal(const Matrix3& A, const Vektor3& x)
{
    Vektor3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i] += A[i][j] * x[j];
    return r;
}

TEST(Gleichungssystem3, DeterminanteNachSarrus)
{
    const Matrix3 A{{{2.0, -1.0, 0.0}, {1.0, 3.0, 4.0}, {0.0, 5.0, -2.0}}};
    // 2·(3·(−2) − 4·5) − (−1)·(1·(−2) − 0) = −52 − 2.
    EXPECT_DOUBLE_EQ(Determinante3(A), -54.0);
}

struct System {
    const char* name;
    Matrix3 A;
};

class Loesung : public ::testing::TestWithParam<System> {};

// The right-hand side is formed from a known x, and the solver overwrites b with the solution, so
// b must come back as x.
TEST_P(Loesung, LoestAuchMitNullPivots)
{
    const Vektor3 x{1.5, -2.0, 0.25};
    Vektor3 b = Mal(GetParam().A, x);
    LoeseGleichungssystem3(GetParam().A, b);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(b[i], x[i], 1e-12) << i;
}

// The systems with zero pivots are regular and need a row exchange. In the last one, eliminating
// the first column leaves (0, 0, -5) in the second row, so its pivot must come from the third.
INSTANTIATE_TEST_SUITE_P(
    Pivots, Loesung,
    ::testing::Values(System{"Regulaer", {{{4.0, 1.0, 2.0}, {1.0, 5.0, -1.0}, {2.0, 0.0, 3.0}}}},
                      System{"ErsterPivotNull", {{{0.0, 1.0, 2.0}, {1.0, 5.0, -1.0}, {2.0, 0.0, 3.0}}}},
                      System{"ErsteSpalteOben", {{{0.0, 1.0, 2.0}, {0.0, 5.0, -1.0}, {2.0, 0.0, 3.0}}}},
                      System{"ZweiterPivotNull", {{{1.0, 2.0, 3.0}, {2.0, 4.0, 1.0}, {1.0, 1.0, 1.0}}}}),
    [](const auto& i) { return std::string(i.param.name); });

class Jacobi : public iterquer::Fixture {};

TEST_F(Jacobi, LinearerQuerschnittGibtDieSteifigkeiten)
{
    const double E = 30000.0;
    iterquer::BaueLinearesRechteck(EditorQuerschnitt, 0.1, -0.2, 0.4, 0.3, E);
    Vorbereiten();
    // Sy and Syy are integrals over y, Sz and Szz over z: the centroid (0.25, 0.05) gives Sy =
    // 0.15 · 0.25 and Sz = 0.15 · 0.05. The third row is negative because a tensile stress at
    // positive y gives a negative M.z.
    const double A = 0.15, Sy = 0.0375, Sz = 0.0075;
    const double Syy = 0.5 * 0.063 / 3.0, Szz = 0.3 * 0.035 / 3.0, Syz = 0.075 * 0.025;
    const Matrix3 erwartet{{{E * A, E * Sy, E * Sz}, {E * Sz, E * Syz, E * Szz}, {-E * Sy, -E * Syy, -E * Syz}}};
    Vektor3 F{};
    Matrix3 J{};
    BerechneJacobimatrix({-0.3, 1.0, 2.0}, Stahl, AnzStahl, F, J);
    EXPECT_NEAR(F[0], E * (-0.3 * A + Sy + 2.0 * Sz), 1e-9);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(J[r][c], erwartet[r][c], 1e-6 * E * A) << r << c;
}

TEST(Dehnungskorrektur, NegativeDeterminanteKehrtDenSchrittUm)
{
    const Matrix3 J{{{-2.0, 0.0, 0.0}, {0.0, -1.0, 0.0}, {0.0, 0.0, -4.0}}};
    const Vektor3 r{2.0, 1.0, 8.0};
    const Vektor3 d = Dehnungskorrektur(J, Determinante3(J), r);
    // J·d = r gives (−1, −1, −2); det < 0 turns it round.
    EXPECT_DOUBLE_EQ(d[0], 1.0);
    EXPECT_DOUBLE_EQ(d[1], 1.0);
    EXPECT_DOUBLE_EQ(d[2], 2.0);
    // The sign is taken from the argument, not worked out again from J, whose determinant is -8:
    // with 1.0 the step keeps its direction.
    const Vektor3 p = Dehnungskorrektur(J, 1.0, r);
    EXPECT_DOUBLE_EQ(p[0], -1.0);
}

} // namespace
