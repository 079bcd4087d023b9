#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "StabTestModell.h"

namespace rahmex::test {
namespace {

constexpr double L = 4.0, EA = 1.0e6, P = 10.0;

// A section law of the library stand-in: bilinear moment-curvature line, EI0 up to the moment
// M1, EI1 beyond (tangent EI and the curvature k0 at zero moment of the tangent line); EA constant.
struct BilinearBibliothek : QuerschnittsBibliothek {
    double EI0, EI1, M1;
    int kopien = 0, aufrufe = 0;
    BilinearBibliothek(double ei0, double ei1, double m1) : EI0(ei0), EI1(ei1), M1(m1) {}
    bool ArbeitsquerschnittSetzen(int, double, double, double) override
    {
        ++kopien;
        return true;
    }
    bool Steifigkeit(int, int, Sektra2Steifigkeit& w, double, double, double, double, const TVektor40&) override
    {
        ++aufrufe;
        const double m = std::abs(w.M), vz = w.M >= 0 ? 1.0 : -1.0;
        w.EI = m <= M1 ? EI0 : EI1;
        w.k0 = m <= M1 ? 0.0 : vz * (M1 / EI0 - M1 / EI1);
        w.EA = EA;
        w.eps0 = w.deps_dM = w.dkz_dN = 0.0;
        w.Kz = (w.M / w.EI + w.k0) * 1000;
        w.Eps0 = w.N / EA * 1000;
        return true;
    }
};

// Cantilever with a library section (type 2) under a tip load P downwards.
struct Kragarm {
    StabTestModell m;
    BilinearBibliothek bib;
    int e;
    Kragarm(double ei0, double ei1, double m1, double GA, int schubart) : bib(ei0, ei1, m1)
    {
        TQuerschnitt& q = m.Querschnitte.Add();
        q.Typ = QSTyp::Stahlbeton;
        q.EI_p = q.EI_n = ei0;
        q.EA_p = q.EA_n = EA;
        q.ExtraVar[4] = GA;
        q.ExtraVar[5] = schubart;
        m.StabZwischen(0, 0, L, 0, 0);
        e = 1;
        m.Lauf.Bibliothek = &bib;
    }
    void Loese()
    {
        ASSERT_TRUE(m.Init(0));
        Feld1<bool, 6> frei{};
        frei[4] = frei[5] = frei[6] = true;
        TVektor6 F{};
        F[5] = -P;
        EXPECT_LT(LoeseKnoten(m, 0, frei, F), 1e-7);
        EXPECT_TRUE(m.Staebe[0].Nichtlinear);
    }
};

// Tip values of the bilinear cantilever. With ξ the distance from the tip, M = P·ξ reaches M1 at
// ξ1 = M1/P; κ = M/EI0 below, M1/EI0 + (M − M1)/EI1 above. w = ∫κ·ξ dξ, φ = ∫κ dξ over [0, L].
void Bilinear(double EI0, double EI1, double M1, double& w, double& phi)
{
    const double x1 = std::min(M1 / P, L);
    w = P * x1 * x1 * x1 / (3 * EI0) + (M1 / EI0) * (L * L - x1 * x1) / 2 + (P / EI1) * (L * L * L - x1 * x1 * x1) / 3 -
        (M1 / EI1) * (L * L - x1 * x1) / 2;
    phi = P * x1 * x1 / (2 * EI0) + (M1 / EI0) * (L - x1) + (P / EI1) * (L * L - x1 * x1) / 2 - (M1 / EI1) * (L - x1);
}

TEST(Bibliothek, LinearesGesetzWieLinearerQuerschnitt)
{
    Kragarm k(2e4, 2e4, 1e9, 1e12, 0);
    k.Loese();
    EXPECT_NEAR(k.m.Knoten[k.e].wY / (-P * L * L * L / (3 * 2e4)), 1.0, 2e-4);
    EXPECT_EQ(k.bib.kopien, 1); // the working section is copied once for the run
    EXPECT_GT(k.bib.aufrufe, 0);
}

// The converged pass of a library bar gives its matrix and end forces (no last pass): with a
// linear law they equal those of the same bar with a linear section (the axial entries within
// the noise of their differences).
TEST(Bibliothek, MatrixUndEndkraefteWieLinearerQuerschnitt)
{
    Kragarm k(2e4, 2e4, 1e9, 1e12, 0);
    k.Loese();
    StabTestModell lin;
    TQuerschnitt& q = lin.Querschnitte.Add();
    q.Typ = QSTyp::Linear;
    q.EI = 2e4;
    q.EA = EA;
    q.GA = q.ExtraVar[4] = 1e12;
    lin.StabZwischen(0, 0, L, 0, 0);
    ASSERT_TRUE(lin.Init(0));
    Feld1<bool, 6> frei{};
    frei[4] = frei[5] = frei[6] = true;
    TVektor6 F{};
    F[5] = -P;
    EXPECT_LT(LoeseKnoten(lin, 0, frei, F), 1e-7);
    const TStab& a = k.m.Staebe[0];
    const TStab& b = lin.Staebe[0];
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 6; ++j)
            EXPECT_NEAR(a.LokMatrix[i][j], b.LokMatrix[i][j],
                        5e-5 * std::abs(b.LokMatrix[i][j]) + 1e-6 * std::abs(b.LokMatrix[3][3]))
                << i << j;
        EXPECT_NEAR(a.WertA[i], b.WertA[i], 1e-8) << i;
        EXPECT_NEAR(a.WertE[i], b.WertE[i], 1e-8) << i;
    }
}

// The bending stiffness drops from 2e4 to 5e3 beyond 20 kNm (the root half of the bar): the
// sub-steps at the kink are divided and the tip follows the closed form.
TEST(Bibliothek, BilinearesMomentKruemmungsgesetz)
{
    Kragarm k(2e4, 5e3, 20.0, 1e12, 0);
    k.Loese();
    double w, phi;
    Bilinear(2e4, 5e3, 20.0, w, phi);
    EXPECT_NEAR(k.m.Knoten[k.e].wY / -w, 1.0, 2e-3);
    EXPECT_NEAR(k.m.Knoten[k.e].phiR / -phi, 1.0, 2e-3);
}

// Shear modes of library sections: 1 = the linear shear stiffness ExtraVar[4]; 2 = scaled by
// EI_p/EI (softer where the section is cracked): w_s = P·(ξ1/GA + (L − ξ1)·EI0/(EI1·GA)).
TEST(Bibliothek, Schubarten)
{
    const double GA = 2e4;
    double wb, phi;
    Bilinear(2e4, 5e3, 20.0, wb, phi);
    {
        Kragarm k(2e4, 5e3, 20.0, GA, 1);
        k.Loese();
        EXPECT_NEAR(k.m.Knoten[k.e].wY / -(wb + P * L / GA), 1.0, 2e-3);
    }
    {
        Kragarm k(2e4, 5e3, 20.0, GA, 2);
        k.Loese();
        const double ws = P * (2.0 / GA + 2.0 * 2e4 / (5e3 * GA));
        EXPECT_NEAR(k.m.Knoten[k.e].wY / -(wb + ws), 1.0, 3e-3);
    }
}

TEST(Bibliothek, OhneBibliothekWirdGemeldet)
{
    Kragarm k(2e4, 2e4, 1e9, 1e12, 0);
    k.m.Lauf.Bibliothek = nullptr;
    ASSERT_TRUE(k.m.Init(0));
    TMatrix6x6 M;
    TVektor6 F;
    EXPECT_THROW(k.m.Matrix(0, M, F), std::runtime_error);
}

// Haunched cantilever of a solid rectangle (shape code 1, b = 0.3 m, h from 0.6 m at the
// clamped start to 0.3 m at the tip, E = 30000 N/mm², shear left out by ExtraVar[5] = 1):
// w = ∫ P·(L − x)²/(E·b·h(x)³/12) dx, by Simpson's rule with 4000 intervals.
TEST(Voute, RechteckMitVeraenderlicherHoehe)
{
    StabTestModell m;
    auto rechteck = [&](double h) {
        TQuerschnitt& q = m.Querschnitte.Add();
        q.Typ = QSTyp::Linear;
        q.ExtraVar[15] = 1;
        q.ExtraVar[16] = 0.3;
        q.ExtraVar[17] = h;
        q.ExtraVar[20] = 30000;
        q.ExtraVar[23] = 0.2;
        q.ExtraVar[5] = 1;
        q.EI = 30000e3 * 0.3 * h * h * h / 12;
        q.EA = 30000e3 * 0.3 * h;
        q.GA = 1e12;
        return m.Querschnitte.Count() - 1;
    };
    const int qa = rechteck(0.6), qe = rechteck(0.3);
    TStab& s = m.StabZwischen(0, 0, L, 0, qa);
    s.QNrE = qe;
    ASSERT_TRUE(m.Init(0));
    Feld1<bool, 6> frei{};
    frei[4] = frei[5] = frei[6] = true;
    TVektor6 F{};
    F[5] = -100.0;
    EXPECT_LT(LoeseKnoten(m, 0, frei, F), 1e-7);

    auto integrand = [](double x) {
        const double h = 0.6 - 0.3 * x / L;
        return 100.0 * (L - x) * (L - x) / (30000e3 * 0.3 * h * h * h / 12);
    };
    const int n = 4000;
    double sum = integrand(0) + integrand(L);
    for (int i = 1; i < n; ++i) sum += (i % 2 ? 4 : 2) * integrand(L * i / n);
    const double w = sum * L / n / 3;
    EXPECT_NEAR(m.Knoten[1].wY / -w, 1.0, 1e-3);
}

// Sections without a shape code are interpolated in their stiffnesses.
TEST(Voute, OhneFormcodeLinearInDenSteifigkeiten)
{
    StabTestModell m;
    TStab& s = m.StabZwischen(0, 0, L, 0, m.LinearerQuerschnitt(1e4, 2e5, 1e6));
    s.QNrE = m.LinearerQuerschnitt(3e4, 4e5, 2e6);
    ASSERT_TRUE(m.Init(0));
    s.Qv1 = &m.Querschnitte[0];
    s.Qv2 = &m.Querschnitte[1];
    StabUmgebung u = m.Umgebung();
    Stabelement e(s, 0, u);
    e.VouteLinear(L / 4);
    EXPECT_DOUBLE_EQ(s.F_EI, 1 / 1.5e4);
    EXPECT_DOUBLE_EQ(s.F_GA, 1 / 2.5e5);
    EXPECT_DOUBLE_EQ(s.F_EA, 1 / 1.25e6);
}

} // namespace
} // namespace rahmex::test
