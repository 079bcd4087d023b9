#pragma once

#include <span>
#include <string>

namespace platform {
class Picture;
}

namespace rahmex {

struct TErgebnisOptionen;

// A display option of the results window's second page that is a setting (IntEinstellungen,
// 1 checked, 0 not).
struct TAnzeigeoption {
    const char* Name;       // object name of the check box
    int Position;           // position in IntEinstellungen
    const char* Deutsch;
    const char* Englisch;
};
std::span<const TAnzeigeoption> Anzeigeoptionen();

// Ranges of the spin boxes: font size, decimals, line width.
inline constexpr int SchriftgroesseMin = 4, SchriftgroesseMax = 40;
inline constexpr int NachkommaMin = 0, NachkommaMax = 8;
inline constexpr int LinienbreiteMin = 1, LinienbreiteMax = 10;

// The setting Querschnittsgrafik from the two section-graphic boxes: 1 the band only, 2 the pictures
// only, 3 both, 0 none; and back (any other stored value leaves the boxes as they are).
int QuerschnittsgrafikWert(bool band, bool bilder);
bool QuerschnittsgrafikBoxen(int wert, bool& band, bool& bilder);

// The window is shown: ErgebnisFensterOffen, loads off, the deformation slider, line width and
// colours from the settings, the filter lists fitted to the sections (true when they were
// emptied and refilled).
bool ErgebnisfensterGezeigt(TErgebnisOptionen& o);
// The window is closed: no quantity, loads on, the main view redrawn; the deformation slider
// and the line width into the settings.
void ErgebnisfensterGeschlossen(const TErgebnisOptionen& o);

// Title of the copy as picture: "System / Ergebnisse: " + the window's title line.
std::string KopieTitel(const std::string& beschriftung);
// The whole main view drawn into a picture of the drawing area's size.
platform::Picture ErgebnisBild();

} // namespace rahmex
