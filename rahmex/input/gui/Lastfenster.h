#pragma once

// The single-load, line-load and nodal-load dialogs in the program's window register.
namespace rahmex {

// Enters the three dialogs with their language methods; frees them again.
void RegistriereLastfenster();
void EntferneLastfenster();

} // namespace rahmex
