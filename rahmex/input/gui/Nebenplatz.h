#pragma once

class QWidget;

namespace rahmex {

// Moves a dialog 5 pixels right of and below the main window's top left corner (inside the screen).
void PlatziereNebenHauptfenster(QWidget& dialog);

} // namespace rahmex
