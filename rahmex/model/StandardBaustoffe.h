#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Sammlung.h"
#include "sektra2/engine/TMaterial.h"

namespace rahmex {

// Reads the materials of a material library (a section file) into a new collection that
// belongs to the caller; a missing file gives an empty collection.
using BaustoffLeser =
    std::function<std::unique_ptr<platform::Sammlung<sektra2::TMaterial>>(const std::string& datei)>;

// Replaces the reader (tests); an empty function restores the cross-section library's.
void SetzeBaustoffLeser(BaustoffLeser leser);

// Name of the default material file of a new model: ProgrammVerzeichnis + "Rahmex-Baustoffe.qsk".
std::string StandardBaustoffDatei();

// Appends a copy of every material of the default material file (read by the cross-section
// library's LeseBaustoffe) to BaustoffListe, in order; AktMaterial is left on the last one
// appended. Whoever calls it links the cross-section library.
void LeseStandardBaustoffe();

} // namespace rahmex
