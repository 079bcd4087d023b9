#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rahmex/model/Globals.h"

namespace rahmex::test {

// Fills the global model with every kind of item. Every stored field has a value of its own;
// the model is a fixed point of the reader's repairs (occupation recomputed, shown load
// cases, hidden combinations, E-modulus of the parabola-rectangle law from its parameters),
// so that it reads back byte for byte. Fields the file does not store hold values that are
// not their defaults.
void BaueVollesModell();

// Copies that keep only the fields the model file stores; every other field at its default.
TKnoten NurGespeichert(const TKnoten& k);
TBelastung NurGespeichert(const TBelastung& b);
TQuerschnitt NurGespeichert(const TQuerschnitt& q);
TLastfall NurGespeichert(const TLastfall& lf);
TKnotenlast NurGespeichert(const TKnotenlast& k);
TBeschriftung NurGespeichert(const TBeschriftung& b);
sektra2::TMaterial NurGespeichert(const sektra2::TMaterial& m);

// Every field of two materials.
bool Gleich(const sektra2::TMaterial& a, const sektra2::TMaterial& b);

// The model fields of a bar (loads compared by the caller).
void ErwarteStabfelder(const TStab& ist, const TStab& soll);

// The writer's bytes of the global model followed by its annotations.
std::vector<std::uint8_t> Modellbytes();

} // namespace rahmex::test
