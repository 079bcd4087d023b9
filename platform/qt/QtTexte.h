#pragma once

#include <QString>

#include <string>

namespace platform {

// A UTF-8 text as a widget's text.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace platform
