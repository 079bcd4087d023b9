#pragma once

#include "sektra2/engine/Sektra2Export.h"
#include "sektra2/engine/TMaterial.h"

#include <functional>

#include <string>
#include <vector>

// The material list of the section editor without its window: entries, new materials, deletion
// and moving with the polygon and group references, and the import from the material library.
namespace sektra2 {

// A separator row of the library: a name of 40 minus signs.
bool IstTrennmaterial(const TMaterial& m);
// Prefix of a law in the lists ("Lin.-Elast. - ", …; empty for other types).
std::string Gesetzpraefix(int typ);
// Used by a polygon or by a reinforcement group other than group 0.
std::vector<bool> MaterialBenutzt();
// Entries of the material list: number, " * " when used, prefix (or 14 minus signs), name.
std::vector<std::string> MaterialEintraege();
// Entries of the import list over BaustoffBibliothek.
std::vector<std::string> BibliothekEintraege();

// A material with the defaults of "Neu".
TMaterial NeuesMaterial();
// A new material is kept after its editor closed when its modulus is not 0 or its name holds
// "PSEUDO" in any case.
bool NeuesMaterialBehalten(const TMaterial& m);

// The material-law editor (the library's TNeuMaterial, joined when the windows are created):
// edits the given material in place and returns true after its OK, false after Cancel.
using MaterialEditor = std::function<bool(TMaterial&)>;
void SetzeMaterialEditor(MaterialEditor editor);
// Runs the editor on a working copy of the material at `position` (−1: a new material) and
// stores the copy after OK (a new one only when it is kept). True when something was stored.
bool BearbeiteMaterial(int position);

// Stores the copy at `position` (−1 appends) with the undo step recorded first, the result
// flags cleared and the spun-concrete lists marked stale. False when nothing was stored.
bool SpeichereMaterial(const TMaterial& m, int position);

// "Löschen": asks (when the delete confirmation is on), records the step, then from the last
// selected to the first removes each material, a used one only after a warning with Yes (its
// references become −1), and renumbers later references. False when nothing was done.
bool LoescheMaterialien(const std::vector<int>& auswahl);
// Exchanges material i with its neighbour (richtung −1 up, +1 down) and the references to both;
// the section counts as changed (no undo step). The new position, or −1.
int VerschiebeMaterial(int i, int richtung);

// Import of the library rows (in list order), each copy with its AnfangsModul. A namesake in the section is overwritten in place
// after the question (Yes, No, Cancel, All): polygons and groups keep pointing at it; No keeps
// it and skips the row, Cancel ends the import (rows taken so far stay). Each taken row records
// its undo step before anything changes. False after Cancel.
bool ImportiereMaterialien(const std::vector<int>& zeilen);

} // namespace sektra2
