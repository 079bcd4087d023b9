#include "tavolo/Gleichungsloeser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kUnberuehrt = -777.0;   // marks X entries that must not be written

struct Fall {
    const char* name;
    int n;
    std::vector<double> A;
    std::vector<double> R;
    int erwartet;
    std::vector<double> X;   // expected solution when erwartet == 0
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Gauss : public ::testing::TestWithParam<Fall> {};

TEST_P(Gauss, Ergebnis)
{
    const Fall& f = GetParam();
    auto a = f.A;
    auto r = f.R;
    std::vector<double> x(static_cast<std::size_t>(f.n), kUnberuehrt);
    EXPECT_EQ(SolveMatrixGauss(a.data(), x.data(), r.data(), f.n), f.erwartet);
    if (f.erwartet == 0) {
        for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], f.X[i], 1e-14) << i;
    } else if (f.erwartet == 2) {
        for (double v : x) EXPECT_EQ(v, kUnberuehrt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Gauss,
    ::testing::Values(
        Fall{"EineGleichung", 1, {2.0}, {6.0}, 0, {3.0}},
        Fall{"EineGleichungKleinerPivot", 1, {1e-21}, {1.0}, 2, {}},
        // first pivot zero: row 1 is added to row 0; solution (1, 2, 3)
        Fall{"PivotReparatur", 3, {0, 1, 1, 1, 1, 0, 0, 1, 2}, {5, 3, 8}, 0, {1, 2, 3}},
        // pivot n-2 becomes zero with only one row below: no repair
        Fall{"NullPivotVorletzteZeile", 3, {1, 1, 0, 1, 1, 1, 0, 1, 1}, {1, 1, 1}, 2, {}},
        // first non-zero entry below the zero pivot is 1e-25, a later row holds 1
        Fall{"WinzigerEintragUnterNullPivot", 4,
             {0, 1, 0, 0, 1e-25, 1, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1}, {1, 1, 1, 1}, 2, {}},
        Fall{"SingulaerGleicheZeilen", 2, {1, 2, 1, 2}, {3, 3}, 2, {}},
        // interior zero pivot with zeros below: the division in back substitution is a fault
        Fall{"InnererNullPivot", 3, {1, 2, 3, 0, 0, 1, 0, 0, 2}, {1, 1, 1}, 1, {}},
        Fall{"KeineGleichung", 0, {}, {}, 1, {}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Gauss, NullEintraegeLassenZeilenUnberuehrt)
{
    std::vector<double> a{2, 1, 0, 0, 3, 1, 4, 0, 5};
    std::vector<double> r{1, 2, 3};
    std::vector<double> x(3);
    ASSERT_EQ(SolveMatrixGauss(a.data(), x.data(), r.data(), 3), 0);
    EXPECT_EQ(a[3], 0.0);
    EXPECT_EQ(a[4], 3.0);
    EXPECT_EQ(a[5], 1.0);
    EXPECT_EQ(r[1], 2.0);
    // below the diagonal everything is zero afterwards
    EXPECT_EQ(a[6], 0.0);
    EXPECT_EQ(a[7], 0.0);
}

TEST(Gauss, BandmatrixOrdnung300)
{
    const int n = 300;
    const int band = 5;
    std::vector<double> a(n * n, 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = std::max(0, i - band); j <= std::min(n - 1, i + band); ++j)
            a[i * n + j] = i == j ? 10.0 + (i % 7) : -1.0 / (1.0 + std::abs(i - j) + (i + j) % 3);
    std::vector<double> r(n);
    for (int i = 0; i < n; ++i) r[i] = std::sin(0.1 * i) + 1.0;
    const auto a0 = a;
    const auto r0 = r;
    std::vector<double> x(n);
    ASSERT_EQ(SolveMatrixGauss(a.data(), x.data(), r.data(), n), 0);
    double rest = 0;
    for (int i = 0; i < n; ++i) {
        double s = -r0[i];
        for (int j = 0; j < n; ++j) s += a0[i * n + j] * x[j];
        rest = std::max(rest, std::fabs(s));
    }
    EXPECT_LT(rest, 1e-10);
    // no fill-in outside the band
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (std::abs(i - j) > band) {
                EXPECT_EQ(a[i * n + j], 0.0);
            }
}

TEST(Gauss, NaNPivotZaehltAlsKlein)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> a{nan, 1, 1, 1};
    std::vector<double> r{1, 1};
    std::vector<double> x(2, kUnberuehrt);
    EXPECT_EQ(SolveMatrixGauss(a.data(), x.data(), r.data(), 2), 2);
}

} // namespace
