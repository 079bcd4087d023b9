// Import of chosen parts of another model file: renumbering, choices, refusals, and the
// results that the import and the undo restore drop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AltDateiGenerator.h"
#include "DateiFixture.h"
#include "ModellBeispiel.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/ModellImport.h"
#include "rahmex/model/ModellPruefung.h"
#include "rahmex/model/NeuesModell.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex::test {
namespace {

class ModellImport : public DateiTest {
protected:
    // The full example model, saved and kept as the current model.
    std::string VollesModell()
    {
        ErzeugeModellListen();
        BaueVollesModell();
        const std::string name = Pfad("voll.rxm");
        EXPECT_TRUE(SchreibeSystemDatei(name));
        AenderungsStatus = 0;
        return name;
    }
    static ImportAuswahl Nur(bool ImportAuswahl::*feld)
    {
        ImportAuswahl a{false, false, false, false, false, false, false, false, false};
        a.*feld = true;
        return a;
    }
};

// The example has 5 materials, 4 sections, 2 spring laws, load cases 0 to 2, 2 combinations,
// 3 nodes, 2 nodal loads and 2 bars with loads of every reference kind.
TEST_F(ModellImport, ModellInSichSelbstMitVersatz)
{
    const std::string name = VollesModell();
    ASSERT_TRUE(ImportiereSystemDatei(name, ImportAuswahl{}, 10.0, -2.0)) << ::testing::PrintToString(Meldungen());

    EXPECT_TRUE(PruefeModell(GlobalesModell()).empty()) << ::testing::PrintToString(PruefeModell(GlobalesModell()));
    ASSERT_EQ(KnotenListe.Count(), 6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(KnotenListe[3 + i].xReal, KnotenListe[i].xReal + 10.0);
        EXPECT_EQ(KnotenListe[3 + i].yReal, KnotenListe[i].yReal - 2.0);
        EXPECT_EQ(KnotenListe[3 + i].xS, KnotenListe[i].xS);
    }
    ASSERT_EQ(QSListe.Count(), 8);
    ASSERT_EQ(BaustoffListe.Count(), 10);
    ASSERT_EQ(FederListe.Count(), 4);
    EXPECT_EQ(BaustoffListe[6].Name, BaustoffListe[1].Name);
    // Sections refer to the copied materials (reinforced concrete and design sections).
    for (int q : {1, 3}) {
        EXPECT_EQ(QSListe[4 + q].Name, QSListe[q].Name);
        EXPECT_EQ(QSListe[4 + q].MaterialBeton, QSListe[q].MaterialBeton + 5) << q;
        EXPECT_EQ(QSListe[4 + q].MaterialStahl, QSListe[q].MaterialStahl + 5) << q;
    }

    // Bars refer to the copied nodes and sections; length from the nodes.
    ASSERT_EQ(StabListe.Count(), 4);
    for (int i = 0; i < 2; ++i) {
        const TStab& alt = StabListe[i];
        const TStab& neu = StabListe[2 + i];
        EXPECT_EQ(neu.KnA, alt.KnA + 3);
        EXPECT_EQ(neu.KnE, alt.KnE + 3);
        EXPECT_EQ(neu.QNrA, alt.QNrA + 4);
        EXPECT_EQ(neu.QNrE, alt.QNrE + 4);
        EXPECT_EQ(neu.StabTyp, alt.StabTyp);
        EXPECT_DOUBLE_EQ(neu.LGes, alt.LGes);
        ASSERT_EQ(neu.Last1F.Count(), alt.Last1F.Count());
    }
    // Load cases 1 and 2 of the file become 3 and 4; springs and bedding keep load case 0 and
    // refer to the copied spring laws.
    const TStab& s2 = StabListe[2];
    EXPECT_EQ(s2.Last1F[0].Lastfall, 3);
    EXPECT_EQ(s2.Last1F[1].Lastfall, 4);
    EXPECT_EQ(s2.Last1F[2].Typ, Lastart::Wegfeder);
    EXPECT_EQ(s2.Last1F[2].Lastfall, 0);
    EXPECT_EQ(s2.Last1F[2].Wert1, 3.0);
    EXPECT_EQ(s2.Last1F[3].Lastfall, 4);
    const TStab& s3 = StabListe[3];
    EXPECT_EQ(s3.Last1F[0].Typ, Lastart::Bettung);
    EXPECT_EQ(s3.Last1F[0].Lastfall, 0);
    EXPECT_EQ(s3.Last1F[0].xAnfg, 2.0);
    EXPECT_EQ(s3.Last1F[0].xEnde, 3.0);
    EXPECT_EQ(s3.Last1F[1].Lastfall, 3);
    EXPECT_EQ(s3.Last1F[0].Wert1, StabListe[1].Last1F[0].Wert1);

    // Load cases 0 .. 2 and the copies of 1 and 2, shown, on the default history.
    ASSERT_EQ(LastfallListe.Count(), 5);
    EXPECT_EQ(LastfallListe[3].Name, "Eigengewicht");
    EXPECT_EQ(LastfallListe[4].Name, "Verkehr äöü");
    EXPECT_TRUE(LastfallListe[3].Anzeige);
    EXPECT_EQ(LastfallListe[3].Lastverlauf, 0);
    EXPECT_EQ(LastfallListe[4].Lastverlauf, 0);
    EXPECT_TRUE(LastfallListe[4].Belegt);
    ASSERT_EQ(LFKombiListe.Count(), 4);
    EXPECT_EQ(LFKombiListe[2].LF, (IArray{3, 4}));
    EXPECT_EQ(LFKombiListe[2].LF_F, (DArray{1.35, 1.5}));
    EXPECT_EQ(LFKombiListe[3].LF, (IArray{4}));
    EXPECT_FALSE(LFKombiListe[2].Anzeige);
    ASSERT_EQ(KnotenlastListe.Count(), 4);
    EXPECT_EQ(KnotenlastListe[2].KnNr, 5);
    EXPECT_EQ(KnotenlastListe[2].Lastfall, 3);
    EXPECT_EQ(KnotenlastListe[3].KnNr, 3);
    EXPECT_EQ(KnotenlastListe[3].Lastfall, 4);
    // Annotations are not imported.
    EXPECT_EQ(BeschriftungsListe.Count(), 2);

    // The file's description and criteria go aside; the model's own stay.
    EXPECT_EQ(ImportBezeichnung, "Halle Süd, Rahmen 3");
    EXPECT_EQ(ImportBerechnungsparameter.AnzItLS, 17);
    EXPECT_EQ(LastverlaufListe.Count(), 2);
    EXPECT_EQ(AenderungsStatus, 1);
    EXPECT_TRUE(fenster_.Speichern);
    EXPECT_EQ(fenster_.MaxEinzellast, 40.0);
    EXPECT_TRUE(Meldungen().empty());
}

// Each part on its own: what is appended; everything else is read and dropped.
TEST_F(ModellImport, EinzelneTeile)
{
    struct Fall {
        bool ImportAuswahl::*feld;
        int knoten, staebe, querschnitte, baustoffe, federn, lastfaelle, kombis, knotenlasten;
    };
    const Fall faelle[] = {
        {&ImportAuswahl::Knoten, 6, 2, 4, 5, 2, 3, 2, 2},
        {&ImportAuswahl::Baustoffe, 3, 2, 4, 10, 2, 3, 2, 2},
        {&ImportAuswahl::Federn, 3, 2, 4, 5, 4, 3, 2, 2},
        {&ImportAuswahl::Lastfaelle, 3, 2, 4, 5, 2, 5, 2, 2},
        // Combinations bring their load cases.
        {&ImportAuswahl::Kombinationen, 3, 2, 4, 5, 2, 5, 4, 2},
        // Bars bring nodes, sections, materials and spring laws, but not their loads.
        {&ImportAuswahl::Staebe, 6, 4, 8, 10, 4, 3, 2, 2},
        // Loads need what they stand on: alone they bring nothing.
        {&ImportAuswahl::Stablasten, 3, 2, 4, 5, 2, 3, 2, 2},
        {&ImportAuswahl::Knotenlasten, 3, 2, 4, 5, 2, 3, 2, 2},
    };
    for (const Fall& f : faelle) {
        const std::string name = VollesModell();
        ASSERT_TRUE(ImportiereSystemDatei(name, Nur(f.feld), 1.0, 1.0));
        EXPECT_EQ(KnotenListe.Count(), f.knoten);
        EXPECT_EQ(StabListe.Count(), f.staebe);
        EXPECT_EQ(QSListe.Count(), f.querschnitte);
        EXPECT_EQ(BaustoffListe.Count(), f.baustoffe);
        EXPECT_EQ(FederListe.Count(), f.federn);
        EXPECT_EQ(LastfallListe.Count(), f.lastfaelle);
        EXPECT_EQ(LFKombiListe.Count(), f.kombis);
        EXPECT_EQ(KnotenlastListe.Count(), f.knotenlasten);
        EXPECT_TRUE(PruefeModell(GlobalesModell()).empty()) << ::testing::PrintToString(PruefeModell(GlobalesModell()));
        if (f.feld == &ImportAuswahl::Staebe) {
            for (int i = 2; i < 4; ++i) EXPECT_TRUE(StabListe[i].Last1F.Leer());
        }
        SetzeGlobalsZurueck();
    }
}

// Sections without materials bring the materials they refer to, so that every material number
// stays valid; fields that hold no material (the packed values of a spun-concrete section in
// fire) are not renumbered.
TEST_F(ModellImport, QuerschnitteOhneBaustoffe)
{
    const std::string name = VollesModell();
    TQuerschnitt& sb = QSListe.Add();
    sb.Typ = QSTyp::SchleuderbetonTemp;
    SBAuswahl a5;
    a5.BetonKlasse = 2;
    a5.Lage[1] = {0, 1, 16, 11};
    a5.Lage[2] = {1, 0, 8, 6};
    a5.BrandDauer = 3;
    a5.Ringe = 4;
    PackeSB(sb, a5);
    ASSERT_EQ(sb.MaterialBeton, 2);   // concrete class
    ASSERT_EQ(sb.MaterialStahl, 1000); // packed steel kinds
    ASSERT_TRUE(SchreibeSystemDatei(name));
    ImportAuswahl a = Nur(&ImportAuswahl::Querschnitte);
    ASSERT_TRUE(ImportiereSystemDatei(name, a, 0.0, 0.0));
    ASSERT_EQ(QSListe.Count(), 10);
    // Sections 1 and 3 refer to materials 1 and 0: both come along, in file order.
    ASSERT_EQ(BaustoffListe.Count(), 7);
    EXPECT_EQ(BaustoffListe[5].Name, BaustoffListe[0].Name);
    EXPECT_EQ(BaustoffListe[6].Name, BaustoffListe[1].Name);
    for (int q : {1, 3}) {
        EXPECT_EQ(QSListe[5 + q].MaterialBeton, 6) << q;
        EXPECT_EQ(QSListe[5 + q].MaterialStahl, 5) << q;
    }
    EXPECT_EQ(QSListe[9].MaterialBeton, 2);
    EXPECT_EQ(QSListe[9].MaterialStahl, 1000);
    EXPECT_EQ(EntpackeSB(QSListe[9]), a5);
    EXPECT_TRUE(PruefeModell(GlobalesModell()).empty()) << ::testing::PrintToString(PruefeModell(GlobalesModell()));
}

// A model without load cases keeps the file's load case 0; numbers stay as they were.
TEST_F(ModellImport, InLeeresModell)
{
    const std::string name = VollesModell();
    ErzeugeModellListen();
    NeuesModell();
    LastfallListe.Clear();
    ASSERT_TRUE(ImportiereSystemDatei(name, ImportAuswahl{}, 0.0, 0.0));
    EXPECT_EQ(LastfallListe.Count(), 3);
    EXPECT_EQ(StabListe[0].Last1F[0].Lastfall, 1);
    EXPECT_EQ(LFKombiListe[0].LF, (IArray{1, 2}));
    EXPECT_TRUE(PruefeModell(GlobalesModell()).empty()) << ::testing::PrintToString(PruefeModell(GlobalesModell()));
}

TEST_F(ModellImport, VersionUngleich111WirdAbgelehnt)
{
    SchreibeInhalt(Pfad("alt.rxm"), alt::Packe(110, alt::Beispiel(110)).Bytes);
    std::string neuer = Inhalt(VollesModell());
    neuer[4] = 112; // version field after the magic number
    SchreibeInhalt(Pfad("neu.rxm"), neuer);
    ErzeugeModellListen();
    EXPECT_FALSE(ImportiereSystemDatei(Pfad("alt.rxm"), ImportAuswahl{}, 0.0, 0.0));
    SpracheEnglisch = true;
    EXPECT_FALSE(ImportiereSystemDatei(Pfad("neu.rxm"), ImportAuswahl{}, 0.0, 0.0));
    EXPECT_TRUE(KnotenListe.Leer());
    EXPECT_EQ(AenderungsStatus, 2);
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[0],
              "Die Rahmex-Datei\r\n       alt.rxm\r\nliegt in der Datei-Version 1,1 vor und kann nicht importiert "
              "werden.\r\nDie vorliegende Version von Rahmex kann nur Datei-Version 1.11 lesen.\r\n\r\nBitte die "
              "Datei normal öffnen und wieder speichern. Falls verfügbar,\r\nladen Sie bitte eine neuere Version von "
              "Rahmex von der Internetseite des Herstellers herunter.");
    EXPECT_EQ(Meldungen()[1].rfind("The Rahmex-File\r\n       neu.rxm\r\nwas saved in file-version 1.12 and is not "
                                   "readable.\r\nThe current used version of Rahmex can open file-version 1.11 only.",
                                   0),
              0u);
}

// A file that is missing, foreign or damaged changes nothing: the whole file is read and
// checked before anything is appended.
TEST_F(ModellImport, FehlerhafteDateiAendertNichts)
{
    const std::string name = VollesModell();
    const std::string inhalt = Inhalt(name);
    SchreibeInhalt(Pfad("kurz.rxm"), inhalt.substr(0, inhalt.size() * 2 / 3));
    SchreibeInhalt(Pfad("fremd.rxm"), "kein Modell");
    const auto vorher = Modellbytes();
    EXPECT_FALSE(ImportiereSystemDatei(Pfad("kurz.rxm"), ImportAuswahl{}, 0.0, 0.0));
    EXPECT_FALSE(ImportiereSystemDatei(Pfad("fremd.rxm"), ImportAuswahl{}, 0.0, 0.0));
    EXPECT_FALSE(ImportiereSystemDatei(Pfad("fehlt.rxm"), ImportAuswahl{}, 0.0, 0.0));
    EXPECT_EQ(Modellbytes(), vorher);
    EXPECT_EQ(AenderungsStatus, 0);
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Fehler beim Lesen der Datei!",
                                                     "Die Datei fremd.rxm ist beschädigt\r\noder stammt nicht von "
                                                     "diesem Programm.\r\n\r\n",
                                                     "Die Datei fehlt.rxm wurde nicht gefunden."}));
}

// Loading and importing open a model file alike: the same message for a missing file, a foreign
// file and one that is not read (here larger than a model file can be), in either language.
TEST_F(ModellImport, OeffnenMeldetWieLaden)
{
    ErzeugeModellListen();
    SchreibeInhalt(Pfad("fremd.rxm"), "kein Modell");
    SchreibeInhalt(Pfad("gross.rxm"), "");
    std::filesystem::resize_file(Pfad("gross.rxm"), 257u * 1024u * 1024u);  // sparse
    struct Fall {
        const char* datei;
        const char* deutsch;
        const char* englisch;
    };
    const Fall faelle[] = {
        {"fehlt.rxm", "Die Datei fehlt.rxm wurde nicht gefunden.", "The file fehlt.rxm was not found."},
        {"fremd.rxm", "Die Datei fremd.rxm ist beschädigt\r\noder stammt nicht von diesem Programm.\r\n\r\n",
         "The file fremd.rxm is damaged\r\n or was not saved with this program.\r\n\r\n"},
        {"gross.rxm", "Die Datei gross.rxm kann nicht gelesen werden: sie ist 257 MB groß, gelesen werden höchstens 256 MB.",
         "The file gross.rxm can not be read: it has 257 MB, at most 256 MB are read."},
    };
    for (const bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        for (const Fall& f : faelle) {
            const std::size_t vorher = Meldungen().size();
            EXPECT_FALSE(LeseSystemDatei(Pfad(f.datei)));
            EXPECT_FALSE(ImportiereSystemDatei(Pfad(f.datei), ImportAuswahl{}, 0.0, 0.0));
            const std::string erwartet = englisch ? f.englisch : f.deutsch;
            const std::vector<std::string> m = Meldungen();
            ASSERT_EQ(m.size(), vorher + 2) << f.datei;
            EXPECT_EQ(m[vorher], erwartet) << f.datei;
            EXPECT_EQ(m[vorher + 1], erwartet) << f.datei;
        }
    }
}

// The import command: one undo step, merged nodes, the whole model in view; undo takes the
// import back.
TEST_F(ModellImport, BefehlMitUndoSchrittUndVereinigung)
{
    const std::string name = VollesModell();
    ASSERT_TRUE(ImportiereDatensatz(name, ImportAuswahl{}, 0.0, 0.0));
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(UndoRing[0].Beschreibung, "Datensatz importieren");
    // Without an offset every node coincides with its copy: the merge keeps three nodes and the
    // copies of the bars.
    EXPECT_EQ(KnotenListe.Count(), 3);
    ASSERT_EQ(StabListe.Count(), 2);
    EXPECT_EQ(StabListe[0].QNrA, 4);
    EXPECT_EQ(KnotenlastListe.Count(), 4);
    EXPECT_EQ(KnotenlastListe[2].KnNr, 2);
    EXPECT_TRUE(PruefeModell(GlobalesModell()).empty()) << ::testing::PrintToString(PruefeModell(GlobalesModell()));
    EXPECT_EQ(AusschnittFest, 0);
    EXPECT_TRUE(fenster_.Gerufen("ZoomeGesamtsystem"));
    EXPECT_TRUE(fenster_.Gerufen("NeuZeichnen"));
    ASSERT_TRUE(Rueckgaengig());
    EXPECT_EQ(StabListe.Count(), 2);
    EXPECT_EQ(QSListe.Count(), 4);
    EXPECT_EQ(KnotenlastListe.Count(), 2);

    // A file that cannot be read leaves no undo step.
    SetzeGlobalsZurueck();
    EXPECT_FALSE(ImportiereDatensatz(Pfad("fehlt.rxm"), ImportAuswahl{}, 0.0, 0.0));
    EXPECT_EQ(UndoAnzahl, 0);
}

// Results of the old bars are dropped by the import and by the undo restore.
TEST_F(ModellImport, ImportUndRueckgaengigVerwerfenErgebnisse)
{
    const std::string name = VollesModell();
    auto ergebnisse = [] {
        ErgebnisseVorhanden = true;
        for (int i = 0; i < StabListe.Count(); ++i) ErgVektorListe.Add().SetzeAnzahl(3);
        ZwischenpunktListe.Add();
        ZwischenStabListe.Add();
    };
    ergebnisse();
    ASSERT_TRUE(ImportiereDatensatz(name, ImportAuswahl{}, 10.0, 0.0));
    EXPECT_FALSE(ErgebnisseVorhanden);
    EXPECT_TRUE(ErgVektorListe.Leer());
    EXPECT_TRUE(ZwischenpunktListe.Leer());
    EXPECT_TRUE(ZwischenStabListe.Leer());
    EXPECT_TRUE(fenster_.Gerufen("ErgebnisMenuesAus"));

    ergebnisse();
    fenster_.Aufrufe.clear();
    ASSERT_TRUE(Rueckgaengig());
    EXPECT_EQ(StabListe.Count(), 2);
    EXPECT_FALSE(ErgebnisseVorhanden);
    EXPECT_TRUE(ErgVektorListe.Leer());
    EXPECT_TRUE(fenster_.Gerufen("ErgebnisMenuesAus"));
}

TEST(ImportAuswahlTest, VollstaendigNimmtMitWasGebrauchtWird)
{
    using A = ImportAuswahl;
    const A nichts{false, false, false, false, false, false, false, false, false};
    struct Fall {
        A gewaehlt, vollstaendig;
    };
    const Fall faelle[] = {
        {A{}, A{}},
        {nichts, nichts},
        // Bars with their loads bring what they refer to.
        {A{false, false, false, false, false, false, false, true, true}, A{true, true, true, true, false, true, false, true, true}},
        // Loads without what they stand on are dropped.
        {A{false, false, false, false, false, false, true, false, true}, nichts},
        {A{false, false, false, false, false, true, true, false, false}, A{false, false, false, true, false, true, true, false, false}},
        {A{false, false, false, false, true, false, false, false, false}, A{false, false, false, true, true, false, false, false, false}},
        // Sections alone do not need their materials chosen.
        {A{false, true, false, false, false, false, false, false, false}, A{false, true, false, false, false, false, false, false, false}},
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i) EXPECT_EQ(faelle[i].gewaehlt.Vollstaendig(), faelle[i].vollstaendig) << i;
}

} // namespace
} // namespace rahmex::test
