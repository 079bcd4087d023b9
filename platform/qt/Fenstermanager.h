#pragma once

#include <QMargins>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QObject;
class QWidget;

// What the X window manager does with the program's windows, a while after the program asked,
// and the waits for it. Without X11 or without a window manager nothing is waited for.
namespace platform {

// A window the program hides is withdrawn by the window manager afterwards (its WM_STATE removed
// or Withdrawn). Shown again before that, it may come back unmapped or lose the state it is shown
// in: the window manager, still withdrawing it, erases the state written for the new showing
// (openbox erases _NET_WM_STATE and WM_STATE).
// And a window shown is placed on the screen by the window manager a while later (framed,
// configured in its state, mapped): until then the program's idea of its geometry is the one
// from before, so windows placed beside it wait for it.

// Whether the window manager still holds `fenster` though the program has hidden it: false for
// a shown window, one never managed or already withdrawn, without X11 or without a window manager.
bool WirdZurueckgezogen(const QWidget& fenster);

// Runs `weiter` on the GUI thread once the window manager has withdrawn every hidden window of
// `fenster`, told by its event (the change of WM_STATE), without blocking the event loop: at once
// when it holds none of them. `weiter` is dropped when `kontext` goes first. A window manager
// that has not answered after `ms` milliseconds (one that hangs or has gone) lets it run.
void NachRueckzug(const std::vector<QWidget*>& fenster, QObject& kontext, std::function<void()> weiter,
                  int ms = 10000);

// Runs `weiter` the same way once the window manager shows the shown window `fenster` (its
// WM_STATE Normal or Iconic) and the program has taken the geometry it gave it (the widget's
// geometry is the X server's; its configure may reach the widget after the WM_STATE): at once
// when both hold already, when `fenster` is hidden, without X11 or without a window manager.
void NachAbbildung(QWidget& fenster, QObject& kontext, std::function<void()> weiter, int ms = 10000);
// The same once the window manager shows it, whatever geometry the program has taken by then:
// every place the window system reports after that is one where the window manager shows it.
void NachVerwaltung(QWidget& fenster, QObject& kontext, std::function<void()> weiter, int ms = 10000);

// The frame the window manager puts around the window (_NET_FRAME_EXTENTS), as soon as it has
// named it: it may not have told the program yet.
std::optional<QMargins> RahmenDesFenstermanagers(const QWidget& fenster);

// The frame the window manager will put around `fenster`, which the program has yet to map, asked
// of it before the window is shown (_NET_REQUEST_FRAME_EXTENTS, for a stand-in with the window's
// properties) and written on the window; the answer is waited for at most `ms` milliseconds. None
// when it does not answer in time, for a window already mapped, without X11 or without a window
// manager.
std::optional<QMargins> ErfrageRahmen(const QWidget& fenster, int ms = 1000);

// The round trips to the X server the window rules have waited for since the program started
// (each a network round trip over a remote display): what a placement costs.
std::size_t WartendeAnfragen();

} // namespace platform
