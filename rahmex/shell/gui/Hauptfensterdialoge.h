#pragma once

namespace rahmex {

// The smaller dialogs of the main window (view settings, selection, about box, system info):
// attached to their entries of the window register with their language methods.
void RegistriereHauptfensterdialoge();
void EntferneHauptfensterdialoge();

} // namespace rahmex
