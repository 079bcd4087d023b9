#pragma once

#include <string>
#include <vector>

#include "sektra2/engine/TMaterial.h"

// The material list's work on the model: rows, the used marks, new materials, deletion and
// moving with the sections' material references, and the import from the material library.
namespace rahmex {

// A dividing row: a name of exactly 40 minus signs.
bool IstTrennzeile(const sektra2::TMaterial& m);

// Flags of the materials that a reference that counts points to.
std::vector<bool> BenutzteMaterialien();
// Rows of the material list (number, used mark, law label, name).
std::vector<std::string> Materialzeilen();
// Rows of the material table over BaustoffBibliothek.
std::vector<std::string> MaterialTabellenZeilen();

// A material with the defaults of New.
sektra2::TMaterial NeuesMaterial();

// Deletes the selected materials after asking (undo step), keeping used ones with a message
// each; true when the user confirmed.
bool LoescheMaterialien(const std::vector<int>& auswahl);
// Exchanges the material at i with its neighbour (richtung −1 up, +1 down) and the sections'
// references with it; the model counts as changed, no undo step. The new position, or −1.
int VerschiebeMaterial(int i, int richtung);
// Appends copies of the library materials at the given rows, one undo step each, with their
// initial modulus.
void ImportiereMaterialien(const std::vector<int>& zeilen);

} // namespace rahmex
