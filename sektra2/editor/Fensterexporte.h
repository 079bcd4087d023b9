#pragma once

#include "sektra2/engine/Sektra2Export.h"

// The window functions exported by libsektra2 (no arguments, no result).
extern "C" {

// Shows the section editor non-modally; creates the library's windows when they do not exist.
SEKTRA2_EXPORT void Sektra();
// Shows the section editor modally and returns when it is closed; its windows are freed then,
// so that the next call creates them anew. The section library's loaded sections stay.
SEKTRA2_EXPORT void SektraMODAL();
// Creates all windows of the library.
SEKTRA2_EXPORT void CreateFenster();

}
