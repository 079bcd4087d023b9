#pragma once

#include <string>

#include "sektra2/engine/NeuMaterialDialog.h"

// The frame program's side of the section library's material-law editor: the storing of a
// confirmed dialog into BaustoffListe.
namespace rahmex {

// Initial modulus of a law (shared with the section library).
using sektra2::AnfangsModul;

// OK of the dialog on a working copy it has read and checked: records the undo step and writes
// the material at `position` of BaustoffListe (−1 appends a new one); false for a position that
// names no material.
bool SpeichereBaustoff(const sektra2::TMaterial& gelesen, int position);

} // namespace rahmex
