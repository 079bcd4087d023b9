// The windows the program opens beside its drawing (the results window, the load-case window, the
// stored-results window) under a window manager (openbox on a virtual X server of 1600 × 1000),
// beside a main window of 800 × 720 that is not maximised: after F9 the main window comes back
// where it was, and each of those windows stands at its place by the main window, below its bars,
// and keeps that place when the main window moves (as it does when the window manager gives it its
// geometry late), till the user moves the window.
#include "RechnungFixture.h"

#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "gui/WmPruefung.h"
#include "platform/qt/Fenstermanager.h"
#include "platform/qt/PaintSurface.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/output/gui/Textausgabefenster.h"
#include "rahmex/shell/gui/TFrmSelect.h"

namespace rahmex::test {
namespace {

using testhilfe::RechteckText;
using testhilfe::WarteBis;
using testhilfe::XFenster;

// Counts the moves of a window that the window system reports, while it lives.
struct Bewegungszaehler : QObject {
    explicit Bewegungszaehler(QWidget& w) { w.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Move && e->spontaneous()) ++anzahl;
        return false;
    }
    int anzahl = 0;
};

class BeiwerkPlatz : public RechnungsTest, public testhilfe::WmPruefung {
protected:
    // The ten-storey frame of nine bays: its run lasts long enough for the window manager to
    // withdraw the main window wholly.
    std::string Modell() override { return SchreibeGeschossrahmen(10, 9); }
    void SetUp() override
    {
        RechnungsTest::SetUp();
        ASSERT_TRUE(MaximiertAmSchirm(*fenster));
        ASSERT_TRUE(Normalisiere(*fenster, QSize(800, 720)));
    }

    // Moves the main window by `weg`, as the window manager or the user does, and waits till the
    // X server and the program have it there.
    void SchiebeHauptfenster(QPoint weg)
    {
        const QPoint ziel = x.Innen(XFenster(*fenster)).topLeft() + weg;
        fenster->move(fenster->pos() + weg);
        ASSERT_TRUE(WarteBis([&] {
            return x.Innen(XFenster(*fenster)).topLeft() == ziel && fenster->geometry() == x.Innen(XFenster(*fenster));
        })) << "main window's client area at " << RechteckText(x.Innen(XFenster(*fenster)));
        // The turn of the event loop after the move, where windows placed by it follow.
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // Whether the window's frame, as the X server has it, stands at its place beside the main
    // window: the results window 5 pixels inside the drawing's corner, the two others with their
    // top where the main window's bars end and right-aligned with its frame (to the pixel of the
    // frame's border, which the X server counts to the frame and the program as Qt learns it).
    bool Platzgerecht(const char* name, const QWidget& w) const
    {
        const QRect r = x.Rahmen(XFenster(w)), haupt = x.Rahmen(XFenster(*fenster)), innen = x.Innen(XFenster(*fenster));
        if (std::string(name) == "TErgGlobalFrm") return r.topLeft() == innen.topLeft() + fenster->Paint->mapTo(fenster.get(), QPoint(5, 5));
        const int leisten = innen.top() + fenster->centralWidget()->mapTo(fenster.get(), QPoint(0, 0)).y();
        return r.top() == leisten && std::abs(r.right() - haupt.right()) <= 1;
    }
    ::testing::AssertionResult AmPlatz(const char* name, const QWidget& w) const
    {
        if (WarteBis([&] { return Gezeigt(w) && Platzgerecht(name, w); })) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "frame at " << RechteckText(x.Rahmen(XFenster(w))) << ", main window "
                                             << RechteckText(x.Rahmen(XFenster(*fenster))) << ", its client area "
                                             << RechteckText(x.Innen(XFenster(*fenster)));
    }
};

// F9 twice with the main window at 800 × 720 where the window manager put it: it comes back where
// it was (to the pixel of its frame's border, which the X server counts to the frame and the
// program as Qt learns it: a frame at -1 comes back inside the screen).
TEST_F(BeiwerkPlatz, HauptfensterKommtNachDerRechnungAnSeinenPlatz)
{
    const QRect vorher = x.Innen(XFenster(*fenster));
    auto amPlatz = [&] {
        const QRect r = x.Innen(XFenster(*fenster));
        return r.size() == vorher.size() && std::abs(r.left() - vorher.left()) <= 1 && std::abs(r.top() - vorher.top()) <= 1;
    };
    for (int lauf = 0; lauf < 2; ++lauf) {
        ASSERT_TRUE(Rechne()) << lauf;
        EXPECT_TRUE(WarteBis([&] { return Gezeigt(*fenster) && amPlatz(); }))
            << lauf << ": client area at " << RechteckText(x.Innen(XFenster(*fenster))) << ", before " << RechteckText(vorher);
    }
}

struct Beiwerkfall {
    const char* name;    // the window's form
    const char* befehl;  // the main window's command that shows it (the results window: F9 itself)
    bool vorDerRechnung; // shown before F9 (and shown again after it), else after it
};

class BeiwerkFolgt : public BeiwerkPlatz, public ::testing::WithParamInterface<Beiwerkfall> {};

// Shown with F9, the window stands at its place; the main window moved, it follows; moved by the
// user, it stays where the user put it when the main window moves again.
TEST_P(BeiwerkFolgt, FolgtDemHauptfensterBisZumVerschieben)
{
    const Beiwerkfall& f = GetParam();
    IntEinstellungen[EinstPos::GrafErgebnisse] = 1;
    if (f.befehl && f.vorDerRechnung) Aktion(f.befehl)->trigger();
    ASSERT_TRUE(Rechne());
    if (f.befehl && !f.vorDerRechnung) Aktion(f.befehl)->trigger();
    QWidget* w = Formulare().Suche(f.name)->Fenster();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_TRUE(AmPlatz(f.name, *w)) << "after F9";
    EXPECT_TRUE(UnterDenLeisten(*w, *fenster));

    SchiebeHauptfenster(QPoint(250, 100));
    EXPECT_TRUE(AmPlatz(f.name, *w)) << "after the main window moved";

    const QPoint nutzer = x.Rahmen(XFenster(*w)).topLeft() + QPoint(-60, 40);
    w->move(nutzer);   // by its frame, as the user drags it
    ASSERT_TRUE(WarteBis([&] { return x.Rahmen(XFenster(*w)).topLeft() == nutzer; })) << "not moved";
    SchiebeHauptfenster(QPoint(-250, -100));
    EXPECT_EQ(x.Rahmen(XFenster(*w)).topLeft(), nutzer) << "moved by the user, it stays";
}

INSTANTIATE_TEST_SUITE_P(Fenster, BeiwerkFolgt,
                         ::testing::Values(Beiwerkfall{"TErgGlobalFrm", nullptr, false},
                                           Beiwerkfall{"TLastfallFrm", "mn_AnzeigeLF", true},
                                           Beiwerkfall{"TGespeicherteErg", "LadenSpeichernlschen1", false}),
                         [](const auto& i) { return std::string(i.param.name); });

// The main window moved with the results, load-case and stored-results windows beside it: they
// follow it, and the program waits for the X server no more than once for each of them (its
// frame), not on each of their move events.
TEST_F(BeiwerkPlatz, EinZugDesHauptfenstersWartetEinmalJeBegleiter)
{
    IntEinstellungen[EinstPos::GrafErgebnisse] = 1;
    Aktion("mn_AnzeigeLF")->trigger();
    ASSERT_TRUE(Rechne());
    Aktion("LadenSpeichernlschen1")->trigger();
    const char* namen[] = {"TErgGlobalFrm", "TLastfallFrm", "TGespeicherteErg"};
    std::vector<QWidget*> fenster_;
    for (const char* n : namen) fenster_.push_back(Formulare().Suche(n)->Fenster());
    ASSERT_TRUE(WarteBis([&] {
        for (QWidget* w : fenster_)
            if (!Gezeigt(*w)) return false;
        return GerahmtWieGesetzt(fenster_);
    }));
    QApplication::processEvents();
    const std::size_t vorher = platform::WartendeAnfragen();
    SchiebeHauptfenster(QPoint(200, 80));
    // The results and load-case windows at their places, the stored results below the load cases.
    EXPECT_TRUE(AmPlatz(namen[0], *fenster_[0]));
    EXPECT_TRUE(AmPlatz(namen[1], *fenster_[1]));
    EXPECT_TRUE(WarteBis([&] {
        const QRect r = x.Rahmen(XFenster(*fenster_[2]));
        return r.top() == x.Rahmen(XFenster(*fenster_[1])).bottom() + 1 && std::abs(r.right() - x.Rahmen(XFenster(*fenster)).right()) <= 1;
    })) << "stored results at " << RechteckText(x.Rahmen(XFenster(*fenster_[2])));
    const std::size_t anfragen = platform::WartendeAnfragen() - vorher;
    std::printf("round trips to the X server for one move of the main window with its companions: %zu\n", anfragen);
    EXPECT_LE(anfragen, 2 * std::size(namen));
}

// A copy of the results drawing (the results window's picture button), the report and Edit > Select
// opened beside the results window, then the main window moved three times: each time the results
// window follows it to the drawing's corner, and the three stand at its right edge again, not where
// it stood before.
TEST_F(BeiwerkPlatz, NebenDenErgebnissenFolgtDemErgebnisfenster)
{
    IntEinstellungen[EinstPos::GrafErgebnisse] = 1;
    ASSERT_TRUE(Rechne());
    QWidget* ergebnisse = Formulare().Suche("TErgGlobalFrm")->Fenster();
    ErgGlobalFrm().Element<QToolButton>("BtnCopyBild")->click();
    const QPointer<QWidget> bild = GezeigtesBild();
    ASSERT_TRUE(bild);
    tavolo::ausgabe::TTextausgabe& t = Textausgabe();
    t.ShowNewText("Eingabedaten", "Knoten 1");
    Aktion("Selektieren1")->trigger();
    const std::vector<QWidget*> neben = {bild.data(), &t, &FrmSelect()};
    auto daneben = [&](const QWidget& w) {
        const QRect r = x.Rahmen(XFenster(w)), e = x.Rahmen(XFenster(*ergebnisse));
        return Gezeigt(w) && Gezeigt(*ergebnisse) && std::abs(r.left() - (e.right() + 1)) <= 1 && !r.intersects(e);
    };
    for (const QPoint weg : {QPoint(120, 60), QPoint(-60, 40), QPoint(200, -80)}) {
        SchiebeHauptfenster(weg);
        ASSERT_TRUE(AmPlatz("TErgGlobalFrm", *ergebnisse));
        for (const QWidget* w : neben)
            EXPECT_TRUE(WarteBis([&] { return daneben(*w); }))
                << w->objectName().toStdString() << " at " << RechteckText(x.Rahmen(XFenster(*w))) << ", the results window at "
                << RechteckText(x.Rahmen(XFenster(*ergebnisse)));
    }
    bild->close();
    FrmSelect().close();
    t.hide();
    EntferneTextausgabe();
}

struct Zugfall {
    const char* name;
    bool titel;      // dragged by the title bar with the X server's pointer (XTEST), else moved by a pager
    int mindestens;  // moves the program takes at least (openbox tells a drag by the title bar at its end)
};

class BeiwerkZug : public BeiwerkPlatz, public ::testing::WithParamInterface<Zugfall> {};

// The main window moved in six steps while it hangs over the screen's right edge, each a move the
// window manager makes where the program did not ask: dragged by its title bar as the user does,
// or moved step by step by another program (a pager), each step taken by the program before the
// next. What lies beyond the screen changes at every step, yet the drawing is fitted and drawn
// again once, when the window has come to rest.
TEST_P(BeiwerkZug, ZugUeberDenRandZeichnetEinmalInDerRuhe)
{
    const Zugfall& f = GetParam();
    ASSERT_EQ(AusschnittFest, 0);
    // The rest after a drag's step, where the program has one: made longer than the drag here
    // however slow the machine; after the last step it is given back.
    auto ruhe = [&] { return fenster->findChild<QTimer*>("ZugRuhe"); };
    auto geruht = [&] { return WarteBis([&] { return !ruhe() || !ruhe()->isActive(); }); };
    SchiebeHauptfenster(QPoint(x.Bildschirm().right() - 400 - x.Innen(XFenster(*fenster)).left(), 0));
    ASSERT_GT(x.Rahmen(XFenster(*fenster)).right(), x.Bildschirm().right()) << "over the screen's edge";
    ASSERT_TRUE(geruht());
    QApplication::processEvents();
    const int zeichnungen = fenster->Paint->Zeichnungen();
    const int ruhezeit = ruhe() ? ruhe()->interval() : 0;
    if (ruhe()) ruhe()->setInterval(10 * testhilfe::WmGeduld);
    const std::uint32_t id = XFenster(*fenster);
    auto angekommen = [&](QPoint ziel) {
        return WarteBis([&] { return x.Innen(id).topLeft() == ziel && fenster->geometry() == x.Innen(id); });
    };
    const QPoint start = x.Innen(id).topLeft(), weg(-90, 0);
    Bewegungszaehler bewegungen(*fenster);
    if (f.titel) {
        ASSERT_TRUE(x.ZieheTitel(id, weg, 6)) << "no XTEST";
    } else {
        for (int schritt = 1; schritt < 6; ++schritt) {
            x.BewegeAlsAnderes(id, start + weg * schritt / 6);
            ASSERT_TRUE(angekommen(start + weg * schritt / 6)) << "step " << schritt;
        }
        x.BewegeAlsAnderes(id, start + weg);
    }
    ASSERT_TRUE(angekommen(start + weg)) << "main window's client area at " << RechteckText(x.Innen(id));
    QApplication::processEvents();
    QApplication::processEvents();
    std::printf("%s: %d moves the program took, %d drawings during the drag\n", f.name, bewegungen.anzahl,
                fenster->Paint->Zeichnungen() - zeichnungen);
    EXPECT_GE(bewegungen.anzahl, f.mindestens);
    EXPECT_EQ(fenster->Paint->Zeichnungen(), zeichnungen) << "drawn during the drag";
    ASSERT_GT(x.Rahmen(id).right(), x.Bildschirm().right()) << "still over the screen's edge";
    if (ruhe()) ruhe()->setInterval(ruhezeit);   // restarts it: the window rests from now on
    EXPECT_TRUE(WarteBis([&] { return fenster->Paint->Zeichnungen() > zeichnungen; })) << "never drawn again";
    ASSERT_TRUE(geruht());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(fenster->Paint->Zeichnungen(), zeichnungen + 1) << "drawn once at rest";
}

INSTANTIATE_TEST_SUITE_P(Zug, BeiwerkZug,
                         ::testing::Values(Zugfall{"Titelleiste", true, 1}, Zugfall{"Pager", false, 6}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
