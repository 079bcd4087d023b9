#pragma once

#include <string>

namespace tavolo {
class TPVWDruckFrm;
}

namespace sektra2 {

// The library's page preview (nullptr before the windows are created).
tavolo::TPVWDruckFrm* PVWDruckFrm();

// Print command of the library's text window: lays the text out on pages in the library's
// layout and shows them in its page preview; an empty text prints nothing and says so.
void TextDrucken(const std::string& titel, const std::string& text);

} // namespace sektra2
