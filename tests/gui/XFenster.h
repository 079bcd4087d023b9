#pragma once

#include <QRect>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QWidget;
struct xcb_connection_t;

// What the X server and the window manager report of the program's windows, asked over a
// connection of the test's own (the program's connection is not touched).
namespace testhilfe {

class XSicht {
public:
    XSicht();
    ~XSicht();
    XSicht(const XSicht&) = delete;
    XSicht& operator=(const XSicht&) = delete;

    bool Verbunden() const { return x_ != nullptr; }
    // The screen's size and the window manager's working area (_NET_WORKAREA).
    QRect Bildschirm() const;
    QRect Arbeitsbereich() const;
    // Whether a window manager runs (it names itself on the root window).
    bool FenstermanagerLaeuft() const;

    // Mapped and viewable (the window and every ancestor mapped).
    bool Sichtbar(std::uint32_t fenster) const;
    // The window manager's frame of a top-level window (its ancestor below the root; the window
    // itself when unframed), in screen coordinates.
    std::uint32_t RahmenFenster(std::uint32_t fenster) const;
    QRect Rahmen(std::uint32_t fenster) const;
    // Mapped, viewable and in a frame of the window manager.
    bool Gerahmt(std::uint32_t fenster) const;
    // The client area in screen coordinates.
    QRect Innen(std::uint32_t fenster) const;
    // The root's children from bottom to top (the frames in stacking order).
    std::vector<std::uint32_t> Stapel() const;
    // Whether the frame of `a` lies above that of `b`.
    bool Ueber(std::uint32_t a, std::uint32_t b) const;
    // WM_TRANSIENT_FOR (0: none).
    std::uint32_t TransientFuer(std::uint32_t fenster) const;
    // The names of _NET_WM_STATE's atoms.
    std::vector<std::string> Zustand(std::uint32_t fenster) const;
    bool Maximiert(std::uint32_t fenster) const;
    // Maximised, its frame over the working area, and the program's own idea of its client
    // area the same as the X server's (Qt has taken the window manager's configure).
    bool MaximiertUndGemeldet(const QWidget& w) const;

    // A plain window of another program (made on this connection, a client of its own), mapped
    // with its client area at `r`; 0 when it could not be made. Destroyed with this connection.
    std::uint32_t FremdesFenster(const QRect& r) const;
    // Asks the window manager to activate and raise a window, as a click on it in a task bar does.
    void Aktiviere(std::uint32_t fenster) const;
    // Asks for a new size of a window's client area, as another program may (the window manager
    // decides and configures it).
    void Groesse(std::uint32_t fenster, QSize groesse) const;
    // Asks the window manager to move a window's client area to `client`, as another program does
    // (_NET_MOVERESIZE_WINDOW, from a pager).
    void BewegeAlsAnderes(std::uint32_t fenster, QPoint client) const;
    // Drags a framed window by the middle of its title bar with the X server's pointer (XTEST), as
    // the user does: pressed, moved by `weg` in `schritte` steps, released; false without XTEST.
    bool ZieheTitel(std::uint32_t fenster, QPoint weg, int schritte = 5) const;
    // Clicks the first button of the X server's pointer at `p` on the screen (XTEST), as the user
    // does; false without XTEST.
    bool Klicke(QPoint p) const;
    // Waits till the program has taken every event the X server sent it for the window `w` so
    // far (a mark set on the window reaches it after them), and what it posted on taking them:
    // where the X server and the window manager have gone on, the program has heard of it.
    bool Gleichstand(const QWidget& w) const;

private:
    std::uint32_t Atom(const char* name) const;
    std::string AtomName(std::uint32_t atom) const;
    std::vector<std::uint32_t> Eigenschaft32(std::uint32_t fenster, std::uint32_t name, std::uint32_t typ) const;
    // Sends the window manager the client message `nachricht` about `fenster` with `daten`.
    void AnDenFenstermanager(std::uint32_t fenster, const char* nachricht, std::initializer_list<std::uint32_t> daten) const;

    xcb_connection_t* x_ = nullptr;
    std::uint32_t wurzel_ = 0;
};

// The native window of a top-level widget.
std::uint32_t XFenster(const QWidget& w);

// How long the level waits for the X server, the window manager and the program: enough for a
// machine loaded several times over its cores (a wait ends as soon as its condition holds).
inline constexpr int WmGeduld = 30000;

// A rectangle for a test's messages: "left,top width x height".
std::string RechteckText(const QRect& r);

// Processes events until `bedingung` holds, at most `ms` milliseconds; the last answer.
bool WarteBis(const std::function<bool()>& bedingung, int ms = WmGeduld);

} // namespace testhilfe
