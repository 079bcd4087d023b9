/*
 * Checks saving and loading of a model file together with its annotation file, whose name is the
 * model name plus "_z". The tests fill the global model, write it with SchreibeSystemDatei and
 * read it back, either into a separate GelesenesModell or with LeseSystemDatei, which replaces the
 * globals. Because of that replacement, expected values are literals or bytes taken before the
 * read. The refusal tests compare the model's bytes before and after, so a failed load has to
 * leave the globals as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "DateiFixture.h"
#include "ModellBeispiel.h"
#include "platform/core/Dateipfade.h"
#include "rahmex/model/Ablageorte.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/ModellDatei.h"

namespace rahmex::test {
namespace {

using ModellDatei = DateiTest;

// Inhalt returns a string, so the writer's bytes are converted for comparison. The iterator range
// keeps embedded zero bytes.
std::string AlsText(const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); }

// The file is read into g and not into the globals, so the globals still serve as expected values
// until UebernimmModell replaces them at the end.
TEST_F(ModellDatei, SchreibenLesenSchreibenIstByteGleichUndJedesGespeicherteFeldStimmt)
{
    BaueVollesModell();
    const std::string vorher = AlsText(Modellbytes());
    const std::string name = Pfad("Halle.rxm");
    ASSERT_TRUE(SchreibeSystemDatei(name));
    // Modellbytes puts the annotations after the model, so the two files joined in this order must
    // give the same bytes.
    EXPECT_EQ(Inhalt(name) + Inhalt(name + "_z"), vorher);

    GelesenesModell g;
    ASSERT_TRUE(LiesModellDatei(name, g)) << ::testing::PrintToString(Meldungen());
    const ModellPuffer& m = g.Modell;
    // File versions are whole numbers: 111 is version 1.11.
    EXPECT_EQ(g.Info.Version, 111);
    EXPECT_EQ(g.Info.Bezeichnung, SystemBezeichnung);
    EXPECT_TRUE(g.MitBeschriftungsdatei);

    ASSERT_EQ(m.Knoten.Count(), KnotenListe.Count());
    for (int i = 0; i < m.Knoten.Count(); ++i) EXPECT_EQ(m.Knoten[i], NurGespeichert(KnotenListe[i])) << i;
    ASSERT_EQ(m.Staebe.Count(), StabListe.Count());
    for (int i = 0; i < m.Staebe.Count(); ++i) {
        const TStab& s = m.Staebe[i];
        ErwarteStabfelder(s, StabListe[i]);
        // The example gives unsaved fields values other than their defaults. Finding the defaults
        // here shows that the reader took nothing over from the global bars.
        EXPECT_FALSE(s.Selected);
        EXPECT_EQ(s.NachbA, -1);
        EXPECT_EQ(s.Nx, 0.0);
        EXPECT_TRUE(s.Last2F.Leer());
        for (int j = 0; j < s.Last1F.Count(); ++j)
            EXPECT_EQ(s.Last1F[j], NurGespeichert(StabListe[i].Last1F[j])) << i << "/" << j;
    }
    ASSERT_EQ(m.Querschnitte.Count(), QSListe.Count());
    for (int i = 0; i < m.Querschnitte.Count(); ++i)
        EXPECT_EQ(m.Querschnitte[i], NurGespeichert(QSListe[i])) << i;
    // A name of 100 characters comes back uncut.
    EXPECT_EQ(m.Querschnitte[2].Name, std::string(100, 'Q'));

    TBerechnungsparameter p = Berechnungsparameter;
    // SteigungKehrwert is not stored and reads back as 0, so the expected copy is reset before the
    // whole structure is compared.
    p.SteigungKehrwert = 0.0;
    EXPECT_EQ(m.Parameter, p);

    ASSERT_EQ(m.Lastverlaeufe.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        TLastverlauf h = LastverlaufListe[i];
        // Benutzt is not stored either; the other fields of the history must match.
        h.Benutzt = false;
        EXPECT_EQ(m.Lastverlaeufe[i], h);
    }
    ASSERT_EQ(m.Lastfaelle.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m.Lastfaelle[i], NurGespeichert(LastfallListe[i])) << i;
    ASSERT_EQ(m.LFKombis.Count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(m.LFKombis[i], LFKombiListe[i]) << i;
    ASSERT_EQ(m.Knotenlasten.Count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(m.Knotenlasten[i], NurGespeichert(KnotenlastListe[i])) << i;
    ASSERT_EQ(m.Baustoffe.Count(), BaustoffListe.Count());
    for (int i = 0; i < m.Baustoffe.Count(); ++i)
        EXPECT_TRUE(Gleich(m.Baustoffe[i], NurGespeichert(BaustoffListe[i]))) << i;
    ASSERT_EQ(m.Federn.Count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(m.Federn[i], FederListe[i]) << i;
    ASSERT_EQ(m.Beschriftungen.Count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(m.Beschriftungen[i], NurGespeichert(BeschriftungsListe[i])) << i;

    // Taken over and written again: the same bytes.
    SystemDateiName = name;
    // From here on the globals come from the file, so writing them again tests the reader's result
    // and no longer the example itself.
    UebernimmModell(g, name);
    EXPECT_EQ(AlsText(Modellbytes()), vorher);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(ModellDatei, BeschriftungsdateiEntstehtUndVerschwindetMitDenBeschriftungen)
{
    BaueVollesModell();
    const std::string name = Pfad("a.rxm");
    ASSERT_TRUE(SchreibeSystemDatei(name));
    EXPECT_TRUE(platform::DateiExistiert(name + "_z"));
    // The example has two annotations: 4 leading bytes and 225 bytes for each give 454.
    EXPECT_EQ(Inhalt(name + "_z").size(), 4u + 2u * 225u);

    BeschriftungsListe.Clear();
    // Saving without annotations has to delete the "_z" file of the previous save, or the next
    // load would bring the old annotations back.
    ASSERT_TRUE(SchreibeSystemDatei(name));
    EXPECT_TRUE(platform::DateiExistiert(name));
    EXPECT_FALSE(platform::DateiExistiert(name + "_z"));

    // A model file without annotation file gives no annotations and leaves position 112.
    IntEinstellungen[EinstPos::BeschriftungenSichtbar] = 0;
    // One annotation is left in memory, so the empty list after the read shows that the reader
    // cleared it.
    BeschriftungsListe.Add().AnzPunkte = 1;
    SystemDateiName = name;
    ASSERT_TRUE(LeseSystemDatei(name));
    EXPECT_TRUE(BeschriftungsListe.Leer());
    EXPECT_EQ(IntEinstellungen[EinstPos::BeschriftungenSichtbar], 0);
}

// The annotation file cannot take the new state (a folder of its name makes the rename fail):
// the model file keeps its old contents and permission bits, and nothing else is left behind.
TEST_F(ModellDatei, ScheiterndeBeschriftungsdateiLaesstDasAltePaar)
{
    namespace fs = std::filesystem;
    const std::string name = Pfad("paar.rxm");
    // Both ways of changing the annotation file must fail cleanly: replacing it with new contents,
    // and removing it because the list is empty.
    for (const bool mitBeschriftungen : {true, false}) {
        SCOPED_TRACE(mitBeschriftungen ? "written" : "removed");
        SetzeGlobalsZurueck();
        SchreibeInhalt(name, "altes Modell");
        fs::permissions(name, static_cast<fs::perms>(0600));
        fs::remove_all(name + "_z");
        fs::create_directories(name + "_z");
        // The file inside keeps the folder from being empty, so neither a rename onto it nor a
        // plain remove can succeed.
        SchreibeInhalt(name + "_z/alt", "alte Beschriftungen");
        // Counting the folder's entries before and after reveals temporary files left by the
        // failed save.
        const auto vorher = std::distance(fs::directory_iterator(Ordner()), fs::directory_iterator());

        BaueVollesModell();
        if (!mitBeschriftungen) BeschriftungsListe.Clear();
        std::string fehler;
        EXPECT_FALSE(SchreibeSystemDatei(name, &fehler));
        EXPECT_NE(fehler.find("paar.rxm_z"), std::string::npos) << fehler;
        EXPECT_EQ(Inhalt(name), "altes Modell");
        EXPECT_EQ(fs::status(name).permissions() & fs::perms::mask, static_cast<fs::perms>(0600));
        EXPECT_EQ(Inhalt(name + "_z/alt"), "alte Beschriftungen");
        EXPECT_EQ(std::distance(fs::directory_iterator(Ordner()), fs::directory_iterator()), vorher);
    }
}

// Saving through a symbolic link writes the file it points to and keeps the link; a file that
// is replaced keeps its permission bits.
TEST_F(ModellDatei, SpeichernDurchVerknuepfungBehaeltLinkUndRechte)
{
    namespace fs = std::filesystem;
    fs::create_directories(Pfad("echt"));
    const std::string echt = Pfad("echt/Halle.rxm"), link = Pfad("Halle.rxm");
    SchreibeInhalt(echt, "alt");
    fs::permissions(echt, static_cast<fs::perms>(0600));
    fs::create_symlink(echt, link);
    BaueVollesModell();
    // Without annotations each save yields just the model file, so one comparison of contents is
    // enough.
    BeschriftungsListe.Clear();
    ASSERT_TRUE(SchreibeSystemDatei(link));
    // The same model saved to a plain path gives the expected contents for the link's target.
    ASSERT_TRUE(SchreibeSystemDatei(Pfad("direkt.rxm")));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Inhalt(echt), Inhalt(Pfad("direkt.rxm")));
    EXPECT_EQ(fs::status(echt).permissions() & fs::perms::mask, static_cast<fs::perms>(0600));
}

TEST_F(ModellDatei, LeserBessertAlteEigenheitenNach)
{
    BaueVollesModell();
    TStab& s0 = StabListe[0];
    s0.Last1F[0].Lastfall = 0; // line load of load case 0 becomes load case 1
    s0.Last1F[0].Wert1 = 2.0;  // |(LGes - xAnfg) · Wert2 + Wert1| = |(4 - 0.5) · 1.5 + 2| = 7.25
    s0.Last1F[2].Lastfall = 2; // a spring always belongs to load case 0
    // The pair eps[3], eps[5] is put in ascending order on reading: 4 and 1 come back as 1 and 4.
    QSListe[0].eps[3] = 4.0;
    QSListe[0].eps[5] = 1.0;
    QSListe[2].eps[3] = 0.0;   // two zeros stay in place, their signs too
    // 0.0 and -0.0 compare equal, so only signbit can tell whether the two were swapped.
    QSListe[2].eps[5] = -0.0;
    // A zero here is read as 1e12, while the 3.0 in section 0 stays as it is.
    QSListe[1].ExtraVar[4] = 0.0;
    LastfallListe[2].Anzeige = false;
    LFKombiListe[0].Anzeige = true;
    LFKombiListe[1].Name = "LFK";
    BaustoffListe[1].EModul = 1.0;
    BeschriftungsListe[0].AnzPunkte = 0;
    // Loading a model that has an annotation file switches this back to 1.
    IntEinstellungen[EinstPos::BeschriftungenSichtbar] = 0;
    const std::string name = Pfad("b.rxm");
    ASSERT_TRUE(SchreibeSystemDatei(name));

    SystemDateiName = name;
    ASSERT_TRUE(LeseSystemDatei(name)) << ::testing::PrintToString(Meldungen());
    EXPECT_EQ(StabListe[0].Last1F[0].Lastfall, 1);
    EXPECT_EQ(StabListe[0].Last1F[2].Lastfall, 0);
    // This load is a bedding, which keeps load case 0, unlike the line load above.
    EXPECT_EQ(StabListe[1].Last1F[0].Lastfall, 0);
    EXPECT_EQ(QSListe[0].eps[3], 1.0);
    EXPECT_EQ(QSListe[0].eps[5], 4.0);
    EXPECT_FALSE(std::signbit(QSListe[2].eps[3]));
    EXPECT_TRUE(std::signbit(QSListe[2].eps[5]));
    EXPECT_EQ(QSListe[1].ExtraVar[4], 1e12);
    EXPECT_EQ(QSListe[0].ExtraVar[4], 3.0);
    // Load cases are all shown after loading and combination 0 is hidden, whatever was saved.
    for (const auto& lf : LastfallListe) EXPECT_TRUE(lf->Anzeige);
    EXPECT_FALSE(LFKombiListe[0].Anzeige);
    EXPECT_EQ(LFKombiListe[1].Name, "");
    // The saved 1.0 is discarded; the modulus is recomputed from the material's parameters.
    EXPECT_EQ(BaustoffListe[1].EModul, 29750.0);
    EXPECT_EQ(BeschriftungsListe[0].AnzPunkte, 1);
    EXPECT_EQ(IntEinstellungen[EinstPos::BeschriftungenSichtbar], 1);
    EXPECT_DOUBLE_EQ(fenster_.MaxLinienlast, 7.25);
    EXPECT_DOUBLE_EQ(fenster_.MaxEinzellast, 40.0); // |Wert2| of the global point load
    EXPECT_EQ(StabListe[0].LGes, 4.0);
    EXPECT_EQ(StabListe[1].LGes, 3.0);
}

TEST_F(ModellDatei, KombinationsnameLCCWirdImEnglischenGeleert)
{
    BaueVollesModell();
    LFKombiListe[0].Name = "LFK";
    LFKombiListe[1].Name = "LCC";
    const std::string name = Pfad("c.rxm");
    ASSERT_TRUE(SchreibeSystemDatei(name));
    // The language counts at the time of reading: in English "LCC" is emptied and "LFK" stays,
    // whereas the German read above empties "LFK".
    SpracheEnglisch = true;
    ASSERT_TRUE(LeseSystemDatei(name));
    EXPECT_EQ(LFKombiListe[0].Name, "LFK");
    EXPECT_EQ(LFKombiListe[1].Name, "");
}

TEST_F(ModellDatei, NachDemLesenGespeichertMitTitelLetztenDateienUndErgebnisdatei)
{
    BaueVollesModell();
    const std::string name = Pfad("Rahmen.rxm");
    ASSERT_TRUE(SchreibeSystemDatei(name));
    // A value other than 0, so that the check below shows the load resetting it.
    AenderungsStatus = 3;
    LastfallFensterOffen = true;
    SystemDateiName = name;
    ASSERT_TRUE(LeseSystemDatei(name));
    EXPECT_EQ(AenderungsStatus, 0);
    EXPECT_FALSE(fenster_.Speichern);
    EXPECT_EQ(fenster_.Titel, "Rahmex - Rahmen.rxm");
    EXPECT_EQ(LetzteDateien[1], name);
    EXPECT_EQ(ErgebnisDateiName, Pfad("Rahmen.erg"));
    EXPECT_TRUE(fenster_.Gerufen("AktualisiereLastfallFenster"));
    EXPECT_EQ(SystemBezeichnung, "Halle Süd, Rahmen 3");
    // The last entry of each of these lists becomes the current one, while no node is current.
    EXPECT_EQ(AktLastfall, &LastfallListe[2]);
    EXPECT_EQ(AktLastverlauf, &LastverlaufListe[1]);
    EXPECT_EQ(AktMaterial, &BaustoffListe[4]);
    EXPECT_EQ(AktKnoten, nullptr);
}

TEST_F(ModellDatei, FehlendeUndFremdeDateiMelden)
{
    BaueVollesModell();
    const auto vorher = Modellbytes();
    EXPECT_FALSE(LeseSystemDatei(Pfad("fehlt.rxm")));
    // The length 8 is needed because the text contains zero bytes. Bytes 4 to 7 hold the valid
    // version 111 (0x6F), so the file is refused for its first four bytes alone.
    SchreibeInhalt(Pfad("fremd.rxm"), std::string("\x01\x02\x03\x04\x6F\x00\x00\x00", 8));
    EXPECT_FALSE(LeseSystemDatei(Pfad("fremd.rxm")));
    SpracheEnglisch = true;
    EXPECT_FALSE(LeseSystemDatei(Pfad("fehlt.rxm")));
    EXPECT_FALSE(LeseSystemDatei(Pfad("fremd.rxm")));
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{
                               "Die Datei fehlt.rxm wurde nicht gefunden.",
                               "Die Datei fremd.rxm ist beschädigt\r\noder stammt nicht von diesem Programm.\r\n\r\n",
                               "The file fehlt.rxm was not found.",
                               "The file fremd.rxm is damaged\r\n or was not saved with this program.\r\n\r\n"}));
    for (const auto& e : dlg_.Protokoll()) EXPECT_EQ(e.typ, platform::MsgTyp::Fehler);
    EXPECT_EQ(Modellbytes(), vorher);
}

TEST_F(ModellDatei, Version112WirdMitIhrerNummerAbgelehnt)
{
    BaueVollesModell();
    const std::string name = Pfad("neu.rxm");
    ASSERT_TRUE(SchreibeSystemDatei(name));
    std::string b = Inhalt(name);
    // Byte 4 is the low byte of the version after the four-byte magic number. Everything else
    // stays a valid file, so only the version can cause the refusal.
    b[4] = 112;
    SchreibeInhalt(name, b);
    const auto vorher = Modellbytes();
    AenderungsStatus = 1;

    EXPECT_FALSE(LeseSystemDatei(name));
    SpracheEnglisch = true;
    EXPECT_FALSE(LeseSystemDatei(name));
    const auto t = Meldungen();
    ASSERT_EQ(t.size(), 2u);
    // The text is compared up to and including the first blank line; the 4 is the length of its
    // two line ends.
    EXPECT_EQ(t[0].substr(0, t[0].find("\r\n\r\n") + 4),
              "Die Rahmex-Datei\r\n       neu.rxm\r\nliegt in der Datei-Version 1,12 vor und kann nicht gelesen "
              "werden.\r\nDie vorliegende Version von Rahmex kann bis Datei-Version 1.11 lesen.\r\n\r\n");
    EXPECT_EQ(t[1].substr(0, t[1].find("\r\n\r\n") + 4),
              "The Rahmex-File\r\n       neu.rxm\r\nwas saved in file-version 1.12 and is not readable.\r\nThe "
              "current used version of Rahmex can open till file-version 1.11 only.\r\n\r\n");
    EXPECT_GT(t[1].size(), t[1].find("\r\n\r\n") + 4); // followed by the download sentence
    EXPECT_EQ(Modellbytes(), vorher);
    // A refused load must not mark unsaved changes as saved.
    EXPECT_EQ(AenderungsStatus, 1);
}

TEST_F(ModellDatei, SicherheitskopieImProgrammordnerOderImKonfigurationsordner)
{
    BaueVollesModell();
    AenderungsStatus = 1;
    ASSERT_TRUE(SchreibeSicherheitskopie());
    EXPECT_TRUE(platform::DateiExistiert(Pfad("Sicherheitskopie vor dem Rechnen.rxm")));
    EXPECT_TRUE(platform::DateiExistiert(Pfad("Sicherheitskopie vor dem Rechnen.rxm_z")));
    SpracheEnglisch = true;
    ASSERT_TRUE(SchreibeSicherheitskopie());
    EXPECT_TRUE(platform::DateiExistiert(Pfad("Backup before calculation.rxm")));
    EXPECT_EQ(AenderungsStatus, 1); // the backup does not save the model

    // A program folder that cannot be written: the user's configuration folder.
    ProgrammVerzeichnis = Pfad("schreibgeschuetzt/nicht/da/");
    ::setenv("XDG_CONFIG_HOME", (Ordner() + "konfig").c_str(), 1);
    // XDG_CONFIG_HOME points into the test folder, which keeps the backup out of the real user
    // configuration. The language is still English, hence the English file name.
    ASSERT_TRUE(SchreibeSicherheitskopie());
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(platform::DateiExistiert(Pfad("konfig/rahmex/Backup before calculation.rxm")));
}

} // namespace
} // namespace rahmex::test
