#pragma once

namespace platform {
class FormRegister;
}

// The material-law editor joined to the library's other windows.
namespace sektra2 {

// Joins the material-law editor to its tension-stiffening dialog, the text window and the
// manual, and lets the material list and the section dialogs edit with it (after all windows
// exist); Trenne undoes it before the windows go.
void VerbindeMaterialEditor(platform::FormRegister& formulare);
void TrenneMaterialEditor();
} // namespace sektra2
