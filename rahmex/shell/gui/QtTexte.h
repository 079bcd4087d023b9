#pragma once

#include <QString>

#include <string>

#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

// A text of the program (UTF-8) as a widget's text.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// The caption in the program's language.
inline QString T(const char* de, const char* en) { return Q(SprachText(de, en)); }

} // namespace rahmex
