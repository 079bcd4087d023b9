#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>

#include "platform/qt/Begleitfenster.h"
#include "platform/qt/Fensterbesitz.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/Platzregel.h"

namespace platform {
namespace {

// Placed before the window system framed it (by an estimated title bar), the window is placed
// again by its real frame once framed: its frame's corner where it was wished.
TEST(Fensterplatz, NachDemRahmenPlatziert)
{
    QWidget w;
    w.resize(300, 200);
    const QRect bereich = VerfuegbarerBereich(w);
    for (const QPoint wunsch : {bereich.topLeft(), bereich.topLeft() + QPoint(40, 30)}) {
        QWidget neu;
        neu.resize(300, 200);
        ASSERT_EQ(neu.frameGeometry(), neu.geometry()) << "not framed yet";
        PlatziereFenster(neu, wunsch);
        neu.show();
        QApplication::processEvents();
        ASSERT_NE(neu.frameGeometry(), neu.geometry()) << "framed";
        EXPECT_EQ(Rahmen(neu).topLeft(), wunsch);
        EXPECT_TRUE(bereich.contains(Rahmen(neu)));
    }
}

// Moved elsewhere after its placement and before it was framed, the window stays where it was
// moved.
TEST(Fensterplatz, SpaeterVerschobenBleibtDort)
{
    QWidget w;
    w.resize(300, 200);
    const QRect bereich = VerfuegbarerBereich(w);
    PlatziereFenster(w, bereich.topLeft());
    const QPoint ziel = bereich.topLeft() + QPoint(100, 120);
    w.setGeometry(QRect(ziel, w.size()));
    w.show();
    QApplication::processEvents();
    ASSERT_NE(w.frameGeometry(), w.geometry()) << "framed";
    EXPECT_EQ(w.geometry().topLeft(), ziel);
}

// A maximised window is not placed, before or after the window system has shown it: its geometry
// is the window system's, and a geometry set would end its state in the program's eyes only.
TEST(Fensterplatz, MaximiertesFensterBleibtMaximiert)
{
    QWidget w;
    w.resize(300, 200);
    w.setWindowState(Qt::WindowMaximized);
    PlatziereFenster(w, VerfuegbarerBereich(w).topLeft() + QPoint(40, 30));
    EXPECT_TRUE(w.isMaximized());
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(w.isMaximized());
    const QRect vorher = w.geometry();
    PlatziereFenster(w, QPoint(50, 60));
    PlatziereFensterRechts(w, QPoint(250, 60));
    HalteImBereich(w);
    ZentriereFenster(w);
    EXPECT_TRUE(w.isMaximized());
    EXPECT_EQ(w.geometry(), vorher);
}

// A shown window passed to an owner becomes a tool window transient for it (what the window
// manager reads to keep it in front), its frame where it was; a dialog stays a dialog.
TEST(Fensterplatz, GehoertZuMachtEinWerkzeugfensterDesBesitzers)
{
    QWidget besitzer;
    besitzer.resize(400, 300);
    besitzer.show();
    QWidget fenster(nullptr, Qt::Window);
    fenster.resize(200, 150);
    fenster.show();
    PlatziereFenster(fenster, VerfuegbarerBereich(fenster).topLeft() + QPoint(60, 50));
    QApplication::processEvents();
    const QPoint ecke = Rahmen(fenster).topLeft();
    GehoertZu(fenster, besitzer);
    QApplication::processEvents();
    ASSERT_TRUE(fenster.isVisible());
    ASSERT_TRUE(fenster.windowHandle());
    EXPECT_EQ(fenster.windowHandle()->transientParent(), besitzer.windowHandle());
    EXPECT_EQ(fenster.windowHandle()->type(), Qt::Tool);
    EXPECT_TRUE(fenster.windowFlags() & Qt::WindowMinMaxButtonsHint) << "its buttons stay";
    EXPECT_EQ(Rahmen(fenster).topLeft(), ecke);

    QDialog dialog;
    dialog.show();
    GehoertZu(dialog, besitzer);
    ASSERT_TRUE(dialog.windowHandle());
    EXPECT_EQ(dialog.windowHandle()->type(), Qt::Dialog);
    EXPECT_EQ(dialog.windowHandle()->transientParent(), besitzer.windowHandle());
}

// A window placed by a rule opens where the rule puts it now, however its main window moved
// since; once the user moved it, where the user left it; a later placement of the program's own
// makes the place the program's again. Each case: shown by the rule at `vorher`, then what
// happened while it was open, hidden, the rule's point moved to `nachher`, shown again.
struct Platzfall {
    const char* name;
    void (*offen)(QWidget&);   // what happens while it is open
    bool amNeuenPlatz;         // shown again: at the rule's new point, else where it stood
};

class Platzregel : public ::testing::TestWithParam<Platzfall> {};

TEST_P(Platzregel, ZeigtNachRegelOderWoDerBenutzerEsLiess)
{
    QWidget w;
    w.resize(300, 200);
    const QRect bereich = VerfuegbarerBereich(w);
    QPoint punkt = bereich.topLeft() + QPoint(20, 60);
    const QPoint vorher = punkt, nachher = punkt + QPoint(150, 110);
    auto zeige = [&] {
        PlatziereNachRegel(w, [&] { PlatziereFenster(w, punkt); });
        w.show();
        QApplication::processEvents();
    };
    zeige();
    ASSERT_EQ(Rahmen(w).topLeft(), vorher);
    GetParam().offen(w);
    QApplication::processEvents();
    const QPoint stand = Rahmen(w).topLeft();
    w.hide();
    punkt = nachher;
    zeige();
    EXPECT_EQ(Rahmen(w).topLeft(), GetParam().amNeuenPlatz ? nachher : stand);
    EXPECT_TRUE(bereich.contains(Rahmen(w)));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Platzregel,
    ::testing::Values(Platzfall{"Unberuehrt", [](QWidget&) {}, true},
                      // The user drags it: its client area moves without the program asking.
                      Platzfall{"VomBenutzerVerschoben", [](QWidget& w) { w.move(w.pos() + QPoint(70, 40)); }, false},
                      // Kept inside the screen by the program (a change of owner) after the user's move.
                      Platzfall{"VerschobenUndGehalten",
                                [](QWidget& w) {
                                    w.move(w.pos() + QPoint(70, 40));
                                    QApplication::processEvents();
                                    HalteImBereich(w);
                                },
                                false},
                      // Moved by the user, then placed by the program's own cascade.
                      Platzfall{"DanachVomProgrammPlatziert",
                                [](QWidget& w) {
                                    w.move(w.pos() + QPoint(70, 40));
                                    QApplication::processEvents();
                                    PlatziereFenster(w, Rahmen(w).topLeft() + QPoint(21, 21));
                                    VomProgrammPlatziert(w);
                                },
                                true},
                      // Placed by the program far off and back (a frame learnt late), the window
                      // system's late answer to the first placement sets it far off again.
                      Platzfall{"SpaeteAntwortDesFenstersystems",
                                [](QWidget& w) {
                                    const QPoint da = Rahmen(w).topLeft();
                                    PlatziereFenster(w, da + QPoint(200, 150));
                                    const QPoint fern = w.geometry().topLeft();
                                    PlatziereFenster(w, da);
                                    QApplication::processEvents();
                                    w.setGeometry(QRect(fern, w.size()));
                                },
                                true}),
    [](const auto& i) { return std::string(i.param.name); });

// A window that follows another by a rule keeps following while the window system answers its
// placements late (setting it back to a place the program set before), and stops once it stands
// where the program never put it.
TEST(Begleitfenster, FolgtTrotzSpaeterAntwortBisZumVerschieben)
{
    QWidget haupt, w;
    haupt.resize(400, 300);
    w.resize(100, 80);
    const QRect bereich = VerfuegbarerBereich(w);
    haupt.move(bereich.topLeft() + QPoint(10, 10));
    haupt.show();
    w.show();
    std::function<void()> platziere = [&] {
        PlatziereFenster(w, Rahmen(haupt).topRight() + QPoint(1, 0));
        Begleite(w, {&haupt}, platziere);
    };
    platziere();
    QApplication::processEvents();
    const QPoint frueher = w.geometry().topLeft();
    haupt.move(haupt.pos() + QPoint(30, 20));
    QApplication::processEvents();
    ASSERT_EQ(Rahmen(w).topLeft(), Rahmen(haupt).topRight() + QPoint(1, 0));
    w.setGeometry(QRect(frueher, w.size()));   // the late answer to the placement before
    EXPECT_TRUE(FolgtNochDerRegel(w));
    haupt.move(haupt.pos() + QPoint(40, 25));
    QApplication::processEvents();
    EXPECT_EQ(Rahmen(w).topLeft(), Rahmen(haupt).topRight() + QPoint(1, 0));

    w.move(w.pos() + QPoint(-50, 60));   // by the user
    const QPoint nutzer = Rahmen(w).topLeft();
    haupt.move(haupt.pos() + QPoint(-40, -25));
    QApplication::processEvents();
    EXPECT_FALSE(FolgtNochDerRegel(w));
    EXPECT_EQ(Rahmen(w).topLeft(), nutzer);
}

} // namespace
} // namespace platform
