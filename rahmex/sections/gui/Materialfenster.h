#pragma once

#include <functional>
#include <string>

namespace platform {
class FormRegister;
}

namespace rahmex {

// Fills the entries of the material list, the material table, the material dialog and the
// tension-stiffening dialog with their windows and language methods.
void ErzeugeMaterialfenster(platform::FormRegister& formulare);
// Frees the four windows (after their entries are gone).
void EntferneMaterialfenster();

// Where the material dialog's value table goes (title, text): the program's text window; the
// library's text window while nothing is set.
std::function<void(const std::string&, const std::string&)>& WertetabellenAusgabe();
void ZeigeWertetabelle(const std::string& titel, const std::string& text);

} // namespace rahmex
