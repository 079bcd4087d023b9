#pragma once

#include "sektra2/engine/Sektra2Export.h"

// Global state of the cross-section library, defined once in Sektra2Globals.cpp.
namespace sektra2 {

// Language of the library: false German, true English.
extern bool SpracheEnglisch;

} // namespace sektra2
