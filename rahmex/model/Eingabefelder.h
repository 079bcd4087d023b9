#pragma once

#include <optional>
#include <string>

#include "rahmex/model/Kriteriengrenzen.h"

// Reading of the numbers a dialog field holds, against the field's range; a fault is one line
// in the current language that names the field, for the one message a dialog shows.
namespace rahmex {

// The whole trimmed text as one number with ',' or '.' as the decimal separator (and an
// optional exponent); none for anything else and for numbers outside the Double range.
std::optional<double> LiesEingabeZahl(const std::string& text);

// Integer field: the value, or the fault line ("<name>: …") in `fehler`.
std::optional<int> LiesGanzzahlFeld(const std::string& name, const std::string& text, const Kriteriumsgrenze& g,
                                    std::string& fehler);
// Number field: the value, or the fault line in `fehler`.
std::optional<double> LiesZahlFeld(const std::string& name, const std::string& text, const Kriteriumsgrenze& g,
                                   std::string& fehler);

} // namespace rahmex
