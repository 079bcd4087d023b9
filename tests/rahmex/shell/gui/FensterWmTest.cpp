// The frame program's windows as the window manager shows them (openbox on a virtual X server):
// the main window keeps its maximised state over the section editor and over a calculation, and
// the windows opened from it lie in front of it, their frames on the screen below its menu and
// tool bars.
#include "RechnungFixture.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "gui/WmPruefung.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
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

class FensterWm : public RechnungsTest, public testhilfe::WmPruefung {
protected:
    void SetUp() override
    {
        RechnungsTest::SetUp();
        ASSERT_TRUE(WmBereit());
        sektra2::SetzeSektra2Zurueck();
        sektra2::SetzeEditorZurueck();
        if (SpracheEnglisch) fenster->BtnSpracheClick();
        // The program maximises its main window when it first shows it: the window manager shows
        // it so, and the program counts it so.
        ASSERT_TRUE(WarteBis([&] { return x.MaximiertUndGemeldet(*fenster); }));
        ASSERT_TRUE(WarteBis([&] { return fenster->isMaximized(); })) << "the program counts it normal";
    }
    void TearDown() override
    {
        sektra2::GibFensterFrei();
        sektra2::SetzeEditorZurueck();
        sektra2::SetzeSektra2Zurueck();
        RechnungsTest::TearDown();
    }
    ::testing::AssertionResult UnterDenLeisten(const QWidget& w) const { return WmPruefung::UnterDenLeisten(w, *fenster); }
    ::testing::AssertionResult VorDemHauptfenster(const QWidget& w) const { return VorDem(w, *fenster); }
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
        EXPECT_TRUE(WarteBis([&] { return x.Sichtbar(id) && x.Maximiert(id) && x.Rahmen(id) == vorher; }))
            << lauf << ": mapped " << x.Sichtbar(id) << ", maximised " << x.Maximiert(id) << ", frame "
            << x.Rahmen(id).width() << " x " << x.Rahmen(id).height() << " at " << x.Rahmen(id).top();
        EXPECT_TRUE(WarteBis([&] { return fenster->isMaximized(); })) << lauf << ": the program counts it maximised";
    }
}

// F9 three times while the window manager is held until the run has ended (as a machine too busy
// to run it holds it): the program shows its main window again only once the window manager has
// withdrawn it, and it comes back maximised with the same frame, in the program's eyes too.
TEST_F(FensterWm, HauptfensterWartetNachDerRechnungAufDenFenstermanager)
{
    const QRect vorher = x.Rahmen(XFenster(*fenster));
    for (int lauf = 0; lauf < 3; ++lauf) {
        {
            testhilfe::HalteFenstermanager halten;
            ASSERT_TRUE(halten.Gehalten()) << "no window manager's process named (wm.sh)";
            Aktion("BerechnungKMatrix1")->trigger();
            ASSERT_TRUE(WarteBis([&] { return !fenster->Rechnung().Laeuft() && (fenster->RechnungsendeOffen() || fenster->isVisible()); }))
                << lauf;
            EXPECT_FALSE(fenster->isVisible()) << lauf << ": shown again before the window manager withdrew it";
        }
        ASSERT_TRUE(WarteAufEnde()) << lauf;
        const std::uint32_t id = XFenster(*fenster);
        EXPECT_TRUE(WarteBis([&] { return x.Sichtbar(id) && x.Maximiert(id) && x.Rahmen(id) == vorher; }))
            << lauf << ": mapped " << x.Sichtbar(id) << ", maximised " << x.Maximiert(id);
        EXPECT_TRUE(WarteBis([&] { return fenster->isMaximized(); })) << lauf << ": the program counts it normal";
    }
}

// F9 four times with the results window shown: it opens at the corner of the drawing, below the
// menu and tool bars, and every later run shows it again where it was, also where the user moved
// it.
TEST_F(FensterWm, ErgebnisfensterBleibtNachDerRechnungAmPlatz)
{
    IntEinstellungen[EinstPos::GrafErgebnisse] = 1;
    ASSERT_TRUE(Rechne());
    QWidget* ergebnisse = Formulare().Suche("TErgGlobalFrm")->Fenster();
    ASSERT_TRUE(ergebnisse);
    QPoint ecke = fenster->Paint->mapToGlobal(QPoint(5, 5));
    auto amPlatz = [&] { return Gezeigt(*ergebnisse) && x.Rahmen(XFenster(*ergebnisse)).topLeft() == ecke; };
    for (int lauf = 0; lauf < 4; ++lauf) {
        if (lauf == 2) {
            ecke += QPoint(200, 150);
            ergebnisse->move(ecke);   // by its frame, as the user drags it
            ASSERT_TRUE(WarteBis(amPlatz)) << "not moved";
        }
        if (lauf > 0) {
            ASSERT_TRUE(Rechne()) << lauf;
        }
        ASSERT_TRUE(WarteBis(amPlatz)) << lauf << ": frame at " << x.Rahmen(XFenster(*ergebnisse)).left() << ", "
                                       << x.Rahmen(XFenster(*ergebnisse)).top() << ", not at " << ecke.x() << ", " << ecke.y();
        EXPECT_TRUE(UnterDenLeisten(*ergebnisse)) << lauf;
    }
}

// The load-case window opens at the main window's right edge below its menu and tool bars, not
// over its title bar's buttons, and after F9 it is shown again where it was.
TEST_F(FensterWm, LastfallfensterRechtsUnterDenLeisten)
{
    Aktion("mn_AnzeigeLF")->trigger();
    QWidget* lf = Formulare().Suche("TLastfallFrm")->Fenster();
    ASSERT_TRUE(lf && lf->isVisible());
    auto rechtsOben = [&] {
        const QRect r = x.Rahmen(XFenster(*lf));
        return Gezeigt(*lf) && r.top() == Leisten(*fenster) && r.right() == x.Rahmen(XFenster(*fenster)).right();
    };
    ASSERT_TRUE(WarteBis(rechtsOben)) << "frame at " << x.Rahmen(XFenster(*lf)).left() << ", " << x.Rahmen(XFenster(*lf)).top()
                                      << " right " << x.Rahmen(XFenster(*lf)).right() << ", bars end at " << Leisten(*fenster);
    const QRect vorher = x.Rahmen(XFenster(*lf));
    ASSERT_TRUE(Rechne());
    EXPECT_TRUE(WarteBis([&] { return Gezeigt(*lf) && x.Rahmen(XFenster(*lf)) == vorher; }))
        << "frame at " << x.Rahmen(XFenster(*lf)).left() << ", " << x.Rahmen(XFenster(*lf)).top();
    EXPECT_TRUE(VorDemHauptfenster(*lf));
    lf->close();
}

// File > "Export graphic as metafile": the picture opens below the main window's bars as a window
// of the main window, which stays in front of it after a click into the drawing.
TEST_F(FensterWm, SystembildBleibtVorDemHauptfenster)
{
    Aktion("mn_BildMetafile")->trigger();
    QPointer<QWidget> bild = GezeigtesBild();
    ASSERT_TRUE(bild);
    ASSERT_TRUE(WarteBis([&] { return bild && Gezeigt(*bild); }));
    EXPECT_TRUE(UnterDenLeisten(*bild));
    EXPECT_TRUE(VorDemHauptfenster(*bild));
    bild->close();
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

// Edit > Select opens below the main window's menu and tool bars, as a window of the main window:
// in front of it, but not of other programs' windows (no stay-on-top over the desktop).
TEST_F(FensterWm, SelektierenVorDemHauptfensterUnterDenLeisten)
{
    Aktion("Selektieren1")->trigger();
    TFrmSelect& d = FrmSelect();
    ASSERT_TRUE(WarteBis([&] { return Gezeigt(d); }));
    EXPECT_TRUE(UnterDenLeisten(d));
    const auto z = x.Zustand(XFenster(d));
    EXPECT_EQ(std::find(z.begin(), z.end(), "_NET_WM_STATE_ABOVE"), z.end()) << "kept above every window";
    EXPECT_TRUE(VorDemHauptfenster(d));
    const std::uint32_t fremd = x.FremdesFenster(x.Rahmen(XFenster(d)));
    ASSERT_NE(fremd, 0u);
    ASSERT_TRUE(WarteBis([&] { return x.Sichtbar(fremd); }));
    x.Aktiviere(fremd);
    EXPECT_TRUE(WarteBis([&] { return x.Ueber(fremd, XFenster(d)); })) << "another program's window stays behind it";
    d.close();
}

// The report, Edit > Select and a copy of the results drawing (the results window's picture
// button) opened with the results window at the drawing's corner: beside it, not over it; the main
// window restored from maximised, they stand below its bars again.
TEST_F(FensterWm, BerichtUndSelektierenNebenDenErgebnissenUnterDenLeisten)
{
    IntEinstellungen[EinstPos::GrafErgebnisse] = 1;
    ASSERT_TRUE(Rechne());
    QWidget* ergebnisse = Formulare().Suche("TErgGlobalFrm")->Fenster();
    ASSERT_TRUE(ergebnisse && ergebnisse->isVisible());
    // The picture first: the first window of the cascade of pictures and reports.
    ErgGlobalFrm().Element<QToolButton>("BtnCopyBild")->click();
    QPointer<QWidget> bild = GezeigtesBild();
    ASSERT_TRUE(bild);
    tavolo::ausgabe::TTextausgabe& t = Textausgabe();
    t.ShowNewText("Eingabedaten", "Knoten 1");
    Aktion("Selektieren1")->trigger();
    TFrmSelect& d = FrmSelect();
    const std::vector<QWidget*> neben = {&t, &d, bild.data()};
    for (QWidget* w : neben) {
        ASSERT_TRUE(WarteBis([&] { return Gezeigt(*w) && Gezeigt(*ergebnisse); }));
        EXPECT_TRUE(UnterDenLeisten(*w)) << w->objectName().toStdString();
        EXPECT_TRUE(WarteBis([&] { return !x.Rahmen(XFenster(*w)).intersects(x.Rahmen(XFenster(*ergebnisse))); }))
            << w->objectName().toStdString() << " at " << testhilfe::RechteckText(x.Rahmen(XFenster(*w))) << " over the results window at "
            << testhilfe::RechteckText(x.Rahmen(XFenster(*ergebnisse)));
    }
    ASSERT_TRUE(Normalisiere(*fenster, QSize(900, 640)));
    for (QWidget* w : neben) EXPECT_TRUE(UnterDenLeisten(*w)) << "restored: " << w->objectName().toStdString();
    bild->close();
    d.close();
    t.hide();
    EntferneTextausgabe();
}

// Materials > select > Picture, then the list closed: the picture opens below the main window's
// bars, and after the list is closed it stays in front of the main window.
TEST_F(FensterWm, MaterialbildBleibtVorDemHauptfenster)
{
    BetonBaustoff();
    QPointer<QWidget> bild;
    ImModalenFenster<sektra2::TAuswahlMat>(&AuswahlMat, "mn_Baustoffe", "BtnClose", [&](sektra2::TAuswahlMat& m) {
        ASSERT_TRUE(WarteBis([&] { return Gezeigt(m); }));
        EXPECT_TRUE(UnterDenLeisten(m));
        auto* l = m.findChild<QListWidget*>("MaterialListe");
        ASSERT_TRUE(l && l->count() > 0);
        l->item(0)->setSelected(true);
        m.findChild<QPushButton*>("BtnBild")->click();
        bild = GezeigtesBild();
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


// The section editor opened with Ctrl+I, restored and dragged by its title bar elsewhere:
// its material-law editor (Materials > New) opens below the section editor's menu and tool bars
// at its left edge, not below the bars of the frame program's main window (both main windows are
// named alike).
TEST_F(FensterWm, MaterialgesetzUnterDenLeistenDesVerschobenenEditors)
{
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        sektra2::TGraphEingabe* e = sektra2::GraphEingabe();
        ASSERT_TRUE(e);
        gelaufen = true;
        // Closed however the steps end, so that the frame program's command returns.
        const std::unique_ptr<QWidget, void (*)(QWidget*)> schliessen(e, [](QWidget* w) { w->close(); });
        // Maximised as it opens, as the window manager and the program have it; then restored.
        e->setWindowState(Qt::WindowMaximized);
        ASSERT_TRUE(WarteBis([&] { return x.Gerahmt(XFenster(*e)) && x.MaximiertUndGemeldet(*e); })) << "the editor is shown";
        e->setWindowState(Qt::WindowNoState);
        ASSERT_TRUE(WarteBis([&] { return !x.Maximiert(XFenster(*e)); }));
        e->resize(900, 560);
        ASSERT_TRUE(WarteBis([&] { return x.Gerahmt(XFenster(*e)) && e->geometry() == x.Innen(XFenster(*e)); }));
        // Dragged to (400, 150) of the screen, wherever it stood: room below its bars for the dialog.
        const QPoint ziel = x.Bildschirm().topLeft() + QPoint(400, 150);
        const QPoint weg = ziel - x.Rahmen(XFenster(*e)).topLeft();
        ASSERT_TRUE(x.ZieheTitel(XFenster(*e), weg)) << "no XTEST";
        ASSERT_TRUE(WarteBis([&] { return x.Rahmen(XFenster(*e)).topLeft() == ziel && e->geometry() == x.Innen(XFenster(*e)); }))
            << "the editor's frame at " << testhilfe::RechteckText(x.Rahmen(XFenster(*e))) << ", not moved to " << ziel.x() << ", "
            << ziel.y();

        bool gezeigt = false;
        QTimer::singleShot(0, [&] {
            QWidget* liste = sektra2::Formulare().Suche("TAuswahlMat")->Fenster();
            ASSERT_TRUE(liste && liste->isVisible());
            const std::unique_ptr<QWidget, void (*)(QWidget*)> listeZu(liste, [](QWidget* w) { w->close(); });
            QTimer::singleShot(0, [&] {
                QWidget* d = sektra2::Formulare().Suche("TNeuMaterial")->Fenster();
                ASSERT_TRUE(d && d->isVisible());
                const std::unique_ptr<QWidget, void (*)(QWidget*)> dialogZu(d, [](QWidget* w) { w->close(); });
                gezeigt = true;
                EXPECT_TRUE(WmPruefung::UnterDenLeisten(*d, *e));
                const int leisten = Leisten(*e), links = x.Rahmen(XFenster(*e)).left();
                EXPECT_TRUE(WarteBis([&] {
                    const QRect r = x.Rahmen(XFenster(*d));
                    return Gezeigt(*d) && std::abs(r.left() - links) <= 10 && r.top() >= leisten && r.top() - leisten <= 10;
                })) << "frame at " << testhilfe::RechteckText(x.Rahmen(XFenster(*d))) << ", the editor's left edge at " << links
                    << ", its bars end at " << leisten;
                d->findChild<QPushButton*>("BtnEsc")->click();
            });
            liste->findChild<QPushButton*>("BtnNeu")->click();
            liste->findChild<QPushButton*>("BtnClose")->click();
        });
        e->Aktion("mn_Material")->trigger();
        EXPECT_TRUE(gezeigt) << "the material-law editor was not shown";
    });
    Aktion("Sektra2starten1")->trigger();
    EXPECT_TRUE(gelaufen);
}

} // namespace
} // namespace rahmex::test
