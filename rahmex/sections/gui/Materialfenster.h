#pragma once

#include <functional>
#include <string>

#include "sektra2/editor/gui/TMitwirkungBeton.h"
#include "sektra2/editor/gui/TNeuMaterial.h"

namespace rahmex {

// The material-law editor and its tension-stiffening dialog are the section library's; the
// program makes its own pair and switches their language with its own.
using sektra2::TMitwirkungBeton;
using sektra2::TNeuMaterial;
TNeuMaterial& NeuMaterial();
TMitwirkungBeton& MitwirkungBeton();
// The material at `position` of BaustoffListe, or a new one (−1, or an invalid position), in
// the material-law editor, modally; its OK stores the working copy (undo step first, a new one
// appended). The dialog's Tag: 0 after OK, 1 after Cancel.
int BearbeiteProgrammMaterial(int position);

// Frees the four windows (after their entries are gone).
void EntferneMaterialfenster();

// Where the material dialog's value table goes (title, text): the program's text window; the
// library's text window while nothing is set.
std::function<void(const std::string&, const std::string&)>& WertetabellenAusgabe();
void ZeigeWertetabelle(const std::string& titel, const std::string& text);

} // namespace rahmex
