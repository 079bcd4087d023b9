/*
 * Drives the global model through New, Open, Save, Save As, the save question, the backup copy and
 * the check for loaded load cases. The tests set the global lists and status variables, queue
 * answers for the message dialogs in dlg_ and for the file dialogs in fenster_, then run a
 * command. Answers must be queued before the command, in the order the questions come. Afterwards
 * messages, files, window calls or the byte image of the model are compared. AenderungsStatus ties
 * the steps together: 0 follows a successful save or open, 2 follows New, while 1 and 3 bring up
 * the save question.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "AltDateiGenerator.h"
#include "DateiFixture.h"
#include "ModellBeispiel.h"
#include "platform/core/Dateipfade.h"
#include "platform/core/Programmordner.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/LastfallBelegung.h"
#include "rahmex/model/Lebenszyklus.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/StandardBaustoffe.h"
#include "rahmex/model/UndoRing.h"
#include "sektra2/engine/Baustoffbibliothek.h"

namespace rahmex::test {
namespace {

using Lebenszyklus = DateiTest;
namespace fs = std::filesystem;

// The messages are compared whole, so wording, umlauts and the \r\n line break all count.
const std::string FrageGeaendert = "Das System wurde geändert.\r\nSollen die Änderungen gespeichert werden?";

// Takes the bare file name: the question shows da.rxm although the dialog returned the full path.
std::string Ueberschreiben(const std::string& name)
{
    return "Die Datei " + name + " existiert bereits !\r\nSoll sie überschrieben werden ?";
}

// The old model is made as full as possible first: file names, results, a current load case and a
// changed status. Anything NeuesSystem forgets to reset then shows up as a leftover.
TEST_F(Lebenszyklus, NeuesSystemGibtDasNeueModell)
{
    std::string gelesen;
    // The replaced reader records the path it is asked for and returns a single material, so the
    // result does not depend on the real library file. It holds gelesen by reference and may
    // therefore only run while this test does.
    SetzeBaustoffLeser([&](const std::string& datei) {
        gelesen = datei;
        auto s = std::make_unique<platform::Sammlung<sektra2::TMaterial>>();
        s->Add().Name = "Standard";
        return s;
    });
    BaueVollesModell();
    SystemDateiName = Pfad("alt.rxm");
    ErgebnisDateiName = Pfad("alt.erg");
    ErgebnisseVorhanden = true;
    ErgebnisAnzeige = 4;
    AktLastfallNr = 2;
    SystemGeaendert("x");
    // The address is kept to show that the list is emptied in place. Pointers to the list object
    // held elsewhere stay valid across New.
    platform::Sammlung<TKnoten>* knoten = &KnotenListe;

    NeuesSystem();
    EXPECT_EQ(gelesen, Pfad("Rahmex-Baustoffe.qsk"));
    EXPECT_EQ(&KnotenListe, knoten);
    EXPECT_TRUE(KnotenListe.Leer());
    EXPECT_TRUE(StabListe.Leer());
    EXPECT_TRUE(QSListe.Leer());
    EXPECT_TRUE(LFKombiListe.Leer());
    EXPECT_TRUE(FederListe.Leer());
    EXPECT_TRUE(BeschriftungsListe.Leer());
    EXPECT_TRUE(SystemBezeichnung.empty());
    // The full model had three load cases and now exactly two are left. Case 0 is hidden, case 1
    // is shown and is the current one, in line with AktLastfallNr being 1 below.
    ASSERT_EQ(LastfallListe.Count(), 2);
    EXPECT_FALSE(LastfallListe[0].Anzeige);
    EXPECT_TRUE(LastfallListe[1].Anzeige);
    EXPECT_FALSE(LastfallListe[1].Belegt);
    EXPECT_EQ(AktLastfall, &LastfallListe[1]);
    ASSERT_EQ(LastverlaufListe.Count(), 1);
    // The comparison with StandardLastverlauf alone would also pass if that function changed its
    // values. The fixed number for entry 5, 50.0 with the argument 10, pins them down.
    TLastverlauf standard;
    StandardLastverlauf(standard, 10);
    EXPECT_EQ(LastverlaufListe[0], standard);
    EXPECT_EQ(LastverlaufListe[0].Lastschritte[5], 50.0);
    EXPECT_EQ(AktLastverlauf, &LastverlaufListe[0]);
    ASSERT_EQ(BaustoffListe.Count(), 1);
    EXPECT_EQ(BaustoffListe[0].Name, "Standard");
    EXPECT_EQ(AktMaterial, &BaustoffListe[0]);

    // The expected parameters start from a fresh object, not from the global one. Values of the
    // old model that the settings do not supply would therefore be noticed.
    TBerechnungsparameter p;
    UebernehmeBerechnungskriterien(p, IntEinstellungen, RealEinstellungen);
    p.SteigungKehrwert = Berechnungsparameter.SteigungKehrwert; // set by the system check
    EXPECT_EQ(Berechnungsparameter, p);
    EXPECT_EQ(AenderungsStatus, 2);
    EXPECT_EQ(SystemDateiName, ""); // no file; status 2 makes Save ask for a name
    EXPECT_EQ(ErgebnisDateiName, "");
    EXPECT_EQ(AktLastfallNr, 1);
    EXPECT_EQ(ErgebnisAnzeige, 0);
    EXPECT_FALSE(ErgebnisseVorhanden);
    EXPECT_EQ(fenster_.Titel, "Rahmex - [noname]");
    for (const char* a : {"AktualisiereAuswahlMenues", "ErgebnisMenuesAus", "SchliesseModellFenster", "SetzeErgebnisseZurueck"})
        EXPECT_TRUE(fenster_.Gerufen(a)) << a;
    EXPECT_EQ(UndoAnzahl, 0);
    EXPECT_EQ(UndoPosition, 31);
    EXPECT_EQ(fenster_.RueckHinweis, "0 x Rückgängig");
    EXPECT_EQ(fenster_.WiederHinweis, "0 x Wiederherstellen");

    // Without clearing the recorded calls, those made by NeuesSystem would still be found and the
    // two EXPECT_FALSE checks would fail. InitSystem alone must leave windows and results
    // untouched, and running it on an initialised model must not add to the lists: the counts stay
    // 2 and 1 instead of growing to 4 and 2.
    fenster_.Aufrufe.clear();
    SpracheEnglisch = true;
    InitSystem();
    EXPECT_FALSE(fenster_.Gerufen("SchliesseModellFenster"));
    EXPECT_FALSE(fenster_.Gerufen("SetzeErgebnisseZurueck"));
    EXPECT_TRUE(fenster_.Gerufen("ErgebnisMenuesAus"));
    EXPECT_EQ(fenster_.RueckHinweis, "0 x Undo");
    EXPECT_EQ(fenster_.WiederHinweis, "0 x Redo");
    EXPECT_EQ(LastfallListe.Count(), 2);
    EXPECT_EQ(BaustoffListe.Count(), 1);
}

// Uses the real material reader, in contrast to the test above, and checks both a present and a
// missing library file.
TEST_F(Lebenszyklus, NeuesSystemLiestDieStandardBaustoffeDerBibliothek)
{
    // The material library of the program folder, read by the cross-section library.
    SetzeBaustoffLeser({});
    fs::copy_file(platform::ProgrammOrdner() + "Rahmex-Baustoffe.qsk", Pfad("Rahmex-Baustoffe.qsk"));
    // The expected list is read directly with the library's own function, so the test needs no
    // fixed material data.
    const auto erwartet = sektra2::LeseBaustoffe(Pfad("Rahmex-Baustoffe.qsk"));
    // An empty library would let the loop below run zero times and prove nothing, hence the hard
    // stop here.
    ASSERT_FALSE(erwartet->Leer());
    // This leftover entry must be gone after New; otherwise the count would be one too high.
    BaustoffListe.Add().Name = "alt";
    NeuesSystem();
    ASSERT_EQ(BaustoffListe.Count(), erwartet->Count());
    for (int i = 0; i < BaustoffListe.Count(); ++i) EXPECT_TRUE(Gleich(BaustoffListe[i], (*erwartet)[i])) << i;
    // The last material read becomes the current one.
    EXPECT_EQ(AktMaterial, &BaustoffListe[BaustoffListe.Count() - 1]);

    // A missing file gives no materials and no message.
    fs::remove(Pfad("Rahmex-Baustoffe.qsk"));
    // The materials of the previous call must go as well. With an empty list AktMaterial has to be
    // null, as a kept pointer would refer to a removed entry.
    NeuesSystem();
    EXPECT_TRUE(BaustoffListe.Leer());
    EXPECT_EQ(AktMaterial, nullptr);
    EXPECT_TRUE(Meldungen().empty());
}

// Every position in the tables gets a value of its own, so two swapped settings are found and not
// just a missing one.
TEST_F(Lebenszyklus, UebernehmeBerechnungskriterienAusDenEinstellungen)
{
    // A setting's position is paired with a pointer to the member it feeds, which lets one loop
    // write and a second one check. A new setting needs only one more row.
    struct IntFall { int pos; int TBerechnungsparameter::*feld; };
    const IntFall ints[] = {{51, &TBerechnungsparameter::MinTeil},       {31, &TBerechnungsparameter::VouteTeil},
                            {100, &TBerechnungsparameter::Verf},         {57, &TBerechnungsparameter::Steigung},
                            {58, &TBerechnungsparameter::MaxVerfeinerung}, {34, &TBerechnungsparameter::StabExtrapolation},
                            {53, &TBerechnungsparameter::AnzItUeb},      {54, &TBerechnungsparameter::AnzLastschritte},
                            {55, &TBerechnungsparameter::AnzItLS},       {38, &TBerechnungsparameter::AbbruchIteration}};
    struct RealFall { int pos; double TBerechnungsparameter::*feld; };
    const RealFall reals[] = {{15, &TBerechnungsparameter::LTeil},        {16, &TBerechnungsparameter::MinTeilnachVerf},
                              {12, &TBerechnungsparameter::KonvergenzUe}, {11, &TBerechnungsparameter::KonvergenzFE1},
                              {14, &TBerechnungsparameter::KonvergenzFE2}, {13, &TBerechnungsparameter::Divergenz}};
    // The counter runs on through both loops: the ten integers become 1001 to 1010, the six reals
    // 11.5 to 16.5. These reals are exact in binary, so EXPECT_EQ is sufficient.
    int n = 0;
    for (const IntFall& f : ints) IntEinstellungen[f.pos] = 1000 + ++n;
    for (const RealFall& f : reals) RealEinstellungen[f.pos] = 0.5 + ++n;
    // LVKriechen does not come from the settings and must keep its value of 3.
    Berechnungsparameter.LVKriechen = 3;
    UebernehmeBerechnungskriterien();
    // Restarting at 0 produces the same sequence again, provided the tables are walked in the same
    // order.
    n = 0;
    for (const IntFall& f : ints) EXPECT_EQ(Berechnungsparameter.*f.feld, 1000 + ++n) << f.pos;
    for (const RealFall& f : reals) EXPECT_EQ(Berechnungsparameter.*f.feld, 0.5 + ++n) << f.pos;
    EXPECT_EQ(Berechnungsparameter.LVKriechen, 3);
}

TEST_F(Lebenszyklus, NeuOhneAenderungFragtNichtUndAbbrechenLaesstAllesStehen)
{
    // Status 0 and status 2 both mean that nothing would be lost, so the full model is dropped
    // without a question.
    for (int status : {0, 2}) {
        BaueVollesModell();
        AenderungsStatus = status;
        EXPECT_TRUE(BefehlNeu());
        EXPECT_TRUE(Meldungen().empty());
        EXPECT_TRUE(KnotenListe.Leer());
        EXPECT_TRUE(fenster_.Gerufen("ZoomeGesamtsystem"));
    }

    BaueVollesModell();
    AenderungsStatus = 1;
    // The byte image covers what is written to a file, so Cancel is shown to leave the whole
    // stored model alone, not only a few fields.
    const auto vorher = Modellbytes();
    dlg_.Antworte(platform::mrCancel);
    EXPECT_FALSE(BefehlNeu());
    EXPECT_EQ(Modellbytes(), vorher);
    EXPECT_EQ(AenderungsStatus, 1);
    ASSERT_EQ(Meldungen(), std::vector<std::string>{FrageGeaendert});
    EXPECT_EQ(dlg_.Protokoll()[0].typ, platform::MsgTyp::Bestaetigung);
    EXPECT_EQ(dlg_.Protokoll()[0].knoepfe, platform::Knopf::JaNeinAbbrechen);

    // No discards the changes and lets New go on. The model is still the full one here because
    // Cancel left it in place.
    dlg_.Antworte(platform::mrNo);
    EXPECT_TRUE(BefehlNeu());
    EXPECT_TRUE(KnotenListe.Leer());
    EXPECT_EQ(AenderungsStatus, 2);

    SpracheEnglisch = true;
    AenderungsStatus = 3;
    dlg_.Leeren();
    dlg_.Antworte(platform::mrCancel);
    // The return value 1 means that the caller must stop, 0 that it may go on.
    EXPECT_EQ(FrageAenderungenSpeichern(), 1);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"The System was changed.\r\nSave changes ?"});
}

// With a known file name Yes writes straight to that file, without a file dialog, and New then
// continues.
TEST_F(Lebenszyklus, JaSpeichertUnterDemBisherigenNamen)
{
    BaueVollesModell();
    SystemDateiName = Pfad("a.rxm");
    AenderungsStatus = 1;
    dlg_.Antworte(platform::mrYes);
    EXPECT_TRUE(BefehlNeu());
    EXPECT_TRUE(platform::DateiExistiert(Pfad("a.rxm")));
    EXPECT_TRUE(fenster_.Speichern_.Aufrufe().empty());
    EXPECT_EQ(AenderungsStatus, 2); // the new model
}

// Runs through the possible answers when the model has status 3 and the chosen file already
// exists. Two queues work together: dlg_ answers the save and overwrite questions, Speichern_
// supplies the file names.
TEST_F(Lebenszyklus, SchliessenEinesNieGespeichertenModellsMitVorhandenemNamen)
{
    BaueVollesModell();
    SchreibeInhalt(Pfad("da.rxm"), "alt");
    AenderungsStatus = 3;

    // Yes, then a name that exists: No asks for another name.
    dlg_.Antworte(platform::mrYes);
    // The first answer, Yes, belongs to the save question and this No to the overwrite question
    // for da.rxm. The file dialog then opens a second time and returns neu.rxm, which does not
    // exist and needs no further question.
    dlg_.Antworte(platform::mrNo);
    fenster_.Speichern_.Waehle(Pfad("da.rxm"));
    fenster_.Speichern_.Waehle(Pfad("neu.rxm"));
    // Saving under a new name has to clear the picture's file name; it is set here so that this
    // can be seen.
    fenster_.Bild.FileName = "bild.bmp";
    EXPECT_EQ(FrageAenderungenSpeichern(), 0);
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{FrageGeaendert, Ueberschreiben("da.rxm")}));
    EXPECT_EQ(dlg_.Protokoll()[1].typ, platform::MsgTyp::Warnung);
    EXPECT_EQ(dlg_.Protokoll()[1].knoepfe, platform::Knopf::JaNeinAbbrechen);
    ASSERT_EQ(fenster_.Speichern_.Aufrufe().size(), 2u);
    EXPECT_EQ(fenster_.Speichern_.Aufrufe()[1].FileName, ""); // cleared by No
    EXPECT_EQ(fenster_.Bild.FileName, "");
    // The refused file must still have its old content, so nothing may be written before the
    // overwrite question is answered.
    EXPECT_EQ(Inhalt(Pfad("da.rxm")), "alt");
    EXPECT_TRUE(platform::DateiExistiert(Pfad("neu.rxm")));
    EXPECT_EQ(SystemDateiName, Pfad("neu.rxm"));
    EXPECT_EQ(AenderungsStatus, 0);

    // Cancel in the overwrite question aborts the close.
    AenderungsStatus = 3;
    dlg_.Leeren();
    dlg_.Antworte(platform::mrYes);
    dlg_.Antworte(platform::mrCancel);
    fenster_.Speichern_.Waehle(Pfad("da.rxm"));
    // Cancel gives 1 and keeps status 3, so the model still counts as unsaved.
    EXPECT_EQ(FrageAenderungenSpeichern(), 1);
    EXPECT_EQ(Inhalt(Pfad("da.rxm")), "alt");
    EXPECT_EQ(AenderungsStatus, 3);

    // A cancelled save dialog too.
    dlg_.Antworte(platform::mrYes);
    // No file name is queued, which the dialog treats as cancelled. The overwrite question does
    // not come up, so one answer is enough.
    EXPECT_EQ(FrageAenderungenSpeichern(), 1);

    // Yes overwrites.
    dlg_.Antworte(platform::mrYes);
    dlg_.Antworte(platform::mrYes);
    fenster_.Speichern_.Waehle(Pfad("da.rxm"));
    EXPECT_EQ(FrageAenderungenSpeichern(), 0);
    EXPECT_NE(Inhalt(Pfad("da.rxm")), "alt");
}

TEST_F(Lebenszyklus, FehlgeschlagenesSpeichernLaesstDasModellGeaendert)
{
    BaueVollesModell();
    // The folder does not exist, so opening the file for writing fails.
    SystemDateiName = Pfad("fehlt/a.rxm");
    AenderungsStatus = 1;
    // The save button and the title get known values first, because a failed save must leave both
    // as they were.
    fenster_.Speichern = true;
    fenster_.Titel = "Rahmex - a.rxm";
    EXPECT_FALSE(BefehlSpeichern());
    // The system's reason names the folder that is missing.
    ASSERT_EQ(Meldungen().size(), 1u);
    // A result of 0 from rfind with start 0 means that the text begins with this prefix. The rest
    // comes from the system and differs between platforms, so only the folder name is looked for
    // in it.
    EXPECT_EQ(Meldungen()[0].rfind("Fehler beim Speichern der Datei!\r\n", 0), 0u);
    EXPECT_NE(Meldungen()[0].find("fehlt"), std::string::npos) << Meldungen()[0];
    EXPECT_EQ(dlg_.Protokoll()[0].typ, platform::MsgTyp::Fehler);
    EXPECT_EQ(AenderungsStatus, 1);
    EXPECT_TRUE(fenster_.Speichern);
    EXPECT_EQ(fenster_.Titel, "Rahmex - a.rxm");

    // The question before New does not discard what could not be saved.
    dlg_.Leeren();
    // Yes leads to a second failed save, and New has to stop there and keep the nodes.
    dlg_.Antworte(platform::mrYes);
    EXPECT_FALSE(BefehlNeu());
    EXPECT_FALSE(KnotenListe.Leer());
    SpracheEnglisch = true;
    EXPECT_FALSE(SpeichereSystem(SystemDateiName));
    EXPECT_EQ(Meldungen().back().rfind("Error while writing the file\r\n", 0), 0u);
    EXPECT_NE(Meldungen().back().find("a.rxm: "), std::string::npos) << Meldungen().back();

    // Save As to a folder that does not exist keeps the old name.
    AenderungsStatus = 1;
    SystemDateiName = Pfad("a.rxm");
    fenster_.Speichern_.Waehle(Pfad("fehlt/b.rxm"));
    EXPECT_FALSE(BefehlSpeichernUnter());
    // Name and list of recent files may change only after the file has been written.
    EXPECT_EQ(SystemDateiName, Pfad("a.rxm"));
    EXPECT_EQ(LetzteDateien[1], "");
}

TEST_F(Lebenszyklus, SchreibgeschuetzteDatei)
{
    BaueVollesModell();
    const std::string name = Pfad("fest.rxm");
    SchreibeInhalt(name, "alt");
    // fs::permissions replaces the whole set by default, so these read bits remove every write
    // permission.
    fs::permissions(name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    AenderungsStatus = 1;
    // No leaves the content, the protection and the changed status as they are.
    dlg_.Antworte(platform::mrNo);
    EXPECT_FALSE(SpeichereSystem(name));
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Die Datei fest.rxm ist schreibgeschützt!\r\nSchreibschutz aufheben?"});
    EXPECT_EQ(dlg_.Protokoll()[0].knoepfe, platform::Knopf::JaNein);
    EXPECT_EQ(Inhalt(name), "alt");
    EXPECT_EQ(AenderungsStatus, 1);

    SpracheEnglisch = true;
    dlg_.Antworte(platform::mrYes);
    EXPECT_TRUE(SpeichereSystem(name));
    EXPECT_EQ(Meldungen().back(), "The file fest.rxm is write-protected!\r\nSkip write-protection?");
    EXPECT_EQ(AenderungsStatus, 0);
    // The protection stays lifted after the save; it is not restored.
    EXPECT_FALSE(platform::IstSchreibgeschuetzt(name));
    EXPECT_EQ(fenster_.Titel, "Rahmex - fest.rxm");
    EXPECT_EQ(ErgebnisDateiName, Pfad("fest.erg"));
}

TEST_F(Lebenszyklus, SpeichernUnterUndSpeichern)
{
    BaueVollesModell();
    SystemDateiName = Pfad("a.rxm");
    AenderungsStatus = 1;
    ASSERT_TRUE(BefehlSpeichern());
    EXPECT_TRUE(fenster_.Speichern_.Aufrufe().empty());
    EXPECT_TRUE(platform::DateiExistiert(Pfad("a.rxm")));

    fenster_.Speichern_.Waehle(Pfad("unter/b.rxm"));
    // Queuing a path does not touch the disk, so it is enough to create the folder before the
    // command runs.
    fs::create_directories(Pfad("unter"));
    ASSERT_TRUE(BefehlSpeichernUnter());
    EXPECT_EQ(fenster_.Speichern_.Aufrufe()[0].FileName, "a.rxm"); // preset with the current name
    EXPECT_EQ(SystemDateiName, Pfad("unter/b.rxm"));
    // The data folder follows the saved file and keeps its trailing separator.
    EXPECT_EQ(DatenVerzeichnis, Pfad("unter/"));
    EXPECT_EQ(LetzteDateien[1], Pfad("unter/b.rxm"));
    EXPECT_EQ(fenster_.Titel, "Rahmex - b.rxm");
    EXPECT_EQ(ErgebnisDateiName, Pfad("unter/b.erg"));

    // A model without a file name goes to Save As.
    AenderungsStatus = 3;
    // SystemDateiName still holds b.rxm here. Status 3 alone sends Save to the file dialog, and
    // cancelling it keeps the status.
    fenster_.Speichern_.Abbrechen();
    EXPECT_FALSE(BefehlSpeichern());
    EXPECT_EQ(fenster_.Speichern_.Aufrufe().size(), 2u);
    EXPECT_EQ(AenderungsStatus, 3);
}

TEST_F(Lebenszyklus, OeffnenUndLetzteDateien)
{
    BaueVollesModell();
    ASSERT_TRUE(SchreibeSystemDatei(Pfad("m.rxm")));
    const auto bytes = Modellbytes();
    NeuesSystem();
    // Status 0 keeps the save question away, so Open needs no queued answer.
    AenderungsStatus = 0;
    AusschnittFest = 1;
    fenster_.Oeffnen.Waehle(Pfad("m.rxm"));
    ASSERT_TRUE(BefehlOeffnen());
    // Equal bytes show that writing, New and reading give back the same stored model.
    EXPECT_EQ(Modellbytes(), bytes);
    EXPECT_EQ(SystemDateiName, Pfad("m.rxm"));
    EXPECT_EQ(DatenVerzeichnis, Ordner());
    EXPECT_EQ(fenster_.Speichern_.InitialDir, Ordner());
    EXPECT_EQ(AusschnittFest, 0);
    EXPECT_EQ(LetzteDateien[1], Pfad("m.rxm"));
    EXPECT_EQ(AenderungsStatus, 0);
    for (const char* a : {"AktualisiereAuswahlMenues", "ZoomeGesamtsystem", "BerechneBildschirmKoordinaten", "NeuZeichnen"})
        EXPECT_TRUE(fenster_.Gerufen(a)) << a;

    // Entry 4 becomes entry 1; entries 1 to 3 move down, 5 and 6 stay.
    const char* n[] = {"a", "b", "c", "m", "e", "f"};
    for (int i = 1; i <= 6; ++i) LetzteDateien[i] = Pfad(std::string(n[i - 1]) + ".rxm");
    OeffneLetzteDatei(4);
    std::vector<std::string> ist(LetzteDateien.begin(), LetzteDateien.end());
    EXPECT_EQ(ist, (std::vector<std::string>{Pfad("m.rxm"), Pfad("a.rxm"), Pfad("b.rxm"), Pfad("c.rxm"),
                                             Pfad("e.rxm"), Pfad("f.rxm")}));

    // A missing entry is reported and removed; the later ones move up.
    dlg_.Leeren();
    // After the move entry 2 is a.rxm. Removing it shifts b, c, e and f up by one and leaves entry
    // 6 empty.
    OeffneLetzteDatei(2);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Die Datei a.rxm wurde nicht gefunden."});
    ist.assign(LetzteDateien.begin(), LetzteDateien.end());
    EXPECT_EQ(ist, (std::vector<std::string>{Pfad("m.rxm"), Pfad("b.rxm"), Pfad("c.rxm"), Pfad("e.rxm"),
                                             Pfad("f.rxm"), ""}));
    SpracheEnglisch = true;
    // Entry 3 is now c.rxm; once it is removed, e.rxm moves from place 4 to place 3.
    OeffneLetzteDatei(3);
    EXPECT_EQ(Meldungen().back(), "File c.rxm not found.");
    EXPECT_EQ(LetzteDateien[3], Pfad("e.rxm"));
}

TEST_F(Lebenszyklus, BeschaedigteDateiOeffnenLaesstDasModell)
{
    BaueVollesModell();
    SystemDateiName = Pfad("bisher.rxm");
    AenderungsStatus = 1;
    const auto vorher = Modellbytes();
    std::string b = alt::Packe(111, alt::Beispiel(111)).Bytes;
    // Half a file starts validly and breaks off, so the reader fails only after it has taken in
    // some data.
    SchreibeInhalt(Pfad("kaputt.rxm"), b.substr(0, b.size() / 2));
    dlg_.Antworte(platform::mrNo); // do not save the changes
    fenster_.Oeffnen.Waehle(Pfad("kaputt.rxm"));
    EXPECT_FALSE(BefehlOeffnen());
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{FrageGeaendert, "Fehler beim Lesen der Datei!"}));
    // The global model may therefore be replaced only after the whole file has been read. The No
    // above declined saving but did not give up the changes, which is why status 1 stays too.
    EXPECT_EQ(Modellbytes(), vorher);
    EXPECT_EQ(SystemDateiName, Pfad("bisher.rxm"));
    EXPECT_EQ(AenderungsStatus, 1);
    EXPECT_FALSE(fenster_.Gerufen("SchliesseModellFenster"));
    EXPECT_EQ(LetzteDateien[1], "");
}

// The name of the backup depends on the language. The test covers no backup, one in the other
// language, and both at once.
TEST_F(Lebenszyklus, Sicherheitskopie)
{
    dlg_.Leeren();
    OeffneSicherheitskopie();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Die Datei Sicherheitskopie vor dem Rechnen.rxm wurde nicht gefunden."});

    BaueVollesModell();
    const auto bytes = Modellbytes();
    ASSERT_TRUE(SchreibeSicherheitskopie());
    // New empties the model first, so the equal bytes below can only come from the backup file.
    NeuesSystem();
    OeffneSicherheitskopie();
    EXPECT_EQ(Modellbytes(), bytes);
    EXPECT_EQ(SystemDateiName, Pfad("Sicherheitskopie vor dem Rechnen.rxm"));
    EXPECT_EQ(AenderungsStatus, 0);

    // The backup of the other language is opened too.
    SpracheEnglisch = true;
    NeuesSystem();
    dlg_.Leeren();
    OeffneSicherheitskopie();
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(Modellbytes(), bytes);
    EXPECT_EQ(SystemDateiName, Pfad("Sicherheitskopie vor dem Rechnen.rxm"));

    // The English backup comes first in English; with none of them the English name is reported.
    ASSERT_TRUE(SchreibeSicherheitskopie());
    NeuesSystem();
    OeffneSicherheitskopie();
    EXPECT_EQ(SystemDateiName, Pfad("Backup before calculation.rxm"));
    // Both files have to go, since either one would be opened in place of the other.
    std::remove(Pfad("Backup before calculation.rxm").c_str());
    std::remove(Pfad("Sicherheitskopie vor dem Rechnen.rxm").c_str());
    dlg_.Leeren();
    OeffneSicherheitskopie();
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"File Backup before calculation.rxm not found."});
}

// The check has to extend the load case list as far as the combinations need and mark the cases
// that carry loads. Cases 0 to 2 exist; loads lie in 1, 2 and 6, and the combinations name 1, 7
// and 5.
TEST_F(Lebenszyklus, LastfallBelegung)
{
    NeuesSystem();
    LastfallListe.Add().Name = "2";
    for (int i = 0; i < 3; ++i) KnotenListe.Add();
    TStab& s = NeuerStab(StabListe);
    s.Last1F.Add().Lastfall = 2;
    KnotenlastListe.Add().Lastfall = 1;
    // A load of a case that exists only once a combination names it.
    KnotenlastListe.Add().Lastfall = 6;
    // k1 is still read after k2 has been added and the check has run, which relies on the list
    // leaving its entries in place.
    TLFKombi& k1 = LFKombiListe.Add();
    k1.SetzeAnzLF(2);
    k1.LF = {1, 7};
    TLFKombi& k2 = LFKombiListe.Add();
    k2.SetzeAnzLF(1);
    k2.LF = {5};
    // A wrong mark set beforehand: the check must also clear marks, not only set them.
    LastfallListe[0].Belegt = true;

    // A second check (as after writing and reading the model again) finds the same.
    for (int pruefung = 0; pruefung < 2; ++pruefung) {
        PruefeLastfallBelegung();
        // The highest number named is 7, so the list grows from 3 to 8 entries, 0 to 7.
        ASSERT_EQ(LastfallListe.Count(), 8);
        EXPECT_FALSE(LastfallListe[0].Belegt);
        EXPECT_TRUE(LastfallListe[1].Belegt);
        EXPECT_TRUE(LastfallListe[2].Belegt);
        // The added cases are hidden and nameless. Only number 6 is marked, through the node load.
        for (int i = 3; i < 8; ++i) {
            EXPECT_EQ(LastfallListe[i].Belegt, i == 6) << i;
            EXPECT_FALSE(LastfallListe[i].Anzeige);
            EXPECT_EQ(LastfallListe[i].Name, "");
        }
        // One loaded case is enough for a combination: k1 counts through case 1 although 7 is
        // empty, while k2 has only the empty case 5.
        EXPECT_TRUE(k1.Belegt);
        EXPECT_FALSE(k2.Belegt);
    }
}

} // namespace
} // namespace rahmex::test
