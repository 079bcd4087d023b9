/*
 * Builds message boxes with QtDialoge's builders and reads them back as Qt widgets: buttons, icon,
 * default and escape choice, line breaks and size. Answers are compared as result codes, which
 * QtDialoge stores on the buttons as a property. Checks of size and position first show the box
 * and process events, because the layout is settled only then. Calls that would wait for a user go
 * through a subclass that replaces the showing step and answers from a script, both on the main
 * thread and for a call from a worker thread.
 */
#include "platform/qt/QtDialoge.h"
#include "platform/qt/QtDispatcher.h"
#include "gui/Meldungsbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QThread>

#include <gtest/gtest.h>

#include <set>
#include <thread>

using namespace platform;

namespace {

// Gathers the codes into a set, so the order in which the platform's style arranges the buttons
// does not matter. Two buttons with the same code would count as one here.
std::set<int> Ergebnisse(const QMessageBox& box)
{
    std::set<int> e;
    for (auto* b : box.buttons()) e.insert(b->property(QtDialoge::ErgebnisEigenschaft).toInt());
    return e;
}

// QMessageBox returns a null pointer when it has no default or escape button; that becomes mrNone,
// so the case table can state "no such button" as an ordinary expected value.
int ErgebnisVon(const QAbstractButton* b)
{
    return b ? b->property(QtDialoge::ErgebnisEigenschaft).toInt() : mrNone;
}

// Answers each box by clicking the button of the scripted result (no modal loop).
class Antwortende : public QtDialoge {
public:
    using QtDialoge::QtDialoge;
    // Must be the code of a button in the box: if none carries it, nothing is clicked and the box
    // stays unanswered.
    int antwort = mrOk;
    bool eingabeOk = true;
    QString eingabe;
    // The thread that ran the last Zeige, kept so that a test can prove where a worker's dialog
    // was shown.
    QThread* thread = nullptr;
    QString titel, text;

protected:
    // Stands in for the modal showing, so the calling MessageDlg, MessageBox or InputQuery gets
    // its answer at once. Title and text are copied out here because the caller sees only the
    // result, not the dialog.
    void Zeige(QDialog& d) override
    {
        thread = QThread::currentThread();
        titel = d.windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(&d)) {
            text = Meldungstext(*box);
            for (auto* b : box->buttons())
                if (ErgebnisVon(b) == antwort) b->click();
        } else if (auto* ein = qobject_cast<QInputDialog*>(&d)) {
            text = ein->labelText();
            // The text is entered before the dialog is accepted or rejected. On a rejection it is
            // therefore present too, which lets a test show that the caller's value stays
            // untouched.
            ein->setTextValue(eingabe);
            eingabeOk ? ein->accept() : ein->reject();
        }
    }
};

} // namespace

// One row: the type and button flags given to the builder, then the icon and codes expected from
// it. In standard and escape, mrNone means that the box has no such button.
struct DlgFall {
    const char* name;
    MsgTyp typ;
    unsigned knoepfe;
    QMessageBox::Icon symbol;
    std::set<int> ergebnisse;
    int standard, escape;
};

class MessageDlgBox : public ::testing::TestWithParam<DlgFall> {};

// The box is never shown, so the default and escape buttons read here are those set while it was
// built, not a choice Qt makes on showing.
TEST_P(MessageDlgBox, KnoepfeSymbolStandardUndEscape)
{
    const auto f = GetParam();
    auto box = QtDialoge::BaueMessageDlg("Text", f.typ, f.knoepfe);
    EXPECT_EQ(QtDialoge::Meldungstext(*box), "Text");
    EXPECT_EQ(box->icon(), f.symbol);
    EXPECT_EQ(Ergebnisse(*box), f.ergebnisse);
    EXPECT_EQ(ErgebnisVon(box->defaultButton()), f.standard);
    EXPECT_EQ(ErgebnisVon(box->escapeButton()), f.escape);
}

// The rows pin the choice of default and escape. Escape takes Cancel if present (Yes/No/Cancel
// gives mrCancel), else No (Yes/No gives mrNo), or the sole OK; Abort/Retry/Ignore has none of
// these and gives mrNone. The default is Yes or OK where present, and Retry in the
// Abort/Retry/Ignore box. Button flags of 0 still yield a box with OK.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MessageDlgBox,
    ::testing::Values(
        DlgFall{"WarnungOK", MsgTyp::Warnung, Knopf::OK, QMessageBox::Warning, {mrOk}, mrOk, mrOk},
        DlgFall{"FrageJaNein", MsgTyp::Bestaetigung, Knopf::JaNein, QMessageBox::Question, {mrYes, mrNo}, mrYes, mrNo},
        DlgFall{"JaNeinAbbrechen", MsgTyp::Bestaetigung, Knopf::JaNeinAbbrechen, QMessageBox::Question,
                {mrYes, mrNo, mrCancel}, mrYes, mrCancel},
        DlgFall{"FehlerWiederholen", MsgTyp::Fehler, Knopf::Abbruch | Knopf::Wiederholen | Knopf::Ignorieren,
                QMessageBox::Critical, {mrAbort, mrRetry, mrIgnore}, mrRetry, mrNone},
        DlgFall{"AlleVarianten", MsgTyp::Information, Knopf::Ja | Knopf::Alle | Knopf::JaAlle | Knopf::NeinAlle,
                QMessageBox::Information, {mrYes, mrAll, mrYesToAll, mrNoToAll}, mrYes, mrNone},
        DlgFall{"EigenOhneKnopf", MsgTyp::Eigen, 0, QMessageBox::NoIcon, {mrOk}, mrOk, mrOk}),
    [](const auto& i) { return std::string(i.param.name); });

// A message shows whole in its box on the screen (the test's screen of 800 px takes none of the
// long lines whole): a line wider than the box may become there is broken at blanks (a word wider
// than that where its characters reach the edge), continued with the line's indent; the lines that
// fit stay as they are.
struct BildFall {
    const char* name;
    const char* text;
    bool mitFlags;       // built as MessageBox (no icon), else as MessageDlg (error)
    bool ganzeWoerter;   // every word shown whole
    bool eingerueckt = false;   // a heading, a blank line, then lines indented by three blanks
};

class MeldungImBild : public ::testing::TestWithParam<BildFall> {};

// Taller than the test's screen of 800 x 800 px, each line wider than it.
const std::string vieleZeilen = testhilfe::VieleAussparungen(false, 40);
// BildFall holds bare character pointers, so the two long texts are constants at namespace scope:
// they must live as long as the cases that point into them.
const std::string manyLines = testhilfe::VieleAussparungen(true, 40);

TEST_P(MeldungImBild, GanzZuSehen)
{
    // The same checks run for both builders; the case picks which one makes the box.
    const BildFall f = GetParam();
    auto box = f.mitFlags ? QtDialoge::BaueMessageBox(f.text, "Sektra2", MB::OK)
                          : QtDialoge::BaueMessageDlg(f.text, MsgTyp::Fehler, Knopf::OK);
    box->show();
    // Delivers the pending show and layout events. Before that the label has no final width, and
    // the measurements below would mean nothing.
    QApplication::processEvents();
    const QString meldung = QtDialoge::Meldungstext(*box);
    // The builder turns each CR LF into a single line feed and drops nothing else: a text ending
    // in a line break keeps it.
    EXPECT_EQ(meldung, QString::fromUtf8(f.text).replace("\r\n", "\n"));
    // The helper lists what cannot be seen; comparing with an empty list makes a failure print
    // those pieces.
    EXPECT_EQ(testhilfe::UngeseheneMeldung(*box, meldung, f.ganzeWoerter), std::vector<std::string>{});
    // A line as wide as the label (less a few pixels) stays whole.
    const QStringList gezeigt = testhilfe::GezeigteZeilen(*box);
    // This is the object name Qt itself gives the text label of a QMessageBox. A Qt that named it
    // otherwise would end the test at the next check.
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_TRUE(label);
    const QFontMetrics fm(label->font());
    for (const QString& z : meldung.split('\n'))
        if (fm.horizontalAdvance(z) + 8 <= label->width()) {
            // With a label 400 px wide, a line of 392 px must appear unbroken (392 + 8 = 400),
            // while one of 393 px is left unchecked, since it may be broken or not.
            EXPECT_TRUE(gezeigt.contains(z)) << z.toStdString();
        }
    // The lines of a list after its heading keep their indent, also where they are broken.
    for (qsizetype i = 2; f.eingerueckt && i < gezeigt.size(); ++i)
        if (!gezeigt[i].isEmpty()) {
            EXPECT_TRUE(gezeigt[i].startsWith("   ")) << gezeigt[i].toStdString();
        }
    box->hide();
}

// The path in LangesWort has no blank to break at, so that case alone does not ask for whole
// words. Eingerueckt is the one case that checks the indent, on a long and a short line.
INSTANTIATE_TEST_SUITE_P(
    Meldungen, MeldungImBild,
    ::testing::Values(
        BildFall{"Deutsch",
                 "Stab (Punkt Nr. 3): Fläche = -3,14 cm² ist nicht größer als 0 und keine Aussparung im Querschnitt "
                 "(in einem Polygon, aus Beton oder dem Baustoff des Polygons)!\r\n",
                 false, true},
        BildFall{"Englisch",
                 "Bar (point No. 3): area = -3.14 cm² is not greater than 0 and no recess in the section (within a "
                 "polygon, of concrete or of the polygon's material)!\r\n",
                 false, true},
        BildFall{"OhneSymbol",
                 "Stab (Punkt Nr. 3): Fläche = -3,14 cm² ist nicht größer als 0 und keine Aussparung im Querschnitt "
                 "(in einem Polygon, aus Beton oder dem Baustoff des Polygons)!",
                 true, true},
        BildFall{"Eingerueckt",
                 "Die Eingabe wurde nicht übernommen:\r\n\r\n   Stab (Punkt Nr. 3): Fläche = -3,14 cm² ist nicht größer "
                 "als 0 und keine Aussparung im Querschnitt (in einem Polygon, aus Beton oder dem Baustoff des "
                 "Polygons)!\r\n   y: \"abc\" ist keine Zahl\r\n",
                 false, true, true},
        BildFall{"LangesWort",
                 "Die Datei /home/benutzer/projekte/querschnitte/stuetzen/stahlbeton/mit_aussparungen/fassung_2026/"
                 "zweites_obergeschoss/achse_b/querschnitt_der_stuetze_b7.s2q kann nicht gelesen werden.",
                 false, false},
        BildFall{"Kurz", "Zwei Zeilen,\r\nbeide kurz.", false, true},
        BildFall{"VieleZeilen", vieleZeilen.c_str(), false, true},
        BildFall{"ManyLines", manyLines.c_str(), true, true}),
    [](const auto& i) { return std::string(i.param.name); });

// A text taller than the box may become on its screen stands in a scroll area; the box fits the
// screen and its OK button lies in it and closes it.
TEST(QtDialoge, HoheMeldungImRollbereich)
{
    for (const std::string& text : {vieleZeilen, manyLines}) {
        auto box = QtDialoge::BaueMessageDlg(text, MsgTyp::Fehler, Knopf::OK);
        box->show();
        QApplication::processEvents();
        // The available geometry leaves out areas the desktop reserves, such as a task bar, so it
        // is the stricter bound for the box.
        const QRect bereich = box->screen()->availableGeometry();
        EXPECT_LE(box->height(), bereich.height());
        EXPECT_LE(box->width(), bereich.width());
        EXPECT_TRUE(box->findChild<QScrollArea*>(QtDialoge::Rollbereich));
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(ok->isVisible());
        // The button's corner is mapped into the box's coordinates and its whole rectangle must
        // lie inside; a button cut off at the lower edge would fail although it counts as visible.
        EXPECT_TRUE(box->rect().contains(QRect(ok->mapTo(box.get(), QPoint(0, 0)), ok->size())));
        ok->click();
        EXPECT_FALSE(box->isVisible());
        // Closing only hides the box, which the pointer still owns, so its result can be read
        // afterwards.
        EXPECT_EQ(QtDialoge::Ergebnis(*box), mrOk);
    }
}

// A short message's box is as it was: its label in the box, the box's size that of the same text,
// icon and button in Qt's box.
struct KurzFall {
    // The titles are the captions the builder derives from the message type. They are expected in
    // English, and the test does not set the language itself, so English must be in force when it
    // runs.
    const char* name;
    const char* text;
    MsgTyp typ;
    QMessageBox::Icon symbol;
    const char* titel;
};

class KurzeMeldung : public ::testing::TestWithParam<KurzFall> {};

// Compares with a reference box made by the helper from the same text, icon and title. Both are
// shown before events are processed, so that both sizes come from a finished layout.
TEST_P(KurzeMeldung, WieBisher)
{
    const KurzFall f = GetParam();
    auto box = QtDialoge::BaueMessageDlg(f.text, f.typ, Knopf::OK);
    auto bisher = testhilfe::KurzeBoxWieBisher(QtDialoge::Meldungstext(*box), f.symbol, f.titel);
    box->show();
    bisher->show();
    QApplication::processEvents();
    EXPECT_EQ(box->windowTitle(), f.titel);
    EXPECT_FALSE(box->findChild<QScrollArea*>(QtDialoge::Rollbereich));
    // A label standing in a scroll area would have another parent; the box as direct parent shows
    // that Qt's own layout was left alone.
    EXPECT_EQ(box->findChild<QLabel*>("qt_msgbox_label")->parentWidget(), box.get());
    EXPECT_EQ(box->size(), bisher->size());
    box->hide();
    bisher->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Meldungen, KurzeMeldung,
    ::testing::Values(
        KurzFall{"EinWort", "Text", MsgTyp::Fehler, QMessageBox::Critical, "Error"},
        KurzFall{"ZweiZeilen", "Zwei Zeilen,\r\nbeide kurz.", MsgTyp::Warnung, QMessageBox::Warning, "Warning"},
        KurzFall{"ZehnZeilen", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\nZehn Zeilen, die letzte länger als die anderen",
                 MsgTyp::Information, QMessageBox::Information, "Information"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(QtDialoge, MessageBoxMitFlags)
{
    // The value 0x100 makes the second button the default: of Yes, No and Cancel that is No,
    // whereas a Yes/No/Cancel box built by MessageDlg defaults to Yes.
    auto box = QtDialoge::BaueMessageBox("Speichern?", "Rahmex", MB::YESNOCANCEL | MB::ICONQUESTION | 0x100);
    EXPECT_EQ(box->windowTitle(), "Rahmex");
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(Ergebnisse(*box), (std::set<int>{mrYes, mrNo, mrCancel}));
    EXPECT_EQ(ErgebnisVon(box->defaultButton()), mrNo);   // MB_DEFBUTTON2
    EXPECT_EQ(ErgebnisVon(box->escapeButton()), mrCancel);

    auto ok = QtDialoge::BaueMessageBox("Fertig", "Rahmex", MB::OK | MB::ICONINFORMATION);
    EXPECT_EQ(ok->icon(), QMessageBox::Information);
    EXPECT_EQ(Ergebnisse(*ok), (std::set<int>{mrOk}));
    EXPECT_EQ(ErgebnisVon(ok->escapeButton()), mrOk);
}

TEST(QtDialoge, GeklickterKnopfGibtSeinErgebnis)
{
    // Each code gets a new box, so no click from an earlier round can decide the result.
    for (int e : {mrYes, mrNo, mrCancel}) {
        auto box = QtDialoge::BaueMessageDlg("?", MsgTyp::Bestaetigung, Knopf::JaNeinAbbrechen);
        for (auto* b : box->buttons())
            if (ErgebnisVon(b) == e) b->click();
        EXPECT_EQ(QtDialoge::Ergebnis(*box), e);
    }
    auto offen = QtDialoge::BaueMessageDlg("?", MsgTyp::Bestaetigung, Knopf::JaNein);
    // The box offers just Yes and No, yet the result is mrCancel: code that asks a yes/no question
    // must not take "not mrNo" for a yes.
    EXPECT_EQ(QtDialoge::Ergebnis(*offen), mrCancel);   // closed without a button
}

TEST(QtDialoge, SinkZeigtUndAntwortet)
{
    // Declared before the dialogs, so it is destroyed after them.
    QtDispatcher d;
    Antwortende dlg(d);
    dlg.antwort = mrNo;
    EXPECT_EQ(dlg.MessageDlg("Knoten löschen?", MsgTyp::Bestaetigung, Knopf::JaNein), mrNo);
    EXPECT_EQ(dlg.text, QString::fromUtf8("Knoten löschen?"));
    EXPECT_EQ(dlg.titel, "Confirm");
    dlg.antwort = mrRetry;
    EXPECT_EQ(dlg.MessageBox("Datei gesperrt", "Rahmex", MB::RETRYCANCEL), mrRetry);
    EXPECT_EQ(dlg.titel, "Rahmex");

    // The string goes in as the start value and comes back as typed: "2,75" keeps its comma, as
    // nothing converts it to a number here.
    std::string wert = "1.5";
    dlg.eingabe = "2,75";
    EXPECT_TRUE(dlg.InputQuery("Faktor", "Lastfaktor:", wert));
    EXPECT_EQ(wert, "2,75");
    EXPECT_EQ(dlg.titel, "Faktor");
    EXPECT_EQ(dlg.text, "Lastfaktor:");
    dlg.eingabeOk = false;
    dlg.eingabe = "verworfen";
    EXPECT_FALSE(dlg.InputQuery("Faktor", "Lastfaktor:", wert));
    // After a rejection the value is still "2,75", not the "verworfen" that stood in the dialog.
    EXPECT_EQ(wert, "2,75");
}

// MessageDlg blocks the worker until the main thread has shown the box. The main thread must
// therefore keep its event loop running until the end is reported; joining first would leave both
// threads waiting for each other.
TEST(QtDialoge, AusDemArbeiterImHauptThread)
{
    QtDispatcher d;
    Antwortende dlg(d);
    dlg.antwort = mrYes;
    int ergebnis = mrNone;
    bool fertig = false;
    std::thread t([&] {
        ergebnis = dlg.MessageDlg("Weiterrechnen?", MsgTyp::Bestaetigung, Knopf::JaNein);
        // Posted rather than set directly: the flag is then written on the main thread, which also
        // reads it, and the posted event wakes the waiting loop.
        d.Post([&] { fertig = true; });
    });
    while (!fertig) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    t.join();
    EXPECT_EQ(ergebnis, mrYes);
    EXPECT_EQ(dlg.thread, QCoreApplication::instance()->thread());
}
