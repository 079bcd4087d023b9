#pragma once

#include <vector>

namespace rahmex {

// Draws the chosen materials of BaustoffListe (entry 1 in `auswahl`) and shows the diagram in
// a viewer window titled "Material".
void ZeigeMaterialgesetz(const std::vector<int>& auswahl);

} // namespace rahmex
