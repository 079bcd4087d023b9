#pragma once

namespace sektra2 {

// Positions of the section editor's settings Einstellungen[1..50], as the settings file
// "Sektra2.INI" holds them. Positions 34 to 50 have no standard value and no meaning; they
// are kept and written. Switches are 1 for on; colours are 0x00BBGGRR.
namespace EditorPos {
inline constexpr int RasterSichtbar = 1;        // travels with every section file
inline constexpr int RasterMinAbstand = 2;      // smallest raster spacing, pixels; travels with the file
inline constexpr int LastfallAnzeigen = 3;
inline constexpr int Kraftpfeil = 4;            // force arrow size, pixels
inline constexpr int Punktnummern = 5;
inline constexpr int Koordinatenkreuz = 6;
inline constexpr int BetonSchwerpunkt = 7;
inline constexpr int Bewehrungsgruppen = 8;
inline constexpr int Fangradius = 9;            // pick distance, pixels (5..50)
inline constexpr int RasterFangen = 10;         // snap to the raster; travels with the file
inline constexpr int Materialfarbe1 = 11;       // .. Materialfarbe6 = 16; also the curve colours of charts
inline constexpr int Materialfarbe2 = 12;
inline constexpr int Materialfarbe3 = 13;
inline constexpr int Materialfarbe4 = 14;
inline constexpr int Materialfarbe5 = 15;
inline constexpr int Materialfarbe6 = 16;
inline constexpr int BildBreite = 17;           // pictures and charts, pixels (50..100000)
inline constexpr int BildHoehe = 18;
inline constexpr int Schriftgroesse = 19;       // also the margin of charts (6..100)
inline constexpr int NettoBetonflaeche = 20;    // concrete behind the bars taken off
inline constexpr int Linienbreite1 = 21;        // .. Linienbreite6 = 26; also the pen widths of charts
inline constexpr int Linienbreite2 = 22;
inline constexpr int Linienbreite3 = 23;
inline constexpr int Linienbreite4 = 24;
inline constexpr int Linienbreite5 = 25;
inline constexpr int Linienbreite6 = 26;
inline constexpr int NurLinien3D = 27;          // 3-D view drawn as lines only
inline constexpr int IterationsProtokolle = 28; // odd: protocols of the strain-plane and safety iterations
inline constexpr int Punktkreuze = 29;          // points drawn as crosses
inline constexpr int MaterialListe = 30;        // list the materials used
inline constexpr int SpannungenImBild = 31;
inline constexpr int Randbemassung = 32;
inline constexpr int Englisch = 33;             // the last position with a standard value
} // namespace EditorPos

} // namespace sektra2
