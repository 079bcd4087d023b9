#pragma once

#include <string>
#include <vector>

#include "rahmex/sections/EditorSeiten.h"

// The section editor's three operations over its page structs: showing a section on the pages,
// checking the shown page and reading it back into the section.
namespace rahmex {

struct TQuerschnitt;

// Writes the section into the pages (the pages are reset first). Three normalisations go
// into the section itself: type 1 μ = 0 becomes 0.2, a type-1 circle with a wall and kind 0
// becomes a tube, a type-2 shape code 0 becomes a rectangle.
void QuerschnittAusgabe(TQuerschnitt& q, EditorSeiten& s);

// Recomputes the live values of the shown page (area, stiffnesses, the fire page's temperature
// field) and the line load; pages without live values keep the values shown.
void AktualisiereSeite(EditorSeiten& s);

// Every fault of the shown page, in the order of the checks, each with its line break;
// `eigene` is the position of the section under edit in QSListe.
std::string PruefeQuerschnittText(const EditorSeiten& s, int eigene);
// Checks the shown page; shows one error box with every fault and returns false, else true.
bool PruefeQuerschnittEingabe(const EditorSeiten& s, int eigene);

// Writes the shown page into the section and stores its type as that of the next new section.
void QuerschnittEinlesen(const EditorSeiten& s, TQuerschnitt& q);

// The tensile-strength reduction r = 1 − p/100 of a typed percentage, never above 1.
double Zugfestigkeitsabminderung(const std::string& prozent);

} // namespace rahmex
