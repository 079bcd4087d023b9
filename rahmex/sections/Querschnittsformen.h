#pragma once

#include <string>

#include "platform/core/Canvas.h"

// The stiffness input aid "Eingabehilfe für Steifigkeitswerte": area and second moment of area
// of a rectangle, hollow box, circle, tube or rolled profile, with the formulas and constants of
// the linear-elastic page.
namespace rahmex {

// Sheets of the input aid.
namespace Grundform {
inline constexpr int Rechteck = 0, Kreis = 1, Walzprofil = 2;
}

// The inputs as typed (lengths in m) and the choices.
struct QuerschnittsformEingabe {
    int Form = Grundform::Rechteck;
    std::string RechteckB, RechteckH, RechteckT;
    bool Hohlkasten = false;
    std::string KreisR, KreisT;
    bool Rohr = false;       // tube instead of a solid circle
    int Profil = -1;         // row of the rolled-profile table
    bool StarkeAchse = true;
};

struct QuerschnittsformWerte {
    double A = 0.0;          // m²
    double I = 0.0;          // m^4
    std::string EditA, EditI;
    std::string Beschreibung; // shape and dimensions in the current language
    platform::Farbe FarbeRechteckT = 0xFFFFFF, FarbeKreisT = 0xFFFFFF;
    bool KeinProfil = false; // profile sheet without a row of the table
};

QuerschnittsformWerte BerechneQuerschnittsform(const QuerschnittsformEingabe& e);

} // namespace rahmex
