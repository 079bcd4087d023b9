#pragma once

class QWidget;

namespace rahmex {

// Moves a dialog 5 pixels right of and below the top left corner of the main window's drawing
// area (inside the screen).
void PlatziereNebenHauptfenster(QWidget& dialog);

} // namespace rahmex
