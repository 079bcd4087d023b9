#include "EditorFixture.h"

#include "platform/core/DateiDialog.h"
#include "sektra2/editor/Dateibefehle.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace sektra2::test {
namespace {

class DateibefehleT : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ordner = (std::filesystem::temp_directory_path() / ("sektra2-befehle-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(ordner);
        ProgrammPfad = ordner + "/";
    }
    void TearDown() override
    {
        std::filesystem::remove_all(ordner);
        EditorTest::TearDown();
    }
    std::string ordner;
    platform::ScriptedDateiDialog oeffnen{platform::DateiDialogArt::Oeffnen};
    platform::ScriptedDateiDialog speichern{platform::DateiDialogArt::Speichern};
};

TEST_F(DateibefehleT, SpeichernAlsOeffnenUndNeuLaden)
{
    const int m = Material(210000.0, false);
    const int a = Punkt(0.0, 0.0), b = Punkt(0.2, 0.0), c = Punkt(0.2, 0.3);
    Polygon({a, b, c}, m);
    AenderungsStatus = 3;
    // Save with a new section asks for a name; ".qsk" is appended.
    speichern.Waehle(ordner + "/balken");
    BefehlSpeichern(speichern);
    EXPECT_EQ(QuerschnittDateiName, ordner + "/balken.qsk");
    EXPECT_TRUE(std::filesystem::exists(ordner + "/balken.qsk"));
    EXPECT_EQ(AenderungsStatus, 0);
    // Save with nothing changed writes nothing.
    std::filesystem::remove(ordner + "/balken.qsk");
    BefehlSpeichern(speichern);
    EXPECT_FALSE(std::filesystem::exists(ordner + "/balken.qsk"));
    AenderungsStatus = 1;
    BefehlSpeichern(speichern);
    EXPECT_TRUE(std::filesystem::exists(ordner + "/balken.qsk"));

    BefehlNeu(speichern, 400, 300);
    EXPECT_EQ(QuerschnittDateiName, "noname.qsk");
    EXPECT_TRUE(GruppenListe.Leer());

    oeffnen.Waehle(ordner + "/balken");
    BefehlOeffnen(oeffnen, speichern, 400, 300);
    EXPECT_EQ(QuerschnittDateiName, ordner + "/balken.qsk");
    ASSERT_EQ(GruppenListe.Count(), 1);

    // A change, then Reload with Yes gives the saved state back.
    GruppenListe.Clear();
    AenderungsStatus = 1;
    dialoge.Antworte(platform::mrYes);
    BefehlNeuLaden(400, 300);
    EXPECT_EQ(GruppenListe.Count(), 1);
    EXPECT_EQ(AenderungsStatus, 0);
}

TEST_F(DateibefehleT, ZuletztGeoeffneteDatei)
{
    const int m = Material(210000.0, false);
    Polygon({Punkt(0.0, 0.0), Punkt(0.2, 0.0), Punkt(0.2, 0.3)}, m);
    AenderungsStatus = 3;
    speichern.Waehle(ordner + "/stuetze");
    BefehlSpeichern(speichern);
    ASSERT_EQ(ZuletztGeoeffnet[1], ordner + "/stuetze.qsk");
    BefehlNeu(speichern, 400, 300);
    ASSERT_TRUE(GruppenListe.Leer());
    speichern.InitialDir.clear();
    BefehlZuletztGeoeffnet(1, speichern, 400, 300);
    EXPECT_EQ(QuerschnittDateiName, ordner + "/stuetze.qsk");
    EXPECT_EQ(GruppenListe.Count(), 1);
    EXPECT_EQ(speichern.InitialDir, ordner);
    // An empty entry does nothing.
    BefehlZuletztGeoeffnet(4, speichern, 400, 300);
    EXPECT_EQ(QuerschnittDateiName, ordner + "/stuetze.qsk");
}

} // namespace
} // namespace sektra2::test
