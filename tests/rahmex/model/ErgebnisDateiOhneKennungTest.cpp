// Sets without an identity (a file of an older program, or one an older program rewrote) beside
// another program (a process of its own) that deletes, stores or renames sets after this program
// read its list. Such sets are known by their place, title and time stamp; where the count of
// sets changed, sets before the one meant may have gone or come, and the list is read again.
#include <gtest/gtest.h>

#include "platform/core/Kindprozess.h"
#include "ErgebnisDateiFixture.h"

namespace rahmex::test {
namespace {

// The file as an older program writes it: nothing behind the time stamps in their fields.
void OhneKennungen()
{
    std::string b = Inhalt(ErgebnisDateiName);
    std::int32_t saetze = 0;
    std::memcpy(&saetze, b.data() + 16, 4);
    for (std::size_t i = 0; i < static_cast<std::size_t>(saetze); ++i) {
        const std::size_t zeit = 20 + 202 * i + 101;
        const std::size_t text = 1 + static_cast<unsigned char>(b[zeit]);
        std::fill(b.begin() + static_cast<std::ptrdiff_t>(zeit + text), b.begin() + static_cast<std::ptrdiff_t>(zeit + 101),
                  '\0');
    }
    SchreibeInhalt(ErgebnisDateiName, b);
}

struct OhneKennungFall {
    const char* name;
    bool einTitel;                    // every set titled "LF", else by its results ("A" holds 1, …)
    std::vector<std::string> anderes; // the other program's steps, with the list it reads first
    std::string dieses;               // this program's step, with its list as it was
    std::string bericht;              // this program's Bericht afterwards ("+geaendert": the message)
    std::string geladen;              // the set whose results are loaded, "" none
    std::vector<std::string> datei;   // the file's sets afterwards ("LF=B": titled LF, results of B)
};

void PrintTo(const OhneKennungFall& f, std::ostream* os) { *os << f.name; }

class ErgebnisOhneKennungFremd : public ErgebnisDatei, public ::testing::WithParamInterface<OhneKennungFall> {
protected:
    void SetUp() override
    {
        ErgebnisDatei::SetUp();
        BaueModell(3, 4);
        Zeit = "Berechnet am 16.12.2025, 16:13:05 Uhr"; // every set calculated in the same second
    }

    // A step by the list's place: "+D" stores D, "-0" deletes the list's set 0, "?0" loads it,
    // "0>N" renames it to N; "!" writes the file anew as an older program does.
    bool TueAnStelle(const std::string& s)
    {
        if (s == "!") {
            OhneKennungen();
            return true;
        }
        if (s[0] == '+') return Speichere(GetParam().einTitel ? "LF" : s.substr(1), SaatVon(s.substr(1)));
        if (s[0] == '-') return LoescheErgebnis(s[1] - '0');
        if (s[0] == '?') {
            LeereErgebnisse();
            return LadeErgebnis(s[1] - '0');
        }
        const int stelle = s[0] - '0';
        ErgSpeicherListe[stelle].Bezeichnung = s.substr(2);
        return UmbenenneErgebnis(stelle);
    }
};

std::string Erwartet(std::string bericht)
{
    const std::string geaendert =
        "Die Ergebnisdatei modell.erg wurde inzwischen von einem anderen Programm geändert.\r\nIhre Liste wurde neu "
        "gelesen; bitte wiederholen Sie den Vorgang.";
    if (const auto p = bericht.find("+geaendert"); p != std::string::npos) bericht.replace(p, 10, geaendert);
    return bericht;
}

TEST_P(ErgebnisOhneKennungFremd, MeintDieSaetzeDerListe)
{
    const OhneKennungFall& f = GetParam();
    for (const char* t : {"+A", "+B", "+C"}) ASSERT_TRUE(TueAnStelle(t));
    OhneKennungen();
    ASSERT_TRUE(LeseErgebnisListe());
    for (const auto& s : ErgSpeicherListe) ASSERT_EQ(s->Kennung, 0u);
    Kindprozess anderes([&] {
        dlg_.Leeren();
        bool ok = LeseErgebnisListe();
        for (const std::string& s : f.anderes) ok = TueAnStelle(s) && ok;
        return Bericht(ok);
    });
    ASSERT_TRUE(anderes.Laeuft());
    anderes.Los();
    ASSERT_EQ(anderes.Ende().substr(0, 3), "ok|");

    dlg_.Leeren();
    const bool ok = TueAnStelle(f.dieses);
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
    Faelle, ErgebnisOhneKennungFremd,
    ::testing::Values(
        // another program deleted the first set: the places moved
        OhneKennungFall{"LadenNachFremdemLoeschen", false, {"-0"}, "?0", "nein|B;C|+geaendert", "", {"B", "C"}},
        OhneKennungFall{"ZweitenLadenNachFremdemLoeschen", false, {"-0"}, "?1", "nein|B;C|+geaendert", "", {"B", "C"}},
        OhneKennungFall{"EinTitelLadenNachFremdemLoeschen", true, {"-0"}, "?0", "nein|LF;LF|+geaendert", "",
                        {"LF=B", "LF=C"}},
        // an older program deleted the first set and stored another: as many sets as before
        OhneKennungFall{"LadenNachFremdemErsetzen", false, {"-0", "+D", "!"}, "?0", "nein|B;C;D|+geaendert", "",
                        {"B", "C", "D"}},
        OhneKennungFall{"LoeschenNachFremdemErsetzen", false, {"-0", "+D", "!"}, "-0", "nein|B;C;D|+geaendert", "",
                        {"B", "C", "D"}},
        OhneKennungFall{"UmbenennenNachFremdemErsetzen", false, {"-0", "+D", "!"}, "0>N", "nein|B;C;D|+geaendert", "",
                        {"B", "C", "D"}},
        // another program deleted the first of sets alike and stored one alike: as many sets as
        // before, the set at the place meant alike too, but the last one has an identity
        OhneKennungFall{"EinTitelLadenNachFremdemErsetzen", true, {"-0", "+D"}, "?0", "nein|LF;LF;LF|+geaendert", "",
                        {"LF=B", "LF=C", "LF=D"}},
        OhneKennungFall{"EinTitelZweitenLadenNachFremdemErsetzen", true, {"-0", "+D"}, "?1",
                        "nein|LF;LF;LF|+geaendert", "", {"LF=B", "LF=C", "LF=D"}},
        OhneKennungFall{"EinTitelLadenNachFremdemLoeschenDahinter", true, {"-1", "+D"}, "?0",
                        "nein|LF;LF;LF|+geaendert", "", {"LF=A", "LF=C", "LF=D"}},
        // an older program stored a set: the count changed
        OhneKennungFall{"LadenNachFremdemSpeichern", false, {"+D", "!"}, "?1", "nein|A;B;C;D|+geaendert", "",
                        {"A", "B", "C", "D"}},
        // the set loaded stands where it stood; a delete cannot tell a set renamed by another
        // program from another set, and reads the list again
        OhneKennungFall{"LadenNachFremdemUmbenennen", false, {"2>R"}, "?0", "ok|A;B;C|", "A", {"A", "B", "R=C"}},
        OhneKennungFall{"EinTitelLoeschenNachFremdemUmbenennen", true, {"2>R"}, "-0", "nein|LF;LF;R|+geaendert", "",
                        {"LF=A", "LF=B", "R=C"}}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
