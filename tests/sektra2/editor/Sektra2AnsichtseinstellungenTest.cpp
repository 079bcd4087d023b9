/*
 * Checks the view settings dialog without a window: AnsichtZeigen fills the input from the global
 * settings, PruefeAnsicht returns the messages for bad fields, and UebernehmeAnsicht stores the
 * input. A caller checks first and stores only when no message came back. Storing also decides
 * whether a computed result survives, depending on the load case and on interactive strain.
 */
#include "EditorFixture.h"

#include "sektra2/editor/Sektra2Ansichtseinstellungen.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

namespace sektra2::test {
namespace {

class AnsichtseinstellungenT : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The new section's load case and two more.
        for (int i = 1; i < 3; ++i) {
            TLast& l = LastListe.Add();
            l.N = -100.0 * (i + 1);
        }
        // Number and pointer have to name the same load case; both are set after the adds, when
        // the list has its final three entries.
        AktLastfallNr = 0;
        AktLast = &LastListe[0];
    }
};

TEST_F(AnsichtseinstellungenT, ZeigenUndUebernehmenLassenAllesWieEsIst)
{
    const auto vorher = Einstellungen;
    const AnsichtEingabe e = AnsichtZeigen();
    // The dialog counts load cases from 1, AktLastfallNr from 0.
    EXPECT_EQ(e.AktLF, 1);
    EXPECT_EQ(e.RasterStep, "1");
    EXPECT_EQ(e.DNL, "1");
    EXPECT_EQ(e.Farben[3], platform::RGB(255, 0, 0));
    EXPECT_TRUE(PruefeAnsicht(e).empty());
    UebernehmeAnsicht(e);
    EXPECT_EQ(Einstellungen, vorher);
}

TEST_F(AnsichtseinstellungenT, SchlechteGanzzahlAendertNichts)
{
    AnsichtEingabe e = AnsichtZeigen();
    e.Knoten = true;          // stored before the bad field would have been reached
    // Contains the letter O twice, not zeros.
    e.BildBreite = "8OO";
    e.RasterPixel = "12,5";
    const auto f = PruefeAnsicht(e);
    ASSERT_EQ(f.size(), 2u);
    // Messages follow the order in which the fields are checked, not the order in which they were
    // filled here, and one bad field doesn't stop the check of the next.
    EXPECT_EQ(f[0], "'12,5' ist kein gültiger Integerwert");
    EXPECT_EQ(f[1], "'8OO' ist kein gültiger Integerwert");
    EXPECT_EQ(Einstellungen[EditorPos::Punktnummern], 0);
}

TEST_F(AnsichtseinstellungenT, GanzzahlenWieDiePlattformSieLiest)
{
    struct Fall { const char* text; bool gut; int wert; };
    // Blanks around the number and a plus sign are accepted; an empty text, a decimal point, a
    // lone sign and a value beyond the int range are not.
    const Fall faelle[] = {{"42", true, 42}, {" -7 ", true, -7}, {"+5", true, 5}, {"", false, 0},
                           {"1.0", false, 0}, {"-", false, 0}, {"99999999999", false, 0}};
    for (const Fall& f : faelle) {
        int w = 0;
        EXPECT_EQ(LiesGanzzahl(f.text, w), f.gut) << f.text;
        if (f.gut) {
            EXPECT_EQ(w, f.wert) << f.text;
        }
    }
}

TEST_F(AnsichtseinstellungenT, LastfallZweiWirdAktuell)
{
    ErgebnisVorhanden = ErgebnisAktuell = true;
    AnsichtEingabe e = AnsichtZeigen();
    e.AktLF = 2;
    ASSERT_TRUE(PruefeAnsicht(e).empty());
    UebernehmeAnsicht(e);
    EXPECT_EQ(AktLastfallNr, 1);
    EXPECT_EQ(AktLast, &LastListe[1]);
    // The old result belongs to load case 1, so the switch drops it altogether instead of only
    // marking it out of date.
    EXPECT_FALSE(ErgebnisVorhanden);
    EXPECT_FALSE(ErgebnisAktuell);
    // The same number again keeps a shown result.
    ErgebnisVorhanden = ErgebnisAktuell = true;
    UebernehmeAnsicht(AnsichtZeigen());
    EXPECT_TRUE(ErgebnisVorhanden);
    EXPECT_TRUE(ErgebnisAktuell);
}

TEST_F(AnsichtseinstellungenT, LastfallUeberDerAnzahlWirdAbgewiesen)
{
    AnsichtEingabe e = AnsichtZeigen();
    // With three load cases, 4 and 0 are the nearest numbers outside the range on either side.
    e.AktLF = 4;
    const auto f = PruefeAnsicht(e);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0], "Der aktuelle Lastfall muss zwischen 1 und 3 liegen !");
    e.AktLF = 0;
    EXPECT_EQ(PruefeAnsicht(e).size(), 1u);
}

TEST_F(AnsichtseinstellungenT, InteraktiveDehnungWirdNeuBerechnet)
{
    DehnungInteraktiv = true;
    ErgebnisVorhanden = ErgebnisAktuell = true;
    UebernehmeAnsicht(AnsichtZeigen());
    // The result stays on show but counts as out of date, unlike in the test above, where storing
    // unchanged input keeps both flags.
    EXPECT_TRUE(ErgebnisVorhanden);
    EXPECT_FALSE(ErgebnisAktuell);
}

TEST_F(AnsichtseinstellungenT, WerteAusserhalbWerdenKorrigiert)
{
    AnsichtEingabe e = AnsichtZeigen();
    e.RasterStep = "-2";
    e.DNL = "0";
    e.RasterPixel = "3";
    e.Fang = 60;
    e.BildBreite = "10";
    e.Schrift = 4;
    e.IterVerlauf = false;
    e.NumErg = true;
    e.OpenGLAn = true;
    e.Farben[2] = platform::RGB(1, 2, 3);
    // Stored without a check beforehand: these texts are readable numbers, and UebernehmeAnsicht
    // itself moves them to the nearest limit, such as 3 to 5 for the grid spacing in pixels or 60
    // to 50 for the snap radius.
    UebernehmeAnsicht(e);
    EXPECT_EQ(Rastergroesse, 0.0);
    EXPECT_EQ(DehnungslinienAbstand, 1.0);
    EXPECT_EQ(Einstellungen[EditorPos::RasterMinAbstand], 5);
    EXPECT_EQ(Fangradius, 50);
    EXPECT_EQ(Einstellungen[EditorPos::BildBreite], 50);
    EXPECT_EQ(Einstellungen[EditorPos::Schriftgroesse], 6);
    // One setting holds both switches: numeric results without the iteration history give 2.
    EXPECT_EQ(Einstellungen[EditorPos::IterationsProtokolle], 2);
    EXPECT_EQ(Einstellungen[EditorPos::NurLinien3D], 1);
    EXPECT_EQ(Einstellungen[EditorPos::Materialfarbe2], static_cast<int>(platform::RGB(1, 2, 3)));
}

} // namespace
} // namespace sektra2::test
