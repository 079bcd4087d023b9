/*
 * Checks the round trip of the view settings between the program's global arrays, the text values
 * of a form and the settings file. AnsichtAusEinstellungen turns the globals into text and
 * AnsichtStandard resets part of them in a copy. PruefeAnsicht reports text that is no integer,
 * and UebernehmeAnsicht stores the values in the globals and in Rahmex.ini, from which
 * LeseEinstellungen restores them. The globals outlive a single test, so the fixture sets them to
 * defaults before each one.
 */
#include "ShellFixture.h"

#include <unistd.h>

#include <filesystem>

#include "rahmex/model/Einstellungen.h"
#include "rahmex/shell/Ansichtseinstellungen.h"

namespace rahmex::test {
namespace {

namespace fs = std::filesystem;
using namespace EinstPos;

class Ansichtseinstellungen : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The process id keeps test processes running side by side out of each other's folder.
        ordner_ = fs::temp_directory_path() / ("rahmex_ansicht_" + std::to_string(::getpid()));
        fs::create_directories(ordner_);
        ProgrammVerzeichnis = ordner_.string() + "/";
        StandardEinstellungen();
        // Set on its own, so that the tests start from a known value of this flag.
        FedernAnzeigen = true;
    }
    void TearDown() override
    {
        fs::remove_all(ordner_);
        ShellTest::TearDown();
    }
    fs::path ordner_;
};

TEST_F(Ansichtseinstellungen, FuellenUndZuruecksetzen)
{
    TAnsichtWerte w = AnsichtAusEinstellungen();
    EXPECT_EQ(w.I.at(Knotennummern), "0");
    EXPECT_EQ(w.I.at(RasterMinAbstand), "20");
    // Colours hold red in the lowest byte, then green, then blue: 128 is maroon, 128 << 8 green
    // and 128 | 128 << 16 purple.
    EXPECT_EQ(w.I.at(FarbeWeg), std::to_string(128 | (128 << 16)));   // purple
    EXPECT_EQ(w.R1, "1");
    EXPECT_EQ(AnsichtPositionen().size(), 49u);
    w.I[Stablaengen] = "1";
    w.I[Schriftgroesse] = "11";
    w.Federn = false;
    // The reset values are not those of StandardEinstellungen: the smallest grid distance goes
    // from 20 to 15 and the node numbers from 0 to 1. w itself stays unchanged and serves for
    // comparison below.
    const TAnsichtWerte s = AnsichtStandard(w);
    EXPECT_EQ(s.I.at(Knotennummern), "1");
    EXPECT_EQ(s.I.at(Stabnummern), "0");
    EXPECT_EQ(s.I.at(RasterMinAbstand), "15");
    EXPECT_EQ(s.I.at(ErgebnisSchriftgroesse), "18");
    EXPECT_EQ(s.I.at(BildSchriftgroesse), "20");
    EXPECT_EQ(s.I.at(EinzellastGroesse), "40");
    EXPECT_EQ(s.I.at(FarbeEinzellast), std::to_string(128 | (128 << 8) | (255 << 16)));
    EXPECT_EQ(s.I.at(FarbeWeg), "128");   // maroon
    EXPECT_EQ(s.I.at(Stiftfarbe2), "255"); // red
    EXPECT_EQ(s.I.at(Stiftfarbe5), std::to_string(128 << 8));
    EXPECT_EQ(s.R1, "0.1");
    EXPECT_TRUE(s.Federn);
    // Left as they are by the reset.
    EXPECT_EQ(s.I.at(Stablaengen), "1");
    EXPECT_EQ(s.I.at(Schriftgroesse), "11");
    EXPECT_EQ(s.I.at(Randmassstab), w.I.at(Randmassstab));
}

TEST_F(Ansichtseinstellungen, UntergrenzenBeimUebernehmen)
{
    TAnsichtWerte w = AnsichtAusEinstellungen();
    w.I[RasterMinAbstand] = "3";
    w.R1 = "-2";
    // A value below its limit is no error; it is corrected on taking over, 3 to 5 and -2 to 1. A
    // decimal comma is accepted too.
    ASSERT_FALSE(PruefeAnsicht(w));
    UebernehmeAnsicht(w);
    EXPECT_EQ(IntEinstellungen[RasterMinAbstand], 5);
    EXPECT_EQ(RealEinstellungen[Rastergroesse], 1.0);
    w.R1 = "0,25";
    UebernehmeAnsicht(w);
    EXPECT_EQ(RealEinstellungen[Rastergroesse], 0.25);
}

// The fields keep the ranges of the settings file: a value outside gives the default.
TEST_F(Ansichtseinstellungen, WerteAusserhalbIhrerBereicheWerdenStandardwerte)
{
    TAnsichtWerte w = AnsichtAusEinstellungen();
    w.I[Nachkommastellen] = "2000000000";
    w.I[Fangradius] = "0";
    w.I[Stiftfarbe1] = "-1";
    // A value inside its range, as a counter-check: it must be kept.
    w.I[BildBreite] = "1600";
    UebernehmeAnsicht(w);
    EXPECT_EQ(IntEinstellungen[Nachkommastellen], 4);
    EXPECT_EQ(IntEinstellungen[Fangradius], 15);
    EXPECT_EQ(IntEinstellungen[Stiftfarbe1], 0xFF0000);
    EXPECT_EQ(IntEinstellungen[BildBreite], 1600);
}

TEST_F(Ansichtseinstellungen, KeineGanzeZahlAendertNichts)
{
    const IntEinstellungsFeld vorher = IntEinstellungen;
    TAnsichtWerte w = AnsichtAusEinstellungen();
    w.I[Knotennummern] = "1";
    // The valid change comes earlier in the order, so the check passes it before failing here. It
    // must still not reach the globals.
    w.I[Stiftbreite6] = "2.5";   // the last field of the order
    SpracheEnglisch = false;
    const auto fehler = PruefeAnsicht(w);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(*fehler, "'2.5' ist kein gültiger Integerwert");
    EXPECT_EQ(IntEinstellungen, vorher);
    EXPECT_FALSE(fs::exists(ordner_ / "Rahmex.ini"));
}

TEST_F(Ansichtseinstellungen, DateiGibtDieWerteZurueck)
{
    TAnsichtWerte w = AnsichtStandard(AnsichtAusEinstellungen());
    w.I[Querschnittsgrafik] = "2";
    w.I[Stiftfarbe3] = "12345";
    w.R1 = "0.1";
    w.Federn = false;
    UebernehmeAnsicht(w);
    EXPECT_TRUE(fs::exists(ordner_ / "Rahmex.ini"));
    EXPECT_FALSE(FedernAnzeigen);
    const IntEinstellungsFeld i = IntEinstellungen;
    const RealEinstellungsFeld r = RealEinstellungen;
    // Both arrays are wiped so that equal values afterwards can only come from the file.
    IntEinstellungen.Fuelle(0);
    RealEinstellungen.Fuelle(0);
    LeseEinstellungen();
    EXPECT_EQ(IntEinstellungen, i);
    EXPECT_EQ(RealEinstellungen, r);
    EXPECT_EQ(IntEinstellungen[Querschnittsgrafik], 2);
    EXPECT_EQ(IntEinstellungen[Stiftfarbe3], 12345);
    EXPECT_DOUBLE_EQ(RealEinstellungen[Rastergroesse], 0.1);
    EXPECT_EQ(AnsichtAusEinstellungen().I, w.I);
}

} // namespace
} // namespace rahmex::test
