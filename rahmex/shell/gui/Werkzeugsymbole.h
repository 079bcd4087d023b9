#pragma once

#include <QIcon>
#include <QString>

#include <string>

namespace rahmex {

// The picture of a tool-bar button by the button's name: the program's own SVG drawing
// (resource ":/werkzeuge/<name>.svg"); an empty icon for a name without one.
QIcon Werkzeugsymbol(const std::string& name);
QString WerkzeugsymbolDatei(const std::string& name);

} // namespace rahmex
