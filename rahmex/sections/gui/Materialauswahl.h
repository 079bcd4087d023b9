#pragma once

#include "sektra2/editor/gui/TAuswahlMat.h"
#include "sektra2/editor/gui/TMaterialTabelle.h"

namespace rahmex {

// The material list and its import table are the section library's windows; the program
// makes its own with the program's variants (its materials, captions, layout and placement).
using sektra2::TAuswahlMat;
using sektra2::TMaterialTabelle;
sektra2::AuswahlMatVariante ProgrammAuswahlMat();
sektra2::MaterialTabelleVariante ProgrammMaterialTabelle();

TAuswahlMat& AuswahlMat();
TMaterialTabelle& MaterialTabelle();
void EntferneAuswahlMat();
void EntferneMaterialTabelle();

} // namespace rahmex
