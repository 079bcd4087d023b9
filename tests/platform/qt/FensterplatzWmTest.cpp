// Placing a window while the window manager frames it (openbox on a virtual X server): the frame
// it names counts, not the program's idea of it measured from a frame not laid out yet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QShowEvent>
#include <QMoveEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "gui/WmPruefung.h"
#include "platform/qt/Begleitfenster.h"
#include "platform/qt/Fenstermanager.h"
#include "platform/qt/Fensterplatz.h"
#include "platform/qt/Platzregel.h"

namespace platform {
namespace {

using testhilfe::WarteBis;
using testhilfe::XFenster;

// A connection of the test's own, as another program's; its windows go with it.
using Verbindung = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;
Verbindung EigeneVerbindung() { return Verbindung(xcb_connect(nullptr, nullptr), xcb_disconnect); }

class FensterplatzWm : public ::testing::Test, public testhilfe::WmPruefung {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WmBereit());
        ASSERT_FALSE(xcb_connection_has_error(xc));
    }
    // The test's own connection, as the window manager's or another program's.
    const Verbindung verbindung_ = EigeneVerbindung();
    xcb_connection_t* const xc = verbindung_.get();
};

xcb_atom_t AtomVon(xcb_connection_t* xc, const char* name)
{
    xcb_intern_atom_reply_t* a =
        xcb_intern_atom_reply(xc, xcb_intern_atom(xc, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(a);
    return atom;
}

// Frames the shown window `w` as a window manager begins to (openbox): a frame of `groesse` at the
// client's corner, not laid out yet, with the client at its origin; the frame is not redirected to
// a held window manager and is mapped at once. Returns the frame once the program has taken the
// reparenting and measured it.
xcb_window_t RahmenImAufbau(xcb_connection_t* xc, const QWidget& w, QSize groesse)
{
    const xcb_window_t id = XFenster(w);
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(xc)).data->root;
    const xcb_window_t rahmen = xcb_generate_id(xc);
    const std::uint32_t ohneVerwaltung = 1;
    const QPoint ecke = w.geometry().topLeft();
    xcb_create_window(xc, XCB_COPY_FROM_PARENT, rahmen, wurzel, static_cast<std::int16_t>(ecke.x()), static_cast<std::int16_t>(ecke.y()),
                      static_cast<std::uint16_t>(groesse.width()), static_cast<std::uint16_t>(groesse.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &ohneVerwaltung);
    xcb_reparent_window(xc, id, rahmen, 1, 1);
    const std::uint32_t ursprung[2] = {0, 0};
    xcb_configure_window(xc, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, ursprung);
    xcb_map_window(xc, id);
    xcb_map_window(xc, rahmen);
    std::free(xcb_get_input_focus_reply(xc, xcb_get_input_focus(xc), nullptr));
    EXPECT_TRUE(WarteBis([&] { return w.frameGeometry() != w.geometry(); })) << "the program measured no frame";
    return rahmen;
}

// Takes the client out of the frame again, before the held window manager goes on.
void LoeseRahmen(xcb_connection_t* xc, const QWidget& w, xcb_window_t rahmen)
{
    const xcb_window_t id = XFenster(w);
    xcb_unmap_window(xc, id);
    xcb_reparent_window(xc, id, xcb_setup_roots_iterator(xcb_get_setup(xc)).data->root, 0, 0);
    xcb_destroy_window(xc, rahmen);
    std::free(xcb_get_input_focus_reply(xc, xcb_get_input_focus(xc), nullptr));
}

// The window manager frames a shown window as openbox does: first a frame of 1 x 1 at the client's
// corner with the client at its origin, then it names the frame's real extents; the program has
// measured its frame in between. Placed then, the window's client area lies inside the named
// frame, whose corner is where it was asked for.
TEST_F(FensterplatzWm, PlatzNachDemGenanntenRahmen)
{
    struct Fall {
        QPoint wunsch;
        QMargins rahmen;   // left, top, right, bottom
    };
    for (const Fall& f : {Fall{{0, 69}, {1, 20, 1, 1}}, Fall{{300, 200}, {4, 24, 4, 4}}}) {
        QWidget w;
        w.setGeometry(500, 400, 300, 200);
        {
            testhilfe::HalteFenstermanager halten;
            ASSERT_TRUE(halten.Gehalten()) << "no window manager's process named (wm.sh)";
            w.show();
            const xcb_window_t id = XFenster(w);
            const xcb_window_t rahmen = RahmenImAufbau(xc, w, {1, 1});
            const std::uint32_t ausmass[4] = {std::uint32_t(f.rahmen.left()), std::uint32_t(f.rahmen.right()),
                                              std::uint32_t(f.rahmen.top()), std::uint32_t(f.rahmen.bottom())};
            xcb_change_property(xc, XCB_PROP_MODE_REPLACE, id, AtomVon(xc, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32, 4,
                                ausmass);
            std::free(xcb_get_input_focus_reply(xc, xcb_get_input_focus(xc), nullptr));
            // Placed before the program has taken the named extents.
            PlatziereFenster(w, f.wunsch);
            const QPoint client = w.geometry().topLeft(), soll = f.wunsch + QPoint(f.rahmen.left(), f.rahmen.top());
            EXPECT_EQ(client, soll) << "client at " << client.x() << ", " << client.y() << ", not " << soll.x() << ", " << soll.y();
            LoeseRahmen(xc, w, rahmen);
        }
        w.close();
    }
}

// The same frame in change before the window manager named it, of 1 x 1 or not yet sized to the
// client: what the program measures of it is no frame. A window never framed before is placed
// with room for a title bar above its client area; one shown before, by the frame it had then
// (the window manager frames it alike), its frame's corner where it was asked for.
TEST_F(FensterplatzWm, RahmenImAufbauIstKeiner)
{
    // A window placed and framed as the window manager frames every window, then hidden.
    QWidget muster;
    muster.resize(300, 200);
    muster.show();
    PlatziereFenster(muster, {100, 100});
    // Its frame's margins read once it stands where it was placed: on a busy machine the window
    // manager may frame it first where it put it itself.
    ASSERT_TRUE(WarteBis([&] {
        return x.Gerahmt(XFenster(muster)) && muster.frameGeometry() != muster.geometry() &&
               x.Rahmen(XFenster(muster)).topLeft() == QPoint(100, 100) && muster.geometry() == x.Innen(XFenster(muster));
    }));
    const QPoint rand = x.Innen(XFenster(muster)).topLeft() - x.Rahmen(XFenster(muster)).topLeft();
    muster.hide();
    ASSERT_TRUE(WarteBis([&] { return !WirdZurueckgezogen(muster); }));

    const QPoint wunsch(300, 200);
    for (const QSize groesse : {QSize(1, 1), QSize(340, 260)}) {
        const std::string fall = "frame of " + std::to_string(groesse.width()) + " x " + std::to_string(groesse.height());
        QWidget neu;
        neu.setGeometry(500, 400, 300, 200);
        {
            testhilfe::HalteFenstermanager halten;
            ASSERT_TRUE(halten.Gehalten()) << "no window manager's process named (wm.sh)";
            neu.show();
            const xcb_window_t rahmen = RahmenImAufbau(xc, neu, groesse);
            PlatziereFenster(neu, wunsch);
            const QPoint client = neu.geometry().topLeft();
            EXPECT_GE(client.x(), wunsch.x()) << fall;
            EXPECT_GE(client.y(), wunsch.y() + 10) << fall << ": no room for a title bar, client at " << client.y();
            LoeseRahmen(xc, neu, rahmen);
        }
        neu.hide();
    }
    // Shown again, before the window manager frames it.
    {
        testhilfe::HalteFenstermanager halten;
        ASSERT_TRUE(halten.Gehalten()) << "no window manager's process named (wm.sh)";
        muster.show();
        PlatziereFenster(muster, wunsch);
        const QPoint client = muster.geometry().topLeft();
        EXPECT_EQ(client, wunsch + rand) << "shown again, client at " << client.x() << ", " << client.y();
    }
    EXPECT_TRUE(WarteBis([&] { return x.Rahmen(XFenster(muster)).topLeft() == wunsch; }));
}

// Notes the window system's answers that set the window to `platz`.
class AntwortAuf : public QObject {
public:
    AntwortAuf(QWidget& w, QPoint platz) : QObject(&w), platz_(platz) { w.installEventFilter(this); }
    bool Gesehen() const { return gesehen_; }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Move && e->spontaneous() && static_cast<QMoveEvent*>(e)->pos() == platz_) gesehen_ = true;
        return false;
    }

private:
    QPoint platz_;
    bool gesehen_ = false;
};

// Sends the window a synthetic configure notify with its client area at `platz`, as a window
// manager answers a placement or tells where it put the window.
void MeldePlatz(xcb_connection_t* xc, const QWidget& w, QPoint platz)
{
    xcb_configure_notify_event_t e{};
    e.response_type = XCB_CONFIGURE_NOTIFY;
    e.event = e.window = XFenster(w);
    e.x = static_cast<std::int16_t>(platz.x());
    e.y = static_cast<std::int16_t>(platz.y());
    e.width = static_cast<std::uint16_t>(w.width());
    e.height = static_cast<std::uint16_t>(w.height());
    xcb_send_event(xc, 0, XFenster(w), XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&e));
    xcb_flush(xc);
}

// Placed before the window manager framed it, the window first stands where the window manager
// put it on mapping, then where it answers the placement: from there it is placed again by the
// frame the window manager named, the frame's corner where it was asked for.
TEST_F(FensterplatzWm, ZwischenplatzBeimAbbildenVorDerAntwort)
{
    // The window manager's frame, as it frames every window.
    QWidget muster;
    muster.resize(200, 150);
    muster.show();
    ASSERT_TRUE(WarteBis([&] { return x.Gerahmt(XFenster(muster)) && x.Rahmen(XFenster(muster)) != x.Innen(XFenster(muster)); }));
    const QRect innen = x.Innen(XFenster(muster)), aussen = x.Rahmen(XFenster(muster));
    const QMargins rahmen(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                          aussen.bottom() - innen.bottom());
    muster.close();

    QWidget w;
    w.resize(300, 200);
    const QPoint wunsch(100, 120), beimAbbilden(650, 407);
    {
        testhilfe::HalteFenstermanager halten;
        ASSERT_TRUE(halten.Gehalten()) << "no window manager's process named (wm.sh)";
        w.show();
        PlatziereFenster(w, wunsch);   // by an estimated frame
        const QPoint geschaetzt = w.geometry().topLeft();
        const std::uint32_t ausmass[4] = {std::uint32_t(rahmen.left()), std::uint32_t(rahmen.right()),
                                          std::uint32_t(rahmen.top()), std::uint32_t(rahmen.bottom())};
        xcb_change_property(xc, XCB_PROP_MODE_REPLACE, XFenster(w), AtomVon(xc, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL,
                            32, 4, ausmass);
        auto* zwischen = new AntwortAuf(w, beimAbbilden);   // owned by the window
        MeldePlatz(xc, w, beimAbbilden);
        ASSERT_TRUE(WarteBis([&] { return zwischen->Gesehen(); }));
        auto* antwort = new AntwortAuf(w, geschaetzt);   // owned by the window
        MeldePlatz(xc, w, geschaetzt);
        ASSERT_TRUE(WarteBis([&] { return antwort->Gesehen(); }));
    }
    EXPECT_TRUE(WarteBis([&] { return x.Rahmen(XFenster(w)).topLeft() == wunsch && w.geometry() == x.Innen(XFenster(w)); }))
        << "frame at " << x.Rahmen(XFenster(w)).x() << ", " << x.Rahmen(XFenster(w)).y();
}

// The window manager answers a placement late, after the program asked for the next one. The
// program changes the window's size while the late answer stands (Qt asks a size with the position
// it heard last): the window ends where the program placed it last, not at the earlier place. Or
// something else moved the window after that placement (the user; the program by another way): it
// stays where it was moved.
TEST_F(FensterplatzWm, SpaeteAntwortBringtDenFrueherenPlatzNichtZurueck)
{
    const QPoint erster(100, 120), zweiter(300, 250), letzter(500, 400), fremd(600, 450);
    for (const bool verschoben : {false, true}) {
        SCOPED_TRACE(verschoben ? "moved by another" : "size changed");
        QWidget w;
        w.resize(300, 200);
        w.show();
        PlatziereFenster(w, erster);
        ASSERT_TRUE(WarteBis([&] { return x.Rahmen(XFenster(w)).topLeft() == erster && w.geometry() == x.Innen(XFenster(w)); }));
        {
            testhilfe::HalteFenstermanager halten;
            ASSERT_TRUE(halten.Gehalten()) << "no window manager's process named (wm.sh)";
            PlatziereFenster(w, zweiter);
            const QPoint frueher = w.geometry().topLeft();
            PlatziereFenster(w, letzter);
            if (verschoben) w.setGeometry(QRect(fremd, w.size()));   // its client area
            // The held window manager's late answer to the second placement, given after the third
            // was asked.
            auto* antwort = new AntwortAuf(w, frueher);   // owned by the window
            MeldePlatz(xc, w, frueher);
            ASSERT_TRUE(WarteBis([&] { return antwort->Gesehen(); })) << "the late answer did not reach the program";
            if (!verschoben) w.resize(w.width(), w.height() + 12);   // the program's own change of size meanwhile
            QApplication::processEvents();
        }
        EXPECT_TRUE(WarteBis([&] {
            return w.geometry() == x.Innen(XFenster(w)) &&
                   (verschoben ? w.geometry().topLeft() == fremd : x.Rahmen(XFenster(w)).topLeft() == letzter);
        })) << "frame at " << x.Rahmen(XFenster(w)).x() << ", " << x.Rahmen(XFenster(w)).y();
    }
}

// Before the window manager shows a window, the window system may report it at a place it only
// passes through (where it stood before it took the program's placement): that is no move of the
// user's, and the window follows its rule when it is placed again. A move once it is shown is.
TEST_F(FensterplatzWm, DurchgangsplatzBeimAbbildenIstKeinerDesBenutzers)
{
    QWidget w;
    w.resize(300, 200);
    QPoint ziel(200, 150);
    const auto regel = [&] { PlatziereFenster(w, ziel); };
    {
        testhilfe::HalteFenstermanager halten;
        ASSERT_TRUE(halten.Gehalten()) << "no window manager's process named (wm.sh)";
        w.show();
        PlatziereNachRegel(w, regel);
        const QPoint durchgangsplatz(60, 40);
        auto* durchgang = new AntwortAuf(w, durchgangsplatz);   // owned by the window
        MeldePlatz(xc, w, durchgangsplatz);
        ASSERT_TRUE(WarteBis([&] { return durchgang->Gesehen(); }));
    }
    ASSERT_TRUE(WarteBis([&] { return x.Sichtbar(XFenster(w)) && x.Rahmen(XFenster(w)).topLeft() == ziel; }));
    ziel = QPoint(400, 300);
    PlatziereNachRegel(w, regel);
    EXPECT_TRUE(WarteBis([&] { return x.Rahmen(XFenster(w)).topLeft() == ziel; }))
        << "frame at " << x.Rahmen(XFenster(w)).x() << ", " << x.Rahmen(XFenster(w)).y() << ", not by the rule";

    const QPoint nutzer(700, 500);
    w.move(nutzer);
    ASSERT_TRUE(WarteBis([&] { return x.Rahmen(XFenster(w)).topLeft() == nutzer; }));
    ziel = QPoint(200, 150);
    PlatziereNachRegel(w, regel);
    EXPECT_TRUE(WarteBis([&] { return x.Rahmen(XFenster(w)).topLeft() == nutzer; }))
        << "frame at " << x.Rahmen(XFenster(w)).x() << ", " << x.Rahmen(XFenster(w)).y() << ", not where the user left it";
}

// A window placed by its frame's top right corner once framed: the program waits for the X server
// once (the frame the window manager names), not for each atom and each measure of the frame.
TEST_F(FensterplatzWm, EinePlatzierungWartetEinmal)
{
    QWidget w;
    w.resize(300, 200);
    w.show();
    PlatziereFenster(w, {100, 100});
    ASSERT_TRUE(WarteBis([&] { return x.Gerahmt(XFenster(w)) && x.Rahmen(XFenster(w)).topLeft() == QPoint(100, 100); }));
    QApplication::processEvents();
    const std::size_t vorher = WartendeAnfragen();
    PlatziereFensterRechts(w, {900, 300});
    const std::size_t anfragen = WartendeAnfragen() - vorher;
    EXPECT_TRUE(WarteBis([&] { return x.Rahmen(XFenster(w)).topRight() == QPoint(900, 300); }))
        << "frame at " << testhilfe::RechteckText(x.Rahmen(XFenster(w)));
    std::printf("round trips to the X server for one placement: %zu\n", anfragen);
    EXPECT_LE(anfragen, 1u);
}

// A window of its own kind placed in its show event, before the window manager framed it.
class ImZeigenPlatziert : public QWidget {
public:
    explicit ImZeigenPlatziert(Qt::WindowFlags art) : QWidget(nullptr, art) {}
    QPoint wunsch, gesetzt;
    std::optional<QMargins> rahmen;   // the frame known when it was placed
    std::size_t anfragen = 0;

protected:
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        if (e->spontaneous()) return;
        const std::size_t vorher = WartendeAnfragen();
        PlatziereFenster(*this, wunsch);
        anfragen = WartendeAnfragen() - vorher;
        gesetzt = geometry().topLeft();
        rahmen = RahmenDesFenstermanagers(*this);
    }
};

// Its frame is asked of the window manager before the window is shown: the client area is placed
// once, where the framed window has it, its frame's corner where it was asked for; and the program
// measures the frame the window manager put around it.
TEST_F(FensterplatzWm, RahmenVorDemZeigenBekannt)
{
    struct Fall {
        const char* name;
        Qt::WindowFlags art;
        bool fest = false;   // of a fixed size (framed without a resize handle)
    };
    for (const Fall& f : {Fall{"window", Qt::Window}, Fall{"tool window", Qt::Tool}, Fall{"dialog", Qt::Dialog},
                          Fall{"fixed dialog", Qt::Dialog, true}}) {
        ImZeigenPlatziert w(f.art);
        if (f.fest) w.setFixedSize(300, 200);
        else w.resize(300, 200);
        w.wunsch = QPoint(240, 160);
        const std::size_t vorher = WartendeAnfragen();
        w.show();
        ASSERT_TRUE(WarteBis([&] {
            return x.Gerahmt(XFenster(w)) && x.Rahmen(XFenster(w)).topLeft() == w.wunsch && w.geometry() == x.Innen(XFenster(w));
        })) << f.name << ": frame at " << testhilfe::RechteckText(x.Rahmen(XFenster(w)));
        const QPoint client = x.Innen(XFenster(w)).topLeft();
        const QRect innen = x.Innen(XFenster(w)), aussen = x.Rahmen(XFenster(w));
        const QMargins gerahmt(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                               aussen.bottom() - innen.bottom());
        EXPECT_EQ(w.rahmen, std::optional(gerahmt)) << f.name << ": the frame known before it was shown is not the one it got";
        EXPECT_EQ(w.gesetzt, client) << f.name << ": client set at " << w.gesetzt.x() << ", " << w.gesetzt.y() << ", framed at "
                                     << client.x() << ", " << client.y();
        EXPECT_TRUE(WarteBis([&] { return w.frameGeometry() == x.Rahmen(XFenster(w)); }))
            << f.name << ": the program's frame " << testhilfe::RechteckText(w.frameGeometry());
        std::printf("round trips to the X server for placing a new %s: %zu in its show event, %zu till framed at its place\n", f.name,
                    w.anfragen, WartendeAnfragen() - vorher);
    }
}

// A window placed by its rule, dragged by the user by its title bar (10 or 40 pixels, through the
// X server's pointer) or moved by another program (its move request to the window manager):
// it stays where it was moved when its rule's point moves (a window beside a main window: when
// that one moves), and comes back there when it is closed and opened again. Every kind of window
// the program places by a rule, the same. (Dragged away from the window beside it: the window
// manager holds a frame at another's edge for a few pixels.)
struct Zugfall {
    const char* name;
    bool begleitet;   // beside a main window and following it, else placed by its rule when shown
    QPoint weg;
    bool anderesProgramm;   // moved by another program, else dragged
};

class Regelfenster : public QWidget {
public:
    std::function<void()> regel;

protected:
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        if (!e->spontaneous()) PlatziereNachRegel(*this, regel);
    }
};

class Verschieben : public FensterplatzWm, public ::testing::WithParamInterface<Zugfall> {};

TEST_P(Verschieben, BleibtWoEsHingeschobenWurde)
{
    const Zugfall& f = GetParam();
    QWidget haupt;
    haupt.setGeometry(200, 150, 500, 400);
    haupt.show();
    ASSERT_TRUE(WarteBis([&] { return x.Gerahmt(XFenster(haupt)) && haupt.geometry() == x.Innen(XFenster(haupt)); }));
    Regelfenster w;
    w.resize(300, 200);
    QPoint punkt(150, 120);
    std::function<void()> platziere = [&] {
        if (!f.begleitet) {
            PlatziereFenster(w, punkt);
            return;
        }
        PlatziereFenster(w, Rahmen(haupt).topRight() + QPoint(1, 0));
        Begleite(w, {&haupt}, platziere);
    };
    w.regel = platziere;
    auto regelplatz = [&] { return f.begleitet ? Rahmen(haupt).topRight() + QPoint(1, 0) : punkt; };
    w.show();
    ASSERT_TRUE(WarteBis([&] {
        return x.Gerahmt(XFenster(w)) && x.Rahmen(XFenster(w)).topLeft() == regelplatz() && w.geometry() == x.Innen(XFenster(w));
    })) << "frame at " << testhilfe::RechteckText(x.Rahmen(XFenster(w)));
    // Moved once the program has heard the window manager show it, as the user can at the earliest.
    ASSERT_TRUE(x.Gleichstand(w));

    const QPoint ziel = x.Rahmen(XFenster(w)).topLeft() + f.weg;
    if (f.anderesProgramm) x.BewegeAlsAnderes(XFenster(w), x.Innen(XFenster(w)).topLeft() + f.weg);
    else ASSERT_TRUE(x.ZieheTitel(XFenster(w), f.weg)) << "no XTEST";
    ASSERT_TRUE(WarteBis([&] { return x.Rahmen(XFenster(w)).topLeft() == ziel && w.geometry() == x.Innen(XFenster(w)); }))
        << "frame at " << testhilfe::RechteckText(x.Rahmen(XFenster(w))) << ", not moved to " << ziel.x() << ", " << ziel.y();

    // Its rule's point moves.
    if (f.begleitet) haupt.move(haupt.pos() + QPoint(120, 70));
    punkt += QPoint(200, 150);
    ASSERT_TRUE(WarteBis([&] { return haupt.geometry() == x.Innen(XFenster(haupt)); }));
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(x.Rahmen(XFenster(w)).topLeft(), ziel) << "the rule's point moved";

    // Closed and opened again.
    w.hide();
    ASSERT_TRUE(WarteBis([&] { return !WirdZurueckgezogen(w) && !x.Sichtbar(XFenster(w)); }));
    w.show();
    EXPECT_TRUE(WarteBis([&] { return x.Gerahmt(XFenster(w)) && x.Rahmen(XFenster(w)).topLeft() == ziel; }))
        << "opened again, frame at " << testhilfe::RechteckText(x.Rahmen(XFenster(w))) << ", left at " << ziel.x() << ", "
        << ziel.y();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Verschieben,
                         ::testing::Values(Zugfall{"Regel10", false, {10, 0}, false}, Zugfall{"Regel40", false, {40, 30}, false},
                                           Zugfall{"RegelAnderesProgramm", false, {90, 60}, true},
                                           Zugfall{"Begleiter10", true, {10, 0}, false},
                                           Zugfall{"Begleiter40", true, {40, 30}, false},
                                           Zugfall{"BegleiterAnderesProgramm", true, {90, 60}, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// A window manager is held only while it holds no grab of the server, else every client would
// wait for it: a process that grabs the server again and again is held each time just after it
// has grabbed it, and the server answers each time.
TEST_F(FensterplatzWm, GehaltenNurOhneGriffAufDenServer)
{
    int gegriffen[2];
    ASSERT_EQ(::pipe(gegriffen), 0);
    const pid_t greifer = ::fork();
    ASSERT_GE(greifer, 0);
    if (greifer == 0) {
        // Says each grab once the server has it; never waits for the reader.
        ::fcntl(gegriffen[1], F_SETFL, O_NONBLOCK);
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        for (;;) {
            xcb_grab_server(c);
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
            [[maybe_unused]] const auto n = ::write(gegriffen[1], "g", 1);
            ::usleep(10000);
            xcb_ungrab_server(c);
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
            ::usleep(10000);
        }
    }
    ::close(gegriffen[1]);
    const std::string wm = std::getenv("PROJEKT_WM_PID") ? std::getenv("PROJEKT_WM_PID") : "";
    ::setenv("PROJEKT_WM_PID", std::to_string(greifer).c_str(), 1);
    const Verbindung verbindung = EigeneVerbindung();
    ::fcntl(gegriffen[0], F_SETFL, O_NONBLOCK);
    int ohneAntwort = 0;
    for (int i = 0; i < 5; ++i) {
        // The next grab: what was said before is passed over.
        char b[64];
        while (::read(gegriffen[0], b, sizeof b) > 0) {
        }
        pollfd neu{gegriffen[0], POLLIN, 0};
        ASSERT_EQ(::poll(&neu, 1, 10000), 1) << "the grabbing process says nothing";
        testhilfe::HalteFenstermanager halten;
        EXPECT_TRUE(halten.Gehalten());
        if (!testhilfe::ServerAntwortet(verbindung.get(), 2000)) ++ohneAntwort;
    }
    ::kill(greifer, SIGKILL);
    ::waitpid(greifer, nullptr, 0);
    ::close(gegriffen[0]);
    ::setenv("PROJEKT_WM_PID", wm.c_str(), 1);
    EXPECT_EQ(ohneAntwort, 0) << "the server did not answer while the grabbing process was held";
}

} // namespace
} // namespace platform
