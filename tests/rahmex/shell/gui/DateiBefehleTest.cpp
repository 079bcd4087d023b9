/*
 * Drives the file commands of the main window (new, open, save, save as, recent files, close)
 * through their actions and checks the model, the window title and the files on disk. The file
 * dialogs and message boxes are scripted: a test queues the answers first and then triggers the
 * command that uses them up. Afterwards it reads the global model state and the record of what the
 * dialogs were asked.
 */
#include "HauptfensterFixture.h"

#include <QFileInfo>

#include "rahmex/model/Globals.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Ausschnitt.h"

namespace rahmex::test {
namespace {

bool Existiert(const std::string& datei) { return QFileInfo::exists(QString::fromStdString(datei)); }

// One change of the model, as a command makes it.
void AendereModell()
{
    // The change is announced before the list is altered. The one node added lets a test tell a
    // kept model (count 1) from an emptied one (count 0).
    SystemGeaendert("Knoten");
    TKnoten& k = KnotenListe.Add();
    k.xReal = 1.0;
}

// A model without a file name sends Save through the file dialog, once, and takes the chosen name
// for the title and for later saves.
TEST_F(HauptfensterTest, SpeichernOhneDateiIstSpeichernUnter)
{
    Starte();
    speichern->Waehle(Ordner() + "neu.rxm");
    Aktion("Speichern")->trigger();
    EXPECT_TRUE(Existiert(Ordner() + "neu.rxm"));
    EXPECT_EQ(fenster->windowTitle().toStdString(), "Rahmex - neu.rxm");
    EXPECT_EQ(AenderungsStatus, 0);
    EXPECT_EQ(SystemDateiName, Ordner() + "neu.rxm");
    EXPECT_EQ(speichern->Aufrufe().size(), 1u);
    EXPECT_EQ(speichern->Aufrufe()[0].Titel, "Save Rahmex-file");
}

// The entry's text is read only after Datei1Click, which brings it up to date. The mark has to
// survive the change of language.
TEST_F(HauptfensterTest, AenderungsmarkeAmSpeichernEintrag)
{
    Starte();
    fenster->Datei1Click();
    EXPECT_EQ(Text("Speichern"), "&Save");
    AendereModell();
    fenster->Datei1Click();
    EXPECT_EQ(Text("Speichern"), "&Save (*)");
    EXPECT_TRUE(Aktion("BtnSave")->isEnabled());
    fenster->BtnSpracheClick();
    fenster->Datei1Click();
    EXPECT_EQ(Text("Speichern"), "&Speichern (*)");
}

TEST_F(HauptfensterTest, NeuFragtNachAenderungen)
{
    Starte();
    AendereModell();
    dialoge.Antworte(platform::mrCancel);
    Aktion("mn_Neu")->trigger();
    EXPECT_EQ(KnotenListe.Count(), 1);   // cancelled: nothing happened
    EXPECT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_NE(dialoge.Protokoll()[0].text.find("The System was changed."), std::string::npos);

    // No drops the change without saving, so no file name is queued. The toolbar button has to ask
    // just as the menu entry did.
    dialoge.Antworte(platform::mrNo);
    Aktion("BtnNeu")->trigger();
    EXPECT_EQ(KnotenListe.Count(), 0);
    // 2 stands for a new model without a file; a saved one has 0.
    EXPECT_EQ(AenderungsStatus, 2);
    EXPECT_EQ(fenster->windowTitle().toStdString(), "Rahmex - [noname]");
    EXPECT_EQ(AusschnittFest, 0);
    EXPECT_TRUE(dialoge.AlleAntwortenVerbraucht());
}

TEST_F(HauptfensterTest, OeffnenUndLetzteDateien)
{
    const std::string rahmen = SchreibeBeispiel();
    const std::string zweites = SchreibeBeispiel("Zweites.rxm");
    Starte();

    // A cancelled file dialog leaves the model empty.
    oeffnen->Abbrechen();
    Aktion("Oeffnen")->trigger();
    EXPECT_EQ(KnotenListe.Count(), 0);

    // The order matters: the file opened last comes first in the recent list, so Stahlrahmen is 1
    // and Zweites 2.
    oeffnen->Waehle(zweites);
    Aktion("BtnOpen")->trigger();
    oeffnen->Waehle(rahmen);
    Aktion("Oeffnen")->trigger();
    EXPECT_EQ(KnotenListe.Count(), 4);
    EXPECT_EQ(fenster->windowTitle().toStdString(), "Rahmex - Stahlrahmen.rxm");
    EXPECT_EQ(oeffnen->Aufrufe().at(0).Titel, "Open Rahmex-file");

    fenster->Datei1Click();
    EXPECT_TRUE(Aktion("mn_Dat1")->isVisible());
    EXPECT_EQ(Text("mn_Dat1"), "&1 - Stahlrahmen.rxm");
    EXPECT_EQ(Text("mn_Dat2"), "&2 - Zweites.rxm");
    EXPECT_FALSE(Aktion("mn_Dat3")->isVisible());

    // No answer is queued here, as the opened model has not been changed.
    Aktion("mn_Neu")->trigger();
    EXPECT_EQ(KnotenListe.Count(), 0);
    Aktion("mn_Dat2")->trigger();
    EXPECT_EQ(KnotenListe.Count(), 4);
    EXPECT_EQ(SystemDateiName, zweites);
    // Opening from the recent list also moves the save dialog to that file's folder.
    EXPECT_EQ(fenster->SaveDlg->InitialDir, Ordner());
    fenster->Datei1Click();
    EXPECT_EQ(Text("mn_Dat1"), "&1 - Zweites.rxm");
}

// The file must be opened first to get into the recent list and is then deleted on disk. Choosing
// it reports the missing file and takes the entry out.
TEST_F(HauptfensterTest, LetzteDateiFehltWirdGemeldetUndEntfernt)
{
    const std::string rahmen = SchreibeBeispiel();
    Starte();
    oeffnen->Waehle(rahmen);
    Aktion("Oeffnen")->trigger();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(rahmen)));
    Aktion("mn_Dat1")->trigger();
    ASSERT_FALSE(dialoge.Protokoll().empty());
    EXPECT_EQ(dialoge.Protokoll().back().text, "File Stahlrahmen.rxm not found.");
    fenster->Datei1Click();
    EXPECT_FALSE(Aktion("mn_Dat1")->isVisible());
}

// Answering No to the overwrite question brings the file dialog back, while Cancel ends the
// command and keeps the current name.
TEST_F(HauptfensterTest, SpeichernUnterFragtVorDemUeberschreiben)
{
    Starte();
    speichern->Waehle(Ordner() + "erstes.rxm");
    Aktion("SpeichernAls")->trigger();
    ASSERT_TRUE(Existiert(Ordner() + "erstes.rxm"));

    AendereModell();
    speichern->Waehle(Ordner() + "erstes.rxm");   // exists: No asks for another name
    dialoge.Antworte(platform::mrNo);
    speichern->Waehle(Ordner() + "anderes.rxm");
    Aktion("SpeichernAls")->trigger();
    EXPECT_TRUE(Existiert(Ordner() + "anderes.rxm"));
    EXPECT_EQ(SystemDateiName, Ordner() + "anderes.rxm");
    EXPECT_EQ(fenster->windowTitle().toStdString(), "Rahmex - anderes.rxm");
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_NE(dialoge.Protokoll()[0].text.find("The file erstes.rxm exists !"), std::string::npos);
    // The dialog is preset with the model's file name.
    ASSERT_EQ(speichern->Aufrufe().size(), 3u);
    // Three calls so far: one for the first save, two for the second because of the No. Index 1 is
    // the first call made with a named model.
    EXPECT_EQ(speichern->Aufrufe()[1].FileName, "erstes.rxm");

    speichern->Waehle(Ordner() + "anderes.rxm");
    // Only one name is queued: after Cancel the file dialog must not come up again.
    dialoge.Antworte(platform::mrCancel);
    Aktion("SpeichernAls")->trigger();
    EXPECT_EQ(SystemDateiName, Ordner() + "anderes.rxm");
    EXPECT_TRUE(dialoge.AlleAntwortenVerbraucht());
    EXPECT_TRUE(speichern->AlleAntwortenVerbraucht());
}

TEST_F(HauptfensterTest, SchliessenMitAenderungenUndAbbrechenBleibtOffen)
{
    Starte();
    AendereModell();
    // Removed so that the file's presence further down can only come from closing the window; a
    // cancelled close must not write it.
    QFile::remove(QString::fromStdString(EinstellungsDatei()));
    dialoge.Antworte(platform::mrCancel);
    EXPECT_FALSE(fenster->close());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(Existiert(EinstellungsDatei()));

    dialoge.Antworte(platform::mrNo);
    Aktion("mn_Ende")->trigger();
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(Existiert(EinstellungsDatei()));
}

// Yes on a model without a file leads on to the file dialog, so both answers are needed before the
// window closes.
TEST_F(HauptfensterTest, SchliessenMitSpeichern)
{
    Starte();
    AendereModell();
    dialoge.Antworte(platform::mrYes);
    speichern->Waehle(Ordner() + "beimSchliessen.rxm");
    EXPECT_TRUE(fenster->close());
    EXPECT_TRUE(Existiert(Ordner() + "beimSchliessen.rxm"));
}

} // namespace
} // namespace rahmex::test
