#pragma once

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPointer>

#include <set>
#include <vector>

#include "gui/XFenster.h"

// What the window-manager tests ask of the program's windows, as the X server and the window
// manager show them; a base of their fixtures beside the fixture of their room.
namespace testhilfe {

// Whether the X server answers a round trip of `c` within about `ms` milliseconds (never blocks
// longer): a window manager stopped while it grabs the server leaves every other client waiting.
bool ServerAntwortet(xcb_connection_t* c, int ms);

// Holds the window manager's process while it lives (SIGSTOP, then SIGCONT), as a machine too busy
// to run it does: what the program asks of the window manager waits till then. The process is
// named by wm.sh (PROJEKT_WM_PID); it is held only between its grabs of the server.
class HalteFenstermanager {
public:
    HalteFenstermanager();
    ~HalteFenstermanager();
    HalteFenstermanager(const HalteFenstermanager&) = delete;
    HalteFenstermanager& operator=(const HalteFenstermanager&) = delete;
    bool Gehalten() const { return pid_ > 0; }

private:
    int pid_ = 0;
};

class WmPruefung {
protected:
    // A window server with a window manager to test under (ASSERT in the fixture's SetUp).
    ::testing::AssertionResult WmBereit() const;
    // A window manager on the level's screen of 1600 x 1000, and the main window `haupt`
    // maximised, as the window manager and the program have it.
    ::testing::AssertionResult MaximiertAmSchirm(const QWidget& haupt) const;
    // Mapped and viewable.
    bool Gezeigt(const QWidget& w) const { return x.Sichtbar(XFenster(w)); }
    // The top of the main window's working area on the screen, below its menu and tool bars.
    static int Leisten(const QMainWindow& haupt);
    // The window's frame, as the window manager has it, inside the screen and below the main
    // window's bars (once framed, a window placed by an estimated frame is placed again by its
    // real one: waited for).
    ::testing::AssertionResult UnterDenLeisten(const QWidget& w, const QMainWindow& haupt) const;
    // Owned by `besitzer` for the window manager, and in front of it once `besitzer` is raised
    // and activated (as a click into it does).
    ::testing::AssertionResult VorDem(const QWidget& w, QWidget& besitzer) const;

    // Ends the maximised state of the main window `haupt` and gives its client area `groesse`:
    // once the window manager has done so and the program has taken that geometry.
    ::testing::AssertionResult Normalisiere(QWidget& haupt, QSize groesse) const;

    // The program's shown top-level windows.
    static std::set<QWidget*> SichtbareFenster();
    // The program's shown top-level windows but `haupt`: those it shows beside it.
    static std::vector<QWidget*> Beiwerke(const QWidget& haupt);
    // Each framed by the window manager where the program has it.
    bool GerahmtWieGesetzt(const std::vector<QWidget*>& fenster) const;
    // The shown top-level windows not among `vorher` (taken before a command opened them).
    static std::vector<QPointer<QWidget>> NeueFenster(const std::set<QWidget*>& vorher);
    // The picture window shown last (a chart, a material picture); nullptr when none is shown.
    static QWidget* GezeigtesBild();

    XSicht x;
};

} // namespace testhilfe
