#pragma once

#include <Qt>

class QWidget;

namespace platform {

// A window opened while a modal window runs belongs to that window: it stays usable (a modal
// window blocks every window but its own) and in front of it, and it goes with it.
// When that window closes, the window passes on to another modal window that stays open (a
// dialog of a modal editor), else back to the window it belonged to before, else to the window
// the modal one was shown over (its transient parent), keeping its frame inside the screen. Does
// nothing when no modal window is open.
void GehoertZumModalenFenster(QWidget& fenster);

// Makes `fenster` a window of `besitzer`: a top-level tool window (a dialog stays a dialog) with
// its other flags, transient for `besitzer`, so that the window manager keeps it in front of it.
// A shown window is handed over without being hidden: it stays mapped where it is, and its
// widget parent follows once it is hidden.
void GehoertZu(QWidget& fenster, QWidget& besitzer);

// Sets the window flags; a shown window keeps its native window and stays mapped (QWidget::
// setWindowFlags hides it and shows it again).
void SetzeFensterart(QWidget& fenster, Qt::WindowFlags art);

} // namespace platform
