#include "sektra2/editor/CarbonRechteck.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CarbonEingabe : public ::testing::Test {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override { sektra2::SetzeSektra2Zurueck(); }
};

// The concrete of the rectangle is an EC2 law: a modulus so small that its denominator vanishes
// before the editor's ultimate compressive strain is refused with the strain of the pole.
TEST_F(CarbonEingabe, EC2BetonMitPolWirdAbgelehnt)
{
    sektra2::EpsBetonDruck = -3.5;
    // k = 1.1·20000·2.2/38 = 1.274: pole at −2.2 / (2 − k) = −3.029 ‰.
    EXPECT_EQ(sektra2::PruefeCarbonEingabe(0.3, 0.5, 150000.0, 20000.0, 38.0, 2.2, 10),
              "Beton: der Nenner des Gesetzes nach EC2 wird bei eps = -3,029 mm/m Null, vor der Bruchdehnung von "
              "-3,5 mm/m!\r\n");
    EXPECT_EQ(sektra2::PruefeCarbonEingabe(0.3, 0.5, 150000.0, 33000.0, 38.0, 2.2, 10), "");
    // With a shorter ultimate strain the pole lies beyond it.
    sektra2::EpsBetonDruck = -3.0;
    EXPECT_EQ(sektra2::PruefeCarbonEingabe(0.3, 0.5, 150000.0, 20000.0, 38.0, 2.2, 10), "");
}

} // namespace
