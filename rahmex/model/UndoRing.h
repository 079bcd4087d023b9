#pragma once

#include <string>

namespace rahmex {

// Called by every command before it changes the model: marks the model changed
// (Aenderung::NachAenderung), enables Save and stores the unchanged model under the
// description of the change.
void SystemGeaendert(const std::string& beschreibung);

// Stores the current model as a snapshot in the next slot of the ring (the current slot while
// redo steps exist, which are dropped); the description is cut to 100 characters.
void SpeichereUndoSchritt(const std::string& beschreibung);

// Replaces the model by the snapshot in slot UndoPosition. The restored state differs from
// the file, so the model counts as changed afterwards; the undo counters stay. Results are
// dropped: the snapshot holds none for its bars.
void StelleUndoSchrittHer();

// Undo and redo commands of the main window (counters, button hints, restore). False when
// no step is available.
bool Rueckgaengig();
bool Wiederherstellen();

// Empties the ring (New, start-up): no steps, UndoPosition 31, both buttons disabled.
void LeereUndoRing();

} // namespace rahmex
