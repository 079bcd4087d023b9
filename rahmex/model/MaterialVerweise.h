#pragma once

#include <vector>

namespace rahmex {

struct TQuerschnitt;

// Field of a section that holds a material position.
enum class VerweisOrt { MaterialBeton, MaterialStahl, ExtraVar };

// One material reference of a section that counts (renumbered by the material list).
struct MaterialVerweis {
    VerweisOrt Ort = VerweisOrt::MaterialBeton;
    int Slot = 0;               // ExtraVar slot (1..50) when Ort is ExtraVar
    bool Grenzzustand = false;  // material for the ultimate limit state
    bool DarfFehlen = false;    // a negative position means "no material" (bar groups of type 6)

    bool operator==(const MaterialVerweis&) const = default;
};

// The material references that count for the section's type, in a fixed order:
// type 2: MaterialBeton, MaterialStahl, and ExtraVar[32], [34] when ExtraVar[33] = 1;
// type 4: MaterialBeton, MaterialStahl;
// type 6: MaterialBeton, ExtraVar[16], [26], [36], and [22], [32], [42], [34] when ExtraVar[33] = 1;
// types 1, 3, 5, 7: none.
std::vector<MaterialVerweis> MaterialVerweise(const TQuerschnitt& q);

// Position in BaustoffListe that the reference holds (KeinePosition for a value that is no number).
int VerweisPosition(const TQuerschnitt& q, const MaterialVerweis& v);
// Writes a position into the referenced field.
void SetzeVerweisPosition(TQuerschnitt& q, const MaterialVerweis& v, int position);

} // namespace rahmex
