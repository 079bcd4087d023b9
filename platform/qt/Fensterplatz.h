#pragma once

#include <QPoint>
#include <QRect>

#include "platform/core/Fensterregel.h"

class QWidget;

namespace platform {

// Where the windows of a program go: every top-level window keeps its frame inside the
// available area of its screen (the screen less task bars and panels).

// The available area of the screen the window is on (the primary screen's when it has none).
QRect VerfuegbarerBereich(const QWidget& w);

// The frame margins of a window: measured once the window system has framed it, else an
// estimated title bar and border.
Rahmenrand Rand(const QWidget& w);
// The frame of a window: its client area with the frame margins around it.
QRect Rahmen(const QWidget& w);

// The frame position that keeps the frame of size `rahmen` inside `bereich`, as near to
// `wunsch` as possible; a frame larger than the area goes to the area's top left corner.
QPoint InnerhalbDesBereichs(QPoint wunsch, QSize rahmen, const QRect& bereich);

// Moves the window so that its frame's top left corner is at `wunsch` or as near to it as the
// available area allows; a window larger than the area is made to fit it first where its
// minimum size allows. A maximised or full-screen window stays as it is.
void PlatziereFenster(QWidget& w, QPoint wunsch);
// The same by the frame's top right corner.
void PlatziereFensterRechts(QWidget& w, QPoint rechtsOben);
// Whether the window left the place its rule gave it: moved by another (the user, another program)
// to where the program never set it, however far, or placed by the program elsewhere since. One
// rule for every window.
bool VomBenutzerVerschoben(const QWidget& w);
// The program placed the window by its rule: its place is the program's again, not the user's.
void NachRegelPlatziert(QWidget& w);
// Keeps the window where it is, moved inside the available area.
void HalteImBereich(QWidget& w);
// Centres the window in the available area.
void ZentriereFenster(QWidget& w);

// The top left corner of a main window's working area on the screen, below its menu bar and
// tool bars (its central widget; the frame's corner for a window without one): where a window
// opened from it keeps the menus and tools uncovered.
QPoint UnterDenLeisten(const QWidget& haupt);
// The window `w` is shown over (the widget of its transient parent), nullptr if none.
QWidget* Darunter(const QWidget& w);
// The main window `w` belongs to: the first shown QMainWindow among its owners (widget parents
// and transient parents), else among the active window and its owners, else the program's shown
// main window without parent; nullptr if there is none.
QWidget* HauptfensterVon(const QWidget& w);
// The available area below the bars of that main window: where its windows open.
QRect Arbeitsflaeche(const QWidget& w);

// A tool window of the main window: kept above `haupt` by the window manager (transient for it)
// but below the program's modal dialogs, which are raised above their main window. Call before
// the window is mapped (in its show event).
void UeberHauptfenster(QWidget& w, const QWidget* haupt);

} // namespace platform
