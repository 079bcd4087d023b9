// The frame program's windows as the window manager shows them (openbox on a virtual X server):
// the main window keeps its maximised state over the section editor and over a calculation, and
// the windows opened from it lie in front of it, their frames on the screen below its menu and
// tool bars.
#include "RechnungFixture.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdint>

#include "gui/XFenster.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "rahmex/sections/gui/Materialauswahl.h"
#include "rahmex/shell/gui/TFrmSelect.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/gui/Bibliothek.h"
#include "sektra2/editor/gui/TAuswahlMat.h"
#include "sektra2/editor/gui/TGraphEingabe.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {
namespace {

using testhilfe::WarteBis;
using testhilfe::XFenster;

class FensterWm : public RechnungsTest {
protected:
    void SetUp() override
    {
        RechnungsTest::SetUp();
        ASSERT_TRUE(x.Verbunden()) << "no X server";
        ASSERT_TRUE(x.FenstermanagerLaeuft()) << "no window manager";
        sektra2::SetzeSektra2Zurueck();
        sektra2::SetzeEditorZurueck();
        if (SpracheEnglisch) fenster->BtnSpracheClick();
        fenster->showMaximized();
        ASSERT_TRUE(WarteBis([&] { return x.MaximiertUndGemeldet(*fenster); }));
    }
    void TearDown() override
    {
        sektra2::GibFensterFrei();
        sektra2::SetzeEditorZurueck();
        sektra2::SetzeSektra2Zurueck();
        RechnungsTest::TearDown();
    }
    bool Gezeigt(const QWidget& w) const { return x.Sichtbar(XFenster(w)); }
    // The top of the main window's working area on the screen, below its menu and tool bars.
    int Leisten() const { return fenster->centralWidget()->mapToGlobal(QPoint(0, 0)).y(); }
    // The window's frame, as the window manager has it, inside the screen and below the bars.
    ::testing::AssertionResult UnterDenLeisten(const QWidget& w) const
    {
        // Once framed, a window placed by an estimated frame is placed again by its real one.
        WarteBis([&] {
            const QRect r = x.Rahmen(XFenster(w));
            return x.Bildschirm().contains(r) && r.top() >= Leisten();
        }, 5000);
        const QRect r = x.Rahmen(XFenster(w));
        if (!x.Bildschirm().contains(r)) return ::testing::AssertionFailure() << "frame off the screen";
        if (r.top() < Leisten()) return ::testing::AssertionFailure() << "frame top " << r.top() << " above the bars' end " << Leisten();
        return ::testing::AssertionSuccess();
    }
    // Owned by the main window for the window manager, and in front of it once the main window
    // is raised and activated (as a click into its drawing does).
    ::testing::AssertionResult VorDemHauptfenster(const QWidget& w) const
    {
        if (x.TransientFuer(XFenster(w)) != XFenster(*fenster)) return ::testing::AssertionFailure() << "not transient for the main window";
        fenster->raise();
        fenster->activateWindow();
        if (!WarteBis([&] { return x.Ueber(XFenster(w), XFenster(*fenster)); }, 5000))
            return ::testing::AssertionFailure() << "behind the main window";
        return ::testing::AssertionSuccess();
    }

    testhilfe::XSicht x;
};

// Ctrl+I three times with the results window shown: after the section editor closes, the main
// window is maximised again and the results window is shown again in front of it.
TEST_F(FensterWm, HauptfensterBleibtNachDemQuerschnittsEditorMaximiert)
{
    IntEinstellungen[EinstPos::GrafErgebnisse] = 1;
    ASSERT_TRUE(Rechne());
    QWidget* ergebnisse = Formulare().Suche("TErgGlobalFrm")->Fenster();
    ASSERT_TRUE(ergebnisse && ergebnisse->isVisible());
    ASSERT_TRUE(WarteBis([&] { return Gezeigt(*ergebnisse) && x.MaximiertUndGemeldet(*fenster); }))
        << "results window mapped " << Gezeigt(*ergebnisse) << ", main window mapped " << Gezeigt(*fenster) << ", maximised "
        << x.Maximiert(XFenster(*fenster));
    const QRect vorher = x.Rahmen(XFenster(*fenster));
    for (int lauf = 0; lauf < 3; ++lauf) {
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            sektra2::TGraphEingabe* e = sektra2::GraphEingabe();
            ASSERT_TRUE(e);
            EXPECT_TRUE(WarteBis([&] { return Gezeigt(*e); })) << "the editor is shown";
            gelaufen = true;
            e->close();
        });
        Aktion("Sektra2starten1")->trigger();
        ASSERT_TRUE(gelaufen) << lauf;
        EXPECT_TRUE(WarteBis([&] { return x.MaximiertUndGemeldet(*fenster) && x.Rahmen(XFenster(*fenster)) == vorher; }))
            << lauf << ": main window " << x.Rahmen(XFenster(*fenster)).width() << " x " << x.Rahmen(XFenster(*fenster)).height()
            << " at " << x.Rahmen(XFenster(*fenster)).top() << ", maximised " << x.Maximiert(XFenster(*fenster));
        EXPECT_TRUE(WarteBis([&] { return fenster->isMaximized(); })) << lauf << ": the program counts it maximised";
        ergebnisse = Formulare().Suche("TErgGlobalFrm")->Fenster();
        EXPECT_TRUE(ergebnisse && ergebnisse->isVisible()) << lauf << ": the results window is shown again";
        if (ergebnisse) {
            EXPECT_TRUE(WarteBis([&] { return Gezeigt(*ergebnisse); })) << lauf;
        }
    }
}

// F9 twenty times on the example frame with the main window maximised: the run hides the main
// window and shows it at its end; after every run the window manager shows it again maximised.
TEST_F(FensterWm, HauptfensterBleibtNachDerRechnungMaximiert)
{
    const QRect vorher = x.Rahmen(XFenster(*fenster));
    for (int lauf = 0; lauf < 20; ++lauf) {
        ASSERT_TRUE(Rechne()) << lauf;
        const std::uint32_t id = XFenster(*fenster);
        EXPECT_TRUE(WarteBis([&] { return x.Sichtbar(id) && x.Maximiert(id) && x.Rahmen(id) == vorher; }, 5000))
            << lauf << ": mapped " << x.Sichtbar(id) << ", maximised " << x.Maximiert(id) << ", frame "
            << x.Rahmen(id).width() << " x " << x.Rahmen(id).height() << " at " << x.Rahmen(id).top();
        EXPECT_TRUE(WarteBis([&] { return fenster->isMaximized(); }, 5000)) << lauf << ": the program counts it maximised";
    }
}

// The text window is a window of the main window: in front of it after a click into it.
TEST_F(FensterWm, TextfensterBleibtVorDemHauptfenster)
{
    tavolo::ausgabe::TTextausgabe& t = Textausgabe();
    t.ShowNewText("Eingabedaten", "Knoten 1");
    ASSERT_TRUE(WarteBis([&] { return Gezeigt(t); }));
    EXPECT_TRUE(UnterDenLeisten(t));
    EXPECT_TRUE(VorDemHauptfenster(t));
    t.hide();
    EntferneTextausgabe();
}

// Edit > Select opens below the main window's menu and tool bars.
TEST_F(FensterWm, SelektierenUnterDenLeisten)
{
    Aktion("Selektieren1")->trigger();
    TFrmSelect& d = FrmSelect();
    ASSERT_TRUE(WarteBis([&] { return Gezeigt(d); }));
    EXPECT_TRUE(UnterDenLeisten(d));
    d.close();
}

// Materials > select > Picture, then the list closed: the picture opens below the main window's
// bars, and after the list is closed it stays in front of the main window.
TEST_F(FensterWm, MaterialbildBleibtVorDemHauptfenster)
{
    auto& b = BaustoffListe.Add();
    b.Name = "C30";
    b.Beton = true;
    b.Typ = sektra2::Materialgesetz::ParabelRechteck;
    b.PRL[1] = -20000; b.PRL[2] = -2; b.PRL[3] = 2; b.PRL[4] = -20000; b.PRL[5] = -3.5;
    b.PRL[11] = 2000; b.PRL[12] = 0.1; b.PRL[13] = 1; b.PRL[14] = 0; b.PRL[15] = 1;
    b.EModul = 20000;
    QPointer<QWidget> bild;
    ImModalenFenster<sektra2::TAuswahlMat>(&AuswahlMat, "mn_Baustoffe", "BtnClose", [&](sektra2::TAuswahlMat& m) {
        ASSERT_TRUE(WarteBis([&] { return Gezeigt(m); }));
        EXPECT_TRUE(UnterDenLeisten(m));
        auto* l = m.findChild<QListWidget*>("MaterialListe");
        ASSERT_TRUE(l && l->count() > 0);
        l->item(0)->setSelected(true);
        m.findChild<QPushButton*>("BtnBild")->click();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "MetaFileForm") bild = w;
        ASSERT_TRUE(bild);
        ASSERT_TRUE(WarteBis([&] { return bild && Gezeigt(*bild); }));
        EXPECT_TRUE(UnterDenLeisten(*bild)) << "picture over the list";
    });
    ASSERT_TRUE(bild);
    ASSERT_TRUE(WarteBis([&] { return bild && Gezeigt(*bild); }));
    EXPECT_TRUE(UnterDenLeisten(*bild));
    EXPECT_TRUE(VorDemHauptfenster(*bild));
    bild->close();
}

} // namespace
} // namespace rahmex::test
