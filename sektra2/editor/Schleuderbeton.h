#pragma once

#include "platform/core/Canvas.h"

#include <array>
#include <string>
#include <vector>

// The spun-concrete wizard without its window: input as typed, the check of every input before
// anything is removed, the build of the ring section, the value labels and the preview.
namespace sektra2 {

struct SchleuderbetonEingabe {
    int Beton = -1;                        // position in EditorBaustoffListe
    std::string Da, Di, Punkte = "12";
    std::array<int, 3> Stahl{-1, -1, -1};  // positions in EditorBaustoffListe
    std::array<std::string, 3> DM, Anzahl{"0", "0", "0"}, D1, Eps;
    bool Rahmex = false;                   // simplified geometry: at most 12 points and bars per group
};

// Light red of a field whose value cannot be built.
inline constexpr platform::Farbe FeldRot = 14540287;

// Faults in the current language (materials, diameters, wall, bar area, counts 8..98 and
// 0..500 as whole numbers); empty when the section can be built.
std::vector<std::string> PruefeSchleuderbeton(const SchleuderbetonEingabe& e);
// Checks (all faults in one error box, section untouched, false), then records the step and
// replaces points, polygons and groups by the ring, its bars and groups; materials and load
// cases stay.
bool CreateSchleuderbeton(const SchleuderbetonEingabe& e);
// OK: builds, orients the polygons, frees the view, refits and repaints.
bool SchleuderbetonOK(const SchleuderbetonEingabe& e);

// Texts of the five value labels for the two diameters as typed: area, weight, wall, I, W.
std::array<std::string, 5> SchleuderbetonWerte(const std::string& da, const std::string& di);
// The diameter fields are light red unless D.a > D.i or both are 0.
bool DurchmesserGueltig(const std::string& da, const std::string& di);
// "A.s,ges = " N " x" a " cm² = " N·a " cm²"; empty when the count is no whole number.
std::string StabflaechenText(const std::string& dm, const std::string& anzahl);

// Preview on a paint box of b × h pixels.
void ZeichneSchleuderbeton(platform::Canvas& c, int b, int h, const SchleuderbetonEingabe& e);

} // namespace sektra2
