#pragma once

#include "tavolo/gui/Textausgabe.h"

namespace rahmex {

// The frame program's text window (shared with the section library, which has its own).
using tavolo::ausgabe::TTextausgabe;

// The program's text window over TextListe; created on first use (needs a QApplication).
TTextausgabe& Textausgabe();
// Destroys it (end of the program, test fixtures).
void EntferneTextausgabe();

} // namespace rahmex
