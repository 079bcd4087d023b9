#pragma once

#include <span>

#include "platform/qt/Fensterzeile.h"

namespace rahmex {

class TGraphEingabe;

// One window of the frame program, declared once (name, place in the language switch, how it
// is built, its language method, how it is freed, show and close hooks).
using Fenstereintrag = platform::Fensterzeile<TGraphEingabe>;

// The program's windows in their creation order, the main window first (61).
std::span<const Fenstereintrag> Fenstertabelle();

// Fills the window register from the table: an entry for each window (the main window's entry
// exists already), then in the table's order each window with its language method and hooks,
// and the language switch's order.
void ErzeugeFenster(TGraphEingabe& haupt);
// Frees the windows of the table (after their entries are gone).
void EntferneFenster();

} // namespace rahmex
