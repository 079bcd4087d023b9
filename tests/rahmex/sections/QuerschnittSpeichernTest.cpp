// Saving the reinforced-concrete and design pages as section files, read back by the library.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "rahmex/model/Ablageorte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/QuerschnittEditor.h"
#include "rahmex/sections/QuerschnittSpeichern.h"
#include "rahmex/sections/Sektra2Datei.h"
#include "rahmex/sections/StahlbetonWerte.h"
#include "tests/rahmex/sections/QskLesen.h"

namespace rahmex::test {
namespace {

// Saves known sections from the editor pages to a temporary folder and compares what the library
// reads back with areas worked out by hand. A test sets the page fields, refreshes the page,
// queues a file name in dlg and calls the save; Lies then sums up bars and polygons of the file.
// Message boxes go to boxen, which supplies queued answers and records the texts. The later tests
// point DatenVerzeichnis at such a folder and show the file on the file page.
class QuerschnittSpeichernTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset has to come before the materials are added, because the pages below refer to
        // them by list position: concrete 0, steel 1.
        SetzeGlobalsZurueck();
        auto& b = BaustoffListe.Add();
        b.Name = "C30/37";
        b.Beton = true;
        b.Typ = 2;
        auto& st = BaustoffListe.Add();
        st.Name = "B500";
        st.Typ = 1;
        st.EModul = 200000;
        // The folder carries the test's name, so tests of this fixture do not share files.
        // Removing it first clears what an aborted run may have left, which would otherwise bring
        // up an overwrite question.
        ordner_ = std::filesystem::temp_directory_path() /
                  ("rahmex_qsk_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(ordner_);
        std::filesystem::create_directories(ordner_);
        s.Name = "Neu";
        s.Grenzen.Eps = {"-3,5", "-2", "25", "-5", "100"};
        s.Grenzen.MinBew = "0,3";
        s.Grenzen.MaxBew = "4";
        // Page fields are texts with a decimal comma, as typed by a user. This is a rectangle of
        // 0.3 m by 0.5 m with bar distances of 0.05 m.
        s.Bemessung.Ecm = "30000"; s.Bemessung.Breite3 = "0,3"; s.Bemessung.Hoehe3 = "0,5";
        s.Bemessung.d1b = "0,05"; s.Bemessung.d2b = "0,05"; s.Bemessung.Beton = 0; s.Bemessung.Stahl = 1;
        s.Stahlbeton.Breite1 = "0,3"; s.Stahlbeton.Hoehe1 = "0,6"; s.Stahlbeton.D1 = "0,05"; s.Stahlbeton.D2 = "0,05";
        s.Stahlbeton.As1 = "10"; s.Stahlbeton.As2 = "6"; s.Stahlbeton.AsSeite = "4";
        s.Stahlbeton.Beton = 0; s.Stahlbeton.Stahl = 1;
        s.Stahlbeton.EpsS = "0"; s.Stahlbeton.Phi = "0"; s.Stahlbeton.Fcteff = "100";
    }
    void TearDown() override
    {
        std::filesystem::remove_all(ordner_);
        SetzeGlobalsZurueck();
    }
    std::string Pfad(const char* n) const { return (ordner_ / n).string(); }
    // Queues the name at the end, so names a test has queued beforehand are handed out first.
    SpeicherErgebnis Bemessung(const char* datei)
    {
        s.Seite = QSSeite::Bemessung;
        AktualisiereSeite(s);
        dlg.Waehle(Pfad(datei));
        return SpeichereBemessungSeite(s, -1, dlg);
    }

    std::filesystem::path ordner_;
    EditorSeiten s;
    platform::ScriptedDateiDialog dlg;
    platform::ScriptedDialogs boxen;
    // Has to stay declared after boxen: members are built in declaration order and destroyed in
    // reverse, so the redirection never outlives its target.
    platform::DialogeUmleitung umleitung{boxen};
};

TEST_F(QuerschnittSpeichernTest, NennbewehrungDerBemessung)
{
    BemessungSeite p = s.Bemessung;
    p.Bewehrung = 4;
    Nennbewehrung n = BemessungsNennbewehrung(p);
    // The nominal steel is 2 % of the concrete area: 0.3 m times 0.5 m is 1500 cm², which gives 30
    // cm². Arrangement 4 puts a quarter at each of the two edges and half at the sides.
    EXPECT_NEAR(n.As1, 7.5, 1e-12);
    EXPECT_NEAR(n.As2, 7.5, 1e-12);
    EXPECT_NEAR(n.AsSeite, 15.0, 1e-12);
    p.Bewehrung = 1;
    n = BemessungsNennbewehrung(p);
    // Arrangement 1 puts the whole 30 cm² into As1.
    EXPECT_NEAR(n.As1, 30.0, 1e-12);
    EXPECT_EQ(n.As2 + n.AsSeite, 0.0);
    p.Form = BetonForm::Kreis; p.Breite3 = "0,3"; p.Breite4 = "0,2";
    // For the ring, the two widths act as outer and inner radius: π (0.3² − 0.2²) is 0.15708 m²,
    // and 2 % of it is 31.4159 cm².
    EXPECT_NEAR(BemessungsNennbewehrung(p).As1, 31.4159265, 1e-6);
}

TEST_F(QuerschnittSpeichernTest, BemessungR4R1UndRingGelesenVonDerBibliothek)
{
    s.Bemessung.Bewehrung = 4;
    ASSERT_EQ(Bemessung("R4.qsk"), SpeicherErgebnis::Gespeichert);
    Dateiwerte w = Lies(ordner_ / "R4.qsk");
    EXPECT_NEAR(w.Stahl, 7.5 + 7.5 + 15.0, 1e-9);
    EXPECT_NEAR(w.Flaeche, 0.15, 1e-12);
    // The message names the file without its folder.
    EXPECT_EQ(boxen.Protokoll().back().text, "Es wurde folgender Sektra2-Datensatz erzeugt:\r\n\r\n     R4.qsk\r\n");

    s.Bemessung.Bewehrung = 1;
    ASSERT_EQ(Bemessung("R1.qsk"), SpeicherErgebnis::Gespeichert);
    w = Lies(ordner_ / "R1.qsk");
    EXPECT_NEAR(w.Stahl, 30.0, 1e-9);

    s.Bemessung.Form = BetonForm::Kreis; s.Bemessung.Breite3 = "0,3"; s.Bemessung.Breite4 = "0,2";
    ASSERT_EQ(Bemessung("Ring.qsk"), SpeicherErgebnis::Gespeichert);
    w = Lies(ordner_ / "Ring.qsk");
    EXPECT_NEAR(w.Stahl, 0.02 * std::numbers::pi * 0.05 * 1e4, 1e-9);
    EXPECT_EQ(w.Staebe, 16);
    EXPECT_EQ(w.Ecken, 16);
    // The 16-gon of each circle has the circle's area.
    EXPECT_NEAR(w.Flaeche, std::numbers::pi * 0.05, 1e-9);
}

TEST_F(QuerschnittSpeichernTest, NichtLinearR1OhneObereBewehrungUndHinweisZuT0)
{
    s.Seite = QSSeite::Stahlbeton;
    s.Stahlbeton.Bewehrung = 1;
    AktualisiereSeite(s);
    dlg.Waehle(Pfad("NL"));
    ASSERT_EQ(SpeichereStahlbetonSeite(s, -1, dlg), SpeicherErgebnis::Gespeichert);
    // A name typed without extension is written as a section file.
    ASSERT_TRUE(std::filesystem::exists(ordner_ / "NL.qsk"));
    Dateiwerte w = Lies(ordner_ / "NL.qsk");
    // As2 and AsSeite are still filled with 6 and 4 on the page, but arrangement 1 writes As1
    // alone.
    EXPECT_NEAR(w.Stahl, 10.0, 1e-9);
    EXPECT_NEAR(w.Flaeche, 0.18, 1e-12);
    EXPECT_EQ(boxen.Protokoll().back().text, "Folgender Sektra2-Datensatz wurde erzeugt:\r\n\r\n     NL.qsk\r\n");

    s.Stahlbeton.Bewehrung = 4;
    // A shrinkage value other than 0 is what adds the note about t = 0 to the message; the save
    // above, with both EpsS and Phi at 0, came without it.
    s.Stahlbeton.EpsS = "-0,4";
    dlg.Waehle(Pfad("NL4.qsk"));
    ASSERT_EQ(SpeichereStahlbetonSeite(s, -1, dlg), SpeicherErgebnis::Gespeichert);
    w = Lies(ordner_ / "NL4.qsk");
    // With arrangement 4 all three entries count: 10 + 6 + 4 = 20 cm².
    EXPECT_NEAR(w.Stahl, 20.0, 1e-9);
    EXPECT_EQ(boxen.Protokoll().back().text,
              "Folgender Sektra2-Datensatz wurde erzeugt:\r\n\r\n     NL4.qsk\r\n\r\n"
              "Der Querschnitt wurde für t = 0 abgespeichert ohne\r\nBerücksichtigung des zeitabhängigen "
              "Verhaltens.\r\n");
}

TEST_F(QuerschnittSpeichernTest, NeinFragtNeuAbbrechenSchreibtNichts)
{
    // One byte is enough to bring up the overwrite question, and a size still at 1 later proves
    // that the file was not written.
    std::ofstream(ordner_ / "Alt.qsk") << "x";
    // No: the dialog comes again; the second name is written.
    boxen.Antworte(platform::mrNo);
    // Queued ahead of the "Neu.qsk" that the helper adds, so the first dialog returns the existing
    // file and the second the new one.
    dlg.Waehle(Pfad("Alt.qsk"));
    ASSERT_EQ(Bemessung("Neu.qsk"), SpeicherErgebnis::Gespeichert);
    EXPECT_EQ(dlg.Aufrufe().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(ordner_ / "Neu.qsk"));
    EXPECT_EQ(std::filesystem::file_size(ordner_ / "Alt.qsk"), 1u);
    // Cancel: nothing written, no message.
    const std::size_t meldungen = boxen.Protokoll().size();
    boxen.Antworte(platform::mrCancel);
    ASSERT_EQ(Bemessung("Alt.qsk"), SpeicherErgebnis::Abgebrochen);
    EXPECT_EQ(std::filesystem::file_size(ordner_ / "Alt.qsk"), 1u);
    EXPECT_EQ(boxen.Protokoll().size(), meldungen + 1); // the question only
    // A cancelled dialog writes nothing either.
    s.Seite = QSSeite::Bemessung;
    // No name is left in the queue here, which the scripted dialog reports as a cancel.
    EXPECT_EQ(SpeichereBemessungSeite(s, -1, dlg), SpeicherErgebnis::Abgebrochen);
    // A page that does not pass the check asks for no file.
    s.Bemessung.Beton = -1;
    EXPECT_EQ(Bemessung("Nie.qsk"), SpeicherErgebnis::Ungueltig);
    EXPECT_FALSE(std::filesystem::exists(ordner_ / "Nie.qsk"));
    // The dot in the folder name does not count as an extension; only the last path part is looked
    // at. An extension other than .qsk is kept.
    EXPECT_EQ(MitQskEndung("/a.b/Name"), "/a.b/Name.qsk");
    EXPECT_EQ(MitQskEndung("/a/Name.dat"), "/a/Name.dat");
}

TEST_F(QuerschnittSpeichernTest, DateiseiteZeigtDieWerteEinerGespeichertenDatei)
{
    s.Bemessung.Bewehrung = 2;
    ASSERT_EQ(Bemessung("Sym.qsk"), SpeicherErgebnis::Gespeichert);
    // The file page looks up plain names in the data folder, so this makes the file just saved
    // reachable as "Sym.qsk". The path ends with a slash.
    DatenVerzeichnis = ordner_.string() + "/";
    s.Seite = QSSeite::Sektra2;
    s.Gamma = "25";
    s.Sektra2.Datei = "Sym.qsk";
    AktualisiereSeite(s);
    const Sektra2Dateiwerte w = ZeigeSektra2Datei(s);
    ASSERT_TRUE(w.Gelesen);
    // z is measured from mid-height and points down, so a height of 0.5 m runs from -0.25 to 0.25.
    // The label checked below shows both without a sign.
    EXPECT_NEAR(s.Sektra2ZOben, -0.25, 1e-12);
    EXPECT_NEAR(s.Sektra2ZUnten, 0.25, 1e-12);
    EXPECT_NEAR(s.Sektra2RandD1, 0.05, 1e-12);
    EXPECT_NEAR(s.Sektra2RandD2, 0.05, 1e-12);
    EXPECT_NEAR(s.AktFlaeche, 0.15, 1e-12);
    // Area times unit weight: 0.15 m² times 25 gives 3.75.
    EXPECT_EQ(s.Linienlast, "3,75");
    const Sektra2Beschriftung t = Sektra2Texte(w);
    EXPECT_EQ(t.Hoehe, "Querschnittshöhe = 0,5 m");
    EXPECT_EQ(t.Fasern, "z.oben =  0,250 m / z.unten =  0,250 m");
    EXPECT_EQ(t.Randabstaende, "d.1 = 0,05 m / d.2 = 0,05 m");
    EXPECT_EQ(t.Flaeche, "A.c = 0,15 m²");
    EXPECT_EQ(PruefeQuerschnittText(s, -1), "");

    // A file the library cannot read keeps the values drawn before and is refused on OK.
    std::ofstream(ordner_ / "Kaputt.qsk") << "kein Querschnitt";
    s.Sektra2.Datei = "Kaputt.qsk";
    EXPECT_FALSE(ZeigeSektra2Datei(s).Gelesen);
    EXPECT_NEAR(s.Sektra2RandD1, 0.05, 1e-12);
    EXPECT_NE(PruefeQuerschnittText(s, -1).find("Der Sektra2-Querschnitt kann nicht gelesen werden !"),
              std::string::npos);
}

// A name from a model with folder parts is never looked up, though a readable section file
// lies there; the same file under its plain name in the data folder is read.
TEST_F(QuerschnittSpeichernTest, DateiseiteLiestNurImDatenverzeichnis)
{
    s.Bemessung.Bewehrung = 2;
    ASSERT_EQ(Bemessung("Sym.qsk"), SpeicherErgebnis::Gespeichert);
    std::filesystem::create_directories(ordner_ / "daten");
    // The data folder lies one level below the saved file, so the first two names in the loop lead
    // to a readable section. Their refusal therefore comes from the form of the name and not from
    // a file that is absent.
    DatenVerzeichnis = (ordner_ / "daten").string() + "/";
    s.Seite = QSSeite::Sektra2;
    s.Gamma = "25";
    for (const std::string& name : {std::string("../Sym.qsk"), (ordner_ / "Sym.qsk").string(), std::string("..")}) {
        s.Sektra2.Datei = name;
        EXPECT_FALSE(ZeigeSektra2Datei(s).Gelesen) << name;
        EXPECT_NE(PruefeQuerschnittText(s, -1).find("Der Sektra2-Querschnitt kann nicht gelesen werden !"),
                  std::string::npos)
            << name;
    }
    std::filesystem::copy_file(ordner_ / "Sym.qsk", ordner_ / "daten" / "Sym.qsk");
    s.Sektra2.Datei = "Sym.qsk";
    EXPECT_TRUE(ZeigeSektra2Datei(s).Gelesen);
}

// Needs no fixture, as both functions work on strings alone and touch neither globals nor disk.
TEST(Querschnittsdatei, NurReineDateinamen)
{
    struct Fall { const char* name; bool rein; };
    // Two dots are refused only as the whole name, so "..qsk" passes. Backslash and drive colon
    // are refused on every platform, even where the file system would allow them in a name.
    for (const Fall f : {Fall{"Stuetze.qsk", true}, {"a b.qsk", true}, {"..qsk", true}, {"", false}, {".", false},
                         {"..", false}, {"../../etc/passwd", false}, {"/etc/passwd", false}, {"unter/a.qsk", false},
                         {"..\\a.qsk", false}, {"C:a.qsk", false}}) {
        EXPECT_EQ(IstReinerDateiname(f.name), f.rein) << f.name;
        // A refused name gives an empty path, not the bare folder.
        EXPECT_EQ(QuerschnittsdateiPfad("/daten/", f.name), f.rein ? "/daten/" + std::string(f.name) : "") << f.name;
    }
}

} // namespace
} // namespace rahmex::test
