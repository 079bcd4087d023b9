#pragma once

#include <functional>
#include <string>

namespace platform {
class Picture;
}

namespace rahmex {

// Where copies as picture go: the picture viewer of the utility library (ShowMetaFile), which
// opens a new viewer window with its own copy under the title. The program installs it at
// start-up; tests record what is handed over. Without one nothing is shown.
using TBildAnzeige = std::function<void(const std::string& titel, const platform::Picture& bild)>;

// Hands the picture to the installed viewer.
void ZeigeBild(const std::string& titel, const platform::Picture& bild);
// Installs a viewer (an empty one removes it); returns the previous one.
TBildAnzeige SetzeBildAnzeige(TBildAnzeige anzeige);

} // namespace rahmex
