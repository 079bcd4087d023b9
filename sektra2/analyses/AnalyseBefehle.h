#pragma once

// The checks of the editor's analysis commands before their dialogs, and the interaction-surface
// commands.
namespace sektra2 {

// Design: the section's values (WerteBerechenbar), the section check and a load in the current
// load case; faults in an error box.
bool BemessungBereit();
// Stress resultants and the curve dialogs: the section's values, then the material check, its
// faults after "Abbruch der Berechnung:".
bool MaterialienBereit();
// The interaction surface with the optimised or the strain-index spacing; when the table is
// filled the numeric-results window shows its listing and the result is true (the 3-D view
// follows).
bool InteraktionsBefehl(bool optimiert);

} // namespace sektra2
