#pragma once

#include <QPushButton>

namespace platform {

// A control with its object name: tests and the language methods find controls by it.
template <class W>
W* Benannt(W* w, const char* name)
{
    w->setObjectName(name);
    return w;
}

// A new control of type W in eltern, with its object name.
template <class W>
W* NeuBenannt(const char* name, QWidget* eltern)
{
    return Benannt(new W(eltern), name);
}

// A named push button that Enter does not press (Enter belongs to the edits).
inline QPushButton* Schaltknopf(const char* name, QWidget* eltern)
{
    auto* b = Benannt(new QPushButton(eltern), name);
    b->setAutoDefault(false);
    return b;
}

} // namespace platform
