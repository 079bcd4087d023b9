#pragma once

// The property dialogs in the program's window register.
namespace rahmex {

// Enters the nine property dialogs and the support-width dialog with their language methods;
// frees them again.
void RegistriereEigenschaftsfenster();
void EntferneEigenschaftsfenster();

} // namespace rahmex
