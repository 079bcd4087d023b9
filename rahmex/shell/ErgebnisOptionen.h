#pragma once

#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "rahmex/model/EinstellungsPositionen.h"

namespace rahmex {

// Result quantities (ErgebnisAnzeige): 0 none, then the quantities the results window offers.
namespace Ergebnisgroesse {
inline constexpr int Keine = 0;
inline constexpr int Querkraft = 1;
inline constexpr int Normalkraft = 2;
inline constexpr int Dehnung = 3;
inline constexpr int Dehnsteifigkeit = 4;
inline constexpr int Biegemoment = 5;
inline constexpr int Kruemmung = 6;
inline constexpr int Biegesteifigkeit = 7;
inline constexpr int Verformung = 8;
inline constexpr int Ausnutzung = 9;
inline constexpr int Schubsteifigkeit = 10;
inline constexpr int Auflagerkraefte = 11;
inline constexpr int Bettung = 12;
inline constexpr int Randdehnung = 13;
inline constexpr int Betonspannung = 14;
inline constexpr int Stahlspannung = 15;
inline constexpr int Bewehrung = 16;
inline constexpr int Anzahl = 16;
} // namespace Ergebnisgroesse

// The choices of the results window that the drawing reads in place of the window's controls.
// The window binds its controls to it; the display options of its second page are settings.
struct TErgebnisOptionen {
    int Groesse = Ergebnisgroesse::Biegemoment; // quantity of the checked radio button
    bool AuflagerLokal = false;   // reactions in the supports' own axes ("lokal" checked)
    int Skalierung = 30;          // scale slider, 0 to 200
    int Verformung = 0;           // deformation slider, 0 to 89
    bool NurExtrema = false;      // "Max": only extremes are labelled
    bool VerformungLinie = false; // lines from the axis to the labelled deflected points
    bool KnotenX = false, KnotenY = false, KnotenPhi = false; // node texts of the deformed shape
    bool NurQuerschnitte = false; // results only for bars of the ticked sections
    std::vector<bool> ListeQuerschnitte; // one tick per section index
    bool QuerschnitteWeg = false; // bars of the ticked sections are hidden
    std::vector<bool> ListeQuerschnitteWeg;
    int Linienbreite = 2;         // pen width of the diagrams, 1 to 10
    platform::Farbe Farbe1 = platform::RGB(0, 0x80, 0xFF);
    platform::Farbe Farbe2 = platform::RGB(0x80, 0x80, 0x80);

    bool operator==(const TErgebnisOptionen&) const = default;
};

extern TErgebnisOptionen ErgebnisOptionen;

// Slider ranges.
inline constexpr int SkalierungMax = 200;
inline constexpr int VerformungMax = EinstPos::VerformungsReglerMax;

// Diagram size in pixels from the scale slider: 3p below 75, then a parabola (225 at 75, 9000 at 200).
int SkalierungAusRegler(int position);
// Magnification of the deformed shape from the deformation slider: 0.01 … 250000 in twelve steps
// per decade (1, 1.1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6, 7.5, 8.5).
double VerformungsFaktorAusRegler(int position);
// The deformation slider's position when the deformed shape is chosen: `position` when it
// shows the largest displacement (m, at `meterProPixel`) at least `mindestPixel` long, else the
// first position that does (the last one at most); `position` when nothing moved.
int SichtbareVerformung(int position, double groessteVerschiebung, double meterProPixel, int mindestPixel = 20);
// The largest displacement component of the nodes' results, m.
double GroessteVerschiebungskomponente();
// Caption above the sliders: "Skalierung auf S Pixel" or "Verformung x F".
std::string SkalierungText(int pixel);
std::string VerformungText(double faktor);
// Title of a quantity in the current language (the results window's title line); empty for others.
std::string ErgebnisTitel(int groesse);

// Whether index i of a section list is ticked; indices outside the list are not.
bool Angehakt(const std::vector<bool>& liste, int i);

// What the window shows after CheckAusgabe (Ergebniswahl.h).
struct TAusgabeTexte {
    std::string Titel;       // title line
    std::string Reglertext;  // caption above the slider
    bool VerformungRegler = false; // the deformation slider instead of the scale slider
    bool KnotenAktiv = false;      // the node-label boxes are enabled
};

// Both filter lists with one entry per section: kept when the count still fits, else all
// unticked; true when they were rebuilt.
bool GleicheQuerschnittslistenAn(TErgebnisOptionen& o, int anzahlQuerschnitte);

// The filters and the deformation lines off (a new or opened model).
void ErgebnisfilterZuruecksetzen(TErgebnisOptionen& o);

} // namespace rahmex
