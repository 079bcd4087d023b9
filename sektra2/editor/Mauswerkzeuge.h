#pragma once

#include "platform/core/Canvas.h"
#include "platform/core/MausEreignis.h"

#include <functional>
#include <string>

// Mouse tools of the drawing area as handlers per Werkzeug: the drawing area only converts its
// events. Rubber lines and rectangles are drawn with an inverting pen, so a second drawing
// erases them.
namespace sektra2 {

// What the tools ask of the window; an empty entry does nothing.
struct MausFenster {
    std::function<void(const std::string&)> Panel0;   // "Abs = ( … )"
    std::function<void(const std::string&)> Panel1;   // "Rel = ( … )"
    std::function<void(int)> Cursor;                  // cursor number, 0 the default
    std::function<void(int, int)> Kontextmenue;       // at the click in the drawing area
    std::function<void(int, int, int, int)> KopiereAusschnitt;   // x1, y1, x2, y2 of the drawing area
    std::function<void()> AuswahlKnopf;               // press the select button
    std::function<void(int)> WerkzeugKnopf;           // press the button of a restored tool
};
extern MausFenster MausHaken;

void MausRunter(platform::Canvas& c, const platform::MausEreignis& e);
void MausBewegt(platform::Canvas& c, const platform::MausEreignis& e);
void MausHoch(platform::Canvas& c, const platform::MausEreignis& e);
// Wheel at the mouse; fy, fz its place in the drawing area from −1 (right, bottom) to 1.
void MausRad(const platform::RadEreignis& e, double fy, double fz);
// The same on the drawing area: a polygon being drawn gets its lines back after the repaint.
void MausRad(platform::Canvas& c, const platform::RadEreignis& e, double fy, double fz);

// The tools started by buttons and keys.
void StarteZoomFenster();
void StarteAnsichtSchieben();
void StarteScreenshot();
// Werkzeug := WerkzeugAlt, its cursor and button.
void StelleWerkzeugWieder();

// Arrow keys: the window moves by a sixteenth of the drawing area (dx, dy of −1, 0 or 1 as
// Left/Right, Up/Down).
void Pfeiltaste(int dx, int dy);

// Shared by the tools: status panels 1 and 0 (3 decimals), the inverting black pen with a clear
// brush and back to copy mode, the rubber line from (MausX1, MausY1) to (x2, y2).
void ZeigeRelativ(double dy, double dz);
void ZeigeRelativNull();   // "Rel = ( 0.000 / 0.000 )" at the end of a gesture
void ZeigeAbsolut(double y, double z);
void ZeigeStatusNeu();   // both panels again in the language now set
void InvertierenderStift(platform::Canvas& c);
void KopierStift(platform::Canvas& c);
void Gummilinie(platform::Canvas& c, int x2, int y2);

// Enabled states of the speed buttons that follow the selection and the change state.
struct Knopfzustand {
    bool Schieben = false, Spiegeln = false, Rotate = false, Eigen = false, Schieben2 = false;
    bool Save = false, Reload = false, Druck = false;
};
Knopfzustand AktualisiereSchalter();
// PktListe2 := Anzahl new working points (at least 1); AktPkt2 the first.
void ErzeugeHilfspunkte(int Anzahl);

// Texts of the measuring tools (indices in PktListe); an angle at a vertex that coincides with
// one of its other points cannot be measured and says so.
std::string AbstandText(int p1, int p2);
std::string WinkelText(int p1, int p2, int p3);

// Inserts the point (y, z) into the first selected polygon at its nearest edge; false when no
// polygon is selected or it is full, or when the new corner would add a fault of the check (a
// recess cut off its polygon), refused in its words.
bool FuegePolygonpunktEin(double y, double z);

} // namespace sektra2
