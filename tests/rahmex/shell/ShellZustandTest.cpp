/*
 * Checks the caption of the combination field and the reset of the shell's global state. A text
 * that has been set is shown as it is; an empty one gives way to a default in the current
 * language.
 */
#include "rahmex/shell/ShellZustand.h"

#include <gtest/gtest.h>

#include <string>

#include "ShellFixture.h"

namespace rahmex::test {
namespace {

struct BeschriftungsFall {
    const char* name;
    const char* gesetzt;   // what the load-case window set ("" = nothing)
    bool englisch;
    const char* erwartet;
};

// Uses WithParamInterface because TestWithParam would bring in a second Test base beside the one
// from ShellTest.
class LabelLFK : public ShellTest, public ::testing::WithParamInterface<BeschriftungsFall> {};

TEST_P(LabelLFK, BeschriftungDesKombinationsfelds)
{
    const BeschriftungsFall& f = GetParam();
    LabelLFKText = f.gesetzt;
    SpracheEnglisch = f.englisch;
    EXPECT_EQ(LabelLFKBeschriftung(), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    ShellZustand, LabelLFK,
    ::testing::Values(BeschriftungsFall{"NichtsGesetzt", "", false, "Lastfallkombinationen"},
                      BeschriftungsFall{"NichtsGesetztEnglisch", "", true, "Loadcase-Combination"},
                      BeschriftungsFall{"Kombination", "LFK 2: Volllast", false, "LFK 2: Volllast"},
                      BeschriftungsFall{"KombinationEnglisch", "LCC 2: Full load", true, "LCC 2: Full load"}),
    [](const auto& i) { return std::string(i.param.name); });

// Both variables first get values other than their start values, so a reset that skipped one would
// fail here.
TEST(ShellZustand, ZuruecksetzenLeertFensterzustandUndBeschriftung)
{
    GespeicherteErgZustand = ErgSpeicherFenster::Gezeigt;
    LabelLFKText = "LFK 1: X";
    SetzeShellZustandZurueck();
    EXPECT_EQ(GespeicherteErgZustand, ErgSpeicherFenster::Geschlossen);
    EXPECT_TRUE(LabelLFKText.empty());
}

} // namespace
} // namespace rahmex::test
