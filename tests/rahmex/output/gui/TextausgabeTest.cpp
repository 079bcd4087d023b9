/*
 * Drives the text window as a user would: replacing, searching, converting for Excel, saving,
 * closing, choosing a font and printing. Message boxes, file dialogs and the font dialog are
 * replaced by scripted answers, so nothing waits for a person. The text list and the language are
 * globals, which is why the fixture resets them around each test. Printing opens a preview that
 * holds up the caller until it is closed; those tests queue a timer callback first and work on the
 * preview from there. The layout tests replay a page onto an image and examine the recorded boxes
 * or the pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/core/DateiDialog.h"
#include "platform/core/Dialoge.h"
#include "rahmex/model/Globals.h"
#include "platform/qt/Suchdialog.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "rahmex/output/gui/TextDrucken.h"
#include "platform/qt/QtCanvas.h"
#include "tavolo/TextDruckseiten.h"
#include "tavolo/gui/BildAbspielen.h"
#include "tavolo/gui/TPVWDruckFrm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QDir>
#include <QImage>
#include <QLine>
#include <QRect>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

namespace rahmex {
namespace {

class TextausgabeTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override
    {
        // Runs while umleitung is still in place, since members are destroyed only after TearDown;
        // a message raised while the windows are removed would still reach the script.
        EntferneTextausgabe();
        EntfernePVWDruckFrm();
        SetzeGlobalsZurueck();
    }
    // Must be declared before umleitung, which is built with a reference to it and is destroyed
    // first.
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
};

TEST_F(TextausgabeTest, AllesErsetzenUeberDenDialog)
{
    TTextausgabe& t = Textausgabe();
    t.ShowNewText("Bericht", "aaa\r\nb");
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(t.windowTitle().toStdString(), "Texteditor: Bericht");
    t.ReplaceDialog()->SuchFeld()->setText("a");
    t.ReplaceDialog()->ErsatzFeld()->setText("aa");
    t.ReplaceDialog()->findChild<QPushButton*>("AllesErsetzen")->click();
    // Each of the three original letters is replaced once and the inserted text is not searched
    // again: 3 times "aa" gives six letters. Searching the replacement too would never end,
    // because "aa" contains "a".
    EXPECT_EQ(t.Inhalt(), "aaaaaa\r\nb");
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "3 Ersetzungen vorgenommen.");
    // The state reads 3 after this edit; the font test reads 2 for a text that was only shown, and
    // saving brings it to 0.
    EXPECT_EQ(t.Zustand().GeaendertText(), 3);
}

TEST_F(TextausgabeTest, SucheNichtGefundenInGrossbuchstaben)
{
    TTextausgabe& t = Textausgabe();
    t.ShowNewText("A", "Wert 1\r\nWert 2");
    t.FindDialog()->SuchFeld()->setText("wert");
    t.SucheText();
    // The search ignores case: "wert" selects "Wert".
    EXPECT_EQ(t.Editor()->textCursor().selectedText().toStdString(), "Wert");
    t.SucheText();
    // "Wert 1" takes positions 0 to 5 and the single line break position 6, so the second hit
    // starts at 7. With CR and LF both counted it would be 8.
    EXPECT_EQ(t.Editor()->textCursor().selectionStart(), 7); // LF in the editor
    t.SucheText();
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    // The search does not start again at the top after the last hit. The message shows the search
    // word in capitals, although it was typed in small letters.
    EXPECT_EQ(dialoge.Texte()[0], "WERT nicht gefunden !");
}

// One conversion: the language and the tab choice go in, and aus is the text expected for ein. The
// name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ExcelFall { const char* name; bool englisch; bool tab; const char* ein; const char* aus; };
class TextausgabeExcel : public TextausgabeTest, public ::testing::WithParamInterface<ExcelFall> {};

TEST_P(TextausgabeExcel, Umwandlung)
{
    const auto& f = GetParam();
    SpracheEnglisch = f.englisch;
    TTextausgabe& t = Textausgabe();
    t.ShowNewText("A", f.ein);
    // The decimal sign follows the language: point to comma in German, comma to point in English.
    // Without tabs the bar becomes a blank between the two it already had, so " | " turns into
    // three blanks; with tabs the bar and both its blanks become one tab.
    t.ExcelKonformKlick(f.tab);
    EXPECT_EQ(t.Inhalt(), f.aus);
    EXPECT_EQ(t.Zustand().GeaendertText(), 3);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, TextausgabeExcel,
                         ::testing::Values(ExcelFall{"Deutsch", false, false, "1.5 | 2.5", "1,5   2,5"},
                                           ExcelFall{"DeutschTab", false, true, "1.5 | 2.5\r\nx", "1,5\t2,5\r\nx"},
                                           ExcelFall{"Englisch", true, false, "1,5 | 2,5", "1.5   2.5"},
                                           ExcelFall{"EnglischTab", true, true, "1,5 | 2,5", "1.5\t2.5"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(TextausgabeTest, SpeichernUndWiederOeffnenBytegleich)
{
    const auto pfad = (std::filesystem::temp_directory_path() / "rahmex_textausgabe_gui.txt").string();
    TTextausgabe& t = Textausgabe();
    // Both dialogs are given the same path, so the file written by Speichern is the one Oeffnen
    // reads back.
    auto speichern = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Speichern);
    auto oeffnen = std::make_unique<platform::ScriptedDateiDialog>(platform::DateiDialogArt::Oeffnen);
    speichern->Waehle(pfad);
    oeffnen->Waehle(pfad);
    t.SaveDialog = std::move(speichern);
    t.OpenDialog = std::move(oeffnen);
    // Umlauts, a bar, double blanks and CR LF are in the text because encoding or line ends are
    // where a round trip would change bytes.
    const std::string text = "Knoten  1,5\r\nStäbe |\r\nEnde";
    t.ShowNewText("A", text);
    t.Speichern(); // never stored: save as
    EXPECT_EQ(t.Zustand().GeaendertText(), 0);
    std::ostringstream o;
    // Read in binary mode, since text mode on Windows would turn CR LF into LF and hide a
    // difference.
    o << std::ifstream(pfad, std::ios::binary).rdbuf();
    EXPECT_EQ(o.str(), text);
    t.Oeffnen();
    EXPECT_EQ(t.Inhalt(), text);
    // Opening adds a second entry beside "A" instead of replacing it, and the new entry is titled
    // with the file name without its folder.
    EXPECT_EQ(t.TitelListe()->count(), 2);
    EXPECT_EQ(t.TitelListe()->currentText().toStdString(), "rahmex_textausgabe_gui.txt");
    std::filesystem::remove(pfad);
}

TEST_F(TextausgabeTest, SchliessenMitGeaendertemTextFragt)
{
    TTextausgabe& t = Textausgabe();
    t.ShowNewText("A", "x");
    t.Editor()->appendPlainText("y");
    // The answer is set before the key is sent, because sendEvent handles Esc, question included,
    // before it returns.
    dialoge.Antworte(platform::mrNo);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&t, &esc);
    EXPECT_TRUE(t.isVisible());
    // Answering No keeps both the window and its entry in the list; only Yes below clears the list
    // and takes the text's name out of the title.
    EXPECT_EQ(TextListe.Count(), 1);
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "Geänderte Texte verwerfen?");
    dialoge.Antworte(platform::mrYes);
    t.close();
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(TextListe.Count(), 0);
    EXPECT_EQ(t.windowTitle().toStdString(), "Texteditor");
}

// Esc pressed while the editor has the focus closes the window as well.
TEST_F(TextausgabeTest, EscImEditorSchliesst)
{
    TTextausgabe& t = Textausgabe();
    t.ShowNewText("A", "x");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the editor and not to the window, as the key arrives when the editor has the focus;
    // the test above covers the window itself.
    QApplication::sendEvent(t.Editor(), &esc);
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(TextListe.Count(), 0);
    EXPECT_TRUE(dialoge.Texte().empty());
}

TEST_F(TextausgabeTest, UnveraendertSchliesstOhneFrage)
{
    TTextausgabe& t = Textausgabe();
    t.ShowNewText("A", "x");
    t.close();
    EXPECT_TRUE(dialoge.Texte().empty());
    EXPECT_EQ(TextListe.Count(), 0);
}

// The Extras menu of the window's menu bar, found by its caption.
QMenu* ExtrasMenue(TTextausgabe& t, const char* titel)
{
    // Looks at the top level of the menu bar only and compares the whole caption, so "Extra" does
    // not find "Extras". A caption in the language not currently shown gives nullptr.
    for (QAction* a : t.menuBar()->actions())
        if (a->menu() && a->text() == QString::fromUtf8(titel)) return a->menu();
    return nullptr;
}

TEST_F(TextausgabeTest, SchriftUeberDenSchriftdialog)
{
    TTextausgabe& t = Textausgabe();
    t.ShowNewText("Bericht", "Knoten 1");
    std::vector<QFont> gezeigt;
    std::optional<QFont> antwort = QFont("Courier New", 14);
    t.FontDialog = [&](const QFont& f) {
        gezeigt.push_back(f);
        return antwort;
    };
    QMenu* extras = ExtrasMenue(t, "Extras");
    ASSERT_NE(extras, nullptr);
    std::vector<std::string> eintraege;
    for (QAction* a : extras->actions()) eintraege.push_back(a->text().toStdString());
    // Compares the order as well as the captions. actions() would also return separators, so an
    // added one makes this fail.
    EXPECT_EQ(eintraege, (std::vector<std::string>{"Suchen . . .", "Weitersuchen", "Ersetzen . . .", "Schrift . . .",
                                                   "Excel konform", "Excel konform mit Tab"}));
    QAction* schrift = extras->findChild<QAction*>("mn_Font");
    ASSERT_NE(schrift, nullptr);
    const int vorher = t.Editor()->font().pointSize();
    schrift->trigger();
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].pointSize(), vorher); // the dialog starts with the editor's font
    EXPECT_EQ(t.Editor()->font().pointSize(), 14);
    EXPECT_EQ(t.Editor()->font().family().toStdString(), "Courier New");
    // Cancelled: the editor keeps its font; the text and its change state stay.
    antwort.reset();
    schrift->trigger();
    ASSERT_EQ(gezeigt.size(), 2u);
    // The second call is offered the 14 points chosen in the first one, not the font the editor
    // started with.
    EXPECT_EQ(gezeigt[1].pointSize(), 14);
    EXPECT_EQ(t.Editor()->font().pointSize(), 14);
    EXPECT_EQ(t.Inhalt(), "Knoten 1");
    EXPECT_EQ(t.Zustand().GeaendertText(), 2);
    // English captions; the chosen font outlives the switch and a new text.
    SpracheEnglisch = true;
    // Setting SpracheEnglisch alone is not relied on to rename the menus; this call applies the
    // language. The entry is then fetched again under the new menu caption.
    t.ChangeSprache_Textausgabe();
    QMenu* extra = ExtrasMenue(t, "Extra");
    ASSERT_NE(extra, nullptr);
    QAction* font = extra->findChild<QAction*>("mn_Font");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->text().toStdString(), "Font . . .");
    t.ShowNewText("B", "Stab 2");
    EXPECT_EQ(t.Editor()->font().pointSize(), 14);
    antwort = QFont("Courier New", 9);
    font->trigger();
    EXPECT_EQ(t.Editor()->font().pointSize(), 9);
}

// The menu of the window item by item: German and English caption and shortcut.
TEST_F(TextausgabeTest, MenueMitNamenTextenUndTasten)
{
    struct Eintrag {
        const char* name;
        const char* de;
        const char* en;
        const char* taste;
    };
    // The object names are the key: they stay the same in both languages, while captions change.
    const Eintrag eintraege[] = {
        {"mn_File", "Datei", "File", ""},
        {"Neu1", "Neu", "New", ""},
        {"ffnen1", "Öffnen", "Open", ""},
        {"mn_Save", "Speichern", "Save", ""},
        {"mn_SaveAs", "Speichern Als", "Save as", ""},
        {"mn_Print", "Drucken", "Print", ""},
        {"mn_Ende", "Ende", "Exit", ""},
        {"mn_Edit", "Bearbeiten", "Edit", ""},
        {"mn_Cut", "Ausschneiden", "Cut", ""},
        {"mn_Copy", "Kopieren", "Copy", "Ctrl+C"},
        {"mn_Paste", "Einfügen", "Paste", ""},
        {"mn_Del", "Löschen", "Delete", "Del"},
        {"mn_CopyAll", "Alles kopieren", "Copy all", ""},
        {"mn_SelectAll", "Alles markieren", "Select all", "Ctrl+A"},
        {"Extras1", "Extras", "Extra", ""},
        {"mn_Search", "Suchen . . .", "Search . . .", ""},
        {"mn_SearchAgain", "Weitersuchen", "Search again", "F3"},
        {"Ersetzen1", "Ersetzen . . .", "Replace . . .", ""},
        {"mn_Font", "Schrift . . .", "Font . . .", ""},
        {"Excelkonform1", "Excel konform", "Text for Excel", ""},
        {"ExcelkonformmitTab1", "Excel konform mit Tab", "Text for Excel with tabulator", ""},
    };
    TTextausgabe& t = Textausgabe();
    // German comes twice so that the way back from English is checked too, not only the first
    // change.
    for (bool englisch : {false, true, false}) {
        SpracheEnglisch = englisch;
        t.ChangeSprache_Textausgabe();
        EXPECT_EQ(t.windowTitle().toStdString(), "Text-Editor");
        for (const Eintrag& e : eintraege) {
            QAction* a = t.menuBar()->findChild<QAction*>(e.name);
            ASSERT_NE(a, nullptr) << e.name;
            EXPECT_EQ(a->text().toStdString(), englisch ? e.en : e.de) << e.name;
            // toString() gives Qt's portable form, so "Ctrl+C" and "Del" compare equal on any
            // platform and in any system language.
            EXPECT_EQ(a->shortcut().toString().toStdString(), e.taste) << e.name;
        }
    }
}

// Pages of a PDF file: its page objects.
int PdfSeiten(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream inhalt;
    inhalt << f.rdbuf();
    const std::string t = inhalt.str();
    int n = 0;
    // The search text also begins "/Type /Pages", the node of the page tree, so that longer match
    // of 12 characters is left out. A file with one such node and two page objects gives 2; a file
    // that can't be read gives 0. It works on raw bytes and needs the page objects uncompressed
    // and spaced this way.
    for (std::size_t p = t.find("/Type /Page"); p != std::string::npos; p = t.find("/Type /Page", p + 1))
        if (t.compare(p, 12, "/Type /Pages") != 0) ++n;
    return n;
}

TEST_F(TextausgabeTest, DruckenVorschauBlaetternUndAlleSeitenAlsPdf)
{
    const auto pdf = std::filesystem::temp_directory_path() / "rahmex_textdruck_test.pdf";
    std::filesystem::remove(pdf);
    std::string text = "Bericht\r\n";
    // A hundred numbered lines are more than one page holds, which the paging below needs; with
    // the heading they fill two.
    for (int i = 0; i < 100; ++i) text += " A.s,ges = 1.5 cm² EPS x D 12 Zeile " + std::to_string(i) + "\r\n";
    TTextausgabe& t = Textausgabe();
    t.ShowNewText("Bericht", text);
    int seiteNachBild = -1, anzahl = 0;
    double zoomFaktor = 0;
    bool verschoben = false;
    bool gedruckt = false;
    // Queued before the print action is triggered, because trigger() comes back only when the
    // preview has closed. The timer fires inside the preview's own event loop, and the results are
    // kept in locals to be checked afterwards.
    QTimer::singleShot(0, [&] {
        QApplication::processEvents();   // the preview is maximised
        tavolo::TPVWDruckFrm& v = PVWDruckFrm();
        anzahl = v.Seitenzahl();
        QKeyEvent runter(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&v, &runter);
        // Pages count from 0, so one Page Down from the first page gives 1.
        seiteNachBild = v.AktuelleSeite();
        // Ctrl + wheel forward zooms in about the centre; an arrow key then moves the window.
        const double breite = v.Ansicht().x2 - v.Ansicht().x1;
        QWheelEvent rad(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(&v, &rad);
        // The ratio of the visible widths, after to before: one wheel step of 120 leaves 0.9 of
        // the width, so a smaller number means a closer view.
        zoomFaktor = (v.Ansicht().x2 - v.Ansicht().x1) / breite;
        QApplication::processEvents();
        const double links = v.Ansicht().x1;
        QKeyEvent rechts(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(&v, &rechts);
        verschoben = v.Ansicht().x1 > links;
        v.Druckerliste()->setCurrentIndex(v.Druckerliste()->count() - 1);   // the PDF file
        {
            auto dialog = std::make_unique<platform::ScriptedDateiDialog>();   // the name the user gives
            dialog->Waehle(pdf.string());
            v.PdfDialog = std::move(dialog);
        }
        // Printing also closes the preview, which lets trigger() return.
        gedruckt = v.BtnDruckenClick();
    });
    QAction* drucken = t.findChild<QAction*>("mn_Print");
    ASSERT_NE(drucken, nullptr);
    drucken->trigger();
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(seiteNachBild, 1);
    EXPECT_NEAR(zoomFaktor, 0.9, 1e-9);
    EXPECT_TRUE(verschoben);
    EXPECT_TRUE(gedruckt);
    EXPECT_FALSE(PVWDruckFrm().isVisible());
    // Both pages are in the file although only the second was showing when printing began.
    EXPECT_EQ(PdfSeiten(pdf.string()), 2);
    std::filesystem::remove(pdf);
}

TEST_F(TextausgabeTest, LeererTextDrucktNichts)
{
    // No timer is queued here, so a preview opened by mistake would hold up the test; the message
    // has to come instead of it.
    TextDrucken("Leer", "");
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "Der Text ist leer, es wird nichts gedruckt.");
}

// A canvas on an image that keeps the box of every text it writes (left, top, right, bottom).
class Textkaesten : public platform::QtCanvas {
public:
    using platform::QtCanvas::QtCanvas;
    // Measures with the canvas's own font at the time of writing, then draws as usual. The box is
    // therefore the size the text really takes, not the one the layout estimated.
    void Text(int x, int y, std::string_view t) override
    {
        const platform::Groesse g = TextGroesse(t);
        kaesten.push_back({std::string(t), QRect(x, y, g.cx, g.cy)});
        platform::QtCanvas::Text(x, y, t);
    }
    void Linie(int x1, int y1, int x2, int y2) override
    {
        linien.push_back(QLine(x1, y1, x2, y2));
        platform::QtCanvas::Linie(x1, y1, x2, y2);
    }
    struct Kasten {
        std::string text;
        QRect r;
    };
    // Boxes and lines are kept in the coordinates they were drawn with, so the two can be compared
    // directly.
    std::vector<Kasten> kaesten;
    std::vector<QLine> linien;
};

// Printing the numeric results from the text window: on the page of the preview, as a printer
// of 300 dpi writes it, "Rahmex" keeps clear of the version line and the date of its box lines
// (the header was laid out with estimated text widths and the date measured smaller than it is
// written). The header is kept as a picture of the build's artefacts.
TEST_F(TextausgabeTest, DruckseitenkopfLesbar)
{
    SpracheEnglisch = false;
    TTextausgabe& t = Textausgabe();
    t.ShowNewText("Numerische Ergebnisse", "Knoten 1\r\n   N.x = -12,5 kN\r\n");
    // An A4 page at 300 dpi: 210 mm / 25.4 × 300 is about 2480 pixels, 297 mm about 3508.
    QImage bild(2480, 3508, QImage::Format_RGB32);
    // Font sizes in points are turned into pixels by the image's resolution; left at the default,
    // the texts would not have the size a 300 dpi printer gives them.
    bild.setDotsPerMeterX(11811);   // 300 per inch
    bild.setDotsPerMeterY(11811);
    bild.fill(Qt::white);
    Textkaesten c;
    std::size_t seiten = 0;
    // The first page while the preview shows it (the pages live as long as the preview).
    QTimer::singleShot(0, [&] {
        tavolo::TPVWDruckFrm& v = PVWDruckFrm();
        seiten = v.Seiten().size();
        if (seiten > 0) {
            QPainter p(&bild);
            c.Binde(&p);
            // The factor stretches the page's own width to the 2480 pixels of the image.
            tavolo::SpieleBildAb(*v.Seiten()[0], c, 2480.0 / tavolo::DruckseiteBreite, 0, 0);
            // The painter ends with this block while the canvas lives on for the checks, so the
            // canvas must let go of it first.
            c.Binde(nullptr);
        }
        // Closes the preview even when there are no pages; otherwise trigger() would not return
        // and the check of seiten would not be reached.
        v.reject();
    });
    QAction* drucken = t.findChild<QAction*>("mn_Print");
    ASSERT_NE(drucken, nullptr);
    drucken->trigger();
    ASSERT_EQ(seiten, 1u);
    QDir().mkpath(ARTEFAKTE);
    EXPECT_TRUE(bild.copy(0, 0, 2480, 340).save(QString(ARTEFAKTE) + "/textseite_kopf.png"));
    // Pointers into c.kaesten, valid because nothing more is drawn on c. If a text occurs more
    // than once, the last box counts.
    const Textkaesten::Kasten *programm = nullptr, *version = nullptr, *datum = nullptr;
    for (const auto& k : c.kaesten) {
        if (k.text == "Rahmex") programm = &k;
        if (k.text.rfind("Version", 0) == 0) version = &k;
        if (k.text.rfind("Datum :", 0) == 0) datum = &k;
    }
    ASSERT_TRUE(programm && version && datum);
    EXPECT_LT(programm->r.right(), version->r.left()) << "Rahmex over the version line";
    // The date inside its box: clear of the box's vertical line on the left and of the frame.
    for (const QLine& l : c.linien) {
        // Keeps only vertical lines that share some height with the date, taking y1 as the upper
        // end of a line.
        if (l.x1() != l.x2() || l.y1() > datum->r.bottom() || l.y2() < datum->r.top()) continue;
        // A margin of 2 pixels on both sides: for a date from x = 100 to 200, a line anywhere from
        // 98 to 202 fails.
        EXPECT_FALSE(l.x1() >= datum->r.left() - 2 && l.x1() <= datum->r.right() + 2)
            << "the date touches the line at x = " << l.x1();
    }
}

TEST_F(TextausgabeTest, SeiteAlsBild)
{
    tavolo::Seitenrahmen r;
    // A fixed date keeps the page the same on whatever day the test runs.
    r.datum = "13.12.2026";
    const auto seiten = tavolo::TextDruckseiten("Titel", "Knoten\r\n A.s,ges = 1.5 EPS x D 12\r\n", r);
    ASSERT_EQ(seiten.size(), 1u);
    QImage bild(1240, 1754, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        // Painter and canvas live in a block of their own so that painting has ended before the
        // image is saved and read.
        QPainter p(&bild);
        platform::QtCanvas c(p);
        tavolo::SpieleBildAb(*seiten[0], c, 1.0, 0, 0);
    }
    const auto png = std::filesystem::temp_directory_path() / "rahmex_textseite.png";
    ASSERT_TRUE(bild.save(QString::fromStdString(png.string())));
    // Ink in the first text line and none far below the text.
    auto tinte = [&](int y0, int y1) {
        int n = 0;
        // The upper row y1 is not counted, and only columns 100 to 599 are looked at, so ink
        // further right has no influence.
        for (int y = y0; y < y1; ++y)
            for (int x = 100; x < 600; ++x) n += qGray(bild.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_GT(tinte(170, 194), 0);
    // Two short lines of text end well above row 400, so dark pixels here would mean text drawn in
    // the wrong place or size.
    EXPECT_EQ(tinte(400, 1500), 0);
}

} // namespace
} // namespace rahmex
