#pragma once

namespace rahmex {

// Positions of the program settings IntEinstellungen[1..200] and RealEinstellungen[1..100],
// as the settings file "Rahmex.ini" holds them. Positions not named here are kept and
// written but read by nobody. Switches are 1 for on; colours are 0x00BBGGRR.
namespace EinstPos {

// --- IntEinstellungen ---
// Editing and the main view
inline constexpr int RasterSichtbar = 1;             // raster points drawn
inline constexpr int RasterMinAbstand = 2;           // smallest raster spacing, pixels
inline constexpr int LoeschenBestaetigen = 3;        // ask before deleting selected objects
inline constexpr int Knotennummern = 5;
inline constexpr int Koordinatenkreuz = 6;           // axes at the world origin
inline constexpr int Querschnittsnamen = 7;          // section legend and section numbers at the bars
inline constexpr int ErgebnisBeschriftung = 8;       // value labels of result diagrams
inline constexpr int Fangradius = 9;                 // snap and pick radius, pixels
inline constexpr int RasterAktiv = 10;               // coordinates snap to the raster
inline constexpr int Schriftgroesse = 20;            // font size of the drawing
inline constexpr int Stabnummern = 27;               // bar numbers and types
inline constexpr int Knotenkreuz = 29;               // nodes drawn as crosses
inline constexpr int StabFaser = 30;                 // dashed fibre beside the bars
inline constexpr int Querschnittsgrafik = 33;        // section graphics at the bars, sum of QSGrafik flags
inline constexpr int SchriftFett = 36;               // bold result labels
inline constexpr int NeuerQuerschnittsTyp = 39;      // type of a new section: that of the last one edited
inline constexpr int LastenKopieren = 40;            // copies of nodes and bars carry all their loads
inline constexpr int ErgebnisLoeschenBestaetigen = 59;
inline constexpr int ErgebnisSchriftgroesse = 66;    // result labels, pixels
inline constexpr int Nachkommastellen = 67;          // decimals of result values
inline constexpr int QuerschnittsbildGroesse = 104;  // percent
inline constexpr int Randmassstab = 108;             // rulers at the edges of the drawing
inline constexpr int Stablaengen = 109;
inline constexpr int Strichschrift = 110;            // result labels in the program's own stroke font
inline constexpr int BeschriftungenSichtbar = 112;   // Mini-CAD annotations shown

// Load symbols: sizes in pixels and colours
inline constexpr int LinienlastGroesse = 90;
inline constexpr int VordehnungGroesse = 91;
inline constexpr int EinzellastGroesse = 92;
inline constexpr int WegGroesse = 93;                // prescribed nodal displacements
inline constexpr int KnotenkraftGroesse = 94;
inline constexpr int FarbeLinienlast = 95;
inline constexpr int FarbeVordehnung = 96;
inline constexpr int FarbeEinzellast = 97;
inline constexpr int FarbeWeg = 98;
inline constexpr int FarbeKnotenkraft = 99;

// Vector pictures of diagrams: six pens taken in turn, picture size and font
inline constexpr int Stiftfarbe1 = 11;               // .. Stiftfarbe6 = 16
inline constexpr int Stiftfarbe2 = 12;
inline constexpr int Stiftfarbe3 = 13;
inline constexpr int Stiftfarbe4 = 14;
inline constexpr int Stiftfarbe5 = 15;
inline constexpr int Stiftfarbe6 = 16;
inline constexpr int BildBreite = 17;                // pixels
inline constexpr int BildHoehe = 18;
inline constexpr int BildSchriftgroesse = 19;
inline constexpr int Stiftbreite1 = 21;              // .. Stiftbreite6 = 26, pixels
inline constexpr int Stiftbreite2 = 22;
inline constexpr int Stiftbreite3 = 23;
inline constexpr int Stiftbreite4 = 24;
inline constexpr int Stiftbreite5 = 25;
inline constexpr int Stiftbreite6 = 26;

// Results windows
inline constexpr int DiagrammKreuze = 32;            // crosses at the points of the load-displacement diagram
inline constexpr int NurAusgewaehlteStaebe = 37;     // results window shows the selected bars only
inline constexpr int VerformungsRegler = 48;         // position of the deformation slider
inline constexpr int ErgebnisFarbe1 = 68;
inline constexpr int ErgebnisLinienbreite = 69;
inline constexpr int ErgebnisFarbe2 = 111;
// Curves of the graphic results window
inline constexpr int KurveQ = 80;
inline constexpr int KurveN = 81;
inline constexpr int KurveEps0 = 82;
inline constexpr int KurveEA = 83;
inline constexpr int KurveM = 84;
inline constexpr int KurveK = 85;
inline constexpr int KurveEI = 86;
inline constexpr int KurvePhi = 87;
inline constexpr int KurveGA = 88;
inline constexpr int KurveEB = 89;

// Numeric report: parts and bar columns
inline constexpr int NumVerformungen = 41;           // node deformations
inline constexpr int NumReaktionen = 42;             // support reactions
inline constexpr int NumBettung = 43;                // elastic bedding
inline constexpr int NumSpannungen = 44;             // strains and stresses
inline constexpr int NumBewehrung = 45;
inline constexpr int NumMaxima = 46;                 // extreme values per section type
inline constexpr int NumStab = 70;                   // bar results
inline constexpr int NumQz = 71;
inline constexpr int NumGA = 72;
inline constexpr int NumNx = 73;
inline constexpr int NumE0 = 74;
inline constexpr int NumEA = 75;
inline constexpr int NumMy = 76;
inline constexpr int NumKz = 77;
inline constexpr int NumEI = 78;
inline constexpr int NumRG = 79;

// Defaults of the calculation criteria of a new model
inline constexpr int VouteTeil = 31;
inline constexpr int StabExtrapolation = 34;
inline constexpr int AbbruchIteration = 38;          // test limit of the equilibrium iterations, 0 = none
inline constexpr int MinTeil = 51;
inline constexpr int AnzItUeb = 53;
inline constexpr int AnzLastschritte = 54;
inline constexpr int AnzItLS = 55;
inline constexpr int Steigung = 57;
inline constexpr int MaxVerfeinerung = 58;
inline constexpr int Verf = 100;

// Calculation switches of the program
inline constexpr int LetztesErgebnisNachAbbruch = 4; // restore the last converged step
inline constexpr int Protokoll = 60;                 // write the calculation log
inline constexpr int ProtokollKnotenkraefte = 61;
inline constexpr int ProtokollKnotenwege = 62;
inline constexpr int ProtokollMaxErr = 63;
inline constexpr int NumErgebnisse = 64;             // numeric report after a successful run
inline constexpr int GrafErgebnisse = 65;            // graphic results window after a successful run
inline constexpr int ProtokollExtrapolation = 101;
inline constexpr int ProtokollLokalK = 102;
inline constexpr int ProtokollUebertragung = 103;
inline constexpr int StabDaempfungAus = 105;         // 1 = automatic damping of the bar iteration off
inline constexpr int FEDaempfungAus = 106;           // 1 = automatic damping of the equilibrium iteration off
inline constexpr int SpannungenVerschmiert = 107;    // 0 stresses in the crack, 1 with smeared cracks

// Largest position of the deformation slider and largest number of decimals of result values.
inline constexpr int VerformungsReglerMax = 89;
inline constexpr int MaxNachkommastellen = 10;

// Set by the defaults, read by nobody
inline constexpr int Reserve28 = 28;
inline constexpr int Reserve35 = 35;
inline constexpr int Reserve47 = 47;
inline constexpr int Reserve52 = 52;
inline constexpr int Reserve56 = 56;

// --- RealEinstellungen ---
inline constexpr int Rastergroesse = 1;              // smallest raster step of the view
// Defaults of the calculation criteria of a new model
inline constexpr int KonvergenzFE1 = 11;
inline constexpr int KonvergenzUe = 12;
inline constexpr int Divergenz = 13;
inline constexpr int KonvergenzFE2 = 14;
inline constexpr int LTeil = 15;
inline constexpr int MinTeilnachVerf = 16;

} // namespace EinstPos

// Flags summed in the setting Querschnittsgrafik.
namespace QSGrafik {
inline constexpr int Band = 1;    // section band along the bars
inline constexpr int Bilder = 2;  // section pictures on the bars
} // namespace QSGrafik

} // namespace rahmex
