#pragma once

#include <string>
#include <vector>

#include "platform/core/Picture.h"
#include "sektra2/engine/Materialdiagramm.h"
#include "sektra2/engine/TMaterial.h"

// The stress-strain diagram of chosen materials of the model, as one picture for the viewer.
namespace rahmex {

// Tick step of the diagram's grid (shared with the section library's diagram).
using sektra2::Teilungsschritt;

// Prepares the materials and draws those of BaustoffListe whose entry in `auswahl` is 1 into
// a picture of the size of the settings (picture width, height and font size). AktMaterial is
// left on the last material drawn.
platform::Picture ZeichneMaterialgesetz(const std::vector<int>& auswahl);

// The settings of those pictures: size, font, colours and pens of the settings, the program's
// ultimate strains and language.
sektra2::Diagrammparameter MaterialBildparameter();

// Draws the given prepared materials in the same way (a probe of the material dialog).
platform::Picture ZeichneMaterialien(const std::vector<const sektra2::TMaterial*>& gewaehlt);

// Title of the viewer window that shows the diagram.
inline const char* MaterialDiagrammTitel() { return "Material"; }

} // namespace rahmex
