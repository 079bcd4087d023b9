#pragma once

class QWidget;

namespace platform {

// A window opened while a modal window runs belongs to that window: it stays usable (a modal
// window blocks every window but its own) and in front of it, and it goes with it.
// When that window closes while another modal window stays open (a dialog of a modal editor),
// the window passes on to that one. Does nothing when no modal window is open or the window
// already belongs to it.
void GehoertZumModalenFenster(QWidget& fenster);

// Makes `fenster` a window of `besitzer` (kept a top-level window with its own flags).
void GehoertZu(QWidget& fenster, QWidget& besitzer);

} // namespace platform
