#pragma once

#include <array>

#include "platform/core/Canvas.h"

namespace rahmex {

// Colours, pen widths and scales of every drawing of the frame model (one record for the run).
struct TZeichenparameter {
    platform::Farbe KnotenFarbe = 0;
    platform::Farbe LagerFarbe = 0;
    platform::Farbe StabFarbe = 0;
    platform::Farbe FaserFarbe = 0;
    platform::Farbe DiagrammFarbe1 = 0;
    platform::Farbe DiagrammFarbe2 = 0;
    int KnotenStrichstaerke = 0;
    int LagerStrichstaerke = 0;
    int EinzellastStrichstaerke = 0;
    int LinienlastStrichstaerke = 0;
    int KnotenkraftStrichstaerke = 0;
    int KnotenwegStrichstaerke = 0;
    int VordehnungStrichstaerke = 0;
    int StabStrichstaerke = 0;
    int FaserStrichstaerke = 0;
    int DiagrammStrichstaerke = 0;
    int KreuzGroesse = 0;              // half the side of the node cross, pixels
    platform::Farbe Hintergrundfarbe = 0;
    double MaxEinzelkraft = 0.0;       // kN
    double MaxLinienlast = 0.0;        // kN/m
    double MaxKnotenkraft = 0.0;       // kN
    double MaxKnotenweg = 0.0;         // mm
    // Pixel length of the largest ordinate per diagram kind 0..14; the largest values
    // themselves are the model's ErgebnisMaxima (written by the calculation and the results file).
    std::array<int, 15> DiagrammPixel{};
    double VerformungsFaktor = 0.0;

    bool operator==(const TZeichenparameter&) const = default;
};

// Diagram kinds, the index of ErgebnisMaxima and DiagrammPixel.
namespace Diagrammart {
inline constexpr int Querkraft = 0;
inline constexpr int Schubsteifigkeit = 1;
inline constexpr int Normalkraft = 2;
inline constexpr int Dehnsteifigkeit = 3;
inline constexpr int Dehnung = 4;
inline constexpr int Biegemoment = 5;
inline constexpr int Biegesteifigkeit = 6;
inline constexpr int Kruemmung = 7;
inline constexpr int Ausnutzung = 8;
inline constexpr int Bettung = 9;
inline constexpr int Randdehnung = 10;
inline constexpr int Betonspannung = 11;
inline constexpr int Stahlspannung = 12;
inline constexpr int Bewehrung = 13;
inline constexpr int Auflagerkraft = 14;
} // namespace Diagrammart

extern TZeichenparameter Zeichenparameter;

// Colours, widths, cross size, background, diagram sizes and deformation factor to their
// defaults; ErgebnisAnzeige := 0 and LastenAnzeigen := true. The maxima are not touched.
void SetzeStandardFarben();

// Prepares a canvas for a drawing: background filled and outlined in the background colour
// with the current pen width, font "Arial" of the setting Schriftgroesse in points.
void InitZeichenflaeche(platform::Canvas& c, int links, int oben, int rechts, int unten);

} // namespace rahmex
