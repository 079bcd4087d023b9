#pragma once

#include "rahmex/model/ModellZiel.h"

namespace rahmex {

// Copies the model `quelle` into `ziel` (a different model) item by item through the records
// of the model file: each record is written into bytes and read back without the file
// reader's repairs, so the stored fields are what a file keeps of them. Of the fields no
// record holds, nodes, sections, load cases, materials and annotations keep every one (pixel
// positions, derived values, selection flags, ...); bars keep their length and selection flag,
// their loads the comment (cut to its file field) and the selection flag, nodal loads the
// selection flag, histories Benutzt and the criteria SteigungKehrwert; all else of those is
// at its default. False, with `ziel` unchanged, when a record cannot be read back (a
// load-step count outside 0..MaxLastschritte).
bool KopiereModell(const ModellBezug& quelle, const ModellZiel& ziel);

} // namespace rahmex
