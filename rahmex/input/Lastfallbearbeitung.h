#pragma once

#include <string>
#include <vector>

// Changes of the global model's load cases and combinations that the combination editor and
// the load-case window make. Each records its undo step before it changes the model.
namespace rahmex {

// Deletes every user load case that is shown and empty, from the highest down, and renumbers
// every reference: loads above it move down by one, terms on it are removed from the
// combinations, combinations left without terms are deleted. The last user load case stays.
void LoescheLastfaelle();

// Exchanges the load cases a and b (numbers from 1): every load and combination term that
// names one names the other, the terms are sorted again, and both items exchange their
// fields, so that each name stays with its loads. No undo step.
void TauscheLastfaelle(int a, int b);
// Exchanges the combinations at positions a and b (from 0). No undo step.
void TauscheLFKombi(int a, int b);

// Moves the load case of list entry `eintrag` (from 0, load case eintrag + 1) up (richtung
// −1) or down (+1); records an undo step and marks the model changed. The entry's new
// index, or `eintrag` when it cannot move.
int VerschiebeLastfall(int eintrag, int richtung);
// The same for the combination at list entry `eintrag`.
int VerschiebeLFKombi(int eintrag, int richtung);

// Result of applying a combination expression.
enum class KombiErgebnis { Leer, Uebernommen, Fehler };
// "Übernehmen" on the combinations page: reads the expression into the combination at entry
// `aktuell` (from 0; −1 appends a new one). A faulty expression shows the message and leaves
// the model unchanged.
KombiErgebnis WendeKombinationAn(int aktuell, const std::string& ausdruck, const std::string& name);
// "Neue LFK": appends a combination named "Bezeichnung LFK" / "Description LCC"; its entry.
int NeueKombination();
// "Löschen" on the combinations page: asks, then deletes the combinations of the given entries.
bool LoescheKombinationen(const std::vector<int>& eintraege);

// "Übernehmen" on the load-case page: names the load case of entry `aktuell` (from 0; −1
// appends a new one).
void WendeLastfallNamenAn(int aktuell, const std::string& name);
// "Neuer LF" on the load-case page: appends a load case with its standard name; its entry.
int NeuerLastfallImEditor();
// "Löschen" on the load-case page: deletes load case n (from 2) with its loads after asking
// when it holds loads; the shown flags of the others stay. False when nothing was deleted.
bool LoescheLastfallImEditor(int n);

// Puts the standard name on every user load case without a name.
void BenenneLeereLastfaelle();

} // namespace rahmex
