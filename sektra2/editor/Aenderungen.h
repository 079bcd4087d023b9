#pragma once

#include <string>

// Change tracking, the undo ring of the edited section and the reset to a new section.
namespace sektra2 {

// Before every change of the section: changed state, buttons, snapshot of the unchanged
// section (undone steps are given up), hints.
void QuerschnittGeaendert();
// One step back / forward in the ring; nothing when the step is not possible.
void Rueckgaengig();
void Wiederherstellen();
// Hints of the two buttons: "<n> x Rückgängig", "<n> x Wiederherstellen" (English "Undo", "Redo").
std::string RueckgaengigHinweis(int anzahl);
std::string WiederherstellenHinweis(int anzahl);
// The two hints again in the current language (after a language switch).
void UebersetzeHinweise();
// Empty section "noname.qsk" with one load case and two reinforcement groups, tool 0, empty
// ring, standard limits; the view is not refitted.
void NeuerQuerschnitt();

} // namespace sektra2
