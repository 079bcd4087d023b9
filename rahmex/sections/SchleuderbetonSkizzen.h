#pragma once

#include <optional>
#include <string>

#include "platform/core/Canvas.h"
#include "rahmex/model/Feld1.h"

// The to-scale sketches of the two spun-concrete pages and the values shown beside them.
namespace rahmex {

struct SBSeite;
struct SB2Seite;

// Caption of the area label of layer L of the fire page: the layer's steel area in cm².
std::string SBLagenText(const SBSeite& p, int L);
// Sketch of the fire page: outer ellipse, inner circle, ring boundaries and both bar layers
// (blue prestressing, black reinforcing steel, red outline when prestrained), axes.
void ZeichneSBQuerschnitt(platform::Canvas& c, int breite, int hoehe, const SBSeite& p);

// What the spun-concrete page shows beside its sketch.
struct SB2Infos {
    Feld1<std::string, 3> LabelAs{}, LabelS{}; // per group: its area, its bar spacing
    std::string Label116, Label113;             // area and wall, moment of inertia
    double Flaeche = 0.0;                       // concrete area, m²
    platform::Farbe Durchmesser = 0;            // colour of both diameter edits
    Feld1<std::optional<platform::Farbe>, 3> Abstand{}; // colour of a group's edge-distance edit
};
SB2Infos SB2Werte(const SB2Seite& p);
// Sketch of the spun-concrete page: ring, bars of the three groups (black, blue, maroon), dimension
// lines, axes and the reinforcement ratio.
void ZeichneSB2Querschnitt(platform::Canvas& c, int breite, int hoehe, const SB2Seite& p);

} // namespace rahmex
