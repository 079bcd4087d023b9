#pragma once

#include "platform/core/Picture.h"

#include <vector>

// The material-law diagram of the section editor (title "Material" in the viewer).
namespace sektra2 {

// Prepares the materials and draws those of EditorBaustoffListe whose flag is 1, with the library's
// picture size, font size, curve colours, pen widths and strain limits; concrete tension is
// drawn unreduced.
platform::Picture ZeichneMaterialgesetz(const std::vector<int>& flags);

} // namespace sektra2
