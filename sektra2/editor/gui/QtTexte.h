#pragma once

#include <QString>

#include <string>

namespace sektra2 {

// A text of the library (UTF-8) as a widget's text.
QString Q(const std::string& s);

// The caption of a window's action or menu (by object name) in both languages.
struct Aktionstext {
    const char* name;
    const char* de;
    const char* en;
};

} // namespace sektra2
