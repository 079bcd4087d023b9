#include "EditorFixture.h"

#include "platform/core/DateiDialog.h"
#include "sektra2/editor/Dateibefehle.h"
#include "sektra2/editor/Startdatei.h"
#include "sektra2/engine/EditorDateien.h"

#include <cmath>
#include <cstdio>
#include <fstream>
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

// Started on a section file that Open refuses (missing, unreadable, a corner the view cannot draw),
// the editor holds a new section without the refused file's name and with the default materials, as
// a refused Open leaves it; a sound start file is opened with its own materials.
TEST_F(DateibefehleT, StartdateiVerweigertGibtNeuenQuerschnittMitStandardBaustoffen)
{
    // The default materials: a section file in the program folder whose materials are named.
    Material(30000.0, true);
    Material(200000.0, false);
    BaustoffListe[0].Name = "Standardbeton";
    BaustoffListe[1].Name = "Standardstahl";
    QuerschnittDateiName = ordner + "/Standard-Baustoffe.qsk";
    ASSERT_TRUE(SpeichereQuerschnitt());
    // A section of its own material, once sound, once with a corner that is no number.
    NeuerQuerschnitt();
    const int m = Material(210000.0, false);
    BaustoffListe[m].Name = "Eigenstahl";
    Polygon({Punkt(0.0, 0.0), Punkt(0.2, 0.0), Punkt(0.2, 0.3)}, m);
    QuerschnittDateiName = ordner + "/gut.qsk";
    ASSERT_TRUE(SpeichereQuerschnitt());
    PktListe[1].yReal = std::nan("");
    QuerschnittDateiName = ordner + "/ecke.qsk";
    ASSERT_TRUE(SpeichereQuerschnitt());
    std::ofstream(ordner + "/kaputt.qsk") << "kein Querschnitt";

    auto namen = [] {
        std::vector<std::string> n;
        for (const auto& b : BaustoffListe) n.push_back(b->Name);
        return n;
    };
    for (const char* datei : {"fehlt.qsk", "kaputt.qsk", "ecke.qsk"}) {
        SCOPED_TRACE(datei);
        NeuerQuerschnitt();
        BaustoffListe.Clear();
        dialoge.Leeren();
        EXPECT_FALSE(OeffneStartQuerschnitt({ordner + "/" + datei}));
        EXPECT_EQ(dialoge.Texte().size(), 1u);
        EXPECT_EQ(QuerschnittDateiName, "noname.qsk");
        EXPECT_TRUE(platform::Aenderung::IstNeu(AenderungsStatus));
        EXPECT_TRUE(PktListe.Leer());
        EXPECT_EQ(namen(), (std::vector<std::string>{"Standardbeton", "Standardstahl"}));
    }
    NeuerQuerschnitt();
    BaustoffListe.Clear();
    dialoge.Leeren();
    EXPECT_TRUE(OeffneStartQuerschnitt({ordner + "/gut.qsk"}));
    EXPECT_TRUE(dialoge.Texte().empty());
    EXPECT_EQ(QuerschnittDateiName, ordner + "/gut.qsk");
    EXPECT_EQ(namen(), std::vector<std::string>{"Eigenstahl"});
    // Without a section file among the arguments: the default materials.
    NeuerQuerschnitt();
    BaustoffListe.Clear();
    EXPECT_FALSE(OeffneStartQuerschnitt({"modell.rxm"}));
    EXPECT_EQ(namen(), (std::vector<std::string>{"Standardbeton", "Standardstahl"}));
}

} // namespace
} // namespace sektra2::test
