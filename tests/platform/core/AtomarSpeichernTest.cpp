// Saving one file or a set of files: all or nothing, through symbolic links, permission bits kept.
#include "platform/core/AtomarSpeichern.h"
#include "platform/core/Dateieingriff.h"
#include "platform/core/Haltepunkt.h"
#include "platform/core/Kindprozess.h"
#include "platform/core/SperreWartet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace platform;
namespace fs = std::filesystem;

std::span<const std::uint8_t> Bytes(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

class Atomar : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner_ = fs::temp_directory_path() /
                  ("rahmex_atomar_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
    }
    void TearDown() override
    {
        fs::permissions(ordner_, fs::perms::owner_all);
        fs::remove_all(ordner_);
    }

    std::string Pfad(const std::string& name) const { return (ordner_ / name).string(); }
    static std::string Inhalt(const std::string& pfad)
    {
        std::string s;
        return LiesDatei(pfad, s) ? s : "<fehlt>";
    }
    static void Schreibe(const std::string& pfad, const std::string& inhalt)
    {
        ASSERT_TRUE(SpeichereAtomar(pfad, std::string_view(inhalt)));
    }
    // Names in the folder, sorted.
    std::vector<std::string> Eintraege() const
    {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(ordner_)) n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
    static unsigned Rechte(const std::string& pfad)
    {
        struct stat st{};
        return ::stat(pfad.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0u;
    }

    fs::path ordner_;
};

TEST_F(Atomar, ErsetztDateiUndHinterlaesstKeineReste)
{
    Schreibe(Pfad("a.bin"), "alt");
    Schreibe(Pfad("a.bin"), "neu");
    EXPECT_EQ(Inhalt(Pfad("a.bin")), "neu");
    EXPECT_EQ(Eintraege(), std::vector<std::string>{"a.bin"});
    std::string fehler;
    EXPECT_FALSE(SpeichereAtomar(Pfad("fehlt/b.bin"), std::string_view("x"), &fehler));
    EXPECT_FALSE(fehler.empty());
}

TEST_F(Atomar, RechteDerErsetztenDateiBleiben)
{
    Schreibe(Pfad("neu.bin"), "x");
    EXPECT_EQ(Rechte(Pfad("neu.bin")), 0644u);
    for (unsigned rechte : {0600u, 0640u, 0664u}) {
        fs::permissions(Pfad("neu.bin"), static_cast<fs::perms>(rechte));
        Schreibe(Pfad("neu.bin"), "y");
        EXPECT_EQ(Rechte(Pfad("neu.bin")), rechte);
    }
}

TEST_F(Atomar, SchreibtDurchVerknuepfungen)
{
    fs::create_directories(ordner_ / "echt");
    Schreibe(Pfad("echt/ziel.bin"), "alt");
    fs::permissions(Pfad("echt/ziel.bin"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("echt/ziel.bin", ordner_ / "relativ.bin");     // relative to the link's folder
    fs::create_symlink(ordner_ / "relativ.bin", ordner_ / "kette.bin"); // a link to a link
    fs::create_symlink("echt/neu.bin", ordner_ / "offen.bin");         // to a file not yet there

    Schreibe(Pfad("kette.bin"), "neu");
    EXPECT_TRUE(fs::is_symlink(ordner_ / "kette.bin"));
    EXPECT_TRUE(fs::is_symlink(ordner_ / "relativ.bin"));
    EXPECT_EQ(Inhalt(Pfad("echt/ziel.bin")), "neu");
    EXPECT_EQ(Rechte(Pfad("echt/ziel.bin")), 0600u);

    Schreibe(Pfad("offen.bin"), "erstmals");
    EXPECT_TRUE(fs::is_symlink(ordner_ / "offen.bin"));
    EXPECT_EQ(Inhalt(Pfad("echt/neu.bin")), "erstmals");
    EXPECT_EQ(Verknuepfungsziel(Pfad("kette.bin")), Pfad("echt/ziel.bin"));
    EXPECT_EQ(Verknuepfungsziel(Pfad("echt/ziel.bin")), Pfad("echt/ziel.bin"));
}

TEST_F(Atomar, PaarWirdZusammenErsetztUndEntfernt)
{
    Schreibe(Pfad("m.rxm"), "modell alt");
    Schreibe(Pfad("m.rxm_z"), "anmerkung alt");
    const std::string m = "modell neu", z = "anmerkung neu";
    const DateiZiel beide[] = {{Pfad("m.rxm"), Bytes(m)}, {Pfad("m.rxm_z"), Bytes(z)}};
    ASSERT_TRUE(SpeichereAtomar(beide));
    EXPECT_EQ(Inhalt(Pfad("m.rxm")), m);
    EXPECT_EQ(Inhalt(Pfad("m.rxm_z")), z);

    const DateiZiel ohne[] = {{Pfad("m.rxm"), Bytes(m)}, {Pfad("m.rxm_z"), std::nullopt}};
    ASSERT_TRUE(SpeichereAtomar(ohne));
    EXPECT_EQ(Eintraege(), std::vector<std::string>{"m.rxm"});
    ASSERT_TRUE(SpeichereAtomar(ohne)); // nothing to remove is no fault
}

// A set whose second target cannot be replaced (a folder stands in its place, so the rename
// fails): the first target, already replaced, gets its old contents back.
TEST_F(Atomar, FehlschlagLaesstDasAltePaar)
{
    struct Fall {
        const char* name;
        bool zweiteEntfernen;
    };
    for (const Fall f : {Fall{"ersetzen", false}, Fall{"entfernen", true}}) {
        SCOPED_TRACE(f.name);
        fs::remove_all(ordner_);
        fs::create_directories(ordner_ / "m.rxm_z");
        Schreibe(Pfad("m.rxm_z/inhalt"), "bleibt");
        Schreibe(Pfad("m.rxm"), "modell alt");
        fs::permissions(Pfad("m.rxm"), static_cast<fs::perms>(0600));
        const std::string m = "modell neu", z = "anmerkung neu";
        const std::optional<std::span<const std::uint8_t>> zweite =
            f.zweiteEntfernen ? std::nullopt : std::optional(Bytes(z));
        const DateiZiel paar[] = {{Pfad("m.rxm"), Bytes(m)}, {Pfad("m.rxm_z"), zweite}};
        std::string fehler;
        EXPECT_FALSE(SpeichereAtomar(paar, &fehler));
        EXPECT_NE(fehler.find("m.rxm_z"), std::string::npos) << fehler;
        EXPECT_EQ(Inhalt(Pfad("m.rxm")), "modell alt");
        EXPECT_EQ(Rechte(Pfad("m.rxm")), 0600u);
        EXPECT_EQ(Inhalt(Pfad("m.rxm_z/inhalt")), "bleibt");
        EXPECT_EQ(Eintraege(), (std::vector<std::string>{"m.rxm", "m.rxm_z"}));
    }
}

TEST_F(Atomar, ErsteDateiNichtErsetzbar)
{
    fs::create_directories(ordner_ / "m.rxm");
    Schreibe(Pfad("m.rxm_z"), "anmerkung alt");
    const std::string m = "modell neu", z = "anmerkung neu";
    const DateiZiel paar[] = {{Pfad("m.rxm"), Bytes(m)}, {Pfad("m.rxm_z"), Bytes(z)}};
    EXPECT_FALSE(SpeichereAtomar(paar));
    EXPECT_TRUE(fs::is_directory(ordner_ / "m.rxm"));
    EXPECT_EQ(Inhalt(Pfad("m.rxm_z")), "anmerkung alt");
    EXPECT_EQ(Eintraege(), (std::vector<std::string>{"m.rxm", "m.rxm_z"}));
}

// A save into a folder it may not write leaves both files as they were and says why: with the
// folder's permission bits (root writes anyway, so not as root) and, as every user, with the
// temporary file's creation failing as it does there.
TEST_F(Atomar, SchreibgeschuetzterOrdner)
{
    for (const bool rechte : {true, false}) {
        SCOPED_TRACE(rechte ? "Rechte" : "Eingriff");
        if (rechte && ::geteuid() == 0) continue; // root writes into read-only folders
        Schreibe(Pfad("m.rxm"), "modell alt");
        Schreibe(Pfad("m.rxm_z"), "anmerkung alt");
        std::optional<GesetzterEingriff> eingriff;
        if (rechte)
            fs::permissions(ordner_, fs::perms::owner_read | fs::perms::owner_exec);
        else
            eingriff.emplace([](Dateischritt s, const std::string&) { return s == Dateischritt::Anlegen ? EACCES : 0; });
        const std::string m = "modell neu";
        const DateiZiel paar[] = {{Pfad("m.rxm"), Bytes(m)}, {Pfad("m.rxm_z"), std::nullopt}};
        std::string fehler;
        EXPECT_FALSE(SpeichereAtomar(paar, &fehler));
        eingriff.reset();
        fs::permissions(ordner_, fs::perms::owner_all);
        EXPECT_EQ(fehler, Pfad("m.rxm") + ": " + std::strerror(EACCES));
        EXPECT_EQ(Inhalt(Pfad("m.rxm")), "modell alt");
        EXPECT_EQ(Inhalt(Pfad("m.rxm_z")), "anmerkung alt");
        EXPECT_EQ(Eintraege(), (std::vector<std::string>{"m.rxm", "m.rxm_z"}));
    }
}

// What an interrupted save left beside a target goes with the next save of that target; other
// names, other targets' leftovers and what is no regular file stay.
TEST_F(Atomar, ResteEinesAbgebrochenenSpeichernsWerdenEntfernt)
{
    Schreibe(Pfad("m.rxm"), "alt");
    fs::create_directories(ordner_ / "echt");
    fs::create_symlink("echt/z.bin", ordner_ / "z.bin");
    const std::vector<std::string> reste = {"m.rxm.tmpAb3dE9", "m.rxm.alt000000", "echt/z.bin.tmpzzzzzz"};
    const std::vector<std::string> bleiben = {"m.rxm.tmpAb3dE",  "m.rxm.tmpAb3dE9x", "m.rxm.tmpAb-dE9",
                                              "m.rxm.bakAb3dE9", "m.rxm_z.tmpAb3dE9", "n.rxm.tmpAb3dE9",
                                              "z.bin.tmpAb3dE9"};
    for (const auto& n : reste) Schreibe(Pfad(n), std::string(1000, 'x'));
    for (const auto& n : bleiben) Schreibe(Pfad(n), "x");
    fs::create_directory(ordner_ / "m.rxm.tmpOrdner");
    fs::create_symlink("m.rxm", ordner_ / "m.rxm.tmpLinkXx");

    Schreibe(Pfad("m.rxm"), "neu");
    Schreibe(Pfad("z.bin"), "durch die Verknuepfung");
    for (const auto& n : reste) EXPECT_FALSE(fs::exists(ordner_ / n)) << n;
    for (const auto& n : bleiben) EXPECT_TRUE(fs::exists(ordner_ / n)) << n;
    EXPECT_TRUE(fs::is_directory(ordner_ / "m.rxm.tmpOrdner"));
    EXPECT_TRUE(fs::is_symlink(ordner_ / "m.rxm.tmpLinkXx"));
    EXPECT_EQ(Inhalt(Pfad("m.rxm")), "neu");
    EXPECT_EQ(Inhalt(Pfad("echt/z.bin")), "durch die Verknuepfung");

    EXPECT_TRUE(IstTempName("a.erg.tmpXy09aZ", "a.erg"));
    EXPECT_TRUE(IstTempName("a.erg.alt123456", "a.erg"));
    EXPECT_FALSE(IstTempName("a.erg.tmp12345", "a.erg"));
    EXPECT_FALSE(IstTempName("a.erg.tmp12345.", "a.erg"));
    EXPECT_FALSE(IstTempName("b.erg.tmp123456", "a.erg"));
    EXPECT_FALSE(IstTempName("a.erg", "a.erg"));
}

// A target's temporary files carry at most the first TempStammLaenge bytes of its name (cut
// before a UTF-8 sequence), so that a target of the longest name a folder takes is saved too;
// the leftovers of interrupted saves, named so or by the whole name as earlier versions did,
// are removed.
TEST_F(Atomar, LangeNamenMitKurzenTemporaerenDateien)
{
    struct Fall {
        const char* name;
        std::string ziel;
        std::string stamm; // the start of the temporary files' names
    };
    std::string umlaute;
    for (int i = 0; i < 120; ++i) umlaute += "ä";
    const Fall faelle[] = {
        {"Kurz", "m.rxm", "m.rxm"},
        {"Grenze", std::string(36, 'g') + ".rxm", std::string(36, 'g') + ".rxm"},
        {"EinsDarueber", std::string(37, 'e') + ".rxm", std::string(37, 'e') + ".rx"},
        {"Name200", std::string(196, 'h') + ".rxm", std::string(40, 'h')},
        {"Name255", std::string(251, 'l') + ".erg", std::string(40, 'l')},
        {"UmlautGeteilt", "x" + umlaute + ".rxm", "x" + umlaute.substr(0, 38)},
    };
    for (const Fall& f : faelle) {
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
        std::vector<std::string> reste{f.stamm + ".tmpAb3dE9", f.stamm + ".alt000000"};
        if (f.ziel.size() + 10 <= 255) reste.push_back(f.ziel + ".tmpOld123");
        for (const auto& n : reste) Schreibe(Pfad(n), "x");
        Schreibe(Pfad(f.ziel), "alt");

        std::string temp;
        const DateiSchreiber schreibe = [&](const std::string& t) {
            temp = fs::path(t).filename().string();
            std::ofstream(t, std::ios::binary) << "neu";
            return true;
        };
        std::string fehler;
        ASSERT_TRUE(SpeichereAtomar(Pfad(f.ziel), schreibe, &fehler)) << f.name << ": " << fehler;
        EXPECT_EQ(temp.substr(0, f.stamm.size() + 4), f.stamm + ".tmp") << f.name;
        EXPECT_EQ(temp.size(), f.stamm.size() + 10) << f.name;
        EXPECT_TRUE(IstTempName(temp, f.ziel)) << f.name;
        EXPECT_EQ(Inhalt(Pfad(f.ziel)), "neu") << f.name;
        EXPECT_EQ(Eintraege(), std::vector<std::string>{f.ziel}) << f.name;
    }
    const std::string lang = std::string(60, 'q') + ".rxm";
    EXPECT_FALSE(IstTempName(std::string(40, 'q') + ".tmpAb3dE", lang));
    EXPECT_FALSE(IstTempName(std::string(41, 'q') + ".tmpAb3dE9", lang));
    EXPECT_FALSE(IstTempName(std::string(40, 'p') + ".tmpAb3dE9", lang));
}

// A failed save leaves no leftovers to clean, and does not remove the old ones either.
TEST_F(Atomar, FehlschlagRaeumtNichtAuf)
{
    Schreibe(Pfad("m.rxm"), "alt");
    Schreibe(Pfad("m.rxm.tmpAb3dE9"), "rest");
    const DateiSchreiber scheitert = [](const std::string& temp) {
        std::ofstream(temp) << "halb";
        return false;
    };
    std::string fehler;
    EXPECT_FALSE(SpeichereAtomar(Pfad("m.rxm"), scheitert, &fehler));
    EXPECT_FALSE(fehler.empty());
    EXPECT_EQ(Inhalt(Pfad("m.rxm")), "alt");
    EXPECT_EQ(Eintraege(), (std::vector<std::string>{"m.rxm", "m.rxm.tmpAb3dE9"}));
}

// The writer gets an empty file beside the target, may read the old target meanwhile, and its
// file takes the target's place with the target's permission bits, through a link.
TEST_F(Atomar, SchreiberSchreibtNebenDasZiel)
{
    fs::create_directories(ordner_ / "echt");
    Schreibe(Pfad("echt/ziel.bin"), "alt");
    fs::permissions(Pfad("echt/ziel.bin"), static_cast<fs::perms>(0600));
    fs::create_symlink("echt/ziel.bin", ordner_ / "link.bin");
    std::string gegeben;
    const DateiSchreiber schreibe = [&](const std::string& temp) {
        gegeben = temp;
        std::string alt;
        if (!LiesDatei(Pfad("link.bin"), alt) || Inhalt(temp) != "") return false;
        std::ofstream f(temp, std::ios::binary);
        f << alt << " und neu";
        f.close();
        return static_cast<bool>(f);
    };
    ASSERT_TRUE(SpeichereAtomar(Pfad("link.bin"), schreibe));
    EXPECT_EQ(fs::path(gegeben).parent_path(), ordner_ / "echt");
    EXPECT_TRUE(IstTempName(fs::path(gegeben).filename().string(), "ziel.bin"));
    EXPECT_TRUE(fs::is_symlink(ordner_ / "link.bin"));
    EXPECT_EQ(Inhalt(Pfad("echt/ziel.bin")), "alt und neu");
    EXPECT_EQ(Rechte(Pfad("echt/ziel.bin")), 0600u);
    EXPECT_EQ(Eintraege(), (std::vector<std::string>{"echt", "link.bin"}));
}

// A save of the same target that ends while another save still writes its temporary file
// (another process, or the writer itself) leaves that file alone; only unlocked leftovers go.
TEST_F(Atomar, LaufendesSpeichernBehaeltSeineTemporaereDatei)
{
    enum class Rest { Keiner, Frei, Gesperrt };
    struct Fall { const char* name; const char* zweites; Rest rest; };
    const Fall faelle[] = {
        {"nur das zweite Speichern", "m.rxm", Rest::Keiner},
        {"ein freier Rest geht", "m.rxm", Rest::Frei},
        {"ein gesperrter Rest bleibt", "m.rxm", Rest::Gesperrt},
        {"Speichern eines anderen Ziels", "n.rxm", Rest::Frei},
    };
    for (const Fall& f : faelle) {
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
        Schreibe(Pfad("m.rxm"), "alt");
        const std::string rest = Pfad("m.rxm.tmpRest01");
        int restFd = -1;
        if (f.rest != Rest::Keiner) {
            Schreibe(rest, "rest");
            restFd = ::open(rest.c_str(), O_RDONLY);
            ASSERT_GE(restFd, 0);
            if (f.rest == Rest::Gesperrt) {
                ASSERT_EQ(::flock(restFd, LOCK_SH), 0);
            }
        }
        bool zweitesOk = false;
        const DateiSchreiber schreibe = [&](const std::string& temp) {
            std::ofstream(temp, std::ios::binary) << "erstes";
            zweitesOk = SpeichereAtomar(Pfad(f.zweites), std::string_view("zweites"));
            return fs::exists(temp);
        };
        std::string fehler;
        EXPECT_TRUE(SpeichereAtomar(Pfad("m.rxm"), schreibe, &fehler)) << f.name << ": " << fehler;
        if (restFd >= 0) ::close(restFd);
        EXPECT_TRUE(zweitesOk) << f.name;
        EXPECT_EQ(Inhalt(Pfad("m.rxm")), "erstes") << f.name;
        const bool gesperrt = f.rest == Rest::Gesperrt;
        EXPECT_EQ(fs::exists(rest), gesperrt) << f.name;
        for (const std::string& n : Eintraege())
            EXPECT_TRUE(n == "m.rxm" || n == "n.rxm" || (gesperrt && n == "m.rxm.tmpRest01")) << f.name << ": " << n;
    }
}

// A save of a set waits while another holds the set's lock (another save putting its files in
// place): until then every file keeps its old state, afterwards all hold the new one.
TEST_F(Atomar, SatzWartetAufDieSperreDesAnderen)
{
    if (!fs::exists("/proc/locks")) GTEST_SKIP() << "no /proc/locks to see a save wait";
    struct Fall {
        const char* name;
        bool beschriftung; // the second file is written (else removed)
        bool zwei;         // a set of two files
    };
    const Fall faelle[] = {{"Paar", true, true}, {"PaarOhneBeschriftung", false, true}, {"Einzeln", true, false}};
    for (const Fall& f : faelle) {
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
        Schreibe(Pfad("m.rxm"), "alt");
        Schreibe(Pfad("m.rxm_z"), "alt_z");
        const std::string modell = "neu", beschriftung = "neu_z";
        std::vector<DateiZiel> ziele{{Pfad("m.rxm"), Bytes(modell)}};
        if (f.zwei) ziele.push_back({Pfad("m.rxm_z"), f.beschriftung ? std::optional(Bytes(beschriftung)) : std::nullopt});
        const std::vector<std::string> pfade{Pfad("m.rxm"), Pfad("m.rxm_z")};

        std::atomic<bool> fertig{false};
        bool ok = false;
        std::optional<Speichersperre> andere(std::in_place, pfade);
        std::thread t([&] {
            ok = SpeichereAtomar(ziele);
            fertig = true;
        });
        while (!fertig && !SperreWartet()) std::this_thread::yield();
        EXPECT_FALSE(fertig) << f.name;
        EXPECT_EQ(Inhalt(Pfad("m.rxm")), "alt") << f.name;
        EXPECT_EQ(Inhalt(Pfad("m.rxm_z")), "alt_z") << f.name;
        andere.reset();
        t.join();
        EXPECT_TRUE(ok) << f.name;
        EXPECT_EQ(Inhalt(Pfad("m.rxm")), "neu") << f.name;
        EXPECT_EQ(fs::exists(Pfad("m.rxm_z")), !f.zwei || f.beschriftung) << f.name;
        if (f.zwei && f.beschriftung) EXPECT_EQ(Inhalt(Pfad("m.rxm_z")), "neu_z") << f.name;
    }
}

// Readers of a set hold its lock shared, saves alone: another program (a process of its own)
// waits for the lock only where one of the two is a save of the same set, and gets it once the
// first lets go. Sets of other files in the same folder have locks of their own; sets whose
// first file does not exist yet share the folder's.
TEST_F(Atomar, GeteilteSperreSchliesstNurSpeichernAus)
{
    if (!fs::exists("/proc/locks")) GTEST_SKIP() << "no /proc/locks to see a lock wait";
    struct Fall {
        const char* name;
        Sperrart erste;     // held by this process
        const char* ersteDatei;
        bool speichert;     // the other process saves the pair (else it takes the lock shared)
        const char* andereDatei;
        bool wartet;
    };
    const Fall faelle[] = {{"LesenNebenLesen", Sperrart::Geteilt, "m.rxm", false, "m.rxm", false},
                           {"SpeichernNebenLesen", Sperrart::Geteilt, "m.rxm", true, "m.rxm", true},
                           {"LesenNebenSpeichern", Sperrart::Allein, "m.rxm", false, "m.rxm", true},
                           {"SpeichernNebenSpeichern", Sperrart::Allein, "m.rxm", true, "m.rxm", true},
                           {"SpeichernNebenLesenEinerAnderenDatei", Sperrart::Geteilt, "m.rxm", true, "n.rxm", false},
                           {"LesenNebenSpeichernEinerAnderenDatei", Sperrart::Allein, "n.rxm", false, "m.rxm", false},
                           {"SpeichernNebenSpeichernEinerAnderenDatei", Sperrart::Allein, "n.rxm", true, "m.rxm", false},
                           {"NeueDateiNebenNeuerDatei", Sperrart::Allein, "x.rxm", true, "y.rxm", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const char* d : {"x.rxm", "y.rxm", "x.rxm_z", "y.rxm_z"}) fs::remove(Pfad(d));
        Schreibe(Pfad("m.rxm"), "alt");
        Schreibe(Pfad("n.rxm"), "alt");
        const std::vector<std::string> erste{Pfad(f.ersteDatei), Pfad(f.ersteDatei) + "_z"};
        const std::vector<std::string> andere{Pfad(f.andereDatei), Pfad(f.andereDatei) + "_z"};
        Kindprozess anderes([&] {
            if (!f.speichert) {
                const Speichersperre sperre(andere, Sperrart::Geteilt);
                return std::string("gelesen");
            }
            const std::string m = "neu";
            const std::vector<DateiZiel> ziele{{andere[0], Bytes(m)}, {andere[1], std::nullopt}};
            return std::string(SpeichereAtomar(ziele) ? "gespeichert" : "fehler");
        });
        ASSERT_TRUE(anderes.Laeuft());
        bool wartete = false;
        {
            const Speichersperre sperre(erste, f.erste);
            anderes.Los();
            wartete = anderes.WartetAufSperre();
        }
        EXPECT_EQ(anderes.Ende(), f.speichert ? "gespeichert" : "gelesen");
        EXPECT_EQ(wartete, f.wartet);
    }
}

// A reader that waits for a save of its set (stopped while it holds the lock) reads the pair
// that save leaves: the save puts a new first file in place, and the lock goes over with it.
TEST_F(Atomar, SperreGehtMitDerNeuenDateiUeber)
{
    if (!fs::exists("/proc/locks")) GTEST_SKIP() << "no /proc/locks to see a lock wait";
    Schreibe(Pfad("m.rxm"), "alt");
    Schreibe(Pfad("m.rxm_z"), "alt_z");
    const std::vector<std::string> paar{Pfad("m.rxm"), Pfad("m.rxm_z")};
    Haltepunkt halt;
    Kindprozess speichern([&] {
        bool gehalten = false;
        const GesetzterEingriff eingriff([&](Dateischritt s, const std::string&) {
            if (s == Dateischritt::Ersetzen && !gehalten) {
                gehalten = true;
                halt.Halte();
            }
            return 0;
        });
        const std::string m = "neu", z = "neu_z";
        const std::vector<DateiZiel> ziele{{paar[0], Bytes(m)}, {paar[1], Bytes(z)}};
        return std::string(SpeichereAtomar(ziele) ? "gespeichert" : "fehler");
    });
    Kindprozess leser([&] {
        const Speichersperre sperre(paar, Sperrart::Geteilt);
        return Inhalt(paar[0]) + "|" + Inhalt(paar[1]);
    });
    ASSERT_TRUE(speichern.Laeuft() && leser.Laeuft());
    speichern.Los();
    ASSERT_TRUE(halt.WarteAufHalt([&] { return speichern.Beendet(); }));
    leser.Los();
    EXPECT_TRUE(leser.WartetAufSperre());
    halt.Weiter();
    EXPECT_EQ(speichern.Ende(), "gespeichert");
    EXPECT_EQ(leser.Ende(), "neu|neu_z");
}

// Threads saving the same pair at once: every save succeeds and both files come from one save.
TEST_F(Atomar, GleichzeitigeSpeicherungenEinesPaares)
{
    constexpr int Faeden = 3, Runden = 20;
    std::vector<std::thread> t;
    std::atomic<int> fehlschlaege{0};
    for (int i = 0; i < Faeden; ++i)
        t.emplace_back([&, i] {
            const std::string m(2048, static_cast<char>('a' + i)), z(64, static_cast<char>('A' + i));
            const std::vector<DateiZiel> ziele{{Pfad("m.rxm"), Bytes(m)}, {Pfad("m.rxm_z"), Bytes(z)}};
            for (int r = 0; r < Runden; ++r)
                if (!SpeichereAtomar(ziele)) ++fehlschlaege;
        });
    for (auto& f : t) f.join();
    EXPECT_EQ(fehlschlaege, 0);
    const std::string m = Inhalt(Pfad("m.rxm")), z = Inhalt(Pfad("m.rxm_z"));
    ASSERT_FALSE(m.empty());
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z[0] - 'A', m[0] - 'a');
    EXPECT_EQ((std::vector<std::string>{"m.rxm", "m.rxm_z"}), Eintraege());
}

// Threads saving the same file at once (each save its own descriptors, as separate processes):
// every save succeeds and the file holds one of them whole.
TEST_F(Atomar, GleichzeitigeSpeicherungenDerselbenDatei)
{
    constexpr int Faeden = 4, Runden = 25;
    std::vector<int> fehlschlaege(Faeden, 0);
    std::vector<std::thread> t;
    for (int i = 0; i < Faeden; ++i)
        t.emplace_back([&, i] {
            const std::string inhalt(4096, static_cast<char>('a' + i));
            for (int r = 0; r < Runden; ++r) {
                std::string fehler;
                if (!SpeichereAtomar(Pfad("m.rxm"), std::string_view(inhalt), &fehler)) {
                    ++fehlschlaege[static_cast<std::size_t>(i)];
                    ADD_FAILURE() << fehler;
                }
            }
        });
    for (auto& f : t) f.join();
    EXPECT_EQ(fehlschlaege, std::vector<int>(Faeden, 0));
    const std::string ende = Inhalt(Pfad("m.rxm"));
    ASSERT_EQ(ende.size(), 4096u);
    EXPECT_EQ(ende, std::string(4096, ende[0]));
    EXPECT_EQ(Eintraege(), std::vector<std::string>{"m.rxm"});
}

// Lines longer than the bound are read as empty lines without being held; reading ends after
// the lines asked for.
TEST_F(Atomar, ZeilenBegrenztLesen)
{
    struct Fall { std::string inhalt; std::size_t zeilen, laenge; std::string gelesen; };
    const std::string lang(1u << 20, 'x');
    const Fall faelle[] = {
        {"a\nbb\nccc\n", 10, 3, "a\nbb\nccc\n"},
        {"a\nbb\ncccc\nd", 10, 3, "a\nbb\n\nd"},
        {"a\r\nbbb\r\nbbbb\r\n", 10, 3, "a\r\nbbb\r\n\n"},
        {"a\nbb\nccc\n", 2, 3, "a\nbb\n"},
        {"abcd", 10, 3, ""},
        {"abc", 10, 3, "abc"},
        {"", 10, 3, ""},
        {lang + "\n1\n" + lang + "\n2", 10, 4096, "\n1\n\n2"},
    };
    for (const Fall& f : faelle) {
        Schreibe(Pfad("z.ini"), f.inhalt);
        std::string gelesen = "alt";
        ASSERT_TRUE(LiesZeilenBegrenzt(Pfad("z.ini"), f.zeilen, f.laenge, gelesen));
        EXPECT_EQ(gelesen, f.gelesen) << f.inhalt.substr(0, 20);
    }
    std::string gelesen;
    EXPECT_FALSE(LiesZeilenBegrenzt(Pfad("fehlt.ini"), 10, 10, gelesen));
}

} // namespace
