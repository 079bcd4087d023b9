// Where the results window stands after a run: above the main window only (the program's
// dialogs and the other windows go above it), clear of the main window's menus and tool bar,
// its frame inside the screen, and where the user left it when shown again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include "platform/qt/Fensterplatz.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/output/gui/TLastWegDiagramm.h"
#include "rahmex/output/gui/TNumErg.h"
#include "rahmex/shell/gui/RechnungFixture.h"

namespace rahmex {
namespace {

class Ergebnisfenster : public test::RechnungsTest {
protected:
    // The screen rectangle of a child widget of the main window.
    static QRect AufDemSchirm(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }
};

TEST_F(Ergebnisfenster, UeberDemHauptfensterUnterDenDialogenNebenDenMenues)
{
    const QRect bereich = platform::VerfuegbarerBereich(*fenster);
    fenster->move(bereich.topLeft());   // where a maximised main window has its menus
    ASSERT_TRUE(Rechne());
    Aktion("mn_ErgGrafGesamt")->trigger();
    TErgGlobalFrm& f = ErgGlobalFrm();
    ASSERT_TRUE(f.isVisible());
    // A tool window of the main window, not one above every window.
    EXPECT_FALSE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_NE(f.windowHandle(), nullptr);
    EXPECT_EQ(f.windowHandle()->transientParent(), fenster->windowHandle());
    // Its frame (title bar and border included) inside the screen and off the menus and tool bar.
    const QRect rahmen = platform::Rahmen(f);
    EXPECT_TRUE(bereich.contains(rahmen));
    EXPECT_GT(f.geometry().top(), bereich.top());
    EXPECT_FALSE(rahmen.intersects(AufDemSchirm(*fenster->menuBar()))) << rahmen.y();
    for (const QToolBar* t : fenster->findChildren<QToolBar*>())
        if (t->isVisible()) EXPECT_FALSE(rahmen.intersects(AufDemSchirm(*t))) << t->objectName().toStdString();

    // The modal numeric dialog opened over it is the active modal window, clear of the menus.
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &NumErg());
        EXPECT_FALSE(platform::Rahmen(NumErg()).intersects(AufDemSchirm(*fenster->menuBar())));
        gelaufen = true;
        NumErg().close();
    });
    Aktion("mn_ErgNum")->trigger();
    EXPECT_TRUE(gelaufen);

    // Moved by the user, closed and shown again: it stays there, inside the screen.
    platform::PlatziereFenster(f, bereich.topLeft() + QPoint(300, 200));
    const QPoint ort = f.pos();
    f.close();
    Aktion("mn_ErgGrafGesamt")->trigger();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.pos(), ort);
    EXPECT_TRUE(bereich.contains(platform::Rahmen(f)));
    f.close();
}

// The load-step diagram's side panel shows its captions whole ("Achsen" / "vertauschen", the
// buttons) in both languages.
TEST_F(Ergebnisfenster, LastWegDiagrammBeschriftungenGanz)
{
    ASSERT_TRUE(Rechne());
    for (int sprache = 0; sprache < 2; ++sprache) {
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            TLastWegDiagramm& d = LastWegDiagramm();
            auto* panel = d.findChild<QWidget*>("Panel1");
            ASSERT_NE(panel, nullptr);
            int geprueft = 0;
            for (QWidget* w : panel->findChildren<QWidget*>()) {
                if (!qobject_cast<QLabel*>(w) && !qobject_cast<QCheckBox*>(w) && !qobject_cast<QPushButton*>(w)) continue;
                if (!w->isVisibleTo(&d)) continue;
                ++geprueft;
                EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
            }
            EXPECT_GE(geprueft, 6);
            gelaufen = true;
            d.close();
        });
        Aktion("mn_LastWegDiag")->trigger();
        EXPECT_TRUE(gelaufen);
        fenster->BtnSpracheClick();
    }
    EntferneLastWegDiagramm();
}

} // namespace
} // namespace rahmex
