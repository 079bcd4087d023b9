#pragma once

// What the window rules ask the X server (Qt's xcb platform only): the program's connection, the
// atoms, the replies waited for, each counted (WartendeAnfragen).

#include <QRect>
#include <QtGui/qtguiglobal.h>

#include <cstddef>
#include <optional>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

class QWidget;

namespace platform::xserver {

// The program's connection to the X server; nullptr on other platforms.
xcb_connection_t* Verbindung();

extern std::size_t wartende;

// The reply to a request, waited for: one round trip to the X server, counted.
template <class Antwort, class Keks>
Antwort* Warte(Antwort* (*antwort)(xcb_connection_t*, Keks, xcb_generic_error_t**), xcb_connection_t* x, Keks k)
{
    ++wartende;
    return antwort(x, k, nullptr);
}

// The atoms the window rules ask for, interned once for the program's connection.
struct Atome {
    xcb_atom_t wmState = XCB_ATOM_NONE, rahmen = XCB_ATOM_NONE, pruefung = XCB_ATOM_NONE;
};
const Atome& AtomeVon(xcb_connection_t* x);

// A window manager runs: it names itself on the root window.
bool FenstermanagerLaeuft(xcb_connection_t* x);

// The geometry of the window's client area at the X server; none when it has no native window.
std::optional<QRect> Servergeometrie(const QWidget& w, xcb_connection_t* x);

} // namespace platform::xserver
#endif
