#pragma once

#include <string>
#include <vector>

#include "platform/qt/FormRegister.h"

namespace rahmex {

// The program's windows, one entry each in their creation order (the main window first); the
// program's start fills it from its window table.
platform::FormRegister& Formulare();
// The windows whose language methods the language switch calls, in its order (set with the
// entries).
std::vector<std::string>& Sprachreihenfolge();

} // namespace rahmex
