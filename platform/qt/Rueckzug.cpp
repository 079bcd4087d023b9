/*
 * Polls the WM_STATE property of a hidden window over Qt's own X connection, blocking the calling
 * thread, until the property is cleared or the time is up. Without xcb in the Qt build it does
 * nothing.
 */
#include "platform/qt/Rueckzug.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace platform {

namespace {

#if QT_CONFIG(xcb)
xcb_atom_t Atom(xcb_connection_t* x, const char* name)
{
    // The 1 asks for the atom only if it already exists; otherwise, or without a reply, the result
    // is XCB_ATOM_NONE, on which the wait is skipped.
    xcb_intern_atom_reply_t* a =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(a);
    return atom;
}

// The window is managed: WM_STATE set and not WithdrawnState (0).
bool Verwaltet(xcb_connection_t* x, xcb_window_t fenster, xcb_atom_t wmState)
{
    // A missing property comes back with format 0 and so counts as not managed, as does a failed
    // request.
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(x, xcb_get_property(x, 0, fenster, wmState, wmState, 0, 2), nullptr);
    bool verwaltet = false;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
        verwaltet = *static_cast<const std::uint32_t*>(xcb_get_property_value(r)) != 0;
    std::free(r);
    return verwaltet;
}
#endif

} // namespace

void WarteAufRueckzug(const QWidget& fenster, int ms)
{
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    const QWindow* h = fenster.windowHandle();
    // The handle is tested before winId(), which would otherwise create a native window.
    if (!x11 || !x11->connection() || !h || !h->handle() || fenster.isVisible()) return;
    xcb_connection_t* x = x11->connection();
    const auto id = static_cast<xcb_window_t>(h->winId());
    const xcb_atom_t wmState = Atom(x, "WM_STATE");
    if (wmState == XCB_ATOM_NONE) return;
    xcb_flush(x);   // the unmap of the hide
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The state is asked for before the clock is read, so even ms = 0 makes one query.
    while (Verwaltet(x, id, wmState) && std::chrono::steady_clock::now() < ende)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
#else
    (void)fenster;
    (void)ms;
#endif
}

} // namespace platform
