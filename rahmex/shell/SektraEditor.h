#pragma once

#include <functional>

namespace rahmex {

// The section editor of the cross-section library, shown modally (SektraMODAL): it creates
// its windows, runs until the user closes it and frees them. Empty while the editor is not
// part of the program; the commands that start it are disabled then.
std::function<void()>& SektraMODAL();

} // namespace rahmex
