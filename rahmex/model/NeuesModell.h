#pragma once

namespace rahmex {

// Gives the global model the state of a new model: collections emptied, load case 0 and a
// shown load case 1 (the current one), the default criteria from the settings, one default
// load history, status "new", undo ring empty. The window work of New and the default
// materials are the caller's.
void NeuesModell();

} // namespace rahmex
