// The headless driver's numbers read as printf's "%#.10g" would print them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "tools/rxcalc/Rxcalc.h"

namespace {

std::string WieDruckZahl(double w)
{
    char text[64];
    std::snprintf(text, sizeof text, "%#.10g", w + 0.0);
    return text;
}

TEST(RxcalcZahl, WieZehnStellenMitPunkt)
{
    const double werte[] = {0.0, -0.0, 1.0, -1.0, 0.1, 123.456, 1e-4, 9.9999999995e-5, 1e-5, 1.5e-300,
                            999999999.95, 9999999999.4, 1e10, 1.234567890123e15, -41.98920000,
                            5e-324, std::numeric_limits<double>::max(), 0.00012345678905, 2.5, 1e9,
                            1.0000000005, -2.0000000015e-3, 1234567890.5, 0.99999999995, 1e-13, 3.3e31, 1e100};
    for (double w : werte) EXPECT_EQ(rxcalc::Zahl(w), WieDruckZahl(w)) << w;
    // Rounded up to the next power of ten, the C library drops the zeros here; ten digits stay.
    EXPECT_EQ(rxcalc::Zahl(9999999999.5), "1.000000000e+10");
    EXPECT_EQ(rxcalc::Zahl(std::nan("")), "nan");
    EXPECT_EQ(rxcalc::Zahl(-std::numeric_limits<double>::infinity()), "-inf");

    std::mt19937_64 zufall(7);
    std::uniform_real_distribution<double> mantisse(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 14);
    for (int i = 0; i < 20000; ++i) {
        const double w = mantisse(zufall) * std::pow(10.0, exponent(zufall));
        ASSERT_EQ(rxcalc::Zahl(w), WieDruckZahl(w)) << w;
    }
}

} // namespace
