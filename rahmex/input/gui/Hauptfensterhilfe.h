#pragma once

class QWidget;

// What the input dialogs do to the main window: its widget, its select button, the cursor of
// its drawing area.
namespace rahmex {

QWidget* HauptFenster();
// Ends a tool: edit mode 0, the select button pressed.
void BeendeWerkzeug();
// The select button pressed (the properties button comes up), the edit mode left as it is.
void DrueckeAuswahlKnopf();
// Cursor of the main window's drawing area.
void SetzeHauptCursor(int nummer);
// Moves a dialog to the top left corner of the main window's drawing area, below its menus and
// tool bar (inside the screen).
void PlatziereAmHauptfenster(QWidget& dialog);

} // namespace rahmex
