#pragma once

#include "sektra2/engine/Sektra2Export.h"

#include <functional>

namespace sektra2 {

// The language of a host program that opens the editor in its process: the library's windows
// start in the host's language and a switch in the editor switches the host as well, so that
// every window of one run speaks one language. Empty entries: the library's stored language.
struct GastSprache {
    std::function<bool()> Englisch;                  // the host's language now
    std::function<void(bool englisch)> Gewechselt;   // the editor switched to this language
};

// Set by the host (once per process, like the library's other globals).
SEKTRA2_EXPORT GastSprache& Gastsprache();

// The library's language for its messages outside the editor (section files read for the host).
SEKTRA2_EXPORT void SetzeBibliothekssprache(bool englisch);

} // namespace sektra2
