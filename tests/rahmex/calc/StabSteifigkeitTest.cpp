#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "KlassischerBalken.h"
#include "StabTestModell.h"

namespace rahmex::test {
namespace {

constexpr double EI = 2.0e4, EA = 1.0e5, L = 2.0;

struct Fall {
    const char* name;
    double winkel; // bar angle, radians
    double GA;     // shear stiffness
};

class Tangente : public ::testing::TestWithParam<Fall> {};

// Largest deviation of M from K relative to the scale sqrt(K_ii·K_jj) of each entry.
double Abweichung(const TMatrix6x6& M, const TMatrix6x6& K)
{
    double d = 0;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) {
            const double skala = std::sqrt(std::abs(K[i][i] * K[j][j]));
            d = std::max(d, std::abs(M[i][j] - K[i][j]) / skala);
        }
    return d;
}

// A linear bar after a few small end displacements (the force perturbations of the unit
// states follow the force level of the previous solution, as in a run).
TEST_P(Tangente, GleichKlassischerMatrixUndSymmetrisch)
{
    const Fall f = GetParam();
    StabTestModell m;
    const int a = m.NeuerKnoten(1.0, 2.0);
    const int e = m.NeuerKnoten(1.0 + L * std::cos(f.winkel), 2.0 + L * std::sin(f.winkel));
    m.NeuerStab(a, e, m.LinearerQuerschnitt(EI, f.GA, EA));
    ASSERT_TRUE(m.Init(0));
    m.Knoten[e].wX = 2e-6;
    m.Knoten[e].wY = -3e-6;
    m.Knoten[a].phiR = 1e-6;
    TMatrix6x6 M;
    TVektor6 F;
    for (int i = 0; i < 3; ++i) m.Matrix(0, M, F);
    EXPECT_FALSE(m.Staebe[0].StabNichtKonvergiert);
    const TMatrix6x6 K = KlassischeMatrix(EA, EI, f.GA, L, f.winkel);
    EXPECT_LT(Abweichung(M, K), 1e-4);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(M[i][j], M[j][i]) << i << "," << j;
}

// End forces of the bar on its nodes: F = −K·u for small displacements.
TEST_P(Tangente, EndkraefteSindMinusKMalU)
{
    const Fall f = GetParam();
    StabTestModell m;
    const int a = m.NeuerKnoten(0.0, 0.0);
    const int e = m.NeuerKnoten(L * std::cos(f.winkel), L * std::sin(f.winkel));
    m.NeuerStab(a, e, m.LinearerQuerschnitt(EI, f.GA, EA));
    ASSERT_TRUE(m.Init(0));
    const double u[7] = {0, 1e-6, -2e-6, 3e-6, -1e-6, 4e-6, -2e-6};
    m.Knoten[a].wX = u[1];
    m.Knoten[a].wY = u[2];
    m.Knoten[a].phiR = u[3];
    m.Knoten[e].wX = u[4];
    m.Knoten[e].wY = u[5];
    m.Knoten[e].phiR = u[6];
    TMatrix6x6 M;
    TVektor6 F;
    m.Matrix(0, M, F);
    const TMatrix6x6 K = KlassischeMatrix(EA, EI, f.GA, L, f.winkel);
    for (int i = 1; i <= 6; ++i) {
        double ku = 0, skala = 0;
        for (int j = 1; j <= 6; ++j) {
            ku += K[i][j] * u[j];
            skala += std::abs(K[i][j] * u[j]);
        }
        EXPECT_NEAR(F[i], -ku, 1e-4 * skala) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Linear, Tangente,
                         ::testing::Values(Fall{"waagerecht", 0.0, 1e12}, Fall{"schraeg", 0.5, 1e12},
                                           Fall{"senkrecht", 3.14159265358979 / 2, 1e12},
                                           Fall{"schubweich", 0.3, 2.0e4}),
                         [](const auto& i) { return std::string(i.param.name); });

// Rigid-body motions (translation and a finite rotation about the start node) leave the
// geometrically exact bar free of forces.
TEST(Starrkoerper, KeineEndkraefte)
{
    const double drehung[] = {0.0, 1e-3, 0.3};
    for (double w : drehung) {
        StabTestModell m;
        const int a = m.NeuerKnoten(0.5, -1.0);
        const int e = m.NeuerKnoten(0.5 + 3.0, -1.0 + 1.0);
        m.NeuerStab(a, e, m.LinearerQuerschnitt(EI, 1e12, EA));
        ASSERT_TRUE(m.Init(0));
        const double tx = 0.01, ty = -0.02;
        const double dx = 3.0, dy = 1.0; // E relative to A
        m.Knoten[a].wX = tx;
        m.Knoten[a].wY = ty;
        m.Knoten[a].phiR = w;
        m.Knoten[e].wX = tx + std::cos(w) * dx - std::sin(w) * dy - dx;
        m.Knoten[e].wY = ty + std::sin(w) * dx + std::cos(w) * dy - dy;
        m.Knoten[e].phiR = w;
        TMatrix6x6 M;
        TVektor6 F;
        m.Matrix(0, M, F);
        for (int i = 1; i <= 6; ++i) EXPECT_NEAR(F[i], 0.0, 1e-6) << "Drehung " << w << " F" << i;
    }
}

// A bar with elastic bedding and a spring: the tangent matrix agrees with the difference
// quotients −ΔF/Δu of its end forces (the ground takes part, so the start translations come
// from their own unit states).
TEST(Gefedert, MatrixGleichDifferenzenquotient)
{
    StabTestModell m;
    TStab& s = m.StabZwischen(0, 0, 3.0, 1.0, m.LinearerQuerschnitt(EI, 1e12, EA));
    const int f = m.LinearesFedergesetz(2e4);
    m.Last(s, Lastart::Bettung, 1.0, 0.0, f, f);
    m.Last(s, Lastart::Wegfeder, m.LinearesFedergesetz(5e3), 30.0, 1.0, 0);
    ASSERT_TRUE(m.Init(0));
    auto weg = [&](int k) -> double& {
        TKnoten& n = m.Knoten[k <= 3 ? 0 : 1];
        const int r = (k - 1) % 3;
        return r == 0 ? n.wX : r == 1 ? n.wY : n.phiR;
    };
    weg(5) = -1e-4;
    TMatrix6x6 M, Mh;
    TVektor6 F, Fp, Fm;
    for (int i = 0; i < 3; ++i) m.Matrix(0, M, F);
    const double h = 1e-5;
    for (int j = 1; j <= 6; ++j) {
        weg(j) += h;
        m.Matrix(0, Mh, Fp);
        weg(j) -= 2 * h;
        m.Matrix(0, Mh, Fm);
        weg(j) += h;
        for (int i = 1; i <= 6; ++i) {
            const double kNum = -(Fp[i] - Fm[i]) / (2 * h);
            EXPECT_NEAR(M[i][j], kNum, 1e-3 * std::sqrt(std::abs(M[i][i] * M[j][j]))) << i << "," << j;
        }
    }
}

// A bar with a rotational spring but no bedding and no displacement spring: its start
// translations share one unit state's forces (the spring does not act on the position), and the
// tangent matrix still agrees with the difference quotients of the end forces, with line and
// point loads and an axial force of second order.
struct FederFall {
    const char* name;
    double wegX, wegY, drehung; // end node displacement (m, rad)
};

class DrehgefedertMatrix : public ::testing::TestWithParam<FederFall> {};

TEST_P(DrehgefedertMatrix, GleichDifferenzenquotient)
{
    const FederFall& fall = GetParam();
    StabTestModell m;
    TStab& s = m.StabZwischen(0, 0, 3.0, 1.0, m.LinearerQuerschnitt(EI, 1e12, EA));
    m.Last(s, Lastart::Drehfeder, m.LinearesFedergesetz(5e3), 0.0, 1.2, 0);
    m.Last(s, Lastart::LinienlastGlobalY, -4.0, 0.5, 0.0, -1.0, 0);
    m.Last(s, Lastart::EinzelkraftGlobalY, 0.0, -6.0, 2.0, 0.0, 0);
    m.Last(s, Lastart::EinzelkraftGlobalX, 3.0, 0.0, 0.7, 0.0, 0);
    ASSERT_TRUE(m.Init(0));
    auto weg = [&](int k) -> double& {
        TKnoten& n = m.Knoten[k <= 3 ? 0 : 1];
        const int r = (k - 1) % 3;
        return r == 0 ? n.wX : r == 1 ? n.wY : n.phiR;
    };
    weg(4) = fall.wegX;
    weg(5) = fall.wegY;
    weg(6) = fall.drehung;
    TMatrix6x6 M, Mh;
    TVektor6 F, Fp, Fm;
    for (int i = 0; i < 3; ++i) m.Matrix(0, M, F);
    ASSERT_FALSE(s.StabNichtKonvergiert);
    const double h = 1e-5;
    for (int j = 1; j <= 6; ++j) {
        weg(j) += h;
        m.Matrix(0, Mh, Fp);
        weg(j) -= 2 * h;
        m.Matrix(0, Mh, Fm);
        weg(j) += h;
        for (int i = 1; i <= 6; ++i) {
            const double kNum = -(Fp[i] - Fm[i]) / (2 * h);
            EXPECT_NEAR(M[i][j], kNum, 1e-3 * std::sqrt(std::abs(M[i][i] * M[j][j]))) << i << "," << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, DrehgefedertMatrix,
                         ::testing::Values(FederFall{"ohneVerschiebung", 0.0, 0.0, 0.0},
                                           FederFall{"Druck", -3e-3, 1e-3, 0.0},
                                           FederFall{"Zug", 2e-3, -5e-3, 2e-3}),
                         [](const ::testing::TestParamInfo<FederFall>& i) { return std::string(i.param.name); });

// Releases against the classical matrix with the released local degree of freedom condensed:
// hinge at the start or the end, and a free end translation along or across the bar.
struct Freigabe {
    const char* name;
    Feld1<int, 3> anf, end;
    int lokal; // released local degree of freedom 1..6
};

class Gelenk : public ::testing::TestWithParam<Freigabe> {};

TEST_P(Gelenk, GleichKondensierterMatrix)
{
    const Freigabe g = GetParam();
    const double winkel = 0.4;
    StabTestModell m;
    const int a = m.NeuerKnoten(0.0, 0.0);
    const int e = m.NeuerKnoten(L * std::cos(winkel), L * std::sin(winkel));
    m.NeuerStab(a, e, m.LinearerQuerschnitt(EI, 1e12, EA), g.anf, g.end);
    ASSERT_TRUE(m.Init(0));
    m.Knoten[e].wX = 1e-6;
    m.Knoten[e].wY = -2e-6;
    m.Knoten[a].phiR = 1e-6;
    m.Knoten[e].phiR = -2e-6;
    TMatrix6x6 M;
    TVektor6 F;
    for (int i = 0; i < 3; ++i) m.Matrix(0, M, F);
    EXPECT_FALSE(m.Staebe[0].StabNichtKonvergiert);
    const TMatrix6x6 K = Kondensiert(KlassischeMatrix(EA, EI, 1e12, L, winkel), winkel, g.lokal);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(M[i][j], K[i][j], 2e-4 * EA / L) << i << "," << j;
}

INSTANTIATE_TEST_SUITE_P(Endbedingungen, Gelenk,
                         ::testing::Values(Freigabe{"GelenkAnfang", {{1, 1, 0}}, {{1, 1, 1}}, 3},
                                           Freigabe{"GelenkEnde", {{1, 1, 1}}, {{1, 1, 0}}, 6},
                                           Freigabe{"LaengsfreiEnde", {{1, 1, 1}}, {{0, 1, 1}}, 4},
                                           Freigabe{"QuerfreiEnde", {{1, 1, 1}}, {{1, 0, 1}}, 5},
                                           Freigabe{"LaengsfreiAnfang", {{0, 1, 1}}, {{1, 1, 1}}, 1}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
