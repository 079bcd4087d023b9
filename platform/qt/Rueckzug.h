#pragma once

class QWidget;

namespace platform {

// Waits until the window manager has withdrawn a window just hidden (its WM_STATE gone or
// Withdrawn), at most `ms` milliseconds; at once for a shown window, without X11 or without a
// window manager. A window shown again before that may come back unmapped or lose the state
// it is shown in: the window manager, still withdrawing it, erases the state written for the new
// showing (openbox erases _NET_WM_STATE and WM_STATE).
void WarteAufRueckzug(const QWidget& fenster, int ms = 2000);

} // namespace platform
