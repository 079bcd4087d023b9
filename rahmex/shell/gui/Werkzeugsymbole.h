#pragma once

#include <QIcon>

#include <string>

namespace rahmex {

// The picture of a tool-bar button by the button's name.
QIcon Werkzeugsymbol(const std::string& name);

} // namespace rahmex
