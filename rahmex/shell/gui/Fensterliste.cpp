/*
 * Holds the window register and language order for the whole program and hands out references.
 */
#include "rahmex/shell/gui/Fensterliste.h"

namespace rahmex {

namespace {

platform::FormRegister formulare;
std::vector<std::string> sprachreihe;

} // namespace

platform::FormRegister& Formulare() { return formulare; }

std::vector<std::string>& Sprachreihenfolge() { return sprachreihe; }

} // namespace rahmex
