#pragma once

#include <string>

namespace rahmex {

// Replaces the model by a new one: empty collections, load cases 0 and 1, default criteria
// and load history, caption "Rahmex - [noname]", result menus off, result and load-case
// windows closed, the default materials of "Rahmex-Baustoffe.qsk", undo ring empty.
void NeuesSystem();
// NeuesSystem without closing or resetting windows (start-up with a file on the command line).
void InitSystem();

// 0 = go on (no such file, or overwriting confirmed), 1 = cancel, 2 = choose another name.
int FrageUeberschreiben(const std::string& name);
// 0 = go on (nothing to save, No, or saved), 1 = cancel the command that asked (also when
// the model could not be saved).
int FrageAenderungenSpeichern();
// Saves the model under the name (asks before overriding a write protection, and before
// writing annotations over an annotation file that could not be read when the model was
// opened). True when saved: status saved, caption, results file name. A failed save shows its
// message and leaves the model marked changed.
bool SpeichereSystem(const std::string& name);

// Reads the model file and, when it could be read, puts it in place of the current model
// (NeuesSystem, SystemDateiName, the model, working folder, view). A file that cannot be read
// leaves the current model as it was.
bool OeffneModell(const std::string& name);
// Opens recent file n (1..6); a missing file is reported and removed from the list.
void OeffneLetzteDatei(int n);
// Opens the backup written before the last calculation.
void OeffneSicherheitskopie();

// File commands of the main window; true when they went through.
bool BefehlNeu();
bool BefehlOeffnen();
bool BefehlSpeichern();
bool BefehlSpeichernUnter();

} // namespace rahmex
