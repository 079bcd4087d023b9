// Sets whose time stamp leaves no room for an identity beside it in its field (more than 84
// bytes in Windows-1252): the list holds what the file holds, and such a set is stored, loaded,
// renamed and deleted like any other.
#include <gtest/gtest.h>

#include "ErgebnisDateiFixture.h"

namespace rahmex::test {
namespace {

// Title, time stamp and identity of each set of the list.
std::vector<TSavedErg> Kopfbild()
{
    std::vector<TSavedErg> bild;
    for (const auto& s : ErgSpeicherListe) bild.push_back({s->Bezeichnung, s->Berechnet_am, 0, 0, s->Kennung});
    return bild;
}

// The list names the sets as the file holds them (it is read again from the file).
::testing::AssertionResult ListeWieDatei()
{
    const std::vector<TSavedErg> liste = Kopfbild();
    if (!LeseErgebnisListe()) return ::testing::AssertionFailure() << "the list cannot be read";
    if (Kopfbild() != liste) return ::testing::AssertionFailure() << "the list differs from the file";
    return ::testing::AssertionSuccess();
}

struct ZeitFall {
    const char* name;
    std::string zeit; // UTF-8
    bool kennung;     // the set carries an identity
};

void PrintTo(const ZeitFall& f, std::ostream* os) { *os << f.name; }

class ErgebnisZeittext : public ErgebnisDatei, public ::testing::WithParamInterface<ZeitFall> {};

TEST_P(ErgebnisZeittext, SpeichernLadenUmbenennenLoeschen)
{
    const ZeitFall& f = GetParam();
    Zeit = f.zeit;
    BaueDatei(2);
    for (const auto& s : ErgSpeicherListe) EXPECT_EQ(s->Kennung != 0, f.kennung);
    EXPECT_TRUE(ListeWieDatei());

    LeereErgebnisse();
    EXPECT_TRUE(LadeErgebnis(0));
    EXPECT_TRUE(HatErgebnisse(1));
    ErgSpeicherListe[0].Bezeichnung = "N";
    EXPECT_TRUE(UmbenenneErgebnis(0));
    EXPECT_TRUE(ListeWieDatei());
    LeereErgebnisse();
    EXPECT_TRUE(LadeErgebnis(0));
    EXPECT_TRUE(HatErgebnisse(1));
    EXPECT_TRUE(LoescheErgebnis(0));
    EXPECT_EQ(Titel(), std::vector<std::string>{"B"});
    EXPECT_TRUE(ListeWieDatei());
    LeereErgebnisse();
    EXPECT_TRUE(LadeErgebnis(0));
    EXPECT_TRUE(HatErgebnisse(2));
    EXPECT_TRUE(LoescheErgebnis(0));
    EXPECT_FALSE(fs::exists(ErgebnisDateiName));
    EXPECT_TRUE(Meldungen().empty()) << Meldungen()[0];
}

// 84 bytes fill the room beside the identity; "ü" is two bytes in UTF-8 and one in the file.
INSTANTIATE_TEST_SUITE_P(Faelle, ErgebnisZeittext,
                         ::testing::Values(ZeitFall{"Bytes84", std::string(84, 'z'), true},
                                           ZeitFall{"Bytes84MitUmlaut", std::string(83, 'z') + "\xC3\xBC", true},
                                           ZeitFall{"Bytes85", std::string(85, 'z'), false},
                                           ZeitFall{"Bytes99", std::string(99, 'z'), false},
                                           ZeitFall{"Bytes100", std::string(100, 'z'), false}),
                         [](const auto& i) { return std::string(i.param.name); });

// The input the results file's fuzz target kept: two sets of a model of 2 bars and 3 nodes, the
// first with a time stamp of 95 bytes and no identity. Its first set stored again as the only set
// of a new file loads, and is renamed and deleted.
TEST_F(ErgebnisDatei, LangerZeittextDerFuzzEingabe)
{
    BaueModell(2, 3);
    const std::string eingabe = Inhalt(std::string(TESTDATEN) + "/../fuzz/funde/ergebnisdatei/langer-zeittext.erg");
    ASSERT_EQ(eingabe.size(), 6232u);
    EXPECT_EQ(eingabe[20 + 101], 95); // the length byte of the first time stamp
    SchreibeInhalt(ErgebnisDateiName, eingabe);
    ASSERT_TRUE(PruefeErgebnisDatei());
    ASSERT_TRUE(LeseErgebnisListe());
    ASSERT_EQ(ErgSpeicherListe.Count(), 2);
    EXPECT_EQ(ErgSpeicherListe[0].Kennung, 0u);
    ASSERT_TRUE(LadeErgebnis(0));

    const TSavedErg erster = ErgSpeicherListe[0];
    fs::remove(ErgebnisDateiName);
    ErgSpeicherListe.Clear();
    ErgSpeicherListe.Add(std::make_unique<TSavedErg>(erster));
    ASSERT_TRUE(SpeichereErgebnis());
    EXPECT_EQ(ErgSpeicherListe[0].Kennung, 0u);
    EXPECT_TRUE(ListeWieDatei());
    EXPECT_TRUE(LadeErgebnis(0));
    ErgSpeicherListe[0].Bezeichnung = "N";
    EXPECT_TRUE(UmbenenneErgebnis(0));
    EXPECT_TRUE(LadeErgebnis(0));
    EXPECT_TRUE(LoescheErgebnis(0));
    EXPECT_FALSE(fs::exists(ErgebnisDateiName));
    EXPECT_TRUE(Meldungen().empty()) << Meldungen()[0];
}

} // namespace
} // namespace rahmex::test
