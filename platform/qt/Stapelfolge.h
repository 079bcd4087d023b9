#pragma once

#include <functional>
#include <optional>

class QObject;
class QWidget;

// The order in which the X window manager stacks the program's windows (_NET_CLIENT_LIST_STACKING
// on the root window), read anew each time it changes, without waiting for the X server: the
// reply is taken once it has come. Without X11 or without a window manager the order is unknown.
namespace platform {

// Whether the frame of `w` lies above that of `unter`; nullopt where the order cannot be told
// (no X11, no window manager, one of them not stacked by it, or not yet read).
std::optional<bool> LiegtUeber(const QWidget& w, const QWidget& unter);

// Runs `geaendert` on the GUI thread, in a later turn of the event loop, each time the program
// has read a new stacking order; as long as `kontext` lives.
void BeiStapelaenderung(QObject& kontext, std::function<void()> geaendert);

} // namespace platform
