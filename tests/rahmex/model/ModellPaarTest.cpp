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
#include "platform/core/Dateieingriff.h"
#include "platform/core/Haltepunkt.h"
#include "platform/core/Kindprozess.h"
#include "platform/core/SperreWartet.h"
#include "rahmex/model/ErgebnisDatei.h"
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

    // Stores the model's results (none calculated) as a set titled `titel`.
    static bool SpeichereLeereErgebnisse(const std::string& titel)
    {
        TSavedErg& e = ErgSpeicherListe.Add();
        e.Bezeichnung = titel;
        e.Berechnet_am = "am " + titel;
        e.Gespeichert = 1;
        return SpeichereErgebnis();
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

// Another program saves the model while this one opens it: the other holds the pair's lock
// and has renamed its new model file into place (locked, as a save holds its new file before it
// takes the name), not yet its annotation file. The open, in a process of its own, waits for
// that lock and reads the pair the save leaves, never the model of one save with the
// annotations of another.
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
        const std::vector<std::string> paar{modell, modell + "_z"}, neuesModell{neu};
        const platform::Speichersperre andere(paar), neue(neuesModell);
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

// Another program saves beside the model while this one opens it, stopped where it holds its
// lock: storing results of the model (while it writes the results file) or saving another model
// of the folder (while it puts its files in place). The open, in a process of its own, waits only
// for a save of its own pair, and then reads the pair that save leaves.
enum class Nebenan { ErgebnisseSpeichern, AnderesModell, SelbesModell };

struct NebenanFall {
    const char* name;
    Nebenan andere;
    bool wartet;
};

void PrintTo(const NebenanFall& f, std::ostream* os) { *os << f.name; }

class ModellOeffnenNebenAnderemSpeichern : public ModellPaar, public ::testing::WithParamInterface<NebenanFall> {};

TEST_P(ModellOeffnenNebenAnderemSpeichern, WartetNurAufSeinPaar)
{
    if (!fs::exists("/proc/locks")) GTEST_SKIP() << "no /proc/locks to see an open wait";
    const NebenanFall& f = GetParam();
    const std::string modell = Pfad("Halle.rxm"), kran = Pfad("Kran.rxm");
    BaueModell("alt", 2);
    ASSERT_TRUE(SchreibeSystemDatei(modell));
    ASSERT_TRUE(SchreibeSystemDatei(kran));
    ErgebnisDateiName = Pfad("Halle.erg");
    ASSERT_TRUE(SpeichereLeereErgebnisse("erste"));

    Haltepunkt halt;
    Kindprozess andere([&] {
        bool gehalten = false;
        const platform::GesetzterEingriff eingriff([&](platform::Dateischritt s, const std::string&) {
            const auto stelle = f.andere == Nebenan::ErgebnisseSpeichern ? platform::Dateischritt::Anlegen
                                                                         : platform::Dateischritt::Ersetzen;
            if (s == stelle && !gehalten) {
                gehalten = true;
                halt.Halte();
            }
            return 0;
        });
        if (f.andere == Nebenan::ErgebnisseSpeichern) return std::string(SpeichereLeereErgebnisse("zweite") ? "ok" : "");
        BaueModell("neu", 1);
        return std::string(SchreibeSystemDatei(f.andere == Nebenan::SelbesModell ? modell : kran) ? "ok" : "");
    });
    Kindprozess dieses([&] { return Gelesen(modell); });
    ASSERT_TRUE(andere.Laeuft() && dieses.Laeuft());
    andere.Los();
    ASSERT_TRUE(halt.WarteAufHalt([&] { return andere.Beendet(); }));
    EXPECT_TRUE(SperreGehalten(andere.Pid()));
    dieses.Los();
    const bool wartete = dieses.WartetAufSperre();
    halt.Weiter();
    EXPECT_EQ(wartete, f.wartet);
    EXPECT_EQ(dieses.Ende(), f.andere == Nebenan::SelbesModell ? "neu|1|mit Datei" : "alt|2|mit Datei");
    EXPECT_EQ(andere.Ende(), "ok");
}

INSTANTIATE_TEST_SUITE_P(Faelle, ModellOeffnenNebenAnderemSpeichern,
                         ::testing::Values(NebenanFall{"ErgebnisseDesModells", Nebenan::ErgebnisseSpeichern, false},
                                           NebenanFall{"AnderesModellDesOrdners", Nebenan::AnderesModell, false},
                                           NebenanFall{"SelbesModell", Nebenan::SelbesModell, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// A name of up to 255 bytes, the most a folder entry takes, is saved, read back and saved
// again, the annotation file beside it (its name 2 bytes longer, so annotations take a name of
// at most 253 bytes); nothing else is left in the folder. With a name too long for the
// annotation file the save is refused and writes nothing.
struct NamensFall {
    const char* name;
    std::string datei;
    int beschriftungen;
    bool ok;
};

void PrintTo(const NamensFall& f, std::ostream* os) { *os << f.name; }

class ModellLangerName : public ModellPaar, public ::testing::WithParamInterface<NamensFall> {};

std::string Umlaute(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += "ü";
    return s;
}

TEST_P(ModellLangerName, WirdGespeichertUndGelesen)
{
    const NamensFall& f = GetParam();
    const std::string ordner = Pfad("lang/"), name = ordner + f.datei;
    fs::create_directories(ordner);
    BaueModell("erstes", f.beschriftungen);
    std::string fehler;
    ASSERT_EQ(SchreibeSystemDatei(name, &fehler), f.ok) << fehler;
    if (!f.ok) {
        EXPECT_NE(fehler.find(f.datei + "_z"), std::string::npos) << fehler;
        EXPECT_TRUE(NamenIm(ordner).empty());
        return;
    }
    const std::string mit = f.beschriftungen > 0 ? "|mit Datei" : "|ohne Datei";
    EXPECT_EQ(Gelesen(name), "erstes|" + std::to_string(f.beschriftungen) + mit);
    BaueModell("zweites", f.beschriftungen);
    ASSERT_TRUE(SchreibeSystemDatei(name, &fehler)) << fehler;
    EXPECT_EQ(Gelesen(name), "zweites|" + std::to_string(f.beschriftungen) + mit);
    std::vector<std::string> namen{f.datei};
    if (f.beschriftungen > 0) namen.push_back(f.datei + "_z");
    EXPECT_EQ(NamenIm(ordner), namen);
}

INSTANTIATE_TEST_SUITE_P(Faelle, ModellLangerName,
                         ::testing::Values(NamensFall{"Name250", std::string(246, 'a') + ".rxm", 2, true},
                                           NamensFall{"Name244", std::string(240, 'a') + ".rxm", 1, true},
                                           NamensFall{"Name253Umlaute", "b" + Umlaute(124) + ".rxm", 2, true},
                                           NamensFall{"Name255OhneBeschriftungen", std::string(251, 'a') + ".rxm", 0, true},
                                           NamensFall{"Name254MitBeschriftungen", std::string(250, 'a') + ".rxm", 2, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// Saving through a symbolic link puts the model and its annotation file beside the file the link
// points to, however the link is made and whatever its name; opening through the link reads that
// pair, and a save without annotations removes the annotation file there.
struct LinkFall {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links; // name in the folder -> where it points
    bool zielDa;                                            // the model exists before the first save
};

void PrintTo(const LinkFall& f, std::ostream* os) { *os << f.name; }

class ModellDurchVerknuepfung : public ModellPaar, public ::testing::WithParamInterface<LinkFall> {};

TEST_P(ModellDurchVerknuepfung, PaarNebenDemEchtenModell)
{
    const LinkFall& f = GetParam();
    fs::create_directories(Pfad("echt"));
    const std::string echt = Pfad("echt/Halle.rxm");
    if (f.zielDa) {
        BaueModell("alt", 2);
        ASSERT_TRUE(SchreibeSystemDatei(echt));
    }
    std::vector<std::string> oben{"echt"};
    for (const auto& [link, ziel] : f.links) {
        fs::create_symlink(ziel.empty() ? echt : ziel, Pfad(link));
        oben.push_back(link);
    }
    std::sort(oben.begin(), oben.end());
    const std::string link = Pfad(f.links.front().first);

    BaueModell("neu", 1);
    std::string fehler;
    ASSERT_TRUE(SchreibeSystemDatei(link, &fehler)) << fehler;
    EXPECT_EQ(NamenIm(Pfad("echt")), (std::vector<std::string>{"Halle.rxm", "Halle.rxm_z"}));
    EXPECT_EQ(NamenIm(Ordner()), oben);
    EXPECT_EQ(Gelesen(echt), "neu|1|mit Datei");
    EXPECT_EQ(Gelesen(link), "neu|1|mit Datei");

    BaueModell("ohne", 0);
    ASSERT_TRUE(SchreibeSystemDatei(link, &fehler)) << fehler;
    EXPECT_EQ(NamenIm(Pfad("echt")), std::vector<std::string>{"Halle.rxm"});
    EXPECT_EQ(NamenIm(Ordner()), oben);
    EXPECT_EQ(Gelesen(link), "ohne|0|ohne Datei");
    for (const auto& l : f.links) EXPECT_TRUE(fs::is_symlink(Pfad(l.first))) << l.first;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ModellDurchVerknuepfung,
    ::testing::Values(LinkFall{"Absolut", {{"Halle.rxm", ""}}, true},
                      LinkFall{"Relativ", {{"Halle.rxm", "echt/Halle.rxm"}}, true},
                      LinkFall{"AndererName", {{"Kopie.rxm", "echt/Halle.rxm"}}, true},
                      LinkFall{"Kette", {{"Halle.rxm", "zwischen.rxm"}, {"zwischen.rxm", "echt/Halle.rxm"}}, true},
                      LinkFall{"ZielNochNichtDa", {{"Halle.rxm", "echt/Halle.rxm"}}, false}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
