// Crop of the picture export and the screenshot rectangle.
#include <gtest/gtest.h>

#include "rahmex/shell/Bildexport.h"

namespace rahmex::test {
namespace {

TEST(Bildexport, ZuschnittAufDenInhalt)
{
    struct Fall {
        int zeile, spalte;
        TBildRechteck soll;
    };
    // A filled area from row 20 and column 30 on: met at row 21 (rows step by 3) and column 30.
    const Fall faelle[] = {
        {20, 30, {27, 16, 200, 100}},
        {21, 31, {29, 16, 200, 100}},
        {2, 1, {0, 0, 200, 100}},      // margins below 0 become 0
        {1000, 1000, {0, 0, 200, 100}} // white: the whole drawing
    };
    for (const Fall& f : faelle) {
        const auto weiss = [&](int x, int y) { return !(y >= f.zeile && x >= f.spalte); };
        EXPECT_EQ(ZuschnittAufInhalt(200, 100, weiss), f.soll) << f.zeile << " " << f.spalte;
    }
}

TEST(Bildexport, EckenInBeliebigerReihenfolge)
{
    const TBildRechteck soll{10, 20, 110, 70};
    EXPECT_EQ(RechteckAusEcken(10, 20, 110, 70), soll);
    EXPECT_EQ(RechteckAusEcken(110, 70, 10, 20), soll);
    EXPECT_EQ(RechteckAusEcken(10, 70, 110, 20), soll);
}

} // namespace
} // namespace rahmex::test
