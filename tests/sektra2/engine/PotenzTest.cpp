// Powers of the parabola laws: whole exponents 1..4 by multiplication, within two units in the
// last place of the exact power; everything else as exp(p·ln x), including its NaN for a
// negative base.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "sektra2/engine/Potenz.h"

namespace {

TEST(Potenz, GanzeExponentenInnerhalbZweierEinheitenDerLetztenStelle)
{
    std::mt19937_64 zufall(47);
    std::uniform_real_distribution<double> verteilung(0.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        const double x = i < 10 ? std::vector<double>{0.0, 1e-300, 0.01, 0.5, 0.999999, 1.0, 1.7, 3.25, 1e10, 2.0}[i]
                                : verteilung(zufall);
        for (int p = 1; p <= 4; ++p) {
            const long double genau = std::pow(static_cast<long double>(x), p);
            const double g = static_cast<double>(genau);
            const double ulp = std::nextafter(g, INFINITY) - g;
            ASSERT_LE(std::fabs(sektra2::Potenz(x, p) - genau), 2.0L * ulp) << x << "^" << p;
        }
    }
}

TEST(Potenz, AndereExponentenUeberDenLogarithmus)
{
    for (double p : {0.0, 0.5, 1.5, 2.0000001, 5.0, 7.0, -2.0})
        EXPECT_EQ(sektra2::Potenz(0.3, p), std::exp(p * std::log(0.3))) << p;
    EXPECT_TRUE(std::isnan(sektra2::Potenz(-0.5, 2.0)));
    EXPECT_TRUE(std::isnan(sektra2::Potenz(-0.5, 2.5)));
    EXPECT_EQ(sektra2::Potenz(0.0, 2.5), 0.0);
}

} // namespace
