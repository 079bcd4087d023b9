/*
 * Checks how the frame program and the cross-section editor work together when a menu command
 * opens the editor inside the same process. Triggering the command blocks in the editor's own
 * event loop, so each test first queues a zero-delay timer whose lambda runs inside that loop,
 * inspects the open windows and closes the editor. What is compared after the trigger is therefore
 * the state left behind. Program and editor each have a language flag, and the tests follow a
 * switch in both directions.
 */
#include "HauptfensterFixture.h"

#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "platform/qt/QtSprache.h"
#include "rahmex/model/Globals.h"
#include "rahmex/sections/gui/Materialfenster.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/CheckQuerschnitt.h"
#include "sektra2/engine/Sektra2Einstellungen.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {
namespace {

// The editor keeps its sections, settings and windows in globals of the sektra2 namespace, which
// outlive a single test, so they are reset both before and after each one.
class SektraEditor : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        sektra2::SetzeSektra2Zurueck();
        sektra2::SetzeEditorZurueck();
    }
    void TearDown() override
    {
        // The windows go first, while the state they were built on still exists; the main window's
        // own teardown comes last.
        sektra2::GibFensterFrei();
        sektra2::SetzeEditorZurueck();
        sektra2::SetzeSektra2Zurueck();
        HauptfensterTest::TearDown();
    }
};

// The frame program's command runs the editor modally in this process; closing it ends the
// nested loop, frees its windows and writes its settings; the loaded sections stay.
TEST_F(SektraEditor, BefehlOeffnetDenEditorModal)
{
    Starte();
    // The references are kept so that the addresses can be compared after closing: the same two
    // objects must still be in the list, not merely two entries.
    auto& a = sektra2::KSektra2.Add();
    auto& b = sektra2::KSektra2.Add();
    const std::string ini = sektra2::EinstellungsDateiName();
    // The second pass shows that the editor can be built again after its windows were freed.
    for (int lauf = 1; lauf <= 2; ++lauf) {
        bool geprueft = false;
        // Has to be queued before the trigger, which returns only once the editor is closed. A
        // failed ASSERT leaves just the lambda, so geprueft, set after the checks, tells the test
        // whether they were all reached.
        QTimer::singleShot(0, [&] {
            sektra2::TGraphEingabe* e = sektra2::GraphEingabe();
            ASSERT_TRUE(e);
            EXPECT_TRUE(e->isVisible());
            EXPECT_EQ(e->windowModality(), Qt::ApplicationModal);
            EXPECT_TRUE(sektra2::ModalGeoeffnet);
            EXPECT_FALSE(fenster->isEnabled());
            EXPECT_EQ(sektra2::Formulare().Anzahl(), 43);
            geprueft = true;
            e->close();
        });
        // A disabled QAction ignores trigger(), so this separates a locked command from one that
        // opens nothing.
        ASSERT_TRUE(Aktion("Sektra2starten1")->isEnabled());
        Aktion("Sektra2starten1")->trigger();
        EXPECT_TRUE(geprueft) << lauf;
        EXPECT_FALSE(sektra2::FensterErzeugt);
        EXPECT_EQ(sektra2::GraphEingabe(), nullptr);
        EXPECT_EQ(sektra2::Formulare().Anzahl(), 0);
        EXPECT_TRUE(fenster->isEnabled());
        ASSERT_EQ(sektra2::KSektra2.Count(), 2);
        EXPECT_EQ(&sektra2::KSektra2[0], &a);
        EXPECT_EQ(&sektra2::KSektra2[1], &b);
        EXPECT_TRUE(std::filesystem::exists(ini)) << ini;
        // Removed so that the next pass finds the file only if closing the editor has written it
        // again.
        std::filesystem::remove(ini);
    }
}

// One language for all windows of a run: the editor opens in the program's language, and its
// language button switches the program's windows (the material dialog it uses among them).
TEST_F(SektraEditor, EditorSprichtDieSpracheDesProgrammsUndWechseltMitIhm)
{
    Starte();
    ASSERT_TRUE(SpracheEnglisch);
    // Set against the program's English, so the checks on opening pass only if the program's
    // language overrides this setting.
    sektra2::Einstellungen[sektra2::EditorPos::Englisch] = 0;   // the library's own setting says German
    bool geprueft = false;
    QTimer::singleShot(0, [&] {
        sektra2::TGraphEingabe* e = sektra2::GraphEingabe();
        ASSERT_TRUE(e);
        EXPECT_TRUE(sektra2::SpracheEnglisch);
        EXPECT_EQ(e->windowTitle().toStdString(), "Sektra 2 - Cross-section-editor [noname]");
        EXPECT_EQ(NeuMaterial().windowTitle().toStdString(), "Definition of Materials");
        // The same pointer is read again after the switch: the captions must change in the
        // existing window.
        QWidget* lasten = sektra2::Formulare().Suche("TBelastungListe")->Fenster();
        ASSERT_TRUE(lasten);
        EXPECT_EQ(lasten->findChild<QPushButton*>("BtnInsert")->text().toStdString(), "Insert");
        // The editor's language button.
        e->Aktion("BtnSprache")->trigger();
        EXPECT_FALSE(sektra2::SpracheEnglisch);
        EXPECT_FALSE(SpracheEnglisch) << "the program switches with the editor";
        EXPECT_FALSE(platform::QtSpracheEnglisch()) << "message boxes in German";
        EXPECT_EQ(e->windowTitle().toStdString(), "Sektra 2 - Querschnitts-Editor [noname]");
        EXPECT_EQ(NeuMaterial().windowTitle().toStdString(), "Definition Baustoffeigenschaften");
        EXPECT_EQ(lasten->findChild<QPushButton*>("BtnCopy")->text().toStdString(), "Kopieren");
        EXPECT_EQ(lasten->findChild<QPushButton*>("BtnInsert")->text().toStdString(), "Einfügen");
        EXPECT_EQ(lasten->findChild<QPushButton*>("BtnDelete")->text().toStdString(), "Löschen");
        geprueft = true;
        e->close();
    });
    Aktion("Sektra2starten1")->trigger();
    EXPECT_TRUE(geprueft);
    EXPECT_FALSE(SpracheEnglisch);
    EXPECT_EQ(fenster->Menue("Datei1")->title().toStdString(), "&Datei");
}

// The program started in English, the editor opened once, the program switched to German: the
// editor opens in German, the load dialog of F7 as well. Switched back to English, the library's
// messages on a section file speak English.
TEST_F(SektraEditor, NachDemWechselZuDeutschSprichtDerLastdialogDeutsch)
{
    Starte();
    ASSERT_TRUE(SpracheEnglisch);
    // Runs the given steps inside the editor's event loop and then closes the editor; the captured
    // references stay valid because the trigger returns only after that.
    auto oeffneUndSchliesse = [&](const std::function<void(sektra2::TGraphEingabe&)>& schritte) {
        bool geprueft = false;
        QTimer::singleShot(0, [&] {
            sektra2::TGraphEingabe* e = sektra2::GraphEingabe();
            ASSERT_TRUE(e);
            schritte(*e);
            geprueft = true;
            e->close();
        });
        Aktion("Sektra2starten1")->trigger();
        EXPECT_TRUE(geprueft);
    };
    oeffneUndSchliesse([](sektra2::TGraphEingabe&) { EXPECT_TRUE(sektra2::SpracheEnglisch); });
    fenster->BtnSpracheClick();
    ASSERT_FALSE(SpracheEnglisch);
    std::string titel, abbrechen;
    oeffneUndSchliesse([&](sektra2::TGraphEingabe& e) {
        // The same pattern one level deeper: queued before the load command, it reads the dialog
        // and dismisses it. The captions are copied into strings because the editor's windows no
        // longer exist when they are compared.
        QTimer::singleShot(0, [&] {
            QWidget* d = sektra2::Formulare().Suche("TBelastung")->Fenster();
            ASSERT_TRUE(d && d->isVisible());
            titel = d->windowTitle().toStdString();
            abbrechen = d->findChild<QPushButton*>("BtnEsc")->text().toStdString();
            d->findChild<QPushButton*>("BtnEsc")->click();
        });
        e.Aktion("Belastung1")->trigger();   // F7
    });
    EXPECT_EQ(titel, "Einwirkung");
    EXPECT_EQ(abbrechen, "Abbrechen");

    // This time the program switches while the editor is closed, and the library's flag must
    // follow all the same.
    fenster->BtnSpracheClick();
    ASSERT_TRUE(SpracheEnglisch);
    EXPECT_TRUE(sektra2::SpracheEnglisch);
    dialoge.Leeren();
    ::CheckQuerschnitt("fehlt/gibtsnicht.qsk");
    // The list was emptied just before, so the single entry comes from this call; the message
    // names the file without its folder.
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "The file gibtsnicht.qsk was not found.");
}

} // namespace
} // namespace rahmex::test
