#pragma once

#include "sektra2/editor/EditorZustand.h"

#include <string>

// The view of the drawing area (Ansicht): mapping, fit, zoom, resize, grid step and snapping.
// All pixel arithmetic truncates toward zero.
namespace sektra2 {

// World to pixel and back with the mapping of a; a pixel far off the canvas is held within ±2^30.
int PixelY(const EditorAnsicht& a, double y);
int PixelZ(const EditorAnsicht& a, double z);
double WeltY(const EditorAnsicht& a, int x);
double WeltZ(const EditorAnsicht& a, int y);

// yPix, zPix of every point of PktListe.
void PixelRechnen();
// Fits the window BereichY/Z into a drawing area of breite × hoehe pixels with equal scales
// (10 % margin unless AusschnittFixiert), then range text, PixelRechnen, RasterRechnen.
void AnsichtAnpassen(int breite, int hoehe);
// Window from the extent of all points (−1 .. 1 m without points), then AnsichtAnpassen.
void ZoomAlles(int breite, int hoehe);
// Scales the window about its centre by faktor (no equalising), range, PixelRechnen,
// RasterRechnen and a repaint.
void ZoomFaktor(double faktor);
// After a resize to breite × hoehe: both scales and the centre kept.
void AnsichtMassstabHalten(int breite, int hoehe);
// Resize of the drawing area: AnsichtMassstabHalten while AusschnittFixiert, else ZoomAlles;
// then the grid step.
void AnsichtGroesseGeaendert(int breite, int hoehe);
// Rasterweite from the visible width, setting 2 and Rastergroesse.
void RasterRechnen();
// x snapped to the grid when setting 10 is 1 (halves away from zero), else x.
double RasterFang(double x);
// Text of status panel 2: "Wertebereich  y = [ … / … ]  z = [ … / … ]".
std::string BereichText();

} // namespace sektra2
