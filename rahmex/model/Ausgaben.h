#pragma once

#include <string>

#include "platform/core/Picture.h"

namespace rahmex {

// A titled text of the output windows.
struct TTextString {
    std::string s;
    std::string DateiName;
    std::string Titel;
    int Gespeichert = 0;
};

// A stored picture of the output windows.
struct TMetaFileArray {
    platform::Picture MF;
};

} // namespace rahmex
