#pragma once

#include <string>
#include <vector>

#include "platform/core/Picture.h"
#include "sektra2/engine/TMaterial.h"

// The stress-strain diagram of chosen materials of the model, as one picture for the viewer.
namespace rahmex {

// Tick step for the target spacing d: 1, 2, 2.5, 5, 10 … upwards, 1, 0.5, 0.25, 0.2, 0.1 …
// downwards.
double Teilungsschritt(double d);

// Dashed line from (x1, y1) to (x2, y2), dashes and gaps `strich` pixels long.
void ZeichneStrichlinie(platform::Canvas& c, int x1, int y1, int x2, int y2, int strich);
// Labelled point: leader, boxed "strain / stress" below (richtung 1) or above it, red cross;
// nothing for a stress of 0 (N/mm²).
void ZeichneWertepunkt(platform::Canvas& c, int x, int y, int richtung, double dehnung, double spannung);

// Prepares the materials and draws those of BaustoffListe whose entry in `auswahl` is 1 into
// a picture of the size of the settings (picture width, height and font size). AktMaterial is
// left on the last material drawn.
platform::Picture ZeichneMaterialgesetz(const std::vector<int>& auswahl);

// Draws the given prepared materials in the same way (a probe of the material dialog).
platform::Picture ZeichneMaterialien(const std::vector<const sektra2::TMaterial*>& gewaehlt);

// Title of the viewer window that shows the diagram.
inline const char* MaterialDiagrammTitel() { return "Material"; }

} // namespace rahmex
