/*
 * Checks the step functions of the design search, which work on pairs of bar factor and safety
 * factor γ. ParabelFaktor picks the factor where a curve through three pairs reaches γ = 1,
 * GammaZwischen tells whether the middle γ lies between the outer ones, and FaktorInnerhalb
 * replaces a trial factor that is not clearly inside its bounds by their middle.
 */
#include "sektra2/engine/Bemessungsschritt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace sektra2;

namespace {

struct Schritt {
    const char* name;
    Bemessungspunkt lo, m, hi;
    double erwartet;
};

class Parabel : public ::testing::TestWithParam<Schritt> {};

TEST_P(Parabel, FaktorBeiGammaEins)
{
    const Schritt s = GetParam();
    EXPECT_NEAR(ParabelFaktor(s.lo, s.m, s.hi), s.erwartet, 1e-9);
}

// In the first case the root is F = 1.193; the other, −4.19, lies outside [0, 3]. WurzelAusserhalb
// leads to F² − F − 16 = 0 with roots 4.53 and −3.53, so the middle (1 + 3)/2 = 2 is expected.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Parabel,
    ::testing::Values(
        // γ = 0.5 + 0.3·F + 0.1·F²: 0.1·F² + 0.3·F − 0.5 = 0, F = (−0.3 + √0.29)/0.2.
        Schritt{"Quadratisch", {0.0, 0.5}, {1.0, 0.9}, {3.0, 2.3}, (-0.3 + std::sqrt(0.29)) / 0.2},
        // γ = 0.2 + 0.4·F: straight line, F = 2.
        Schritt{"Gerade", {0.0, 0.2}, {1.0, 0.6}, {4.0, 1.8}, 2.0},
        // γ = 0.2 + 0.4·F − 0.1·F² never reaches 1: the middle of the bounds.
        Schritt{"KeineWurzel", {0.0, 0.2}, {1.0, 0.5}, {2.0, 0.6}, 1.0},
        // γ = 0.2 + 0.05·(F − 1)·F: both roots outside [1, 3].
        Schritt{"WurzelAusserhalb", {1.0, 0.2}, {2.0, 0.3}, {3.0, 0.5}, 2.0},
        // Two equal factors: no parabola.
        Schritt{"GleicheFaktoren", {1.0, 0.5}, {1.0, 0.5}, {2.0, 1.5}, 1.5},
        Schritt{"GammaKeineZahl", {0.0, 0.5}, {1.0, std::numeric_limits<double>::quiet_NaN()}, {2.0, 1.5}, 1.0}),
    [](const auto& i) { return std::string(i.param.name); });

// The ends count as between, and γ may rise or fall with the factor; a NaN is never between.
TEST(Bemessungsschritt, GammaZwischen)
{
    EXPECT_TRUE(GammaZwischen({0.0, 0.5}, {1.0, 0.5}, {2.0, 1.5}));
    EXPECT_TRUE(GammaZwischen({0.0, 1.5}, {1.0, 1.0}, {2.0, 0.5}));
    EXPECT_FALSE(GammaZwischen({0.0, 0.5}, {1.0, 1.6}, {2.0, 1.5}));
    EXPECT_FALSE(GammaZwischen({0.0, 0.5}, {1.0, std::numeric_limits<double>::quiet_NaN()}, {2.0, 1.5}));
}

TEST(Bemessungsschritt, FaktorInnerhalb)
{
    EXPECT_EQ(FaktorInnerhalb(1.5, 1.0, 3.0), 1.5);
    // The bounds themselves and values within 5e-7 of them also give the middle, since a trial at
    // a bound would hardly narrow the interval.
    for (double aussen : {1.0, 3.0, 0.5, 7.0, 1.0 + 5e-7, 3.0 - 5e-7, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(FaktorInnerhalb(aussen, 1.0, 3.0), 2.0) << aussen;
    EXPECT_EQ(FaktorInnerhalb(1.0, 0.5, 0.5), 0.5);
}

} // namespace
