// Model and annotation files that cannot be read: the message names the file and why. A model
// whose annotation file cannot be read opens without its annotations, and no save writes over
// that file unless the user agrees.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "AltDateiGenerator.h"
#include "DateiFixture.h"
#include "ModellBeispiel.h"
#include "rahmex/model/Lebenszyklus.h"
#include "rahmex/model/ModellDatei.h"

namespace rahmex::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t MB = 1024u * 1024u;

// A file of n MB without its blocks.
void GrosseDatei(const std::string& pfad, std::uintmax_t n)
{
    fs::remove_all(pfad);
    SchreibeInhalt(pfad, "");
    fs::resize_file(pfad, n * MB);
}

class UnlesbareDatei : public DateiTest {
protected:
    void SetUp() override
    {
        DateiTest::SetUp();
        BaueVollesModell();
        name_ = Pfad("m.rxm");
        ASSERT_TRUE(SchreibeSystemDatei(name_));
        beschriftungen_ = Inhalt(name_ + "_z");
        ASSERT_FALSE(beschriftungen_.empty());
        anzahl_ = BeschriftungsListe.Count();
        NeuesSystem();
        dlg_.Leeren();
    }
    void TearDown() override
    {
        fs::permissions(name_ + "_z", fs::perms::owner_all, fs::perm_options::add, fehler_);
        fs::permissions(name_, fs::perms::owner_all, fs::perm_options::add, fehler_);
        DateiTest::TearDown();
    }

    // Runs `lies` in a process of its own as a user to whom the permission bits apply (root, for
    // whom they do not, becomes "nobody" there, with the test's folder open to write the settings)
    // and compares what it gives and the messages it shows; the child prints what differs.
    void OhneLeserecht(const std::function<bool()>& lies, bool gelesen, const std::vector<std::string>& erwartet)
    {
        EXPECT_EXIT(
            {
                if (::geteuid() == 0) {
                    fs::permissions(Ordner(), fs::perms::all);
                    if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(2);
                }
                const bool ok = lies();
                if (ok != gelesen || Meldungen() != erwartet) {
                    std::cerr << "gelesen " << ok << ": " << ::testing::PrintToString(Meldungen());
                    std::_Exit(1);
                }
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), "");
    }

    // The warning of a model that opens without its annotations.
    static std::string OhneBeschriftungen(bool englisch, const std::string& grund, const std::string& zeilen = "")
    {
        if (englisch)
            return "The annotation file m.rxm_z can not be read: " + grund + ".\r\n" + zeilen +
                   "\r\nThe model is opened without annotations; the annotation file is left as it is.";
        return "Die Beschriftungsdatei m.rxm_z kann nicht gelesen werden: " + grund + ".\r\n" + zeilen +
               "\r\nDas Modell wird ohne Beschriftungen geöffnet; die Beschriftungsdatei bleibt, wie sie ist.";
    }

    // Opened: the model of the file in place, without annotations, named as saved.
    void ErwarteOffenOhneBeschriftungen()
    {
        EXPECT_EQ(SystemDateiName, name_);
        EXPECT_EQ(fenster_.Titel, "Rahmex - m.rxm");
        EXPECT_EQ(AenderungsStatus, platform::Aenderung::Gespeichert);
        EXPECT_FALSE(KnotenListe.Leer());
        EXPECT_TRUE(BeschriftungsListe.Leer());
        EXPECT_EQ(UngeleseneBeschriftungsdatei, name_ + "_z");
    }

    std::string name_, beschriftungen_;
    int anzahl_ = 0;
    std::error_code fehler_;
};

struct Beschriftungsfall {
    const char* name;
    void (*mache)(const std::string& datei);
    const char* grundDe;
    const char* grundEn;
    const char* zeilenDe;
    const char* zeilenEn;
};

// Damaged by the library's own generator of old files: a second annotation of 7 points.
void SiebenPunkte(const std::string& datei)
{
    alt::BeschriftungSatz gut{1, 2, {}, "ok", {}};
    alt::BeschriftungSatz sieben = gut;
    sieben.AnzPunkte = 7;
    SchreibeInhalt(datei, alt::PackeBeschriftungen({gut, sieben}));
}

const Beschriftungsfall beschriftungsfaelle[] = {
    {"Gross300MB", [](const std::string& d) { GrosseDatei(d, 300); }, "sie ist 300 MB groß, gelesen werden höchstens 256 MB",
     "it has 300 MB, at most 256 MB are read", "", ""},
    {"Ordner",
     [](const std::string& d) {
         fs::remove(d);
         fs::create_directory(d);
     },
     "sie ist ein Ordner", "it is a folder", "", ""},
    {"Abgeschnitten", [](const std::string& d) { SchreibeInhalt(d, Inhalt(d).substr(0, 30)); }, "sie ist beschädigt",
     "it is damaged", "", ""},
    {"SiebenPunkte", &SiebenPunkte, "sie ist beschädigt", "it is damaged",
     "\r\n   Beschriftung 2: 7 Punkte liegen nicht zwischen 1 und 6.\r\n",
     "\r\n   Annotation 2: 7 points are not between 1 and 6.\r\n"},
};

class Beschriftungsdatei : public UnlesbareDatei, public ::testing::WithParamInterface<Beschriftungsfall> {};

TEST_P(Beschriftungsdatei, ModellOeffnetOhneBeschriftungenUndDieDateiBleibt)
{
    const Beschriftungsfall& f = GetParam();
    const std::string datei = name_ + "_z";
    f.mache(datei);
    // What the annotation file is: a folder, the size of a large file, else its bytes.
    const auto stand = [&] {
        if (fs::is_directory(datei)) return std::string("<Ordner>");
        if (fs::file_size(datei) > MB) return std::to_string(fs::file_size(datei)) + " Bytes";
        return Inhalt(datei);
    };
    const std::string vorher = stand();
    for (const bool englisch : {false, true}) {
        SCOPED_TRACE(englisch ? "English" : "Deutsch");
        SpracheEnglisch = englisch;
        NeuesSystem();
        dlg_.Leeren();
        ASSERT_TRUE(OeffneModell(name_)) << ::testing::PrintToString(Meldungen());
        EXPECT_EQ(Meldungen(), std::vector<std::string>{OhneBeschriftungen(
                                   englisch, englisch ? f.grundEn : f.grundDe, englisch ? f.zeilenEn : f.zeilenDe)});
        ErwarteOffenOhneBeschriftungen();
        // A change saved without annotations leaves the annotation file as it is.
        KnotenListe[0].xS += 1.0;
        EXPECT_TRUE(SpeichereSystem(name_));
        EXPECT_EQ(stand(), vorher);
        EXPECT_EQ(Meldungen().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Beschriftungsdatei, ::testing::ValuesIn(beschriftungsfaelle),
                         [](const auto& i) { return std::string(i.param.name); });

// Annotations drawn after the open go over the unread file only when the user agrees; No saves
// nothing; after Yes the file holds them and later saves ask no more.
TEST_F(UnlesbareDatei, NeueBeschriftungenNurNachFrage)
{
    const std::string datei = name_ + "_z";
    GrosseDatei(datei, 300);
    ASSERT_TRUE(OeffneModell(name_));
    const std::string modell = Inhalt(name_);
    BeschriftungsListe.Add().AnzPunkte = 1;
    AenderungsStatus = platform::Aenderung::Geaendert;
    const std::string frage = "Die Beschriftungsdatei m.rxm_z konnte beim Öffnen des Modells nicht gelesen werden.\r\n"
                              "Soll sie mit den jetzigen Beschriftungen überschrieben werden?";
    dlg_.Leeren();
    dlg_.Antworte(platform::mrNo);
    EXPECT_FALSE(SpeichereSystem(name_));
    EXPECT_EQ(Meldungen(), std::vector<std::string>{frage});
    EXPECT_EQ(dlg_.Protokoll()[0].knoepfe, platform::Knopf::JaNein);
    EXPECT_EQ(fs::file_size(datei), 300 * MB);
    EXPECT_EQ(Inhalt(name_), modell);
    EXPECT_EQ(AenderungsStatus, platform::Aenderung::Geaendert);

    SpracheEnglisch = true;
    dlg_.Leeren();
    dlg_.Antworte(platform::mrYes);
    EXPECT_TRUE(SpeichereSystem(name_));
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"The annotation file m.rxm_z could not be read when the model "
                                                    "was opened.\r\nOverwrite it with the current annotations?"});
    EXPECT_EQ(fs::file_size(datei), 4u + 225u);
    EXPECT_TRUE(UngeleseneBeschriftungsdatei.empty());
    dlg_.Leeren();
    EXPECT_TRUE(SpeichereSystem(name_));
    EXPECT_TRUE(Meldungen().empty());

    // Saved under another name, the unread file is neither asked about nor touched; a new model
    // forgets it.
    GrosseDatei(datei, 300);
    ASSERT_TRUE(OeffneModell(name_));
    BeschriftungsListe.Add().AnzPunkte = 1;
    dlg_.Leeren();
    EXPECT_TRUE(SpeichereSystem(Pfad("n.rxm")));
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(fs::file_size(datei), 300 * MB);
    EXPECT_EQ(fs::file_size(Pfad("n.rxm_z")), 4u + 225u);
    NeuesSystem();
    EXPECT_TRUE(UngeleseneBeschriftungsdatei.empty());
}

// A file without the right to read it, for any user running the test.
TEST_F(UnlesbareDatei, OhneLeserechtBeschriftungsdatei)
{
    fs::permissions(name_ + "_z", fs::perms::none);
    OhneLeserecht(
        [this] {
            const bool ok = OeffneModell(name_);
            return ok && BeschriftungsListe.Leer() && UngeleseneBeschriftungsdatei == name_ + "_z";
        },
        true, {OhneBeschriftungen(false, "keine Leseberechtigung")});
}

TEST_F(UnlesbareDatei, OhneLeserechtModelldatei)
{
    fs::permissions(name_, fs::perms::none);
    SpracheEnglisch = true;
    OhneLeserecht([this] { return OeffneModell(name_); }, false,
                  {"The file m.rxm can not be read: no permission to read it."});
}

// A model file too large to be one is refused naming its size.
TEST_F(UnlesbareDatei, Modelldatei300MB)
{
    GrosseDatei(name_, 300);
    for (const bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        dlg_.Leeren();
        EXPECT_FALSE(OeffneModell(name_));
        EXPECT_EQ(Meldungen(), std::vector<std::string>{
                                   englisch ? "The file m.rxm can not be read: it has 300 MB, at most 256 MB are read."
                                            : "Die Datei m.rxm kann nicht gelesen werden: sie ist 300 MB groß, gelesen "
                                              "werden höchstens 256 MB."});
        EXPECT_TRUE(KnotenListe.Leer());
    }
}

} // namespace
} // namespace rahmex::test
