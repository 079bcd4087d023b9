// The contents of the system-info dialog and taking over its description, without a window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "rahmex/input/SystemInfo.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/Lastarten.h"
#include "rahmex/model/ModellFenster.h"

namespace rahmex::test {
namespace {

// Fills the global model, file name and language switch, then compares the texts that the
// system-info dialog would show. SystemInfoAnzeige derives them afresh on each call, so a test can
// change a global and ask again. UebernehmeSystemInfo goes the other way: it stores the
// description, marks the model as changed and enables saving in the current window. The globals
// are reset before and after each test, because the texts depend on nothing else but the disk.
class SystemInfoTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override { SetzeGlobalsZurueck(); }
};

// Records whether saving was enabled.
struct SpeichernFenster : ModellFenster {
    void SpeichernAktiv(bool aktiv) override { speichern = aktiv; }
    bool speichern = false;
};

TEST_F(SystemInfoTest, ZaehltDieObjekteDesModells)
{
    // Three nodes, two bars (one with a line load and a placed spring), load cases 0 to 2.
    for (int i = 0; i < 3; ++i) KnotenListe.Add();
    for (int i = 0; i < 2; ++i) StabListe.Add();
    StabListe[0].Last1F.Add().Typ = Lastart::LinienlastGlobalY;
    // A placed spring is stored in the same list as the loads, but it must not be counted as a bar
    // load.
    StabListe[1].Last1F.Add().Typ = 41;
    while (LastfallListe.Count() < 3) LastfallListe.Add();
    SpracheEnglisch = false;
    TSystemInfoAnzeige a = SystemInfoAnzeige();
    EXPECT_EQ(a.Knoten, "3 Knoten");
    EXPECT_EQ(a.Staebe, "2 Stäbe");
    EXPECT_EQ(a.Stablasten, "1 Stablasten");
    // Load case 0 is left out of the count, so three entries give 2.
    EXPECT_EQ(a.LF, "2 Lastfälle");
    EXPECT_EQ(a.Federn, "0 Federn");
    EXPECT_EQ(a.LFK, "0 Lastfallkombinationen");
    SpracheEnglisch = true;
    a = SystemInfoAnzeige();
    EXPECT_EQ(a.Stablasten, "1 Loads at beams");
    EXPECT_EQ(a.LF, "2 Loadcases");
}

TEST_F(SystemInfoTest, OhneDateinamenDerProgrammordner)
{
    ProgrammVerzeichnis = "/opt/rahmex/";
    SpracheEnglisch = false;
    const TSystemInfoAnzeige a = SystemInfoAnzeige();
    EXPECT_EQ(a.Dateiname, "noname.rxm  -  Datei nicht gespeichert!");
    // The trailing slash of the folder is removed for display.
    EXPECT_EQ(a.Verzeichnis1, "/opt/rahmex");
    EXPECT_EQ(a.Verzeichnis2, "");
    EXPECT_EQ(a.ErgDatei, "keine Ergebnisse gespeichert");
    SpracheEnglisch = true;
    EXPECT_EQ(SystemInfoAnzeige().Dateiname, "noname.rxm  -  File not saved!");
}

TEST_F(SystemInfoTest, ErgebnisdateiNebenDemModell)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path ordner = fs::temp_directory_path() / ("rahmex_info_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    SystemDateiName = (ordner / "Halle.rxm").string();
    SpracheEnglisch = true;
    // The model name alone is not enough: the result file is named only once it exists on disk.
    EXPECT_EQ(SystemInfoAnzeige().ErgDatei, "no saved results");
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // the next query.
    std::ofstream((ordner / "Halle.erg").string()) << "x";
    const TSystemInfoAnzeige a = SystemInfoAnzeige();
    EXPECT_EQ(a.Dateiname, "Halle.rxm");
    EXPECT_EQ(a.ErgDatei, "Halle.erg");
    // A long folder stands on two lines.
    EXPECT_EQ(a.Verzeichnis1 + a.Verzeichnis2, ordner.string());
    fs::remove_all(ordner);
}

TEST_F(SystemInfoTest, OrdnerAufZweiZeilen)
{
    std::string z1, z2, hinweis;
    const std::string o48(48, 'a');
    // 48 and 49 characters fit on one line. 60 are split into 50 and 10. With 101 the second line
    // takes the remaining 51 uncut, and the hint then carries the whole path.
    TeileVerzeichnis(o48 + "/", z1, z2, hinweis);
    EXPECT_EQ(z1, o48);
    EXPECT_EQ(z2, "");
    EXPECT_EQ(hinweis, "");
    const std::string o60 = std::string(50, 'b') + std::string(10, 'c');
    TeileVerzeichnis(o60 + "/", z1, z2, hinweis);
    EXPECT_EQ(z1, std::string(50, 'b'));
    EXPECT_EQ(z2, std::string(10, 'c'));
    EXPECT_EQ(hinweis, "");
    const std::string o101 = std::string(50, 'd') + std::string(51, 'e');
    TeileVerzeichnis(o101 + "/", z1, z2, hinweis);
    EXPECT_EQ(z2, std::string(51, 'e'));
    EXPECT_EQ(hinweis, o101);
    const std::string o49(49, 'f');
    TeileVerzeichnis(o49 + "/", z1, z2, hinweis);
    EXPECT_EQ(z1, o49);
    // The second line still held text from the call before, so it has to be cleared, not just left
    // alone.
    EXPECT_EQ(z2, "");
}

TEST_F(SystemInfoTest, OKMarkiertDasModellAlsGeaendert)
{
    SpeichernFenster f;
    // The window is a local object, so the previous one is put back at the end. Otherwise the
    // global pointer would outlive it.
    ModellFenster* vorher = SetzeFenster(&f);
    AenderungsStatus = 0;
    SystemBezeichnung = "Halle";
    // The description is the same as before, yet confirming it still marks the model as changed.
    UebernehmeSystemInfo("Halle");
    EXPECT_EQ(AenderungsStatus, 1);
    EXPECT_TRUE(f.speichern);
    AenderungsStatus = 2;
    UebernehmeSystemInfo(std::string(120, 'x'));
    // The mark is added to the status and does not replace it: 0 becomes 1 and 2 becomes 3.
    EXPECT_EQ(AenderungsStatus, 3);
    // A description of 120 characters is cut to 100.
    EXPECT_EQ(SystemBezeichnung, std::string(100, 'x'));
    SetzeFenster(vorher);
}

} // namespace
} // namespace rahmex::test
