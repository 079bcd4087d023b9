#pragma once

#include <functional>
#include <string>

namespace rahmex {

// The section library's editor edits its materials with the program's material dialog.
void VerleiheMaterialdialog();
// Frees the material list, the material table, the material dialog and the tension-stiffening
// dialog (after their entries are gone) and ends the lending.
void EntferneMaterialfenster();

// Where the material dialog's value table goes (title, text): the program's text window; the
// library's text window while nothing is set.
std::function<void(const std::string&, const std::string&)>& WertetabellenAusgabe();
void ZeigeWertetabelle(const std::string& titel, const std::string& text);

} // namespace rahmex
