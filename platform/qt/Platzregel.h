#pragma once

#include <functional>

class QWidget;

namespace platform {

// A window the program places by a rule (below its main window's bars, at their right end):
// placed by the rule each time this is called, so that it follows its main window wherever that
// went meanwhile; once the user moved it, it stays where the user left it, kept inside the
// screen. Called when the window is shown; `regel` places it through `PlatziereFenster` or
// `PlatziereFensterRechts`.
void PlatziereNachRegel(QWidget& w, const std::function<void()>& regel);

// The program placed the window elsewhere by a rule of its own (a cascade): its place is the
// program's again, not the user's.
void VomProgrammPlatziert(QWidget& w);

} // namespace platform
