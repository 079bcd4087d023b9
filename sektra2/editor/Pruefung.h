#pragma once

#include <string>

// Input checks before the section analyses. Each collects every fault, one per line, into
// Text and returns true when Text stays empty.
namespace sektra2 {

// Orients the polygons and sums their signed areas (m²).
double NettoPolygonflaeche();
// Before the load-based analyses: area, load or prestrain, materials, tensile material,
// strain limits. Switches the interactive strain mode off for the faults that end it.
bool PruefeQuerschnitt(std::string& Text);
// Before the analyses that need no load: area, materials, tensile material.
bool PruefeMaterialien(std::string& Text);
// Before every analysis: the values of the editor's section that nothing can be calculated with,
// checked as the library checks a section file (QuerschnittBerechenbar, naming the edited
// section); on a fault the result is cleared and the interactive strain mode switched off.
bool WerteBerechenbar();
// DehnungInteraktiv := false and the window's menu item unticked.
void InteraktivAusschalten();

} // namespace sektra2
