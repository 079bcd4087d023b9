#pragma once

#include <functional>
#include <initializer_list>

class QWidget;

namespace platform {

// A window that stands beside other windows by a rule (at the corner of a main window's drawing,
// at its right edge below its bars): placed again by the rule whenever one of `vorbilder` moves,
// changes its size, is shown or hidden, or the working area of a main window among them moves (its
// bars change height), whatever the window system tells late; till it is moved or placed elsewhere
// than its rule put it (VomBenutzerVerschoben), from then on it stays where it is. The rule places the window
// through `PlatziereFenster` or `PlatziereFensterRechts` and calls this after that, each time.
void Begleite(QWidget& w, std::initializer_list<QWidget*> vorbilder, std::function<void()> platziere);

// The windows following the main window `haupt` stand beside `w` too (the results window at its
// drawing's corner): they are placed again by their rules whenever the program places `w` anew,
// till the user moves `w`.
void PlatzGeben(QWidget& w, QWidget& haupt);

// Whether `w` still follows its windows by its rule (not moved or placed elsewhere since).
bool FolgtNochDerRegel(const QWidget& w);

} // namespace platform
