// The limit-strain dialog's check, the 4·εsu rule and its snapshot and restore.
#include <gtest/gtest.h>

#include "rahmex/model/Globals.h"
#include "rahmex/sections/Grenzdehnung.h"

namespace rahmex::test {
namespace {

// Checks how the text fields for limit strains are validated, how the concrete tension field
// follows the steel one, and how the dialog opens, accepts and cancels. The dialog works directly
// on the fixture's f, so the tests edit f as a user would type and read the results back there.
// Eps counts from 1: Eps[3] is the steel tension strain and Eps[5] the value derived from it.
// Language and other settings are global, so they are reset before and after each test.
class GrenzdehnungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        f.Eps = {"-3,5", "-2,0", "25", "-5", "80"};
        f.MinBew = "0,8";
        f.MaxBew = "10";
    }
    void TearDown() override { SetzeGlobalsZurueck(); }
    Grenzdehnungsfelder f;
};

TEST_F(GrenzdehnungTest, FehlerkombinationenInDerReihenfolge)
{
    EXPECT_EQ(GrenzdehnungsFehler(f), "");
    // Zero in both compression fields passes: neither the sign check nor the comparison of
    // magnitudes objects.
    f.Eps[1] = "0"; f.Eps[2] = "0";
    EXPECT_EQ(GrenzdehnungsFehler(f), "");
    f.Eps[1] = "-2,0"; f.Eps[2] = "-3.5";
    EXPECT_EQ(GrenzdehnungsFehler(f),
              "Beton: zentr. Druckspannung muss betragsmäßig kleiner sein als die max. Druckspannung!\r\n");
    f.Eps[1] = "1"; f.Eps[2] = "-2"; f.Eps[3] = "-5";
    EXPECT_EQ(GrenzdehnungsMeldung(GrenzdehnungsFehler(f)),
              "Korrigieren Sie bitte folgende Eingabewerte:\r\n\r\n"
              "Beton: Druckspannung muss kleiner sein als Null!\r\n"
              "Beton: zentr. Druckspannung muss betragsmäßig kleiner sein als die max. Druckspannung!\r\n"
              "Stahl: Zugspannung muss größer sein als Null!\r\n");
    SpracheEnglisch = true;
    f.Eps = {"-3,5", "1", "25", "-5", "80"};
    // −1 is not smaller than −2, so the order message joins the two sign messages.
    f.MinBew = "-1"; f.MaxBew = "-2";
    EXPECT_EQ(GrenzdehnungsMeldung(GrenzdehnungsFehler(f)),
              "Please correct following values:\r\n\r\n"
              "Concrete: centric compression strain must be negative and smaller then Zero!\r\n"
              "Min. reinforcement must be larger then Zero!\r\n"
              "Max. reinforcement must be larger then Zero!\r\n"
              "Min. reinforcement must be smaller then max. reinforcement!\r\n");
}

TEST_F(GrenzdehnungTest, BetonzugFolgtDemStahlzug)
{
    Grenzdehnungsdialog d(f);
    d.Oeffnen();
    EXPECT_FALSE(d.ZugBeton());
    d.StahlzugGeaendert("25");
    EXPECT_EQ(f.Eps[5], "100");
    d.StahlzugGeaendert("-20");
    EXPECT_EQ(f.Eps[5], "80");
    d.StahlzugGeaendert("2,5");
    EXPECT_EQ(f.Eps[5], "10");
    // With the switch on, the steel value is still stored, but Eps[5] keeps 10 instead of becoming
    // 4 · 30 = 120.
    d.ZugBetonUmschalten(true);
    d.StahlzugGeaendert("30");
    EXPECT_EQ(f.Eps[3], "30");
    EXPECT_EQ(f.Eps[5], "10");
    // Every opening clears the switch.
    d.Oeffnen();
    EXPECT_FALSE(d.ZugBeton());
}

TEST_F(GrenzdehnungTest, AbbrechenStelltWiederHerUndOkSchreibtNormiert)
{
    Grenzdehnungsdialog d(f);
    d.Oeffnen();
    f.Eps[1] = "-3.50";
    ASSERT_EQ(d.Ok(), "");
    // Closing after an accepted OK keeps the normalised text; without one it brings back the
    // snapshot taken by Oeffnen.
    d.Schliessen();
    EXPECT_EQ(f.Eps[1], "-3,5");
    EXPECT_EQ(f.MinBew, "0,8");

    d.Oeffnen();
    f.Eps[1] = "-4";
    f.MaxBew = "8";
    d.Schliessen(); // cancel
    EXPECT_EQ(f.Eps[1], "-3,5");
    EXPECT_EQ(f.MaxBew, "10");

    // A faulty OK keeps the dialog open with the fields as typed; cancel then restores.
    d.Oeffnen();
    f.Eps[3] = "-5";
    EXPECT_FALSE(d.Ok().empty());
    EXPECT_EQ(f.Eps[3], "-5");
    d.Schliessen();
    EXPECT_EQ(f.Eps[3], "25");
}

} // namespace
} // namespace rahmex::test
