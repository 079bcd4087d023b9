#pragma once

namespace sektra2 {

// Takes the file-transfer contents into the editor's section: items, title, the limits of the
// parameter block (repaired and clamped like the settings), current load case, settings 1, 2, 10.
void UebernehmeDateiDaten();
// Copies the editor's section into the (empty) file-transfer lists and fills the parameter block.
void UebergebeDateiDaten();

} // namespace sektra2
