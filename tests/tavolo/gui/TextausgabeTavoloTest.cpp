/*
 * Tests the text window through its menu actions, found by object name, and through its search and
 * replace dialogs, then reads back text, cursor, title and the change state. That state links the
 * tests: it decides whether closing asks to save, and saving or loading sets it to 0. Message
 * boxes go to a scripted recorder, which supplies the answers and keeps the texts. The last test
 * leads the text window and the picture viewer to the one PDF file dialog they share.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QDir>
#include <QToolButton>

#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "platform/qt/QtSprache.h"
#include "platform/qt/Suchdialog.h"
#include "tavolo/gui/Drucken.h"
#include "platform/core/Picture.h"
#include "tavolo/gui/TMetaFileForm.h"
#include "tavolo/gui/TTextausgabe.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace tavolo {
namespace {

class TavoloText : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Deleting directly sends no close event, so a changed text raises no question during the
        // teardown.
        std::vector<QPointer<TTextausgabe>> offen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TTextausgabe*>(w)) offen.emplace_back(f);
        for (auto& f : offen) delete f.data();
    }
    static void Esc(QWidget* w)
    {
        // Goes straight to the widget and is handled before sendEvent returns, with no need for
        // keyboard focus.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &esc);
    }
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
};

TEST_F(TavoloText, ShowTextUndAllesErsetzenMitAnzahl)
{
    TTextausgabe* t = TTextausgabe::ShowText("Bericht", "banana\nbanana");
    ASSERT_TRUE(t->isVisible());
    EXPECT_EQ(t->windowTitle().toStdString(), "Bericht");
    // Inhalt gives CR LF line ends, although the text came in with a bare LF.
    EXPECT_EQ(t->Inhalt(), "banana\r\nbanana");
    // A text given by ShowText starts with state 3, not 0: it has no file yet, so saving it asks
    // for a name.
    EXPECT_EQ(t->Zustand().Geaendert, 3);
    EXPECT_EQ(TTextausgabe::Letztes(), t);

    t->Aktion("Ersetzen1")->trigger();
    platform::Suchdialog* r = t->ReplaceDialog();
    EXPECT_TRUE(r->isVisible());
    r->SuchFeld()->setText("a");
    r->ErsatzFeld()->setText("aa");
    r->findChild<QPushButton*>("AllesErsetzen")->click();
    // Each a is doubled once: banana turns into baanaanaa. Inserted text is not searched again, or
    // the replacing would never end. Three hits in each of two lines make 6.
    EXPECT_EQ(t->Inhalt(), "baanaanaa\r\nbaanaanaa");
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "6 Ersetzungen vorgenommen.");

    // Only behind the selection: the first line stays.
    t->TextBox()->moveCursor(QTextCursor::Down);
    // The cursor now stands in the second line, so three pairs of aa are found there and baanaanaa
    // turns back into banana.
    r->SuchFeld()->setText("aa");
    r->ErsatzFeld()->setText("a");
    r->findChild<QPushButton*>("AllesErsetzen")->click();
    EXPECT_EQ(t->Inhalt(), "baanaanaa\r\nbanana");
    EXPECT_EQ(dialoge.Texte()[1], "3 Ersetzungen vorgenommen.");
}

TEST_F(TavoloText, SuchenUndErsetzenEinzeln)
{
    TTextausgabe* t = TTextausgabe::ShowText("A", "Wert 1\nwert 2");
    t->FindDialog()->SuchFeld()->setText("wert");
    t->FindDialog()->findChild<QPushButton*>("Weitersuchen")->click();
    // The search ignores case: wert finds Wert.
    EXPECT_EQ(t->TextBox()->textCursor().selectedText().toStdString(), "Wert");
    t->Aktion("mn_SearchAgain")->trigger();
    // The editor counts a line break as one position: Wert 1 takes 0 to 5, the break 6, and the
    // second hit starts at 7.
    EXPECT_EQ(t->TextBox()->textCursor().selectionStart(), 7);
    // There is no third hit, and the search reports that instead of starting over from the top.
    t->mn_SearchAgainClick();
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "wert nicht gefunden !");

    // Back to the top, since the replace dialog too searches onward from the cursor.
    t->TextBox()->moveCursor(QTextCursor::Start);
    platform::Suchdialog* r = t->ReplaceDialog();
    r->SuchFeld()->setText("wert");
    r->ErsatzFeld()->setText("Zahl");
    r->findChild<QPushButton*>("Weitersuchen")->click();
    // Replaces the hit selected by the click before and moves on to the next one.
    r->findChild<QPushButton*>("Ersetzen")->click();
    EXPECT_EQ(t->Inhalt(), "Zahl 1\r\nwert 2");
    EXPECT_EQ(t->TextBox()->textCursor().selectedText().toStdString(), "wert");   // the next one
}

TEST_F(TavoloText, ExcelKonformUeberDasMenue)
{
    TTextausgabe* t = TTextausgabe::ShowText("A", "1.5  2.0|3\n4.5 | 6");
    t->Aktion("ExcelkonformmitTab1")->trigger();
    // Blanks and bars between two values shrink to a single tab, and decimal points become commas.
    EXPECT_EQ(t->Inhalt(), "1,5\t2,0\t3\r\n4,5\t6");
    t = TTextausgabe::ShowText("B", "1.5 | 2");
    t->Aktion("Excelkonform1")->trigger();
    // Without tabs the widths stay: the bar turns into a blank, so blank, bar, blank become three
    // blanks.
    EXPECT_EQ(t->Inhalt(), "1,5   2");
}

TEST_F(TavoloText, SchriftUeberDasMenue)
{
    TTextausgabe* t = TTextausgabe::ShowText("Bericht", "x");
    int aufrufe = 0;
    // The lambda below reads this by reference, so changing it later changes the dialog's next
    // answer.
    std::optional<QFont> antwort = QFont("Courier New", 12);
    t->FontDialog = [&](const QFont& f) {
        ++aufrufe;
        EXPECT_EQ(f, t->TextBox()->font()); // starts with the edit's font
        return antwort;
    };
    t->Aktion("mn_Font")->trigger();
    EXPECT_EQ(t->TextBox()->font().pointSize(), 12);
    // An empty answer stands for a cancelled dialog; the font has to stay as it was.
    antwort.reset();
    t->Aktion("mn_Font")->trigger();
    // Shows that the second trigger did reach the dialog.
    EXPECT_EQ(aufrufe, 2);
    EXPECT_EQ(t->TextBox()->font().pointSize(), 12);
}

TEST_F(TavoloText, EscFragtBeiGeaendertemText)
{
    // A QPointer, because the window destroys itself in the course of the test.
    QPointer<TTextausgabe> t = TTextausgabe::ShowText("A", "x");
    t->TextBox()->appendPlainText("y");
    // The answer has to be queued first: the question comes up and is answered while Esc is still
    // running.
    dialoge.Antworte(platform::mrCancel);
    Esc(t->TextBox());
    QApplication::processEvents();
    // Has to stop the test on failure, since t is used below.
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->isVisible());
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "Der Text wurde geändert, soll er gespeichert werden?");
    // No discards the change and lets the window close.
    dialoge.Antworte(platform::mrNo);
    t->Aktion("mn_Ende")->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(t);   // closed and destroyed
}

TEST_F(TavoloText, UnveraendertSchliesstOhneFrage)
{
    QPointer<TTextausgabe> t = TTextausgabe::ShowText("A", "x");
    // Set by hand, because a window fresh from ShowText does not count as unchanged.
    t->Zustand().Geaendert = 0;
    Esc(t->TextBox());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(t);
    EXPECT_TRUE(dialoge.Texte().empty());
}

TEST_F(TavoloText, SpeichernOeffnenNeuUndDrucken)
{
    const auto pfad = (std::filesystem::temp_directory_path() / "tavolo_textfenster.txt").string();
    TTextausgabe* t = TTextausgabe::ShowText("A", "Zeile 1\nGrüße");
    auto speichern = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Speichern);
    auto oeffnen = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Oeffnen);
    // Both dialogs choose the same file, so the text saved first is the one read back later.
    speichern->Waehle(pfad);
    oeffnen->Waehle(pfad);
    auto* s = speichern.get();
    t->SaveDialog = std::move(speichern);
    t->OpenDialog = std::move(oeffnen);
    t->Aktion("mn_Save")->trigger();   // new text: asks for a name
    EXPECT_EQ(s->Aufrufe().size(), 1u);
    EXPECT_EQ(t->Zustand().Geaendert, 0);
    EXPECT_EQ(t->windowTitle().toStdString(), pfad);
    std::ostringstream o;
    o << std::ifstream(pfad, std::ios::binary).rdbuf();
    // The file gets the same CR LF line ends that Inhalt shows, and the umlauts come through
    // unchanged.
    EXPECT_EQ(o.str(), "Zeile 1\r\nGrüße");

    t->Aktion("Neu1")->trigger();   // unchanged: no question
    EXPECT_TRUE(t->Inhalt().empty());
    EXPECT_EQ(t->windowTitle().toStdString(), "[noname.txt]");
    // An empty new text has a state of its own. Opening a file over it asks nothing, as the empty
    // message list at the end confirms.
    EXPECT_EQ(t->Zustand().Geaendert, 2);
    t->Aktion("ffnen1")->trigger();
    EXPECT_EQ(t->Inhalt(), "Zeile 1\r\nGrüße");
    EXPECT_EQ(t->Zustand().Geaendert, 0);
    std::filesystem::remove(pfad);

    static std::string gedruckt, titel;
    SetzeDruckfunktionen([](const char* text, const char* t) -> std::int32_t {
        gedruckt = text;
        titel = t;
        return 1;
    }, nullptr);
    t->Aktion("mn_Print")->trigger();
    // Reset here because this fixture's teardown deals with windows and leaves the print functions
    // alone.
    SetzeDruckfunktionen(nullptr, nullptr);
    // Printing ends the last line with a CR LF that the text itself lacks.
    EXPECT_EQ(gedruckt, "Zeile 1\r\nGrüße\r\n");
    EXPECT_EQ(titel, pfad);
    EXPECT_TRUE(t->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(dialoge.Texte().empty());
}

// Without an installed printer the text window and the picture viewer print into a PDF file the
// user names in the save dialog; cancelling writes nothing, an existing file is replaced whole.
TEST_F(TavoloText, OhneDruckerInEineGewaehlteDatei)
{
    // With a printer installed, printing would not ask for a file.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
    const auto ordner = std::filesystem::temp_directory_path() / "tavolo_ohne_drucker";
    std::filesystem::create_directories(ordner);
    const std::string ziel = (ordner / "Bericht").string();   // ".pdf" is added
    // A marker: as long as the file reads alt, nothing has been printed into it.
    std::ofstream(ziel + ".pdf") << "alt";
    SetzeDruckfunktionen(nullptr, nullptr);
    // The language is global, so the old setting is kept and put back at the end.
    const bool englisch = platform::QtSpracheEnglisch();
    platform::SetzeQtSprache(false);   // the dialog speaks the program's language
    auto dialog = std::make_unique<platform::ScriptedDateiDialog>();
    auto* d = dialog.get();
    // The answers are used up in this order: cancel, a name without an ending, then the full name
    // for the picture viewer.
    d->Abbrechen();
    d->Waehle(ziel);
    d->Waehle(ziel + ".pdf");
    // The holder is shared by the whole program; it is emptied again below, after which d must not
    // be used.
    PdfDateiDialog() = std::move(dialog);
    auto lies = [&] {
        std::ostringstream o;
        o << std::ifstream(ziel + ".pdf", std::ios::binary).rdbuf();
        return o.str();
    };

    TTextausgabe* t = TTextausgabe::ShowText("Bericht A", "Zeile 1\nZeile 2");
    t->Aktion("mn_Print")->trigger();   // cancelled: the old file stays
    EXPECT_EQ(lies(), "alt");
    ASSERT_EQ(d->Aufrufe().size(), 1u);
    EXPECT_EQ(d->Aufrufe()[0].FileName, "Bericht A.pdf");   // proposed, not written
    EXPECT_EQ(d->Aufrufe()[0].Titel, "In Datei drucken");
    EXPECT_FALSE(std::filesystem::exists(QDir::home().filePath("Bericht A.pdf").toStdString()));
    t->Aktion("mn_Print")->trigger();
    // Tests the beginning of the file: searched backwards from position 0, the text can match
    // nowhere but there.
    EXPECT_EQ(lies().rfind("%PDF", 0), 0u);
    // Puts the marker back, so that the next %PDF must come from the picture viewer.
    std::ofstream(ziel + ".pdf") << "alt";

    // The picture viewer: the last file proposed again, replaced by the picture.
    TMetaFileForm* b = TMetaFileForm::ShowMetaFile("Bild", platform::Picture(200, 100));
    b->findChild<QToolButton*>("BtnPrint")->click();
    ASSERT_EQ(d->Aufrufe().size(), 3u);
    // The proposal comes from the text window's print, with the added ending, and its folder is
    // passed separately.
    EXPECT_EQ(d->Aufrufe()[2].FileName, "Bericht.pdf");
    EXPECT_EQ(d->Aufrufe()[2].InitialDir, ordner.string());
    EXPECT_EQ(lies().rfind("%PDF", 0), 0u);
    EXPECT_TRUE(dialoge.Texte().empty());
    PdfDateiDialog().reset();
    platform::SetzeQtSprache(englisch);
    // Closed by hand, since this fixture deletes text windows and no picture viewers.
    b->close();
    std::filesystem::remove_all(ordner);
}

} // namespace
} // namespace tavolo
