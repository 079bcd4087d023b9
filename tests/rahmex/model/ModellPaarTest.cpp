// The model file and its annotation file as a pair: read as one save left them, saved under
// names of any legal length, kept together beside the file a symbolic link points to.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DateiFixture.h"
#include "ModellBeispiel.h"
#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Kindprozess.h"
#include "rahmex/model/ModellDatei.h"

namespace rahmex::test {
namespace {

namespace fs = std::filesystem;

// Names in a folder, sorted.
std::vector<std::string> NamenIm(const std::string& ordner)
{
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(ordner)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

class ModellPaar : public DateiTest {
protected:
    // The full model titled `titel` with its first `beschriftungen` annotations.
    static void BaueModell(const std::string& titel, int beschriftungen)
    {
        SetzeGlobalsZurueck();
        BaueVollesModell();
        SystemBezeichnung = titel;
        while (BeschriftungsListe.Count() > beschriftungen) BeschriftungsListe.Delete(BeschriftungsListe.Count() - 1);
    }

    // Title, annotation count and annotation file of the model read from `name` ("" when refused).
    static std::string Gelesen(const std::string& name)
    {
        GelesenesModell g;
        if (!LiesModellDatei(name, g)) return "";
        return g.Info.Bezeichnung + "|" + std::to_string(g.Modell.Beschriftungen.Count()) +
               (g.MitBeschriftungsdatei ? "|mit Datei" : "|ohne Datei");
    }
};

// Another program saves the model while this one opens it: the other holds the folder's lock
// and has renamed its new model file into place, not yet its annotation file. The open, in a
// process of its own, waits for that lock and reads the pair the save leaves, never the model of
// one save with the annotations of another.
struct OeffnenFall {
    const char* name;
    int vorher, neu;   // annotations of the old and of the new save (0: no annotation file)
    bool verknuepfung; // opened through a link in another folder
};

void PrintTo(const OeffnenFall& f, std::ostream* os) { *os << f.name; }

class ModellOeffnenWaehrendSpeichern : public ModellPaar, public ::testing::WithParamInterface<OeffnenFall> {};

TEST_P(ModellOeffnenWaehrendSpeichern, LiestDasPaarEinesSpeicherns)
{
    if (!fs::exists("/proc/locks")) GTEST_SKIP() << "no /proc/locks to see an open wait";
    const OeffnenFall& f = GetParam();
    fs::create_directories(Pfad("echt"));
    fs::create_directories(Pfad("neu"));
    const std::string modell = Pfad("echt/Halle.rxm"), neu = Pfad("neu/Halle.rxm");
    BaueModell("neu", f.neu);
    ASSERT_TRUE(SchreibeSystemDatei(neu));
    BaueModell("alt", f.vorher);
    ASSERT_TRUE(SchreibeSystemDatei(modell));
    std::string geoeffnet = modell;
    if (f.verknuepfung) {
        geoeffnet = Pfad("Halle.rxm");
        fs::create_symlink("echt/Halle.rxm", geoeffnet);
    }

    Kindprozess dieses([&] { return Gelesen(geoeffnet); });
    ASSERT_TRUE(dieses.Laeuft());
    bool wartete = false;
    {
        const std::vector<std::string> paar{modell, modell + "_z"};
        const platform::Speichersperre andere(paar);
        fs::rename(neu, modell);
        dieses.Los();
        wartete = dieses.WartetAufSperre();
        if (f.neu > 0)
            fs::rename(neu + "_z", modell + "_z");
        else
            fs::remove(modell + "_z");
    }
    const std::string beschriftung = f.neu > 0 ? "|mit Datei" : "|ohne Datei";
    EXPECT_EQ(dieses.Ende(), "neu|" + std::to_string(f.neu) + beschriftung);
    EXPECT_TRUE(wartete);
    EXPECT_EQ(Gelesen(geoeffnet), "neu|" + std::to_string(f.neu) + beschriftung);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ModellOeffnenWaehrendSpeichern,
                         ::testing::Values(OeffnenFall{"AndereBeschriftungen", 2, 1, false},
                                           OeffnenFall{"BeschriftungenEntfernt", 2, 0, false},
                                           OeffnenFall{"ErsteBeschriftungen", 0, 2, false},
                                           OeffnenFall{"DurchVerknuepfung", 2, 1, true}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
