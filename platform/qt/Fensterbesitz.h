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

// A window opened by a command belongs to the window it is opened from: to the modal window while
// one runs (above), else to the main window it is opened from (HauptfensterVon), as a tool window
// that the window manager keeps in front of it. Nothing when there is neither.
void GehoertZumOeffnendenFenster(QWidget& fenster);

// Makes `fenster` a window of `besitzer`: a top-level tool window (a dialog stays a dialog) with
// its other flags, transient for `besitzer`, so that the window manager keeps it in front of it.
// A shown window is handed over without being hidden: it stays mapped where it is, and its
// widget parent follows once it is hidden.
void GehoertZu(QWidget& fenster, QWidget& besitzer);

// Sets the window flags; a shown window keeps its native window and stays mapped (QWidget::
// setWindowFlags hides it and shows it again).
void SetzeFensterart(QWidget& fenster, Qt::WindowFlags art);

// Makes `fenster` a window of type `typ` (its other flags kept) shown over `vor` (none: nullptr):
// Qt's transient parent is `vor` (a modal `vor` does not block it), and the window manager keeps
// it in front of `vor` only as a tool or dialog window; a plain window names no owner
// (WM_TRANSIENT_FOR), so `vor` may cover it. A shown window stays mapped and learns the new owner
// at once; a hidden one takes `vor` as its widget parent.
void SetzeFensterartVor(QWidget& fenster, Qt::WindowType typ, QWidget* vor);

} // namespace platform
