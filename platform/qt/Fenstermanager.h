#pragma once

#include <QMargins>
#include <QPoint>

#include <cstddef>
#include <functional>
#include <optional>

#include "platform/qt/Fensterwarten.h"

class QObject;
class QWidget;

// The frame the X window manager puts around the program's windows. Without X11 or without a
// window manager none is known.
namespace platform {

// The frame the window manager puts around the window (_NET_FRAME_EXTENTS), as soon as it has
// named it: it may not have told the program yet.
std::optional<QMargins> RahmenDesFenstermanagers(const QWidget& fenster);
// Run `weiter` on the GUI thread once the window manager names the window's frame anew, or shows
// the window (sets its WM_STATE), told by its event, after the program has taken the events
// before it; dropped when `kontext` goes first.
void NachRahmen(const QWidget& fenster, QObject& kontext, std::function<void()> weiter);
void NachVerwaltung(const QWidget& fenster, QObject& kontext, std::function<void()> weiter);

// Where the window's client area stands at the X server now (one round trip); none without X11.
std::optional<QPoint> ClientAmServer(const QWidget& fenster);
// Sets the client position the program holds for the window at the X server before the window
// is mapped: a window manager withdrawing it may have left it elsewhere (by the gravity of another
// program's move), where the program, taking its position as unchanged, would ask nothing.
void SetzeClientAmServer(const QWidget& fenster);

// The round trips to the X server the window rules have waited for since the program started
// (each a network round trip over a remote display): what a placement costs.
std::size_t WartendeAnfragen();

} // namespace platform
