#pragma once

#include <string>

#include "platform/core/Picture.h"

namespace tavolo {

// A titled text of the output windows (the text window's documents).
struct TTextString {
    std::string s;
    std::string DateiName;
    std::string Titel;
    std::string TitelEnglisch;   // the title in English where it was named in both languages
    int Gespeichert = 0;
};

// A stored picture of the output windows (a page of the page preview).
struct TMetaFileArray {
    platform::Picture MF;
};

} // namespace tavolo
