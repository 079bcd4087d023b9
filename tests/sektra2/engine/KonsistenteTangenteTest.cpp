// The consistent tangent of the stiffness service against central differences of the
// resultants with tiny steps, and against the closed form of a section of linear materials.
#include "DienstTestHilfen.h"

#include <array>
#include <cmath>

#include "sektra2/engine/DienstSteifigkeit.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"

using namespace diensttest;

namespace {

struct Matrix {
    double a = 0, b = 0, c = 0, d = 0;
};

class KonsistenteTangente : public DienstFixture {
protected:
    sektra2::Rechenkontext Kontext(int i)
    {
        EXPECT_EQ(Copy_KSektra2_to_RTemp(i, 1.0, 1.0, 1.0), 1);
        return sektra2::GlobalerRechenkontext();
    }
    static Matrix Tangente(sektra2::Rechenkontext& k, int i, double e, double kz)
    {
        Matrix m;
        EXPECT_TRUE(sektra2::TangenteNM(k, *sektra2::GeladenerQuerschnitt(i), e, kz, m.a, m.b, m.c, m.d));
        return m;
    }
    // Central differences with steps of a thousandth of the plane's own values (much smaller
    // ones drown in the rounding of the resultants of a barely strained plane).
    static Matrix Differenzen(sektra2::Rechenkontext& k, int i, double e, double kz)
    {
        const auto& q = *sektra2::GeladenerQuerschnitt(i);
        const double h = 1e-3 * std::fabs(e) + 1e-7, g = 1e-3 * std::fabs(kz) + 1e-7;
        double N1, M1, N2, M2, N3, M3, N4, M4;
        sektra2::ResultantenNM(k, q, e + h, kz, N1, M1);
        sektra2::ResultantenNM(k, q, e - h, kz, N2, M2);
        sektra2::ResultantenNM(k, q, e, kz + g, N3, M3);
        sektra2::ResultantenNM(k, q, e, kz - g, N4, M4);
        return {(N1 - N2) / (2 * h), (N3 - N4) / (2 * g), (M1 - M2) / (2 * h), (M3 - M4) / (2 * g)};
    }
};

// Planes of the reinforced 30 × 50 rectangle (mm/m, mm/m per m): barely strained about the
// zero plane, cracked in bending, cracked with tension, compressed, with yielding steel, on the
// plastic branch of the concrete, all in tension.
TEST_F(KonsistenteTangente, WieZentraleDifferenzenDerResultanten)
{
    const int i = Rechteck30x50();
    sektra2::Rechenkontext k = Kontext(i);
    const std::array<std::array<double, 2>, 9> ebenen{{{-0.0014, -0.0034},
                                                       {0.0012, 0.0071},
                                                       {-0.3, 2.0},
                                                       {0.4, -3.1},
                                                       {-0.8, 0.2},
                                                       {1.2, 14.0},
                                                       {-1.1, -6.5},
                                                       {0.5, 0.3},
                                                       {-1.5, 0.0}}};
    for (const auto& [e, kz] : ebenen) {
        const Matrix t = Tangente(k, i, e, kz);
        const Matrix d = Differenzen(k, i, e, kz);
        const double s = std::fabs(d.a) + std::fabs(d.d);
        EXPECT_NEAR(t.a, d.a, 1e-5 * s) << e << " " << kz;
        EXPECT_NEAR(t.b, d.b, 1e-5 * s) << e << " " << kz;
        EXPECT_NEAR(t.c, d.c, 1e-5 * s) << e << " " << kz;
        EXPECT_NEAR(t.d, d.d, 1e-5 * s) << e << " " << kz;
        EXPECT_EQ(t.b, t.c);
    }
}

// Linear materials: EA, ES and EI of the transformed section, wherever the plane lies.
TEST_F(KonsistenteTangente, LinearerQuerschnittGeschlossen)
{
    auto beton = testmat::Linear(30000.0);
    beton.Beton = true;
    const int i = Rechteck30x50(0.0, 0.0, beton, testmat::Linear(200000.0));
    sektra2::Rechenkontext k = Kontext(i);
    // Per mm/m: E in kN/m² per mm/m is E (N/mm²) itself.
    const double Ec = 30000.0, Es = 200000.0, As = Zwei20() / 1e4;
    const double EA = Ec * (0.3 * 0.5 - (k.NettoBeton ? 2 * As : 0.0)) + Es * 2 * As;
    const double EI = Ec * (0.3 * 0.125 / 12 - (k.NettoBeton ? 2 * As * 0.04 : 0.0)) + Es * 2 * As * 0.04;
    for (const auto& [e, kz] : std::array<std::array<double, 2>, 3>{{{0.0, 0.0}, {-0.7, 3.0}, {2.0, -9.0}}}) {
        const Matrix t = Tangente(k, i, e, kz);
        EXPECT_NEAR(t.a, EA, 1e-9 * EA);
        EXPECT_NEAR(t.b, 0.0, 1e-9 * EA);
        EXPECT_NEAR(t.d, EI, 1e-9 * EI);
    }
}

} // namespace
