#pragma once

#include <span>
#include <string>

#include "platform/qt/FormRegister.h"

namespace rahmex {

// The 61 windows of the frame program in their creation order (the main window first).
std::span<const char* const> Fensterreihenfolge();
// The windows whose language methods the language switch calls, in its order (53).
std::span<const char* const> Sprachreihenfolge();

// The program's windows.
platform::FormRegister& Formulare();

// Creates an entry for every window after the main window, in their order: windows not built
// yet get an empty language method when they have one, and show and close hooks that keep
// the open-flags (load-case window, results window, Mini-CAD window) and the state of the
// stored-results window right.
void ErzeugeFenster();

} // namespace rahmex
