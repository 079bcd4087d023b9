#pragma once

#include <string>

namespace tavolo {
class TPVWDruckFrm;
}

namespace rahmex {

// The program's page preview, created on first use (needs a QApplication).
tavolo::TPVWDruckFrm& PVWDruckFrm();
void EntfernePVWDruckFrm();

// Lays the text out on pages under the title and shows them in the page preview; an empty
// text prints nothing and says so.
void TextDrucken(const std::string& titel, const std::string& text);

} // namespace rahmex
