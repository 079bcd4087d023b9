#pragma once

#include <gtest/gtest.h>

#include <cmath>

// Hand calculation of the required bottom steel of the 30 cm wide test sections.
namespace bemhand {

// Steel area in cm² that a section of width 0.30 m and effective depth d (m) needs for the
// moment M (kNm, no normal force), by the rectangular-parabolic stress block (fcd = 17 N/mm²,
// εc2 = −2, εcu = −3.5; fyd = 434.78 N/mm²), concrete at its limit, steel yielding:
//   block of depth x: force αR·b·x·fcd with αR = 1 − εc2/(3·εcu) = 17/21,
//   its resultant at ka·x from the edge, ka = 99/238 (rectangle over 3x/7 at 3x/14,
//   parabola 8/21·fcd·x at 9x/14);
//   T = As·fyd = αR·b·fcd·x and M = T·(d − ka·x), so with c = ka/(αR·b·fcd)
//   c·T² − d·T + M = 0 and T = (d − √(d² − 4·c·M)) / (2·c);
//   the steel strain εs = 3.5·(d − x)/x must lie between 2.1739 and 25.
inline double As(double M, double d = 0.45)
{
    const double b = 0.30, fcd = 17000.0, fyd = 434780.0;
    const double block = 17.0 / 21.0 * b * fcd;
    const double c = 99.0 / 238.0 / block;
    const double T = (d - std::sqrt(d * d - 4.0 * c * M)) / (2.0 * c);
    const double x = T / block;
    const double epsS = 3.5 * (d - x) / x;
    EXPECT_GT(epsS, 2.1739);
    EXPECT_LT(epsS, 25.0);
    return T / fyd * 10000.0;
}

// Steel strain of that state.
inline double StahlDehnung(double M, double d = 0.45)
{
    const double x = As(M, d) / 10000.0 * 434780.0 / (17.0 / 21.0 * 0.30 * 17000.0);
    return 3.5 * (d - x) / x;
}

} // namespace bemhand
