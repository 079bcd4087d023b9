/*
 * Questions the X server through `x` about the program's windows and turns the answers into gtest
 * results whose messages name what was wrong. What the window manager brings about in its own time
 * is polled with `WarteBis`, which keeps Qt's events running, and is read anew for the message
 * when the wait runs out. The lists of windows come from Qt and are taken at one moment, without
 * waiting. `HalteFenstermanager` stands apart: it stops the window manager by signal and uses
 * `ServerAntwortet` on a connection of its own to see that the server still serves others.
 */
#include "gui/WmPruefung.h"

#include <QApplication>

#include <csignal>
#include <cstdlib>
#include <memory>

#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/types.h>

namespace testhilfe {

bool ServerAntwortet(xcb_connection_t* c, int ms)
{
    // The focus is of no interest: the request is there for its reply, which the server can send
    // only while it serves this client.
    const xcb_get_input_focus_cookie_t frage = xcb_get_input_focus(c);
    // Polling for a reply does not send what xcb still buffers, so without the flush the request
    // might not go out.
    xcb_flush(c);
    pollfd lesbar{xcb_get_file_descriptor(c), POLLIN, 0};
    // The reply is looked for before the time is checked, so an answer that came during the last
    // pause still counts. With `ms` 500 there are 25 pauses of at most 20 ms and 26 looks; with 0
    // a single look.
    for (int rest = ms;; rest -= 20) {
        void* antwort = nullptr;
        xcb_generic_error_t* fehler = nullptr;
        if (xcb_poll_for_reply(c, frage.sequence, &antwort, &fehler)) {
            std::free(antwort);
            std::free(fehler);
            return true;
        }
        if (rest <= 0 || xcb_connection_has_error(c)) return false;
        ::poll(&lesbar, 1, 20);
    }
}

HalteFenstermanager::HalteFenstermanager()
{
    const char* pid = std::getenv("PROJEKT_WM_PID");
    const int p = pid ? std::atoi(pid) : 0;
    // An unset or non-numeric variable gives 0. To `kill`, 0 and negative numbers mean process
    // groups (0 the test's own), so only a positive number may go on.
    if (p <= 0) return;
    // Held only where it holds no grab of the server: else let it run on and try again. The probe
    // connects while the window manager runs (a grabbed server sets up no new client).
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> probe(xcb_connect(nullptr, nullptr),
                                                                             xcb_disconnect);
    // An attempt that finds no answer lets the process run for 50 ms, time to end its grab. After
    // 50 such attempts it is left running and `Gehalten()` stays false, so a test has to ask.
    for (int versuch = 0; versuch < 50; ++versuch) {
        if (::kill(pid_t(p), SIGSTOP) != 0) return;
        // Two round trips: requests it sent before it stopped are served by the first at the latest;
        // on a busy machine the server may read them only after the probe's, so once more after a
        // pause in which it reads every client.
        if (!xcb_connection_has_error(probe.get()) && ServerAntwortet(probe.get(), 500) &&
            ServerAntwortet(probe.get(), 500) && (::usleep(20000), ServerAntwortet(probe.get(), 500))) {
            // Set only here, with the process left stopped, so the destructor wakes nothing that
            // this object did not hold.
            pid_ = p;
            return;
        }
        ::kill(pid_t(p), SIGCONT);
        ::usleep(50000);
    }
}

HalteFenstermanager::~HalteFenstermanager()
{
    if (pid_ > 0) ::kill(pid_t(pid_), SIGCONT);
}

::testing::AssertionResult WmPruefung::WmBereit() const
{
    // Asked first, since the question after it needs the connection.
    if (!x.Verbunden()) return ::testing::AssertionFailure() << "no X server";
    if (!x.FenstermanagerLaeuft()) return ::testing::AssertionFailure() << "no window manager";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WmPruefung::MaximiertAmSchirm(const QWidget& haupt) const
{
    if (::testing::AssertionResult bereit = WmBereit(); !bereit) return bereit;
    // Waiting would not change the screen's size, so this fails at once instead of using up the
    // patience of `WarteBis`.
    if (x.Bildschirm().size() != QSize(1600, 1000))
        return ::testing::AssertionFailure() << "screen " << RechteckText(x.Bildschirm()) << ", not 1600 x 1000";
    if (!WarteBis([&] { return x.MaximiertUndGemeldet(haupt); })) return ::testing::AssertionFailure() << "the main window is not maximised";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WmPruefung::Normalisiere(QWidget& haupt, QSize groesse) const
{
    haupt.setWindowState(Qt::WindowNoState);
    // The new size is asked for only after this, as a window manager may refuse or replace a size
    // while it holds the window maximised.
    if (!WarteBis([&] { return !x.Maximiert(XFenster(haupt)); }))
        return ::testing::AssertionFailure() << "the main window stays maximised";
    haupt.resize(groesse);
    // Where the window manager put it, in the program's eyes too.
    if (WarteBis([&] { return x.Innen(XFenster(haupt)).size() == groesse && haupt.geometry() == x.Innen(XFenster(haupt)); }))
        return ::testing::AssertionSuccess();
    const QRect r = x.Innen(XFenster(haupt));
    return ::testing::AssertionFailure() << "main window " << r.width() << " x " << r.height() << " at " << r.x()
                                         << ", " << r.y();
}

// Needs a main window with a central widget: the top edge of that widget is the result.
int WmPruefung::Leisten(const QMainWindow& haupt) { return haupt.centralWidget()->mapToGlobal(QPoint(0, 0)).y(); }

::testing::AssertionResult WmPruefung::UnterDenLeisten(const QWidget& w, const QMainWindow& haupt) const
{
    // Frame and bars are both read afresh at each look, as either may still move. A frame that
    // starts exactly at the bars' end passes.
    auto liegtRichtig = [&] {
        const QRect r = x.Rahmen(XFenster(w));
        return x.Bildschirm().contains(r) && r.top() >= Leisten(haupt);
    };
    if (WarteBis(liegtRichtig)) return ::testing::AssertionSuccess();
    const QRect r = x.Rahmen(XFenster(w));
    // A window without a frame rectangle gives an empty one, which no screen contains, so it is
    // reported here.
    if (!x.Bildschirm().contains(r))
        return ::testing::AssertionFailure() << "frame at " << r.left() << ", " << r.top() << " off the screen";
    return ::testing::AssertionFailure() << "frame top " << r.top() << " above the bars' end " << Leisten(haupt);
}

::testing::AssertionResult WmPruefung::VorDem(const QWidget& w, QWidget& besitzer) const
{
    // Read once without waiting: the property must have reached the server before the call.
    if (x.TransientFuer(XFenster(w)) != XFenster(besitzer))
        return ::testing::AssertionFailure() << "not transient for " << besitzer.objectName().toStdString();
    besitzer.raise();
    besitzer.activateWindow();
    if (!WarteBis([&] { return x.Ueber(XFenster(w), XFenster(besitzer)); }))
        return ::testing::AssertionFailure() << "behind " << besitzer.objectName().toStdString();
    return ::testing::AssertionSuccess();
}

std::set<QWidget*> WmPruefung::SichtbareFenster()
{
    std::set<QWidget*> s;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) s.insert(w);
    return s;
}

std::vector<QWidget*> WmPruefung::Beiwerke(const QWidget& haupt)
{
    std::vector<QWidget*> v;
    for (QWidget* w : SichtbareFenster())
        if (w != &haupt) v.push_back(w);
    return v;
}

// Looks once; a caller that has just moved or opened a window has to wait around it. An empty list
// gives true.
bool WmPruefung::GerahmtWieGesetzt(const std::vector<QWidget*>& fenster) const
{
    for (QWidget* w : fenster)
        if (!x.Gerahmt(XFenster(*w)) || x.Rahmen(XFenster(*w)) != w->frameGeometry()) return false;
    return true;
}

// The pointers in `vorher` are compared, not followed, so windows deleted since do no harm there.
// The result holds QPointers, which turn null when a window is deleted.
std::vector<QPointer<QWidget>> WmPruefung::NeueFenster(const std::set<QWidget*>& vorher)
{
    std::vector<QPointer<QWidget>> neu;
    for (QWidget* w : SichtbareFenster())
        if (!vorher.count(w)) neu.emplace_back(w);
    return neu;
}

QWidget* WmPruefung::GezeigtesBild()
{
    QWidget* bild = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "MetaFileForm") bild = w;
    return bild;
}

} // namespace testhilfe
