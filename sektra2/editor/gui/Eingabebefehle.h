#pragma once

namespace platform {
class Formular;
}

// The material windows and the two section wizards: their entries in the window register and
// their items in the editor's Input menu.
namespace sektra2 {

// Builds the window of the entry when it is one of TAuswahlMat, TMaterialTabelle, TProfile
// and TfrmSchleuderbeton; false for any other entry.
bool BaueMaterialUndAssistenten(platform::Formular& f);
// Adds "Komplette Querschnitte", "Schleuderbetonstützen" and "&Baustoffe" to the editor's
// Input menu (created when no other part made it), each opening its window modally.
void VerbindeMaterialUndAssistenten();

} // namespace sektra2
