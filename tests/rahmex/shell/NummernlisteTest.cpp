/*
 * Checks how LeseNummernliste turns a typed list of numbers and ranges into flags. The result has
 * one entry for each number from 0 to the given maximum, and a named number has its entry set to
 * 1. The table feeds in texts and compares the numbers that were set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rahmex/shell/Nummernliste.h"

namespace rahmex::test {
namespace {

// Turns the flags back into numbers, so a failure shows which ones differ.
std::vector<int> Gesetzt(const std::vector<int>& flags)
{
    std::vector<int> r;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i] == 1) r.push_back(static_cast<int>(i));
    return r;
}

struct Fall {
    const char* name;
    const char* text;
    int max;
    std::vector<int> erwartet;
};

class Nummernliste : public ::testing::TestWithParam<Fall> {};

TEST_P(Nummernliste, SetztDieGenanntenNummern)
{
    const Fall& f = GetParam();
    const std::vector<int> flags = LeseNummernliste(f.text, f.max);
    ASSERT_EQ(flags.size(), static_cast<std::size_t>(f.max + 1));
    EXPECT_EQ(Gesetzt(flags), f.erwartet);
}

// Blanks vanish before reading, so "3 5" is 35, and numbers above the maximum are cut to it,
// giving 11. A dash with one side missing takes 0 there: "5 -" sets 0 to 5. Other characters
// separate.
INSTANTIATE_TEST_SUITE_P(
    Listen, Nummernliste,
    ::testing::Values(Fall{"Bereich_und_Einzelne", "3 - 5, 8, 10", 11, {3, 4, 5, 8, 10}},
                      Fall{"Bereich_abwaerts", "10-8", 11, {8, 9, 10}},
                      Fall{"fuehrender_Strich", "-2", 11, {0, 1, 2}},
                      Fall{"Einzelne", "7", 11, {7}},
                      Fall{"ueber_dem_Groessten", "999", 11, {11}},
                      Fall{"Leerzeichen_zwischen_Ziffern", "3 5", 40, {35}},
                      Fall{"Leerzeichen_zwischen_Ziffern_begrenzt", "3 5", 11, {11}},
                      Fall{"abschliessender_Strich", "5 -", 11, {0, 1, 2, 3, 4, 5}},
                      Fall{"Buchstaben_trennen", "1a2;4", 11, {1, 2, 4}},
                      Fall{"nur_Buchstaben", "abc", 11, {}},
                      Fall{"leer", "   ", 11, {}},
                      Fall{"dreissig_Ziffern", "123456789012345678901234567890", 11, {11}},
                      Fall{"dreissig_Ziffern_im_Bereich", "2-999999999999999999999999999999", 5, {2, 3, 4, 5}},
                      Fall{"Null", "0", 0, {0}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(NummernlisteOhneObjekte, GibtKeineFlags)
{
    // A maximum of -1 means zero entries, so even a valid number sets nothing.
    EXPECT_TRUE(LeseNummernliste("3", -1).empty());
    EXPECT_TRUE(LeseNummernliste("", -1).empty());
}

} // namespace
} // namespace rahmex::test
