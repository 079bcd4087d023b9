// The results file beside other programs: another program (a process of its own) stores,
// deletes or renames sets after this program read its list; this program then loads, stores,
// deletes or renames with the list it has. Its list names sets by their place; a set is only
// ever loaded, deleted or renamed as the set the list means, and no operation gives a set back
// the title another program took from it.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/core/Dateieingriff.h"
#include "platform/core/Haltepunkt.h"
#include "platform/core/Kindprozess.h"
#include "platform/core/SperreWartet.h"
#include "ErgebnisDateiFixture.h"
#include "rahmex/model/ErgebnisformZustand.h"

namespace rahmex::test {
namespace {

// A program with a model of 3 bars and 4 nodes.
class ErgebnisProgramme : public ErgebnisDatei {
protected:
    void SetUp() override
    {
        ErgebnisDatei::SetUp();
        BaueModell(3, 4);
    }

    // The model gets a bar ('S') or a node ('K') more.
    static void ErweitereModell(char was)
    {
        if (was == 'S') {
            TStab& s = StabListe.Add();
            s.KnA = 0;
            s.KnE = 1;
        } else {
            KnotenListe.Add();
        }
    }

    // A step of the other program: "#S" or "#K" changes its model by a bar or a node, then
    // stores G and H as its command does: the check removes the file of the model as it was.
    bool TueAnderes(const std::string& schritt)
    {
        if (schritt[0] != '#') return Tue(schritt);
        ErweitereModell(schritt[1]);
        const bool entfernt = !PruefeErgebnisDatei() && !fs::exists(ErgebnisDateiName);
        ErgSpeicherListe.Clear();
        const bool g = SpeichereSatz("G"), h = SpeichereSatz("H");
        return entfernt && g && h;
    }
};

// A Bericht written in a table: "+geaendert" stands for the message that the list was read again.
std::string Erwartet(std::string bericht)
{
    const std::string geaendert =
        "Die Ergebnisdatei modell.erg wurde inzwischen von einem anderen Programm geändert.\r\nIhre Liste wurde neu "
        "gelesen; bitte wiederholen Sie den Vorgang.";
    if (const auto p = bericht.find("+geaendert"); p != std::string::npos) bericht.replace(p, 10, geaendert);
    return bericht;
}

struct FremdFall {
    const char* name;
    bool gleicheZeit;                 // every set calculated in the same second
    std::vector<std::string> vorher;  // sets stored by this program: its list
    std::vector<std::string> anderes; // the other program's steps, with the list it reads first
    std::string dieses;               // this program's step, with its list as it was
    std::string bericht;              // this program's Bericht afterwards ("+geaendert": the message)
    std::string geladen;              // the set whose results are loaded, "" none
    std::vector<std::string> datei;   // the file's sets afterwards
};

void PrintTo(const FremdFall& f, std::ostream* os) { *os << f.name; }

class ErgebnisMitAlterListe : public ErgebnisProgramme, public ::testing::WithParamInterface<FremdFall> {};

TEST_P(ErgebnisMitAlterListe, MeintDieSaetzeDerListe)
{
    const FremdFall& f = GetParam();
    if (f.gleicheZeit) Zeit = "Berechnet am 16.12.2025, 16:13:05 Uhr";
    for (const std::string& t : f.vorher) ASSERT_TRUE(SpeichereSatz(t));
    Kindprozess anderes([&] {
        dlg_.Leeren();
        bool ok = LeseErgebnisListe();
        for (const std::string& s : f.anderes) ok = Tue(s) && ok;
        return Bericht(ok);
    });
    ASSERT_TRUE(anderes.Laeuft());
    anderes.Los();
    ASSERT_EQ(anderes.Ende().substr(0, 3), "ok|");

    const bool ok = Tue(f.dieses);
    EXPECT_EQ(Bericht(ok), Erwartet(f.bericht));
    if (f.dieses[0] == '?') {
        if (f.geladen.empty())
            EXPECT_TRUE(ErgVektorListe.Leer()) << "results were loaded";
        else
            EXPECT_TRUE(HatErgebnisse(SaatVon(f.geladen)));
    }
    EXPECT_TRUE(DateiHaelt(f.datei));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ErgebnisMitAlterListe,
    ::testing::Values(
        // loading by the list's place
        FremdFall{"LadenNachFremdemLoeschen", false, {"A", "B", "C"}, {"-A"}, "?B", "nein|B;C|+geaendert", "", {"B", "C"}},
        FremdFall{"LadenNachZweiFremdenLoeschungen", false, {"A", "B", "C"}, {"-A", "-B"}, "?B", "nein|C|+geaendert", "", {"C"}},
        FremdFall{"LadenNachFremdemLeeren", false, {"A", "B"}, {"-A", "-B"}, "?B", "nein||+geaendert", "", {}},
        FremdFall{"LadenNachFremdemSpeichern", false, {"A", "B"}, {"+C"}, "?B", "ok|A;B|", "B", {"A", "B", "C"}},
        FremdFall{"LadenNachFremdemUmbenennen", false, {"A", "B"}, {"B>R"}, "?B", "ok|A;B|", "B", {"A", "R=B"}},
        // stores and deletes keep the titles another program gave
        FremdFall{"SpeichernNachFremdemUmbenennen", false, {"A", "B"}, {"B>R"}, "+C", "ok|A;R;C|", "", {"A", "R=B", "C"}},
        FremdFall{"LoeschenNachFremdemUmbenennen", false, {"A", "B", "C"}, {"B>R"}, "-A", "ok|R;C|", "", {"R=B", "C"}},
        FremdFall{"LoeschenDesFremdUmbenannten", false, {"A", "B"}, {"B>R"}, "-B", "ok|A|", "", {"A"}},
        FremdFall{"UmbenennenNachFremdemUmbenennen", false, {"A", "B"}, {"B>R"}, "A>N", "ok|N;R|", "", {"N=A", "R=B"}},
        // sets calculated in the same second
        FremdFall{"GleicheZeitUmbenennenNachFremdemErsetzen", true, {"A", "B"}, {"-B", "+C"}, "B>N", "nein|A;C|+geaendert", "",
                  {"A", "C"}},
        FremdFall{"GleicheZeitLoeschenNachFremdemErsetzen", true, {"A", "B"}, {"-B", "+C"}, "-A", "nein|A;C|+geaendert", "",
                  {"A", "C"}},
        FremdFall{"GleicheZeitLoeschenDesErsetzten", true, {"A", "B"}, {"-B", "+C"}, "-B", "nein|A;C|+geaendert", "",
                  {"A", "C"}},
        FremdFall{"GleicheZeitLadenDesErsetzten", true, {"A", "B"}, {"-B", "+C"}, "?B", "nein|A;C|+geaendert", "", {"A", "C"}},
        FremdFall{"GleicheZeitLetztenLoeschenNachFremdemErsetzen", true, {"A"}, {"-A", "+B"}, "-A", "nein|B|+geaendert", "",
                  {"B"}},
        FremdFall{"GleicheZeitSpeichern", true, {"A"}, {"+B"}, "+C", "ok|A;B;C|", "", {"A", "B", "C"}}),
    [](const auto& i) { return std::string(i.param.name); });

// Another program deletes the file's last set while this program changes the file with a list
// that names other sets: at the first open of the file that this program makes without holding
// a lock (where a re-reading of the list after the lock would stand), or at its first open under
// the lock (the other program then waits for it). The other program's delete is placed there by
// halting this program in a hook of the file's reader; nothing depends on timing. A store adds
// its set to what the file holds, a delete or a rename reads the list again; nothing is called
// damaged.
enum class Ort { OhneSperre, UnterSperre };

struct FensterFall {
    const char* name;
    std::vector<std::string> vorher;  // sets stored by this program: its list
    std::vector<std::string> anderes; // the other program's steps before; then it deletes its list's last set
    std::string dieses;
    Ort stelle;
    std::string bericht;        // of this program
    std::string andererBericht; // of the other program's delete
    std::vector<std::string> datei;
};

void PrintTo(const FensterFall& f, std::ostream* os) { *os << f.name; }

class ErgebnisLetzterSatzFremdGeloescht : public ErgebnisProgramme,
                                         public ::testing::WithParamInterface<FensterFall> {};

TEST_P(ErgebnisLetzterSatzFremdGeloescht, NichtBeschaedigt)
{
    if (!fs::exists("/proc/locks")) GTEST_SKIP() << "no /proc/locks to see a lock held";
    const FensterFall& f = GetParam();
    for (const std::string& t : f.vorher) ASSERT_TRUE(SpeichereSatz(t));
    Haltepunkt andererHalt, diesesHalt;
    Kindprozess anderes([&] {
        bool ok = LeseErgebnisListe();
        for (const std::string& s : f.anderes) ok = Tue(s) && ok;
        dlg_.Leeren();
        andererHalt.Halte();
        return Bericht(ok && LoescheErgebnis(ErgSpeicherListe.Count() - 1));
    });
    Kindprozess dieses([&] {
        bool gehalten = false;
        const platform::GesetzterEingriff eingriff([&](platform::Dateischritt s, const std::string&) {
            if (s == platform::Dateischritt::Lesen && !gehalten &&
                SperreGehalten() == (f.stelle == Ort::UnterSperre)) {
                gehalten = true;
                diesesHalt.Halte();
            }
            return 0;
        });
        return Bericht(Tue(f.dieses));
    });
    ASSERT_TRUE(anderes.Laeuft() && dieses.Laeuft());
    anderes.Los();
    ASSERT_TRUE(andererHalt.WarteAufHalt([&] { return anderes.Beendet(); }));
    dieses.Los();
    const bool gehalten = diesesHalt.WarteAufHalt([&] { return dieses.Beendet(); });
    andererHalt.Weiter();
    const bool wartete = anderes.WartetAufSperre();
    if (gehalten) diesesHalt.Weiter();
    EXPECT_EQ(dieses.Ende(), Erwartet(f.bericht));
    EXPECT_EQ(anderes.Ende(), Erwartet(f.andererBericht));
    // Under the lock the other program's delete waits for this program's change.
    if (f.stelle == Ort::UnterSperre) {
        EXPECT_TRUE(gehalten && wartete);
    }
    EXPECT_TRUE(DateiHaelt(f.datei));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ErgebnisLetzterSatzFremdGeloescht,
    ::testing::Values(
        FensterFall{"SpeichernOhneSperre", {"A"}, {"-A", "+B"}, "+C", Ort::OhneSperre, "ok|B;C|",
                    "nein|B;C|+geaendert", {"B", "C"}},
        FensterFall{"SpeichernUnterSperre", {"A"}, {"-A", "+B"}, "+C", Ort::UnterSperre, "ok|B;C|",
                    "nein|B;C|+geaendert", {"B", "C"}},
        FensterFall{"LoeschenOhneSperre", {"A", "B"}, {"-A"}, "-B", Ort::OhneSperre, "nein|B|+geaendert", "ok||", {}},
        FensterFall{"LoeschenUnterSperre", {"A", "B"}, {"-A"}, "-B", Ort::UnterSperre, "nein|B|+geaendert", "ok||", {}},
        FensterFall{"UmbenennenOhneSperre", {"A", "B"}, {"-A"}, "A>N", Ort::OhneSperre, "nein|B|+geaendert", "ok||", {}},
        FensterFall{"UmbenennenUnterSperre", {"A", "B"}, {"-A"}, "A>N", Ort::UnterSperre, "nein|B|+geaendert", "ok||",
                    {}}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test

namespace rahmex::test {
namespace {

// Another program changed the model (a bar or a node more) and stored sets of its own, G and H,
// after this program read its list; the file is whole, of the other model. That the file holds
// sets the list lacks comes first: it is left as it is and the list read again, without sets,
// since none of the file fits this model. A file that only this program's own change of its
// model made unfit goes with the list's last set.
struct ModellFall {
    const char* name;
    std::vector<std::string> vorher; // sets stored by this program: its list
    char anderes;                    // the other program's change of the model ('S', 'K'), 0 none
    char eigenes;                    // this program's own change before its step, 0 none
    std::string dieses;              // this program's step, with its list as it was
    std::string bericht;
    std::vector<std::string> datei;  // the file's sets afterwards, read with the changed model
};

void PrintTo(const ModellFall& f, std::ostream* os) { *os << f.name; }

class ErgebnisNachFremdemModell : public ErgebnisProgramme, public ::testing::WithParamInterface<ModellFall> {};

TEST_P(ErgebnisNachFremdemModell, LaesstDieFremdenSaetze)
{
    const ModellFall& f = GetParam();
    for (const std::string& t : f.vorher) ASSERT_TRUE(SpeichereSatz(t));
    if (f.anderes != 0) {
        Kindprozess anderes([&] {
            dlg_.Leeren();
            const bool ok = LeseErgebnisListe() && TueAnderes(std::string("#") + f.anderes);
            return Bericht(ok);
        });
        ASSERT_TRUE(anderes.Laeuft());
        anderes.Los();
        ASSERT_EQ(anderes.Ende().substr(0, 7), "ok|G;H|");
    }
    if (f.eigenes != 0) ErweitereModell(f.eigenes);
    dlg_.Leeren();
    const bool ok = Tue(f.dieses);
    EXPECT_EQ(Bericht(ok), Erwartet(f.bericht));
    if (f.dieses[0] == '?') {
        EXPECT_TRUE(ErgVektorListe.Leer()) << "results were loaded";
    }
    if (f.anderes != 0 && f.eigenes == 0) ErweitereModell(f.anderes);
    EXPECT_TRUE(DateiHaelt(f.datei));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ErgebnisNachFremdemModell,
    ::testing::Values(
        ModellFall{"LetztenLoeschen", {"A"}, 'S', 0, "-A", "nein||+geaendert", {"G", "H"}},
        ModellFall{"LetztenLoeschenNachNeuemKnoten", {"A"}, 'K', 0, "-A", "nein||+geaendert", {"G", "H"}},
        ModellFall{"VonZweiLoeschen", {"A", "B"}, 'S', 0, "-B", "nein||+geaendert", {"G", "H"}},
        ModellFall{"VonZweiLaden", {"A", "B"}, 'S', 0, "?A", "nein||+geaendert", {"G", "H"}},
        ModellFall{"VonZweiUmbenennen", {"A", "B"}, 'S', 0, "A>N", "nein||+geaendert", {"G", "H"}},
        ModellFall{"VonDreiMittlerenLoeschen", {"A", "B", "C"}, 'K', 0, "-B", "nein||+geaendert", {"G", "H"}},
        ModellFall{"VonDreiLetztenUmbenennen", {"A", "B", "C"}, 'S', 0, "C>N", "nein||+geaendert", {"G", "H"}},
        ModellFall{"VonDreiLaden", {"A", "B", "C"}, 'K', 0, "?C", "nein||+geaendert", {"G", "H"}},
        // both programs changed the model alike: the file fits, its sets come into the list
        ModellFall{"LetztenLoeschenBeiGleicherAenderung", {"A"}, 'S', 'S', "-A", "nein|G;H|+geaendert", {"G", "H"}},
        // only this program changed its model: its last set goes with the file
        ModellFall{"EigeneAenderungLetztenLoeschen", {"A"}, 0, 'S', "-A", "ok||", {}},
        ModellFall{"EigeneKnotenAenderungLetztenLoeschen", {"A"}, 0, 'K', "-A", "ok||", {}}),
    [](const auto& i) { return std::string(i.param.name); });

// A click on a panel of the stored-results window after another program changed the file: a
// refused load leaves the results shown and their title (BelastungsTitel) as they were, those of
// the set clicked before; a load gives the clicked set's results and title.
struct KlickFall {
    const char* name;
    std::vector<std::string> anderes; // the other program's steps, with the list it reads first
    int panel;                        // clicked with the results window open; panel 1 was before
    std::string bericht;              // this program's list and messages afterwards
    std::string geladen;              // the set whose results are shown
    KlickAusgang ausgang;
};

void PrintTo(const KlickFall& f, std::ostream* os) { *os << f.name; }

class ErgebnisKlickNachFremderAenderung : public ErgebnisProgramme,
                                         public ::testing::WithParamInterface<KlickFall> {};

TEST_P(ErgebnisKlickNachFremderAenderung, TitelDerGezeigtenErgebnisse)
{
    const KlickFall& f = GetParam();
    for (const char* t : {"A", "B", "C"}) ASSERT_TRUE(SpeichereSatz(t));
    LeereErgebnisse();
    BelastungsTitel = "Belastung aus den Lastfällen: LF1";
    ErgebnisformZustand z;
    ASSERT_EQ(KlickeUndLade(z, 1, false), KlickAusgang::GeladenUndZeigen);
    ASSERT_EQ(BelastungsTitel, "A");
    ASSERT_TRUE(HatErgebnisse(1));
    Kindprozess anderes([&] {
        dlg_.Leeren();
        bool ok = LeseErgebnisListe();
        for (const std::string& s : f.anderes) ok = TueAnderes(s) && ok;
        return Bericht(ok);
    });
    ASSERT_TRUE(anderes.Laeuft());
    anderes.Los();
    ASSERT_EQ(anderes.Ende().substr(0, 3), "ok|");

    dlg_.Leeren();
    const KlickAusgang ausgang = KlickeUndLade(z, f.panel, true);
    EXPECT_EQ(ausgang, f.ausgang);
    EXPECT_EQ(Bericht(ausgang != KlickAusgang::Abgelehnt), Erwartet(f.bericht));
    EXPECT_EQ(BelastungsTitel, f.geladen);
    EXPECT_TRUE(HatErgebnisse(SaatVon(f.geladen)));
    // the set loaded last is the one shown
    EXPECT_EQ(z.GeladenerSatz, ausgang == KlickAusgang::Abgelehnt ? 0 : f.panel - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ErgebnisKlickNachFremderAenderung,
    ::testing::Values(
        KlickFall{"NachFremdemLoeschen", {"-A"}, 3, "nein|B;C|+geaendert", "A", KlickAusgang::Abgelehnt},
        KlickFall{"NachFremdemErsetzen", {"-C", "+D"}, 3, "nein|A;B;D|+geaendert", "A", KlickAusgang::Abgelehnt},
        KlickFall{"NachFremdemModell", {"#S"}, 2, "nein||+geaendert", "A", KlickAusgang::Abgelehnt},
        KlickFall{"NachFremdemSpeichern", {"+D"}, 3, "ok|A;B;C|", "C", KlickAusgang::Geladen}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test

namespace rahmex::test {
namespace {

// Another program made the file one that this program cannot read after this program read its
// list: a newer version's, no results file, unreadable, or cut short. A step on the list's
// sets refuses, says why and leaves the file as it is, however many sets the list names.
struct UnlesbarFall {
    const char* name;
    std::vector<std::string> vorher; // sets stored by this program: its list
    char datei;                      // 'V' version 104, 'F' another file, 'U' unreadable, 'K' cut short
    std::string dieses;              // this program's step
    std::string bericht;             // "+version" and the like stand for the messages below
};

void PrintTo(const UnlesbarFall& f, std::ostream* os) { *os << f.name; }

std::string MitMeldung(std::string bericht)
{
    const std::pair<const char*, const char*> meldungen[] = {
        {"+version", "Diese Ergebnisdatei liegt in der Version 104 vor und kann nicht gelesen werden !\r\nBitte löschen "
                     "Sie die Ergebnisdatei modell.erg.\r\nAnschließend können Sie wieder Ergebnisse abspeichern."},
        {"+fremd", "Die Datei ist keine Ergebnisdatei vom Programm Rahmex !"},
        {"+unlesbar", "Die Ergebnisdatei modell.erg kann nicht geöffnet werden!"},
        {"+beschaedigt", "Die Ergebnisdatei modell.erg ist beschädigt und kann nicht gelesen werden!"}};
    for (const auto& [kurz, text] : meldungen)
        if (const auto p = bericht.find(kurz); p != std::string::npos) bericht.replace(p, std::strlen(kurz), text);
    return bericht;
}

class ErgebnisDateiFremdUnlesbar : public ErgebnisProgramme, public ::testing::WithParamInterface<UnlesbarFall> {};

TEST_P(ErgebnisDateiFremdUnlesbar, LaesstSieStehen)
{
    const UnlesbarFall& f = GetParam();
    for (const std::string& t : f.vorher) ASSERT_TRUE(SpeichereSatz(t));
    Kindprozess anderes([&] {
        const std::string b = Inhalt(ErgebnisDateiName);
        if (f.datei == 'V') platform::SpeichereAtomar(ErgebnisDateiName, MitI32(b, 4, 104));
        if (f.datei == 'F') platform::SpeichereAtomar(ErgebnisDateiName, "Lastfall 1: g + q, ein Text, keine Ergebnisse");
        if (f.datei == 'K') platform::SpeichereAtomar(ErgebnisDateiName, b.substr(0, 30));
        if (f.datei == 'U') ::chmod(ErgebnisDateiName.c_str(), 0);
        return std::string("ok");
    });
    ASSERT_TRUE(anderes.Laeuft());
    anderes.Los();
    ASSERT_EQ(anderes.Ende(), "ok");
    // root reads what no one may read: the reader then fails as it does for every other user
    const bool root = f.datei == 'U' && ::geteuid() == 0;
    const platform::GesetzterEingriff unlesbar([&](platform::Dateischritt s, const std::string& pfad) {
        return root && s == platform::Dateischritt::Lesen && pfad == ErgebnisDateiName ? EACCES : 0;
    });
    const std::string davor = Inhalt(ErgebnisDateiName);

    dlg_.Leeren();
    const bool ok = Tue(f.dieses);
    EXPECT_EQ(Bericht(ok), MitMeldung(f.bericht));
    EXPECT_EQ(Inhalt(ErgebnisDateiName), davor) << "the file was changed";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ErgebnisDateiFremdUnlesbar,
    ::testing::Values(
        UnlesbarFall{"LetztenLoeschenNeuereVersion", {"A"}, 'V', "-A", "nein|A|+version"},
        UnlesbarFall{"LetztenLoeschenFremdeDatei", {"A"}, 'F', "-A", "nein|A|+fremd"},
        UnlesbarFall{"LetztenLoeschenUnlesbar", {"A"}, 'U', "-A", "nein|A|+unlesbar"},
        UnlesbarFall{"LetztenLoeschenGekuerzt", {"A"}, 'K', "-A", "nein|A|+beschaedigt"},
        UnlesbarFall{"LoeschenNeuereVersion", {"A", "B"}, 'V', "-B", "nein|A;B|+version"},
        UnlesbarFall{"UmbenennenNeuereVersion", {"A", "B"}, 'V', "A>N", "nein|A;B|+version"},
        UnlesbarFall{"UmbenennenFremdeDatei", {"A", "B"}, 'F', "B>N", "nein|A;B|+fremd"},
        UnlesbarFall{"UmbenennenUnlesbar", {"A"}, 'U', "A>N", "nein|A|+unlesbar"},
        UnlesbarFall{"UmbenennenGekuerzt", {"A", "B"}, 'K', "A>N", "nein|A;B|+beschaedigt"},
        UnlesbarFall{"LadenNeuereVersion", {"A", "B"}, 'V', "?B", "nein|A;B|+version"},
        UnlesbarFall{"LadenUnlesbar", {"A"}, 'U', "?A", "nein|A|+unlesbar"},
        UnlesbarFall{"SpeichernNeuereVersion", {"A"}, 'V', "+B", "nein|A|+version"}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
