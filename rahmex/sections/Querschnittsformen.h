#pragma once

#include <string>

#include "platform/core/Canvas.h"

// The stiffness input aid "Eingabehilfe für Steifigkeitswerte": area and second moment of area
// of a rectangle, hollow box, circle, tube or rolled profile, with the formulas and constants of
// the linear-elastic page.
namespace rahmex {

struct LinearSeite;

struct QuerschnittsformWerte {
    double A = 0.0;          // m²
    double I = 0.0;          // m^4
    std::string EditA, EditI;
    std::string Beschreibung; // shape and dimensions in the current language
    platform::Farbe FarbeRechteckT = 0xFFFFFF, FarbeKreisT = 0xFFFFFF;
    bool KeinProfil = false; // profile sheet without a row of the table
};

// The aid works on the shape sheets of the linear-elastic page: only the shape fields of
// `formen` count, a wall thickness only where it applies (hollow box, tube); any other sheet
// counts as the rectangle, a steel tube as a tube.
QuerschnittsformWerte BerechneQuerschnittsform(const LinearSeite& formen);

} // namespace rahmex
