#pragma once

// The load and model assistants in the program's window register: parabola, variable line
// loads, dead load, load copy and soil-structure interaction.
namespace rahmex {

// Enters the five windows, with the language methods of those that have one; frees them again.
void RegistriereAssistentenfenster();
void EntferneAssistentenfenster();

} // namespace rahmex
