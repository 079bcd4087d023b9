// The tangent of N and M from the integration itself against central differences of the
// resultants, for sections of different laws, with the zero line inside, outside and at
// zero curvature.
#include "DienstTestHilfen.h"

#include <array>
#include <cmath>
#include <string>
#include <cstdio>
#include <cstdlib>

#include "sektra2/engine/DienstSteifigkeit.h"
#include "sektra2/engine/GeladeneQuerschnitte.h"

using namespace diensttest;

namespace {

struct Gesetze {
    std::string name;
    sektra2::TMaterial beton, stahl;
};

class TangenteNM : public DienstFixture, public ::testing::WithParamInterface<Gesetze> {};

// Central differences over steps h, g; false where the one-sided differences disagree (a
// kink of a law lies within the step).
bool Differenzen(sektra2::Rechenkontext& k, const sektra2::TSektra2Querschnitt& q, double e, double kz,
                 std::array<double, 4>& J)
{
    const double h = 1e-5, g = 1e-5;
    double N0, M0, Np, Mp, Nm, Mm, Nkp, Mkp, Nkm, Mkm;
    sektra2::ResultantenNM(k, q, e, kz, N0, M0);
    sektra2::ResultantenNM(k, q, e + h, kz, Np, Mp);
    sektra2::ResultantenNM(k, q, e - h, kz, Nm, Mm);
    sektra2::ResultantenNM(k, q, e, kz + g, Nkp, Mkp);
    sektra2::ResultantenNM(k, q, e, kz - g, Nkm, Mkm);
    J = {(Np - Nm) / (2 * h), (Nkp - Nkm) / (2 * g), (Mp - Mm) / (2 * h), (Mkp - Mkm) / (2 * g)};
    const auto glatt = [](double vor, double zurueck, double mittel) {
        return std::fabs(vor - zurueck) <= 1e-4 * std::fabs(mittel) + 1e-3;
    };
    return glatt((Np - N0) / h, (N0 - Nm) / h, J[0]) && glatt((Mkp - M0) / g, (M0 - Mkm) / g, J[3]) &&
           glatt((Nkp - N0) / g, (N0 - Nkm) / g, J[1]) && glatt((Mp - M0) / h, (M0 - Mm) / h, J[2]);
}

TEST_P(TangenteNM, WieZentraleDifferenzen)
{
    const int i = Rechteck30x50(0.0, 0.0, GetParam().beton, GetParam().stahl);
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1.0, 1.0, 1.0), 1);
    sektra2::Rechenkontext k = sektra2::GlobalerRechenkontext();
    const sektra2::TSektra2Querschnitt& q = *sektra2::GeladenerQuerschnitt(i);
    int verglichen = 0;
    for (const double e : {-2.7, -1.3, -0.4, -0.05, 0.0, 0.03, 0.6, 1.9, 4.0})
        for (const double kz : {-9.0, -2.5, -0.4, -1e-3, 0.0, 2e-4, 0.07, 1.1, 6.0, 13.0}) {
            std::array<double, 4> D{}, J{};
            if (!Differenzen(k, q, e, kz, D)) continue;
            double N = 0.0, M = 0.0, N1 = 0.0, M1 = 0.0;
            sektra2::ResultantenNM(k, q, e, kz, N, M, &J);
            sektra2::ResultantenNM(k, q, e, kz, N1, M1);
            EXPECT_EQ(N, N1);
            EXPECT_EQ(M, M1);
            // Each entry against its difference, relative to the size of its row.
            const double zeileN = std::fabs(D[0]) * 0.5 + std::fabs(D[1]);
            const double zeileM = std::fabs(D[2]) * 0.5 + std::fabs(D[3]);
            for (int j = 0; j < 4; ++j) {
                const double bezug = (j < 2 ? zeileN : zeileM) + 1.0;
                EXPECT_NEAR(J[static_cast<std::size_t>(j)], D[static_cast<std::size_t>(j)], 2e-3 * bezug)
                    << GetParam().name << " eps0 " << e << " kz " << kz << " entry " << j;
            }
            ++verglichen;
        }
    EXPECT_GT(verglichen, 50);
}

INSTANTIATE_TEST_SUITE_P(
    Querschnitte, TangenteNM,
    ::testing::Values(Gesetze{"OhneZug", Beton(), Stahl()}, Gesetze{"MitZug", testmat::BetonPR(), testmat::StahlPR()},
                      Gesetze{"EC2", testmat::BetonEC2(), Stahl()}, Gesetze{"Linear", testmat::Linear(), Stahl()}),
    [](const auto& info) { return info.param.name; });

} // namespace
