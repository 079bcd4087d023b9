#pragma once

#include <string>
#include <vector>

// The material lists of the section editor: the full lists ("n - name" of every material) and
// the short lists of concrete and of other materials, with the maps between a short list's
// item and the position in BaustoffListe.
namespace rahmex {

std::vector<std::string> VolleMaterialliste();
std::vector<std::string> BetonMaterialliste();
std::vector<std::string> StahlMaterialliste();

// Position of the i-th concrete / non-concrete material (i from 0); −1 when there is none.
int BetonIndexZuMaterialNr(int i);
int StahlIndexZuMaterialNr(int i);
// Concrete / non-concrete materials among the positions 0 to n, minus 1; −1 when the list is
// empty or n is no position.
int MaterialNrZuBetonIndex(int n);
int MaterialNrZuStahlIndex(int n);

} // namespace rahmex
