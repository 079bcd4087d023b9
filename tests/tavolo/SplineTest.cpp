/*
 * Checks a natural cubic spline whose coefficients GetSpline stores in the caller's B, C and D.
 * From X[i] on, the curve is Y[i] + B[i]·h + C[i]·h² + D[i]·h³ with h = x - X[i]. GetSplineValue
 * evaluates it from the same arrays, so GetSpline has to run first. Some arrays are prefilled to
 * show which elements get written.
 */
#include "tavolo/Spline.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Spline, DreiPunkteExakt)
{
    const std::vector<double> X{0, 1, 2}, Y{0, 1, 0};
    std::vector<double> B(3, 99), C(3, 99), D(3, 99);
    GetSpline(X.data(), Y.data(), B.data(), C.data(), D.data(), 3);
    // By hand: 4·C[1] = 3·(-1 - 1) gives C[1] = -1.5, then D[0] = -1.5 / 3 and B[0] = 1 + 0.5.
    EXPECT_NEAR(B[0], 1.5, 1e-15);
    EXPECT_NEAR(B[1], 0.0, 1e-15);
    EXPECT_EQ(B[2], 99.0);   // not written
    EXPECT_NEAR(C[0], 0.0, 1e-15);
    EXPECT_NEAR(C[1], -1.5, 1e-15);
    EXPECT_EQ(C[2], 0.0);
    EXPECT_NEAR(D[0], -0.5, 1e-15);
    EXPECT_NEAR(D[1], 0.5, 1e-15);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(GetSplineValue(X.data(), Y.data(), B.data(), C.data(), D.data(), 3, X[i]), Y[i], 1e-15);
    // between the knots: cubic of the first interval
    EXPECT_NEAR(GetSplineValue(X.data(), Y.data(), B.data(), C.data(), D.data(), 3, 0.5), 0.6875, 1e-15);
    // below X[0]: extrapolated with the first cubic, S(-1) = -1.5 + 0.5
    EXPECT_NEAR(GetSplineValue(X.data(), Y.data(), B.data(), C.data(), D.data(), 3, -1.0), -1.0, 1e-15);
}

TEST(Spline, ZweiPunkteSehne)
{
    const std::vector<double> X{1, 3}, Y{2, 6};
    std::vector<double> B(2), C(2, 5), D(2, 5);
    GetSpline(X.data(), Y.data(), B.data(), C.data(), D.data(), 2);
    // Two points leave only the chord, with slope (6 - 2) / (3 - 1) = 2.
    EXPECT_DOUBLE_EQ(B[0], 2.0);
    EXPECT_EQ(C[0], 0.0);
    EXPECT_EQ(D[0], 0.0);
    EXPECT_DOUBLE_EQ(GetSplineValue(X.data(), Y.data(), B.data(), C.data(), D.data(), 2, 2.0), 4.0);
}

TEST(Spline, EinPunktSetztNurC0)
{
    const double X = 1, Y = 2;
    double B = 7, C = 7, D = 7;
    GetSpline(&X, &Y, &B, &C, &D, 1);
    // One point has no interval, so B and D keep their 7.
    EXPECT_EQ(B, 7.0);
    EXPECT_EQ(C, 0.0);
    EXPECT_EQ(D, 7.0);
}

TEST(Spline, InnererKnotenAusLinkemIntervall)
{
    const std::vector<double> X{0, 1, 3, 4}, Y{1, -2, 5, 0};
    std::vector<double> B(4), C(4), D(4);
    GetSpline(X.data(), Y.data(), B.data(), C.data(), D.data(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(GetSplineValue(X.data(), Y.data(), B.data(), C.data(), D.data(), 4, X[i]), Y[i], 1e-13);
    // natural end conditions and continuity of the first derivative at the inner knots
    EXPECT_EQ(C[0], 0.0);
    for (int j = 1; j < 3; ++j) {
        const double h = X[j] - X[j - 1];
        // The slope at the right end of interval j - 1 must equal the starting slope of interval
        // j.
        EXPECT_NEAR(B[j - 1] + 2 * C[j - 1] * h + 3 * D[j - 1] * h * h, B[j], 1e-12);
    }
    const double h = X[3] - X[2];
    // The second derivative must vanish at the last knot as well.
    EXPECT_NEAR(2 * C[2] + 6 * D[2] * h, 0.0, 1e-12);
}

} // namespace
