#pragma once

#include <string>

#include "platform/core/Canvas.h"

// To-scale sketches of the section editor's shapes: rectangles and boxes, circles and rings,
// T-beams of three stacked rectangles and rolled I-profiles, with dimension lines, the axis
// arrows and reinforcement bars whose size follows their area. Lengths in m, areas in cm².
namespace rahmex {

// Light red of an edit whose value cannot fit the shape, light grey of one that does not apply.
inline constexpr platform::Farbe FeldRot = 12632319;  // C0C0FF
inline constexpr platform::Farbe FeldGrau = 14737632; // E0E0E0
// Top-row area that marks where reinforcement would lie, and its colour.
inline constexpr double MarkierteBewehrung = 0.09731;
inline constexpr platform::Farbe MarkierungsFarbe = 12290184; // BB8888
inline constexpr platform::Farbe Silber = platform::RGB(0xC0, 0xC0, 0xC0);
inline constexpr platform::Farbe Navy = platform::RGB(0, 0, 0x80);

// Fill of a shape: colour and solid or diagonally cross-hatched.
struct Skizzenfuellung {
    platform::Farbe Farbe = Silber;
    bool Schraffiert = false;
    bool Leer = false; // outline only
};

void ZeichneEingabeHinweis(platform::Canvas& c, int breite, int hoehe);
void ZeichneRechteckQuerschnitt(platform::Canvas& c, int breite, int hoehe, double B, double H, double Bi, double Hi,
                                Skizzenfuellung f, double As1, double d1, double As2, double d2, double AsSeite);
void ZeichneKreisQuerschnitt(platform::Canvas& c, int breite, int hoehe, double R, double Ri, Skizzenfuellung f,
                             double As, double d1);
// Returns the centroid depth zS below the top edge and the second moment of area I (0, 0 for
// no area).
void ZeichnePlattenbalken(platform::Canvas& c, int breite, int hoehe, double B1, double H1, double B2, double H2,
                          double B3, double H3, Skizzenfuellung f, double As1, double d1, double As2, double d2,
                          double AsSeite, double& zS, double& I);
// Rolled I-profile of height h, flange width b, web s and flange t (m), about the strong or weak axis.
void ZeichneWalzprofil(platform::Canvas& c, int breite, int hoehe, double h, double b, double s, double t,
                       bool starkeAchse, Skizzenfuellung f);

} // namespace rahmex
