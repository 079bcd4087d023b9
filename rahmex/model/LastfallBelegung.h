#pragma once

#include "rahmex/model/ModellZiel.h"

namespace rahmex {

// Highest load-case number a combination may name; the load-case list grows up to it.
inline constexpr int MaxLastfallNummer = 9999;

// Recomputes TLastfall::Belegt (loads of bars and nodal loads refer to it) and
// TLFKombi::Belegt (one of its load cases is occupied), and appends empty, hidden load
// cases until every load case that a combination names exists (numbers outside
// 0..MaxLastfallNummer are left to the model check).
void PruefeLastfallBelegung(const ModellZiel& m);
// The same for the global model.
void PruefeLastfallBelegung();

} // namespace rahmex
