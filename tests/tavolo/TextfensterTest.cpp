/*
 * Runs the text window's state object against scripted dialogs: a test queues the user's answer
 * first, makes the call that asks, then checks the recorded questions, the caption and Geaendert.
 * Saving, opening, starting anew and closing share this state, so the order of the calls in a test
 * matters. Searching and replacing are static; they take text and selection as arguments and touch
 * only the recorded messages. The last tests need no window and check number conversion for Excel
 * and the layout of printed pages.
 */
#include <gtest/gtest.h>

#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "tavolo/Drucklayout.h"
#include "tavolo/Textfenster.h"
#include "tavolo/Textsuche.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tavolo {
namespace {

using platform::ScriptedDateiDialog;

// Members are built in declaration order, so dialoge must stay above umleitung, which is
// constructed from it. GoogleTest makes a new fixture for each test, so the counts of recorded
// questions start afresh.
class Textfenster : public ::testing::Test {
protected:
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
    ScriptedDateiDialog speichern{platform::DateiDialogArt::Speichern};
    ScriptedDateiDialog oeffnen{platform::DateiDialogArt::Oeffnen};
    TextfensterZustand z;
};

TEST_F(Textfenster, ShowTextZeilenendenUndZustand)
{
    EXPECT_EQ(z.ShowText("T", "a\nb"), "a\r\nb");
    EXPECT_EQ(z.ShowText("T", "a\r\nb"), "a\r\nb");
    EXPECT_EQ(z.ShowText("Titel", "\nx"), "\r\nx");
    // The 3 is a state, not a count of the three calls above:
    // JaMitAbgebrochenemSpeichernBeendetDenBefehl reads 3 after a single ShowText.
    EXPECT_EQ(z.Geaendert, 3);
    EXPECT_EQ(z.Caption, "Titel");
    EXPECT_TRUE(z.DateiName.empty());
}

TEST_F(Textfenster, SpeichernNachShowTextFragtNachDemNamen)
{
    const auto pfad = (std::filesystem::temp_directory_path() / "tavolo_text.txt").string();
    z.ShowText("T", "x");
    speichern.Waehle(pfad);
    z.Speichern("Zeile\r\nGrüße", speichern);
    // ASSERT, because the next line indexes the first entry and must not run on an empty list.
    ASSERT_EQ(speichern.Aufrufe().size(), 1u);
    EXPECT_EQ(speichern.Aufrufe()[0].Filter, "Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
    EXPECT_EQ(z.Geaendert, 0);
    EXPECT_EQ(z.Caption, pfad);
    std::ostringstream o;
    // Read in binary mode so that no platform translates the line ends and the bytes compare as
    // written.
    o << std::ifstream(pfad, std::ios::binary).rdbuf();
    EXPECT_EQ(o.str(), "Zeile\r\nGrüße");
    // Changed once more: "Speichern" writes under the name without a dialog.
    z.TextGeaendert();
    z.Speichern("neu", speichern);
    EXPECT_EQ(speichern.Aufrufe().size(), 1u);
    oeffnen.Waehle(pfad);
    EXPECT_EQ(z.Oeffnen("neu", oeffnen, speichern), "neu");
    EXPECT_EQ(z.Geaendert, 0);
    std::filesystem::remove(pfad);
}

TEST_F(Textfenster, NeuMitAbbrechenUndMitNein)
{
    z.ShowText("T", "x");
    dialoge.Antworte(platform::mrCancel);
    EXPECT_FALSE(z.Neu("x", speichern));
    EXPECT_EQ(z.Caption, "T");
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "Der Text wurde geändert, soll er gespeichert werden?");
    dialoge.Antworte(platform::mrNo);
    EXPECT_TRUE(z.Neu("x", speichern));
    EXPECT_EQ(z.Caption, "[noname.txt]");
    EXPECT_EQ(z.Geaendert, 2);
    // Unchanged: no question.
    EXPECT_TRUE(z.Neu("", speichern));
    // Cancel and No account for the two questions; the third Neu added none although Geaendert was
    // 2.
    EXPECT_EQ(dialoge.Texte().size(), 2u);
}

TEST_F(Textfenster, JaMitAbgebrochenemSpeichernBeendetDenBefehl)
{
    z.ShowText("T", "x");
    dialoge.Antworte(platform::mrYes);
    speichern.Abbrechen();
    // Yes leads on to the save dialog. Cancelling there counts as cancelling the close, and the
    // text stays marked as changed.
    EXPECT_FALSE(z.DarfSchliessen("x", speichern));
    EXPECT_EQ(z.Geaendert, 3);
}

TEST_F(Textfenster, SchliessenFragtNurBeiAenderung)
{
    z.Geaendert = 0;
    EXPECT_TRUE(z.DarfSchliessen("x", speichern));
    EXPECT_TRUE(dialoge.Texte().empty());
    z.TextGeaendert();
    dialoge.Antworte(platform::mrNo);
    EXPECT_TRUE(z.DarfSchliessen("x", speichern));
    EXPECT_EQ(dialoge.Texte().size(), 1u);
}

TEST_F(Textfenster, SuchenUndMeldungMitDenGrossbuchstabenDesSuchtexts)
{
    EXPECT_EQ(TextfensterZustand::Suchen("abcx", 0, 0, "x", false, true), 3u);
    // Case counts here, so "Abc" at 0 is passed over and the zero-based hit is 4.
    EXPECT_EQ(TextfensterZustand::Suchen("Abc abc", 0, 0, "abc", true, true), 4u);
    EXPECT_FALSE(TextfensterZustand::Suchen("abc", 0, 0, "Wert", false, true));
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "Wert nicht gefunden !");
    // An empty search text finds nothing and shows no message, so the count stays 1.
    EXPECT_FALSE(TextfensterZustand::Suchen("abc", 0, 0, "", false, true));
    EXPECT_EQ(dialoge.Texte().size(), 1u);
}

TEST_F(Textfenster, AllesErsetzenBanana)
{
    // Inserted text is not searched again: each of the three "a" becomes "aa" once, 6 + 3 = 9
    // characters.
    EXPECT_EQ(TextfensterZustand::ErsetzeAlle("banana", 0, 0, "a", "aa", false), "baanaanaa");
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "3 Ersetzungen vorgenommen.");
    EXPECT_FALSE(TextfensterZustand::ErsetzeAlle("banana", 0, 0, "x", "y", false));
    EXPECT_EQ(dialoge.Texte()[1], "X nicht gefunden !");
}

TEST_F(Textfenster, ExcelKonformMitTab)
{
    EXPECT_EQ(ExcelKonformMitTab("1.5  2.0|3"), "1,5\t2,0\t3");
    // rfind with position 0 tests the beginning only. The line breaks here are LF before CR, the
    // reverse of those in the edited text.
    EXPECT_EQ(TextfensterZustand::InfoText().rfind("Texteditor\n\rVersion 1.1\n\r", 0), 0u);
}

TEST(Drucklayout, BildEingepasst)
{
    // The width limits the scale: 400 / 1000 = 0.4, so the height is 200. The 200 left over are
    // halved, which puts the top at 20 + 100 = 120.
    const Seitenrechteck r = EinpassRechteck(1000, 500, {10, 20, 400, 400});
    EXPECT_EQ(r.breite, 400);
    EXPECT_EQ(r.hoehe, 200);
    EXPECT_EQ(r.links, 10);
    EXPECT_EQ(r.oben, 120);
    EXPECT_EQ(EinpassRechteck(0, 5, {0, 0, 10, 10}).breite, 0);
}

TEST(Drucklayout, TextSeiten)
{
    // CR LF, LF and CR each end one line, and the final break opens no empty one: four lines,
    // three to a page, give two pages.
    const auto s = TextSeiten("a\r\nb\nc\rd\r\n", 3);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(s[1], (std::vector<std::string>{"d"}));
    EXPECT_EQ(TextSeiten("", 10).size(), 1u);
}

} // namespace
} // namespace tavolo
