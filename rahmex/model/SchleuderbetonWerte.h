#pragma once

#include "rahmex/model/Feld1.h"

namespace rahmex {

struct TQuerschnitt;

// Shape of a type-5 section, in ExtraVar[QSForm::Slot] and on its page.
namespace SBForm {
inline constexpr int Kreis = 0;   // outer circle of diameter Breite
inline constexpr int Ellipse = 1; // outer ellipse of diameters Breite and Hoehe
} // namespace SBForm

// Limits of the packed choices of a type-5 section.
inline constexpr int AnzahlSBBetonklassen = 7; // "C 70/85" .. "C 175/180 UHPC"
inline constexpr int MaxSBBrandDauer = 6;      // index of 0, 30, .. 180 minutes
inline constexpr int MaxSBRinge = 8;           // temperature rings

// One bar layer of a type-5 section.
struct SBLage {
    int Stahlsorte = 0; // 0 reinforcing steel, 1 prestressing steel
    int Walzung = 0;    // 0 hot-rolled, 1 cold-worked
    int StabAnzahl = 0; // number of bars
    int StabIndex = 0;  // size index in the table of the steel kind (BewehrungsstabWerte)

    bool operator==(const SBLage&) const = default;
};

// The choices that a type-5 section (spun concrete in fire) keeps packed in its fields:
// As1, As2 = 1000·n + i; MaterialBeton = concrete class; MaterialStahl = s1 + 1000·s2;
// ExtraVar[21] = w1 + 1000·w2; TypR = 1000·k + rings.
struct SBAuswahl {
    int BetonKlasse = 0;     // 0..6
    Feld1<SBLage, 2> Lage{}; // layers 1 and 2
    int BrandDauer = 0;      // k: fire duration 30·k minutes, 0..6
    int Ringe = 0;           // number of temperature rings, 1..8

    bool operator==(const SBAuswahl&) const = default;
};

// Reads the packed values as the editor and the calculation check do.
SBAuswahl EntpackeSB(const TQuerschnitt& q);
// Writes the packed values; the other fields stay.
void PackeSB(TQuerschnitt& q, const SBAuswahl& a);

} // namespace rahmex
