#pragma once

namespace platform {
class Formular;
class FormRegister;
}

// The material windows and the two section wizards: their entries in the window register (the
// editor's Input menu opens them by name).
namespace sektra2 {

// Builds the window of the entry when it is one of TAuswahlMat, TMaterialTabelle, TNeuMaterial,
// TMitwirkungBeton, TProfile and TfrmSchleuderbeton; false for any other entry.
bool BaueMaterialUndAssistenten(platform::Formular& f);
// Joins the material-law editor to its tension-stiffening dialog, the text window and the
// manual, and lets the material list and the section dialogs edit with it (after all windows
// exist); Trenne undoes it before the windows go.
void VerbindeMaterialEditor(platform::FormRegister& formulare);
void TrenneMaterialEditor();
} // namespace sektra2
