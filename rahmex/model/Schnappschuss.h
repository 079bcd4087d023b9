#pragma once

#include "rahmex/model/ModellZiel.h"

namespace rahmex {

// Copies the model `quelle` into `ziel` (a different model) through the model file's writer
// and reader: the model and its annotations are written into bytes in memory and read back
// without the reader's repairs; the fields the file does not hold (selection flags, load
// comments, pixel positions of nodes, derived values of sections and materials, ...) are
// then taken from `quelle` as the undo ring keeps them. False, with `ziel` unchanged, when
// the bytes cannot be read back.
bool KopiereModell(const ModellBezug& quelle, const ModellZiel& ziel);

} // namespace rahmex
