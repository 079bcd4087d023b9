// Rewrites of the results file: failed writes, other programs storing beside this one, links,
// long names and read-only folders.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <thread>

#include "platform/core/Dateieingriff.h"
#include "platform/core/Kindprozess.h"
#include "platform/core/SperreWartet.h"
#include "ErgebnisDateiFixture.h"

namespace rahmex::test {
namespace {

// Files of this process may grow to `bytes` only (a full disk that root cannot write past
// either); writes beyond fail with EFBIG instead of a signal.
class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = vorher_;
        neu.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze()
    {
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signal_);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

private:
    rlimit vorher_{};
    void (*signal_)(int) = SIG_DFL;
};

// Names in the folder of the results file, sorted.
std::vector<std::string> OrdnerInhalt(const std::string& ordner)
{
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(ordner)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
}

// A rewrite that fails keeps the old file, the list, and leaves no temporary file of its own.
enum class Aenderung { Speichern, Loeschen, Umbenennen };
enum class Hindernis { DateiZuGross, AlteDateiKaputt };

struct NeuschriftFall {
    const char* name;
    Aenderung aenderung;
    Hindernis hindernis;
    const char* meldung;
};

class ErgebnisNeuschrift : public ErgebnisDatei, public ::testing::WithParamInterface<NeuschriftFall> {};

TEST_P(ErgebnisNeuschrift, AlteDateiUndListeBleiben)
{
    const NeuschriftFall& f = GetParam();
    BaueDatei(3);
    if (f.hindernis == Hindernis::AlteDateiKaputt) {
        const std::string b = Inhalt(ErgebnisDateiName);
        SchreibeInhalt(ErgebnisDateiName, b.substr(0, b.size() - 1));
    }
    const std::string vorher = Inhalt(ErgebnisDateiName);
    const std::vector<std::string> titel = Titel();
    const std::vector<std::string> dateien = OrdnerInhalt(Ordner());

    std::optional<Dateigrenze> grenze;
    if (f.hindernis == Hindernis::DateiZuGross) grenze.emplace(64); // less than a header of three titles
    bool ok = true;
    switch (f.aenderung) {
    case Aenderung::Speichern:
        ok = Speichere("D", 4);
        break;
    case Aenderung::Loeschen:
        ok = LoescheErgebnis(1);
        break;
    case Aenderung::Umbenennen:
        ErgSpeicherListe[1].Bezeichnung = "neu";
        ok = UmbenenneErgebnis();
        break;
    }
    grenze.reset();
    EXPECT_FALSE(ok);
    ASSERT_EQ(Meldungen().size(), 1u);
    // A write fault names the system's reason on the next line.
    const std::string m = Meldungen()[0];
    EXPECT_EQ(m.substr(0, std::strlen(f.meldung)), f.meldung);
    if (f.hindernis == Hindernis::DateiZuGross) EXPECT_NE(m.find("\r\n" + ErgebnisDateiName), std::string::npos) << m;
    else EXPECT_EQ(m, f.meldung);
    EXPECT_EQ(Inhalt(ErgebnisDateiName), vorher);
    EXPECT_EQ(Titel(), titel);
    EXPECT_EQ(OrdnerInhalt(Ordner()), dateien);
}

const char* const Schreibfehler = "Die Ergebnisdatei modell.erg konnte nicht geschrieben werden!";
const char* const Lesefehler = "Die Ergebnisdatei modell.erg ist beschädigt und kann nicht gelesen werden!";

INSTANTIATE_TEST_SUITE_P(
    Faelle, ErgebnisNeuschrift,
    ::testing::Values(
        NeuschriftFall{"SpeichernZuGross", Aenderung::Speichern, Hindernis::DateiZuGross, Schreibfehler},
        NeuschriftFall{"LoeschenZuGross", Aenderung::Loeschen, Hindernis::DateiZuGross, Schreibfehler},
        NeuschriftFall{"UmbenennenZuGross", Aenderung::Umbenennen, Hindernis::DateiZuGross, Schreibfehler},
        NeuschriftFall{"SpeichernKaputt", Aenderung::Speichern, Hindernis::AlteDateiKaputt, Lesefehler},
        NeuschriftFall{"LoeschenKaputt", Aenderung::Loeschen, Hindernis::AlteDateiKaputt, Lesefehler},
        NeuschriftFall{"UmbenennenKaputt", Aenderung::Umbenennen, Hindernis::AlteDateiKaputt, Lesefehler}),
    [](const auto& i) { return std::string(i.param.name); });

// Another program stored or deleted sets of the same file (or the file) after this one read its
// list: the file reads whole, so it is not called damaged. A store reads the file's sets again
// and adds its own after them; a delete or a rename, whose set the list may no longer name,
// reads the list again, says so and changes nothing.
enum class Fremd { Gespeichert, Geloescht, DateiGeloescht };

struct FremdFall {
    const char* name;
    int saetze;              // sets stored by this program first
    Fremd fremd;
    Aenderung aenderung;
    bool ok;
    std::vector<std::string> liste; // titles of the list afterwards (and of the file)
};

class ErgebnisFremdGeaendert : public ErgebnisDatei, public ::testing::WithParamInterface<FremdFall> {};

TEST_P(ErgebnisFremdGeaendert, NichtBeschaedigt)
{
    const FremdFall& f = GetParam();
    BaueDatei(f.saetze);
    // What the other program does, with this program's list left as it was.
    std::vector<TSavedErg> liste;
    for (const auto& e : ErgSpeicherListe) liste.push_back(*e);
    switch (f.fremd) {
    case Fremd::Gespeichert: ASSERT_TRUE(Speichere("X", 7)); break;
    case Fremd::Geloescht: ASSERT_TRUE(LoescheErgebnis(f.saetze - 1)); break;
    case Fremd::DateiGeloescht: std::remove(ErgebnisDateiName.c_str()); break;
    }
    ErgSpeicherListe.Clear();
    for (const TSavedErg& e : liste) ErgSpeicherListe.Add(std::make_unique<TSavedErg>(e));
    const std::string vorher = Inhalt(ErgebnisDateiName);

    bool ok = false;
    switch (f.aenderung) {
    case Aenderung::Speichern: ok = Speichere("D", 4); break;
    case Aenderung::Loeschen: ok = LoescheErgebnis(0); break;
    case Aenderung::Umbenennen:
        ErgSpeicherListe[0].Bezeichnung = "neu";
        ok = UmbenenneErgebnis();
        break;
    }
    EXPECT_EQ(ok, f.ok);
    const std::vector<std::string> geaendert{
        "Die Ergebnisdatei modell.erg wurde inzwischen von einem anderen Programm geändert.\r\nIhre Liste wurde neu "
        "gelesen; bitte wiederholen Sie den Vorgang."};
    EXPECT_EQ(Meldungen(), f.ok ? std::vector<std::string>{} : geaendert);
    EXPECT_EQ(Titel(), f.liste);
    if (!f.ok) EXPECT_EQ(Inhalt(ErgebnisDateiName), vorher);
    // The file holds what the list says, every set whole.
    ASSERT_TRUE(PruefeErgebnisDatei());
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), f.liste);
    if (f.ok && f.aenderung == Aenderung::Speichern) {
        ASSERT_TRUE(LadeErgebnis(static_cast<int>(f.liste.size()) - 1));
        EXPECT_TRUE(HatErgebnisse(4));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ErgebnisFremdGeaendert,
    ::testing::Values(
        FremdFall{"SpeichernNachFremdemSpeichern", 2, Fremd::Gespeichert, Aenderung::Speichern, true, {"A", "B", "X", "D"}},
        FremdFall{"SpeichernNachFremdemLoeschen", 2, Fremd::Geloescht, Aenderung::Speichern, true, {"A", "D"}},
        FremdFall{"SpeichernNachGeloeschterDatei", 2, Fremd::DateiGeloescht, Aenderung::Speichern, true, {"D"}},
        FremdFall{"ErstesSpeichernNachFremdemSpeichern", 0, Fremd::Gespeichert, Aenderung::Speichern, true, {"X", "D"}},
        FremdFall{"LoeschenNachFremdemSpeichern", 2, Fremd::Gespeichert, Aenderung::Loeschen, false, {"A", "B", "X"}},
        FremdFall{"LoeschenNachFremdemLoeschen", 3, Fremd::Geloescht, Aenderung::Loeschen, false, {"A", "B"}},
        FremdFall{"LetztenLoeschenNachFremdemSpeichern", 1, Fremd::Gespeichert, Aenderung::Loeschen, false, {"A", "X"}},
        FremdFall{"UmbenennenNachFremdemSpeichern", 2, Fremd::Gespeichert, Aenderung::Umbenennen, false,
                  {"A", "B", "X"}}),
    [](const auto& i) { return std::string(i.param.name); });

// A store reads the old file under the lock of its save: while another program's save of the
// file holds it, the store waits, and then adds its set to those the other one stored.
TEST_F(ErgebnisDatei, SpeichernWartetAufDasAndereProgramm)
{
    if (!fs::exists("/proc/locks")) GTEST_SKIP() << "no /proc/locks to see a save wait";
    BaueDatei(2);
    const std::string zwei = Inhalt(ErgebnisDateiName);
    ASSERT_TRUE(Speichere("X", 7));
    const std::string drei = Inhalt(ErgebnisDateiName);
    SchreibeInhalt(ErgebnisDateiName, zwei);
    ErgSpeicherListe.Delete(2);

    const std::vector<std::string> pfad{ErgebnisDateiName};
    std::optional<platform::Speichersperre> andere(std::in_place, pfad);
    std::atomic<bool> fertig{false};
    bool ok = false;
    std::thread t([&] {
        ok = Speichere("D", 4);
        fertig = true;
    });
    while (!fertig && !SperreWartet()) std::this_thread::yield();
    EXPECT_FALSE(fertig);
    SchreibeInhalt(ErgebnisDateiName, drei); // the other program's set X
    andere.reset();
    t.join();
    EXPECT_TRUE(ok);
    EXPECT_TRUE(Meldungen().empty()) << ::testing::PrintToString(Meldungen());
    EXPECT_EQ(Titel(), (std::vector<std::string>{"A", "B", "X", "D"}));
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), (std::vector<std::string>{"A", "B", "X", "D"}));
    ASSERT_TRUE(LadeErgebnis(3));
    EXPECT_TRUE(HatErgebnisse(4));
}

// Another program changes the results file: it holds the lock of the saves while it puts its
// file in place. This program's change, in a process of its own, waits for that lock and then
// works on the file as the other one left it: it neither deletes a set the other stored, nor
// puts back one the other deleted, nor gives a set another set's title.
enum class Tat { Loeschen, Umbenennen, Pruefen };

struct AnderesProgrammFall {
    const char* name;
    int saetze;                     // sets "A", "B", … of the file and of this program's list
    bool fremdesModell;             // the file holds sets of a model with another bar count instead
    std::vector<std::string> fremd; // the other program's steps on this program's file (Tue), whose result it puts in place
    Tat tat;                        // this program's change (of its list's first set)
    bool ok;
    std::vector<std::string> liste; // this program's list afterwards
    std::vector<std::string> datei; // the file's sets afterwards
    bool geaendert;                 // this program says that another one changed the file
};

void PrintTo(const AnderesProgrammFall& f, std::ostream* os) { *os << f.name; }

class ErgebnisNebenAnderemProgramm : public ErgebnisDatei,
                                     public ::testing::WithParamInterface<AnderesProgrammFall> {};

TEST_P(ErgebnisNebenAnderemProgramm, WartetUndAendertNurSeineSaetze)
{
    if (!fs::exists("/proc/locks")) GTEST_SKIP() << "no /proc/locks to see a change wait";
    const AnderesProgrammFall& f = GetParam();
    BaueModell(3, 4);
    for (int i = 0; i < f.saetze; ++i) ASSERT_TRUE(SpeichereSatz(std::string(1, static_cast<char>('A' + i))));
    const std::string eigene = Inhalt(ErgebnisDateiName);
    std::vector<TSavedErg> liste;
    for (const auto& e : ErgSpeicherListe) liste.push_back(*e);
    // The other program's file: its steps on this one's.
    for (const std::string& s : f.fremd) ASSERT_TRUE(Tue(s)) << s;
    const std::string fremd = Inhalt(ErgebnisDateiName);
    SchreibeInhalt(ErgebnisDateiName, eigene);
    ErgSpeicherListe.Clear();
    for (const TSavedErg& t : liste) ErgSpeicherListe.Add(std::make_unique<TSavedErg>(t));
    if (f.fremdesModell) SchreibeInhalt(ErgebnisDateiName, MitI32(Inhalt(ErgebnisDateiName), 8, 4));
    ASSERT_TRUE(Meldungen().empty()) << Meldungen()[0];

    Kindprozess dieses([&] {
        bool ok = false;
        switch (f.tat) {
        case Tat::Loeschen: ok = LoescheErgebnis(0); break;
        case Tat::Umbenennen:
            ErgSpeicherListe[0].Bezeichnung = "neu";
            ok = UmbenenneErgebnis(0);
            break;
        case Tat::Pruefen: ok = PruefeErgebnisDatei(); break;
        }
        return std::string(ok ? "ok" : "nein") + "|" + Verbunden(Titel()) + "|" + Verbunden(Meldungen());
    });
    ASSERT_TRUE(dieses.Laeuft());
    bool wartete = false;
    {
        const std::vector<std::string> pfad{ErgebnisDateiName};
        const platform::Speichersperre andere(pfad);
        dieses.Los();
        wartete = dieses.WartetAufSperre();
        SchreibeInhalt(Pfad("anderes.erg"), fremd);
        fs::rename(Pfad("anderes.erg"), ErgebnisDateiName);
    }
    const std::string geaendert =
        "Die Ergebnisdatei modell.erg wurde inzwischen von einem anderen Programm geändert.\r\nIhre Liste wurde neu "
        "gelesen; bitte wiederholen Sie den Vorgang.";
    EXPECT_EQ(dieses.Ende(), std::string(f.ok ? "ok" : "nein") + "|" + Verbunden(f.liste) + "|" +
                                 (f.geaendert ? geaendert : ""));
    EXPECT_TRUE(wartete);

    // Every set of the file holds the results of its title.
    ErgSpeicherListe.Clear();
    ASSERT_EQ(fs::exists(ErgebnisDateiName), !f.datei.empty());
    if (f.datei.empty()) return;
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), f.datei);
    for (int i = 0; i < ErgSpeicherListe.Count(); ++i) {
        const std::string titel = ErgSpeicherListe[i].Bezeichnung;
        ASSERT_TRUE(LadeErgebnis(i));
        EXPECT_TRUE(HatErgebnisse(titel == "neu" ? 1 : SaatVon(titel))) << titel;
        EXPECT_EQ(ErgSpeicherListe[i].Berechnet_am, "am " + (titel == "neu" ? std::string("A") : titel.substr(0, 1)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ErgebnisNebenAnderemProgramm,
    ::testing::Values(
        AnderesProgrammFall{"LetztenLoeschenNachFremdemSpeichern", 1, false, {"+X"}, Tat::Loeschen, false,
                            {"A", "X"}, {"A", "X"}, true},
        AnderesProgrammFall{"LetztenLoeschenNachFremdemErsetzen", 1, false, {"-A", "+X"}, Tat::Loeschen, false, {"X"},
                            {"X"}, true},
        AnderesProgrammFall{"LetztenLoeschenOhneFremdeAenderung", 1, false, {}, Tat::Loeschen, true, {}, {}, false},
        AnderesProgrammFall{"LoeschenNachFremdemSpeichern", 2, false, {"+X"}, Tat::Loeschen, false,
                            {"A", "B", "X"}, {"A", "B", "X"}, true},
        AnderesProgrammFall{"UmbenennenNachFremdemLoeschenUndSpeichern", 2, false, {"-B", "+C"}, Tat::Umbenennen,
                            false, {"A", "C"}, {"A", "C"}, true},
        AnderesProgrammFall{"UmbenennenDesFremdErsetztenSatzes", 2, false, {"-A", "+C"}, Tat::Umbenennen, false,
                            {"B", "C"}, {"B", "C"}, true},
        AnderesProgrammFall{"UmbenennenNachFremdemSpeichern", 2, false, {"+X"}, Tat::Umbenennen, false,
                            {"A", "B", "X"}, {"A", "B", "X"}, true},
        AnderesProgrammFall{"UmbenennenOhneFremdeAenderung", 2, false, {}, Tat::Umbenennen, true, {"neu", "B"},
                            {"neu", "B"}, false},
        AnderesProgrammFall{"UmbenennenNachFremdemUmbenennen", 2, false, {"B>B*"}, Tat::Umbenennen, true,
                            {"neu", "B*"}, {"neu", "B*"}, false},
        AnderesProgrammFall{"PruefenWaehrendFremdemSpeichern", 1, true, {"+X"}, Tat::Pruefen, true, {"A"},
                            {"A", "X"}, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(ErgebnisDatei, SchreibfehlerAufEnglisch)
{
    BaueDatei(1);
    SpracheEnglisch = true;
    {
        Dateigrenze grenze(64);
        EXPECT_FALSE(Speichere("B", 2));
    }
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0].rfind("The result-file modell.erg could not be written!\r\n", 0), 0u) << Meldungen()[0];
    EXPECT_EQ(Titel(), std::vector<std::string>{"A"});
}

// A rewrite goes where a link points, keeps the file's permission bits and removes what an
// interrupted rewrite left beside the file.
TEST_F(ErgebnisDatei, NeuschriftFolgtVerknuepfungUndBehaeltRechte)
{
    fs::create_directory(Pfad("daten"));
    ErgebnisDateiName = Pfad("daten/echt.erg");
    BaueDatei(1);
    fs::create_symlink("daten/echt.erg", Pfad("modell.erg"));
    ErgebnisDateiName = Pfad("modell.erg");
    ::chmod(Pfad("daten/echt.erg").c_str(), 0600);
    SchreibeInhalt(Pfad("daten/echt.erg.tmpAb12Z9"), std::string(4096, 'x')); // killed rewrites
    SchreibeInhalt(Pfad("daten/echt.erg.alt0a1b2c"), "x");
    SchreibeInhalt(TemporaereErgebnisDatei(), "x");                         // of an earlier version
    SchreibeInhalt(Pfad("daten/anders.erg.tmpAb12Z9"), "x");                // another file's: kept

    ASSERT_TRUE(Speichere("B", 2));
    EXPECT_TRUE(fs::is_symlink(Pfad("modell.erg")));
    EXPECT_EQ(fs::read_symlink(Pfad("modell.erg")), "daten/echt.erg");
    struct stat st{};
    ASSERT_EQ(::stat(Pfad("daten/echt.erg").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(OrdnerInhalt(Pfad("daten")), (std::vector<std::string>{"anders.erg.tmpAb12Z9", "echt.erg"}));
    EXPECT_EQ(OrdnerInhalt(Ordner()), (std::vector<std::string>{"daten", "modell.erg"}));

    // the new data are those of the link's target
    ErgSpeicherListe.Clear();
    ASSERT_TRUE(PruefeErgebnisDatei());
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), (std::vector<std::string>{"A", "B"}));
    ASSERT_TRUE(LadeErgebnis(1));
    EXPECT_TRUE(HatErgebnisse(2));
    ErgSpeicherListe[0].Bezeichnung = "C";
    ASSERT_TRUE(UmbenenneErgebnis());
    ASSERT_TRUE(LoescheErgebnis(1));
    EXPECT_TRUE(fs::is_symlink(Pfad("modell.erg")));
    ASSERT_EQ(::stat(Pfad("daten/echt.erg").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(Meldungen().empty());
}

// The results file of a model whose name takes 250 bytes: every change rewrites it in place,
// with nothing left beside it.
TEST_F(ErgebnisDatei, LangerNameWirdGeschrieben)
{
    const std::string datei = std::string(246, 'e') + ".erg";
    ErgebnisDateiName = Pfad(datei);
    ASSERT_NO_FATAL_FAILURE(BaueDatei(3));
    ErgSpeicherListe[1].Bezeichnung = "neu";
    ASSERT_TRUE(UmbenenneErgebnis());
    ASSERT_TRUE(LoescheErgebnis(0));
    EXPECT_TRUE(Meldungen().empty()) << Meldungen()[0];
    EXPECT_EQ(OrdnerInhalt(Ordner()), std::vector<std::string>{datei});
    ErgSpeicherListe.Clear();
    ASSERT_TRUE(LeseErgebnisListe());
    EXPECT_EQ(Titel(), (std::vector<std::string>{"neu", "C"}));
    ASSERT_TRUE(LadeErgebnis(1));
    EXPECT_TRUE(HatErgebnisse(3));
}

// A store into a folder it may not write keeps the file and the list and says why: with the
// folder's permission bits (not as root, who writes anyway) and, as every user, with the
// temporary file's creation failing as it does there.
TEST_F(ErgebnisDatei, SchreibgeschuetzterOrdnerLaesstDieDatei)
{
    BaueDatei(2);
    const std::string vorher = Inhalt(ErgebnisDateiName);
    for (const bool rechte : {true, false}) {
        SCOPED_TRACE(rechte ? "Rechte" : "Eingriff");
        if (rechte && ::geteuid() == 0) continue; // root writes into read-only folders
        std::optional<platform::GesetzterEingriff> eingriff;
        if (rechte)
            fs::permissions(Ordner(), fs::perms::owner_read | fs::perms::owner_exec);
        else
            eingriff.emplace([](platform::Dateischritt s, const std::string&) {
                return s == platform::Dateischritt::Anlegen ? EACCES : 0;
            });
        const bool ok = Speichere("C", 3);
        eingriff.reset();
        fs::permissions(Ordner(), fs::perms::owner_all);
        EXPECT_FALSE(ok);
        ASSERT_EQ(Meldungen().size(), 1u);
        EXPECT_EQ(Meldungen()[0], std::string(Schreibfehler) + "\r\n" + ErgebnisDateiName + ": " + std::strerror(EACCES));
        EXPECT_EQ(Inhalt(ErgebnisDateiName), vorher);
        EXPECT_EQ(Titel(), (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(OrdnerInhalt(Ordner()), std::vector<std::string>{"modell.erg"});
        dlg_.Leeren();
    }
}

// A rename whose new file cannot be made or put in place keeps the file, gives the list the
// titles the file holds back and says why, in the program's language; the title typed is not
// left in the list as if it were stored. The rename of one set and of every title alike.
struct UmbenennFehlerFall {
    const char* name;
    platform::Dateischritt schritt;
    int fehler;
    int satz; // -1: every title of the list
    bool englisch;
    const char* meldung;
};

void PrintTo(const UmbenennFehlerFall& f, std::ostream* os) { *os << f.name; }

class ErgebnisUmbenennenNichtGeschrieben : public ErgebnisDatei,
                                          public ::testing::WithParamInterface<UmbenennFehlerFall> {};

TEST_P(ErgebnisUmbenennenNichtGeschrieben, ListeBehaeltDenAltenTitel)
{
    const UmbenennFehlerFall& f = GetParam();
    BaueDatei(3);
    const std::string vorher = Inhalt(ErgebnisDateiName);
    SpracheEnglisch = f.englisch;
    bool ok = true;
    {
        const platform::GesetzterEingriff eingriff(
            [&](platform::Dateischritt s, const std::string&) { return s == f.schritt ? f.fehler : 0; });
        ErgSpeicherListe[1].Bezeichnung = "neu";
        ok = UmbenenneErgebnis(f.satz);
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{std::string(f.meldung) + "\r\n" + ErgebnisDateiName + ": " +
                                                    std::strerror(f.fehler)});
    EXPECT_EQ(Titel(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Inhalt(ErgebnisDateiName), vorher);
    EXPECT_EQ(OrdnerInhalt(Ordner()), std::vector<std::string>{"modell.erg"});
    // typed again, the title is stored
    dlg_.Leeren();
    ErgSpeicherListe[1].Bezeichnung = "neu";
    EXPECT_TRUE(UmbenenneErgebnis(f.satz));
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_TRUE(DateiHaelt({"A", "neu=B", "C"}));
}

const char* const NichtGeschrieben = "The result-file modell.erg could not be written!";

INSTANTIATE_TEST_SUITE_P(
    Faelle, ErgebnisUmbenennenNichtGeschrieben,
    ::testing::Values(
        UmbenennFehlerFall{"NeueDateiNichtAngelegt", platform::Dateischritt::Anlegen, EACCES, 1, false, Schreibfehler},
        UmbenennFehlerFall{"NeueDateiNichtAngelegtEnglisch", platform::Dateischritt::Anlegen, EROFS, 1, true,
                           NichtGeschrieben},
        UmbenennFehlerFall{"AlleTitelNeueDateiNichtAngelegt", platform::Dateischritt::Anlegen, ENOSPC, -1, false,
                           Schreibfehler},
        UmbenennFehlerFall{"NichtErsetzt", platform::Dateischritt::Ersetzen, EBUSY, 1, false, Schreibfehler},
        UmbenennFehlerFall{"AlleTitelNichtErsetztEnglisch", platform::Dateischritt::Ersetzen, EPERM, -1, true,
                           NichtGeschrieben}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
