// The material list and the material dialog driven through the main window as a user would;
// the dialog's picture is kept as a PNG in the build tree.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "rahmex/model/Globals.h"
#include "rahmex/sections/QskLesen.h"
#include "rahmex/sections/gui/Materialauswahl.h"
#include "rahmex/sections/gui/Materialfenster.h"
#include "rahmex/shell/gui/HauptfensterFixture.h"

namespace rahmex::test {
namespace {

// Selects the whole content first, so the text replaces the old value; an empty text would send no
// key and leave the field as it was. The events go straight to the field and are handled before
// sendEvent returns, so the next line of a test already sees the result.
void Tippe(QLineEdit* e, const QString& text)
{
    e->setFocus();
    e->selectAll();
    for (const QChar ch : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(e, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(e, &los);
    }
}

// A zero timer fires when an event loop next runs. Here that is the loop of the dialog opened
// afterwards, so the steps must be queued before the click that opens it.
void Spaeter(std::function<void()> schritte) { QTimer::singleShot(0, std::move(schritte)); }

// Finds a window that no accessor hands out, such as a viewer, by a test on the widget. With
// several matches Qt's order decides, so the condition has to be specific; without a match the
// result is null.
QWidget* SichtbaresFenster(const std::function<bool(QWidget*)>& passt)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && passt(w)) return w;
    return nullptr;
}

class Materialfenster : public HauptfensterTest {
protected:
    // Runs the steps while the material list is open. They are taken by value because the queued
    // lambda keeps its own copy. A failed ASSERT inside them leaves just that lambda, so the
    // closing click below still follows.
    void StarteMitListe(std::function<void(TAuswahlMat&)> schritte)
    {
        Spaeter([schritte] {
            TAuswahlMat& l = AuswahlMat();
            schritte(l);
            // The list has to be closed here, otherwise the trigger that opened it would not come
            // back and the test would hang.
            if (l.isVisible()) l.Knopf("BtnClose")->click();
        });
        // Returns once the list is closed, so whatever the steps capture by reference from the
        // test is still alive while they run.
        Aktion("mn_Baustoffe")->trigger();
    }
};

// Three levels are nested: the test opens the list, the list's step opens the dialog, and the
// dialog's step does the typing. Checks after a click therefore see the state after the opened
// window has closed.
TEST_F(Materialfenster, NeuerParabelRechteckBaustoffWieEinNutzer)
{
    Starte();
    ASSERT_TRUE(Aktion("mn_Baustoffe")->isEnabled());
    // Counts and indices below are relative to this number, so the test does not depend on how
    // many materials the model starts with.
    const int vorher = BaustoffListe.Count();
    // Set inside the queued step and checked at the end; without it a step that never ran would
    // let the test pass with its checks skipped.
    bool gesehen = false;
    StarteMitListe([&](TAuswahlMat& l) {
        gesehen = l.isVisible();
        EXPECT_EQ(l.windowTitle().toStdString(), "Table of Materials");
        Spaeter([&] {
            TNeuMaterial& d = NeuMaterial();
            ASSERT_TRUE(d.isVisible());
            EXPECT_EQ(d.windowTitle().toStdString(), "Definition of Materials");
            d.PageControl1()->setCurrentIndex(1);
            Tippe(d.Feld("Beschreibung"), "Beton C20");
            d.CheckBeton()->click();
            Tippe(d.Feld("txtSigmaD"), "20");   // a positive compression stress
            Tippe(d.Feld("txtEpsD"), "-2");
            Tippe(d.Feld("txtExpD"), "2");
            Tippe(d.Feld("txtSigma2D"), "-20");
            Tippe(d.Feld("txtEps2D"), "-3.5");
            // Not typed but filled in by the dialog. It already carries the minus sign, although
            // the stress was entered as a positive 20.
            EXPECT_EQ(d.Feld("EModulKSD")->text().toStdString(), "-20000");
            // Picture of the probe in the viewer, kept as PNG.
            d.Knopf("BtnBild")->click();
            // The title tells the viewer from the dialog, which is called "Definition of
            // Materials".
            QWidget* bild = SichtbaresFenster([](QWidget* w) { return w->windowTitle() == "Material"; });
            ASSERT_NE(bild, nullptr);
            // Saving does not create folders, so the target folder has to exist first.
            QDir().mkpath(ARTEFAKTE);
            EXPECT_TRUE(bild->grab().save(QString(ARTEFAKTE) + "/materialdialog_bild.png"));
            bild->close();
            // The typed 20 has been turned into -20 in the field itself by now, not just in the
            // stored value.
            EXPECT_EQ(d.Feld("txtSigmaD")->text().toStdString(), "-20");
            EXPECT_EQ(BaustoffListe.Count(), vorher);  // the probe is no item of the model
            // Value table in the text window.
            d.Knopf("BtnWertetabelleONOFF")->click();
            d.Knopf("BtnWertetabelle")->click();
            // The text window is recognised by its content: the heading must name the typed
            // material and its kind, which also proves that the concrete box was taken over.
            QWidget* text = SichtbaresFenster([](QWidget* w) {
                for (auto* e : w->findChildren<QPlainTextEdit*>())
                    if (e->toPlainText().contains("Material: Beton C20  (Concrete)")) return true;
                return false;
            });
            // An EXPECT, so that a missing window does not skip the OK click below, which is
            // needed to close the dialog.
            EXPECT_NE(text, nullptr);
            if (text) text->close();
            d.Knopf("BtnOK")->click();
            EXPECT_FALSE(d.isVisible());
        });
        // Comes back after the dialog is closed, so the new row can be checked on the next line.
        l.Knopf("BtnNeu")->click();
        ASSERT_EQ(l.MaterialListe()->count(), vorher + 1);
        // Numbers below 10 get a leading blank to line up: with an empty model at the start the
        // row reads " 1   PR-Diagramme- Beton C20".
        EXPECT_EQ(l.MaterialListe()->item(vorher)->text().toStdString(),
                  (vorher + 1 < 10 ? " " : "") + std::to_string(vorher + 1) + "   PR-Diagramme- Beton C20");

        // New, then cancel: the list stays as it is.
        Spaeter([] { NeuMaterial().Knopf("BtnEsc")->click(); });
        l.Knopf("BtnNeu")->click();
        EXPECT_EQ(l.MaterialListe()->count(), vorher + 1);
    });
    EXPECT_TRUE(gesehen);
    ASSERT_EQ(BaustoffListe.Count(), vorher + 1);
    // The new material stands at the old count, as indices start at 0. The undo below removes it,
    // so the reference is not read after that.
    const auto& m = BaustoffListe[vorher];
    EXPECT_EQ(m.Typ, sektra2::Materialgesetz::ParabelRechteck);
    EXPECT_TRUE(m.Beton);
    // The dialog takes the stress as 20 and the model holds it a thousand times larger and
    // negative: 20 becomes -20000.
    EXPECT_EQ(m.PRL[1], -20000.0);
    EXPECT_EQ(m.MWB[1], 2.5);
    // A single undo step: neither the probe picture nor the cancelled second dialog has added one.
    EXPECT_EQ(Hinweis("BtnRueckgaengig"), "1 x Undo: Create or change material");
    Aktion("BtnRueckgaengig")->trigger();
    EXPECT_EQ(BaustoffListe.Count(), vorher);
}

// "Pre-defined Table" of the list opens the library's table in the program's layout: the hints
// beside the info button above the list, OK the default button; the chosen rows are copied.
TEST_F(Materialfenster, MaterialtabelleUebernimmtGewaehlteZeilen)
{
    Starte();
    // The library is global, so it is emptied before filling, to make the row numbers certain, and
    // again at the end of the test.
    BaustoffBibliothek.Clear();
    for (const char* n : {"C20/25", "C40/50", "BSt 500"}) {
        auto& m = BaustoffBibliothek.Add();
        m.Name = n;
        m.Typ = sektra2::Materialgesetz::Linear;
        m.EModul = 30000.0;
        // The first letter decides: "C20/25" and "C40/50" become concrete, "BSt 500" does not.
        m.Beton = n[0] == 'C';
    }
    const int vorher = BaustoffListe.Count();
    bool gezeigt = false;
    StarteMitListe([&](TAuswahlMat& l) {
        Spaeter([&] {
            TMaterialTabelle& t = MaterialTabelle();
            gezeigt = t.isVisible();
            EXPECT_EQ(t.windowTitle().toStdString(), "Import of Materials");
            EXPECT_EQ(t.BtnOK()->text().toStdString(), "Import");
            EXPECT_TRUE(t.BtnOK()->isDefault());
            // Y grows downwards, so a smaller bottom edge means that the button lies above the
            // list.
            EXPECT_LT(t.BtnInfo()->geometry().bottom(), t.ListeMaterial()->geometry().top());
            QListWidget* liste = t.ListeMaterial();
            ASSERT_EQ(liste->count(), 3);
            EXPECT_EQ(liste->item(0)->text().toStdString(), "  Lin.-Elast. - C20/25");
            // The info text goes to the recorded messages, which are checked after the list has
            // closed.
            t.BtnInfo()->click();
            liste->item(1)->setSelected(true);
            liste->item(2)->setSelected(true);
            // The Select flag adds the current row to the selection instead of replacing it, so
            // rows 1 and 2 both stay chosen.
            liste->setCurrentRow(2, QItemSelectionModel::Select);
            t.BtnOK()->click();
            EXPECT_FALSE(t.isVisible());
        });
        l.Knopf("BtnBaustoffeImport")->click();
        EXPECT_EQ(l.MaterialListe()->count(), vorher + 2);
    });
    EXPECT_TRUE(gezeigt);
    ASSERT_EQ(BaustoffListe.Count(), vorher + 2);
    EXPECT_EQ(BaustoffListe[vorher].Name, "C40/50");
    EXPECT_EQ(BaustoffListe[vorher + 1].Name, "BSt 500");
    // Exactly one message, the one from the info button; the import itself must not raise any.
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    // Searching backwards from position 0 can match at the start alone, so this checks how the
    // text begins.
    EXPECT_EQ(dialoge.Texte()[0].rfind("Due to the fact, that most errors occur", 0), 0u);
    EXPECT_NE(dialoge.Texte()[0].find("Reinforced Concr."), std::string::npos);
    // The program's German text: its own standard and paragraph, every line ended.
    const std::string de = MaterialTabelle().Infotext(false);
    EXPECT_NE(de.find("nach der neuen DIN 1045-1\r\n"), std::string::npos);
    EXPECT_NE(de.find("Baustoffkennwerte mal\r\nwieder geändert haben.\r\n\r\nJe nachdem"), std::string::npos);
    // The expected ending has 18 visible characters plus the line end, 20 in all, so the last line
    // must be ended too.
    EXPECT_EQ(de.substr(de.size() - 20), "=> Grenzdehnung) !\r\n");
    BaustoffBibliothek.Clear();
}

TEST_F(Materialfenster, F1ZeigtDieAnleitungMitDemThemaDerSeite)
{
    Starte();
    std::vector<std::string> geoeffnet;
    // Replaces the opening of documents by a recorder that reports success, so no viewer starts
    // and the paths can be compared.
    fenster->OeffneDokument = [&](const std::string& d) {
        geoeffnet.push_back(d);
        return true;
    };
    std::vector<int> themen;
    StarteMitListe([&](TAuswahlMat& l) {
        Spaeter([&] {
            TNeuMaterial& d = NeuMaterial();
            // The F1 helper sends its key to the widget that has the focus, and there is one only
            // in an active window; handling the pending events lets the activation take effect.
            d.activateWindow();
            QApplication::processEvents();
            // Gives the widget the focus, sends F1 to whichever widget then holds it and notes the
            // dialog's help topic. The page with the widget must be chosen before, since a widget
            // on a hidden page cannot take the focus.
            auto f1 = [&](QWidget* w) {
                w->setFocus();
                QKeyEvent druck(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
                QApplication::sendEvent(QApplication::focusWidget(), &druck);
                themen.push_back(d.HilfeThema());
            };
            // No manual in the program folder yet: a message says so.
            d.PageControl1()->setCurrentIndex(1);
            f1(d.Feld("txtEpsD"));
            EXPECT_TRUE(geoeffnet.empty());
            ASSERT_EQ(dialoge.Protokoll().size(), 1u);
            EXPECT_NE(dialoge.Protokoll()[0].text.find("Anleitung_Rahmex.pdf"), std::string::npos);
            {
                // An empty file is enough, as it just has to be found. The block closes it before
                // the next F1.
                QFile pdf(QString::fromStdString(Ordner() + "Anleitung_Rahmex.pdf"));
                EXPECT_TRUE(pdf.open(QIODevice::WriteOnly));
            }
            d.PageControl1()->setCurrentIndex(0);
            f1(d.Feld("txtEModul"));
            d.PageControl1()->setCurrentIndex(2);
            f1(d.GridPolygon());
            d.PageControl1()->setCurrentIndex(3);
            f1(d.Feld("txtSigmaDP"));
            // The button and the name field give the general topic 28, although page 3 is still
            // chosen: the focus counts here, not the page.
            f1(d.Knopf("BtnBild"));
            f1(d.Feld("Beschreibung"));
            d.Knopf("BtnEsc")->click();
        });
        l.Knopf("BtnNeu")->click();
    });
    // Six presses in order: pages 1, 0, 2 and 3 give 82, 81, 84 and 83, then twice 28. The first
    // is noted as well, although no manual was there yet.
    EXPECT_EQ(themen, (std::vector<int>{82, 81, 84, 83, 28, 28}));
    // Five paths for six presses, as the first one ended in the message.
    EXPECT_EQ(geoeffnet, std::vector<std::string>(5, Ordner() + "Anleitung_Rahmex.pdf"));
    EXPECT_EQ(dialoge.Protokoll().size(), 1u);
}

TEST_F(Materialfenster, MitwirkungGehtMitDemOKDesBaustoffdialogs)
{
    Starte();
    BaustoffListe.Clear();
    BetonBaustoff();
    auto& b = BaustoffListe[0];
    b.MWB[1] = 2.5; b.MWB[2] = 1.0; b.MWB[4] = 2;   // a shape this dialog does not show, kept
    // Mitwirkung confirmed with n = 3 after n = 0 was refused, then the material dialog is
    // cancelled (old values kept), then confirmed (new values stored with one undo step).
    auto bearbeite = [&](bool bestaetigen) {
        // Each level queues its steps before the click that opens the next window: list, material
        // dialog, then the dialog for the tension part.
        StarteMitListe([&, bestaetigen](TAuswahlMat& l) {
            l.MaterialListe()->item(0)->setSelected(true);
            Spaeter([&, bestaetigen] {
                TNeuMaterial& d = NeuMaterial();
                ASSERT_TRUE(d.Knopf("BtnBetonZug")->isEnabled());
                Spaeter([&] {
                    TMitwirkungBeton& m = MitwirkungBeton();
                    ASSERT_TRUE(m.isVisible());
                    // Expected in both rounds. In the second one it proves that the 3 confirmed in
                    // the first round was dropped when the material dialog was cancelled.
                    EXPECT_EQ(m.ExpVMWtxt()->text().toStdString(), "1");
                    Tippe(m.ExpVMWtxt(), "0");
                    m.BtnOK()->click();
                    EXPECT_TRUE(m.isVisible());
                    Tippe(m.ExpVMWtxt(), "3");
                    m.BtnOK()->click();
                    EXPECT_FALSE(m.isVisible());
                });
                d.Knopf("BtnBetonZug")->click();
                // The inner dialog was confirmed either way; this button decides whether its value
                // reaches the model.
                d.Knopf(bestaetigen ? "BtnOK" : "BtnEsc")->click();
            });
            l.Knopf("BtnBearbeiten")->click();
        });
    };
    bearbeite(false);
    EXPECT_EQ(BaustoffListe[0].MWB[2], 1.0);
    // A cancelled dialog must not leave an undo step, even though the inner one was confirmed.
    EXPECT_EQ(UndoAnzahl, 0);
    bearbeite(true);
    EXPECT_EQ(BaustoffListe[0].MWB[2], 3.0);
    EXPECT_EQ(BaustoffListe[0].MWB[4], 2.0);
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_FALSE(dialoge.Texte().empty());
}

// Every material of the shipped libraries can be opened and accepted in its own dialog as it
// stands (the design-value concretes too: their tension branch passes the check behind
// "Tension not defined correct.").
TEST_F(Materialfenster, JederMitgelieferteBaustoffBestehtSeinenDialog)
{
    Starte();
    // Counted so that the test cannot pass by skipping everything; the sum over the three
    // libraries is checked at the end.
    int geprueft = 0;
    for (const char* datei : {"Baustoffe.qsk", "Standard-Baustoffe.qsk", "Rahmex-Baustoffe.qsk"}) {
        sektra2::QuerschnittsListen bibliothek;
        LiesQsk(std::string(PROGRAMMORDNER) + datei, bibliothek);
        ASSERT_GT(bibliothek.Material.Count(), 1) << datei;
        BaustoffListe.Clear();
        // Copies the values, so the model does not depend on the library, which goes out of scope
        // with each round.
        for (const auto& m : bibliothek.Material) BaustoffListe.Add() = *m;
        StarteMitListe([&](TAuswahlMat& l) {
            for (int i = 0; i < BaustoffListe.Count(); ++i) {
                const std::string name = BaustoffListe[i].Name;
                // A name of 40 dashes is a separating line in the library, not a material to open.
                if (name == std::string(40, '-')) continue;
                // Earlier rows would otherwise stay selected in a list that allows several; row i
                // must be the one that is edited.
                l.MaterialListe()->clearSelection();
                l.MaterialListe()->item(i)->setSelected(true);
                bool angenommen = false;
                Spaeter([&] {
                    TNeuMaterial& d = NeuMaterial();
                    d.Knopf("BtnOK")->click();
                    // A hidden dialog means that OK was accepted. If not, Esc closes it, so the
                    // click below returns and the failure is reported with file and name.
                    angenommen = !d.isVisible();
                    if (!angenommen) d.Knopf("BtnEsc")->click();
                });
                l.Knopf("BtnBearbeiten")->click();
                EXPECT_TRUE(angenommen) << datei << ": " << name;
                ++geprueft;
            }
        });
    }
    EXPECT_GT(geprueft, 20);
    // The first message is read just when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte().front();
}

} // namespace
} // namespace rahmex::test
