/*
 * Checks dialogs that a script answers instead of a user. While a DialogeUmleitung is in scope,
 * Dialoge() returns its ScriptedDialogs, so boxes opened through the free functions or the sink
 * itself take their answers there and leave a protocol entry. The last test covers the main-thread
 * dispatcher, where both ways of handing over a task run it before they return.
 */
#include "platform/core/Dialoge.h"
#include "platform/core/Dispatcher.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(Dialoge, SkriptAntwortetAusWarteschlangeUndProtokolliert)
{
    ScriptedDialogs s;
    // Declared after s and so destroyed before it: the redirection ends while its target still
    // exists.
    DialogeUmleitung umleitung(s);
    s.Antworte(mrNo);
    EXPECT_EQ(MessageDlg("Speichern?", MsgTyp::Bestaetigung, Knopf::JaNeinAbbrechen), mrNo);
    // queue empty: the default answer of the box
    EXPECT_EQ(MessageDlg("Weiter?", MsgTyp::Bestaetigung, Knopf::JaNein), mrYes);
    ShowMessage("Fertig");
    ASSERT_EQ(s.Protokoll().size(), 3u);
    EXPECT_EQ(s.Protokoll()[0].text, "Speichern?");
    EXPECT_EQ(s.Protokoll()[0].typ, MsgTyp::Bestaetigung);
    EXPECT_EQ(s.Protokoll()[0].knoepfe, Knopf::JaNeinAbbrechen);
    EXPECT_EQ(s.Texte(), (std::vector<std::string>{"Speichern?", "Weiter?", "Fertig"}));
    EXPECT_TRUE(s.AlleAntwortenVerbraucht());
}

TEST(Dialoge, MessageBoxUndEingabe)
{
    ScriptedDialogs s;
    DialogeUmleitung umleitung(s);
    EXPECT_EQ(Dialoge().MessageBox("Text", "Titel", MB::YESNO | MB::ICONQUESTION), mrYes);
    EXPECT_EQ(Dialoge().MessageBox("Text", "Titel", MB::OKCANCEL), mrOk);
    s.Eingabe(true, "12,5");
    s.Eingabe(false, "x");
    std::string wert = "1";
    EXPECT_TRUE(Dialoge().InputQuery("Titel", "Wert", wert));
    EXPECT_EQ(wert, "12,5");
    // A cancelled input leaves the variable alone: the scripted "x" is dropped and wert keeps
    // "12,5".
    EXPECT_FALSE(Dialoge().InputQuery("Titel", "Wert", wert));
    EXPECT_EQ(wert, "12,5");
    EXPECT_EQ(s.Protokoll()[0].titel, "Titel");
}

TEST(Dialoge, StandardAntworten)
{
    EXPECT_EQ(StandardAntwort(Knopf::OK), mrOk);
    EXPECT_EQ(StandardAntwort(Knopf::JaNeinAbbrechen), mrYes);
    // With neither Ja nor OK among the buttons the answer is Nein, not Abbrechen.
    EXPECT_EQ(StandardAntwort(Knopf::Nein | Knopf::Abbrechen), mrNo);
    EXPECT_EQ(StandardAntwort(Knopf::Abbruch | Knopf::Wiederholen | Knopf::Ignorieren), mrAbort);
}

TEST(Dialoge, UmleitungWirdZurueckgesetzt)
{
    DialogSink* vorher = &Dialoge();
    {
        ScriptedDialogs s;
        DialogeUmleitung umleitung(s);
        EXPECT_EQ(&Dialoge(), &s);
    }
    EXPECT_EQ(&Dialoge(), vorher);
}

TEST(Dispatcher, DirektFuehrtSofortAus)
{
    int n = 0;
    HauptThread().Post([&] { ++n; });
    HauptThread().Aufrufen([&] { ++n; });
    EXPECT_EQ(n, 2);
}

} // namespace
