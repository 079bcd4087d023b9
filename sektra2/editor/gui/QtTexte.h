#pragma once

#include <QString>

#include <string>

namespace sektra2 {

// A text of the library (UTF-8) as a widget's text.
QString Q(const std::string& s);

} // namespace sektra2
