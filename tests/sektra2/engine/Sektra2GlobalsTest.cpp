/*
 * Pins the engine's global start values at load, after SetzeSektra2Zurueck and after
 * StandardEinstellungen. PruefeStandardwerte holds the expected values; one test runs it on
 * untouched globals, another after changing and resetting them. All tests of the process share
 * these globals, so a test that changes them has to end in the reset state, or a later load check
 * would see its values.
 */
#include "sektra2/engine/Sektra2Globals.h"

#include <gtest/gtest.h>

namespace {

void PruefeStandardwerte()
{
    using namespace sektra2;
    EXPECT_FALSE(SpracheEnglisch);
    EXPECT_EQ(EpsBetonDruck, -3.5);
    EXPECT_EQ(EpsBetonZentrisch, -2.0);
    EXPECT_EQ(EpsBetonZug, 100.0);
    EXPECT_EQ(EpsStahlZug, 25.0);
    EXPECT_EQ(EpsStahlDruck, -5.0);
    EXPECT_EQ(BewehrungMin, 0.1);
    EXPECT_EQ(BewehrungMax, 10.0);
    EXPECT_EQ(MaxIterationen, 50);
    EXPECT_EQ(DehnungslinienAbstand, 1.0);
    EXPECT_EQ(Rastergroesse, 1.0);
    EXPECT_EQ(LoeschOptionen[1], 1);
    EXPECT_EQ(LoeschOptionen[2], 1);
    EXPECT_EQ(Fangradius, 10);
    EXPECT_EQ(ZugAbminderung, 0.0);
    EXPECT_EQ(QuerschnittDateiName, "noname.qsk");
    // The path depends on the machine, so only its form is checked. The closing slash matters
    // because the INI name is appended without a separator.
    EXPECT_FALSE(ProgrammPfad.empty());
    EXPECT_EQ(ProgrammPfad.back(), '/');
    EXPECT_EQ(IniDateiName, ProgrammPfad + "Sektra2.INI");
    // Entry 0 is 0.0; entries 1 to 7 repeat the values from EpsBetonDruck to BewehrungMax in the
    // order checked above.
    const std::array<double, 8> standard{0.0, -3.5, -2.0, 100.0, 25.0, -5.0, 0.1, 10.0};
    EXPECT_EQ(StandardParameter, standard);
    const int einstellungen[34] = {0,   1,        10,     1,    100,      0,        1,    1,   1,   10, 1,
                                   0xFF0000, 0x8000, 0xFF, 0x800080, 0x808000, 0x80, 800, 600, 12, 1,
                                   1,   1,        1,      1,    1,        1,        0,    0,   1,   1,  1,
                                   1,   0};
    for (int i = 1; i <= 33; ++i) EXPECT_EQ(Einstellungen[static_cast<std::size_t>(i)], einstellungen[i]) << i;
    EXPECT_TRUE(PktListe.Leer() && RPktF.Leer() && DPktF.Leer() && EditorBaustoffListe.Leer() && RMaterialF.Leer());
    EXPECT_EQ(AktRMaterial, nullptr);
}

// Every test of this binary resets the state when it ends, so the load values are still there.
TEST(Sektra2Zustand, StandardwerteBeimLaden) { PruefeStandardwerte(); }

TEST(Sektra2Zustand, ZuruecksetzenStelltLadezustandHer)
{
    sektra2::EpsBetonDruck = -3.0;
    sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] = 0;
    sektra2::MaxIterationen = 300;
    sektra2::ZugAbminderung = 0.4;
    sektra2::SpracheEnglisch = true;
    sektra2::RPktF.Add();
    sektra2::RMaterialF.Add();
    // Points into RMaterialF, so the reset has to clear this pointer along with the list, or it
    // would refer to an element that is gone.
    sektra2::AktRMaterial = &sektra2::RMaterialF[0];
    sektra2::StabPolygon = {1};
    sektra2::SetzeSektra2Zurueck();
    PruefeStandardwerte();
    EXPECT_TRUE(sektra2::StabPolygon.empty());
}

TEST(Sektra2Zustand, StandardEinstellungenLassenHintereEinstellungen)
{
    // Index 40 lies behind the 33 settings with expected defaults: StandardEinstellungen leaves
    // its 5 alone, and the full reset brings it back to 0.
    sektra2::Einstellungen[40] = 5;
    sektra2::Einstellungen[sektra2::EditorPos::Fangradius] = 30;
    sektra2::EpsStahlZug = 10.0;
    sektra2::StandardEinstellungen();
    EXPECT_EQ(sektra2::Einstellungen[40], 5);
    EXPECT_EQ(sektra2::Einstellungen[sektra2::EditorPos::Fangradius], 10);
    EXPECT_EQ(sektra2::Fangradius, 10);
    EXPECT_EQ(sektra2::EpsStahlZug, 25.0);
    sektra2::SetzeSektra2Zurueck();
    EXPECT_EQ(sektra2::Einstellungen[40], 0);
}

} // namespace
