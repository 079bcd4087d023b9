#pragma once

#include <algorithm>
#include <array>

namespace rahmex {

// Values of Bearbeitungsmodus, the edit mode of the main window's mouse handling: what the
// next click on the drawing area does. A value above 100 means that the first point of a
// two-point operation has been taken.
namespace Modus {
inline constexpr int Auswahl = 0;           // select
inline constexpr int Zoomfenster = 1;
inline constexpr int Schieben = 2;          // move the selection
inline constexpr int Spiegeln = 3;
inline constexpr int Rotieren = 4;
inline constexpr int Stabkette = 5;         // bar chain, no node taken yet
inline constexpr int Knoten = 6;            // node placement
inline constexpr int BildSchieben = 7;      // pan
inline constexpr int Ziehen = 8;            // move by dragging, nothing selected
inline constexpr int Linienlast = 9;        // line load or prestrain
inline constexpr int Einzellast = 10;       // point load, moment or rotation on a bar
inline constexpr int Abstand = 11;
inline constexpr int Winkel = 12;
inline constexpr int Knotenlast = 13;
inline constexpr int Feder = 14;            // spring on a bar
inline constexpr int Bettung = 15;          // bedding of a bar
inline constexpr int Screenshot = 21;
// Mini-CAD tools
inline constexpr int Text = 22;
inline constexpr int HoeheNN = 23;
inline constexpr int Flaeche = 24;
inline constexpr int Schicht = 25;
inline constexpr int MassHorizontal = 26;
inline constexpr int MassVertikal = 27;
inline constexpr int MassAusgerichtet = 28;
inline constexpr int Rechteck = 29;
inline constexpr int Linie = 30;
inline constexpr int Pfeil = 31;
// Two-point operations with their first point taken
inline constexpr int Auswahlfenster = 100;  // selection window being dragged
inline constexpr int ZoomfensterZiehen = 101;
inline constexpr int SchiebenZiehen = 102;
inline constexpr int SpiegelnZiehen = 103;
inline constexpr int RotierenZiehen = 104;
inline constexpr int StabketteLaeuft = 105; // start node taken
inline constexpr int BildSchiebenZiehen = 107;
inline constexpr int ZiehenLaeuft = 108;
inline constexpr int AbstandLaeuft = 111;   // first node taken
inline constexpr int WinkelLaeuft = 112;    // one or two nodes taken
inline constexpr int ScreenshotZiehen = 121;
} // namespace Modus

// The Mini-CAD tools, the modes that draw annotations. Esc, a right click and closing the
// Mini-CAD window end each of them alike, so the code asks this table, never a range of modes.
inline constexpr std::array MiniCADModi{
    Modus::Text,         Modus::HoeheNN,          Modus::Flaeche,  Modus::Schicht, Modus::MassHorizontal,
    Modus::MassVertikal, Modus::MassAusgerichtet, Modus::Rechteck, Modus::Linie,   Modus::Pfeil};

constexpr bool IstMiniCADModus(int modus)
{
    return std::find(MiniCADModi.begin(), MiniCADModi.end(), modus) != MiniCADModi.end();
}

} // namespace rahmex
