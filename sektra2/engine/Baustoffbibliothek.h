#pragma once

#include "platform/core/Sammlung.h"
#include "sektra2/engine/Sektra2Export.h"
#include "sektra2/engine/TMaterial.h"

#include <memory>
#include <string>

namespace sektra2 {

using BaustoffSammlung = platform::Sammlung<TMaterial>;

// The materials of a section file in a new collection that the caller owns. A missing file
// gives an empty collection without a message; a damaged one its read-error message and an
// empty collection.
SEKTRA2_EXPORT std::unique_ptr<BaustoffSammlung> LeseBaustoffe(const std::string& FileName);

// Appends the materials of ProgrammPfad + "Baustoffe.qsk" to BaustoffBibliothek.
void LeseBenutzerBaustoffe();
// Appends the materials of ProgrammPfad + "Standard-Baustoffe.qsk" to EditorBaustoffListe.
void LeseStandardBaustoffe();

} // namespace sektra2
