#pragma once

#include <string>

#include "rahmex/model/Feld1.h"
#include "rahmex/model/Positionen.h"
#include "sektra2/engine/Bezugspunkte.h"

namespace rahmex {

// Section types (TQuerschnitt::Typ).
namespace QSTyp {
inline constexpr int Linear = 1;          // linear elastic: EI, GA, EA
inline constexpr int Stahlbeton = 2;      // reinforced concrete, non-linear through the library
inline constexpr int Sektra2Datei = 3;    // section file of the library
inline constexpr int Bemessung = 4;       // linear elastic with reinforcement design
inline constexpr int SchleuderbetonTemp = 5; // spun concrete in fire (packed values)
inline constexpr int Schleuderbeton = 6;  // spun concrete with up to three bar groups
inline constexpr int MkLinie = 7;         // reserved, never stored
} // namespace QSTyp

// Section types whose stiffness comes from the cross-section library (2, 3, 5, 6).
inline bool IstBibliotheksTyp(int typ)
{
    return typ == QSTyp::Stahlbeton || typ == QSTyp::Sektra2Datei || typ == QSTyp::SchleuderbetonTemp ||
           typ == QSTyp::Schleuderbeton;
}
// Linear elastic section types (1, 4).
inline bool IstLinearTyp(int typ) { return typ == QSTyp::Linear || typ == QSTyp::Bemessung; }

// Arrangements of the reinforcement (TQuerschnitt::TypR) of types 2 and 4.
namespace Bewehrungsart {
inline constexpr int Ungesetzt = 0;  // never chosen: read as R1
inline constexpr int Einseitig = 1;  // R1: on the tension side only
inline constexpr int Beidseitig = 2; // R2: top and bottom alike
inline constexpr int Umlaufend = 4;  // R4: along every face
// The arrangement a page shows and stores: R2 and R4 as they are, every other value R1.
inline int Gezeigt(int typR) { return typR == Beidseitig || typR == Umlaufend ? typR : Einseitig; }
// Top bars belong to R2 and R4, side bars to R4.
inline bool MitOberseite(int typR) { return typR == Beidseitig || typR == Umlaufend; }
} // namespace Bewehrungsart

// A cross section of the frame. Fields by type and the slots of ExtraVar are those of the
// section record's slot table (below); ExtraVar is numbered from 1 to 50 (the fifteenth value,
// ExtraVar[QSForm::Slot], is the shape code) and is the one accessor used everywhere.
struct TQuerschnitt {
    std::string Name;                  // up to 100 characters
    int Typ = 0;                       // 1 to 7, see QSTyp
    int v = 0;                         // own strain state under zero forces (not stored)
    double EI = 0.0, GA = 0.0, EA = 0.0; // linear stiffnesses (kNm², kN, kN)
    // Linear values about the initial state, from the library before a calculation (not stored)
    double EI_p = 0.0, EI_n = 0.0, EA_p = 0.0, EA_n = 0.0, My_p = 0.0, My_n = 0.0;
    double Nx_p = 0.0, Nx_n = 0.0, vk0 = 0.0, vEps0 = 0.0;
    double Breite = 0.0, Hoehe = 0.0, d1 = 0.0, d2 = 0.0; // m
    double As1 = 0.0, As2 = 0.0, AsSeite = 0.0; // cm²; packed bar counts and sizes for type 5
    int MaterialBeton = 0;             // position in BaustoffListe; class index for type 5
    int MaterialStahl = 0;             // position in BaustoffListe; packed steel kinds for type 5
    int TypR = Bewehrungsart::Ungesetzt; // packed fire duration and rings for type 5
    Feld1<double, 5> eps{};            // limit strains, mm/m
    std::string Sektra2Name;           // type 3: section file in the data folder (up to 255 characters)
    int Sektra2Nr = 0;                 // library section of the current calculation (not stored)
    int BzgPktSektra2 = sektra2::Ladebezug::Polygone; // reference point of type 3
    int BzgPktR = sektra2::Ladebezug::Polygone;       // reference point of type 2
    bool Benutzt = false;              // used by at least one bar (not stored)
    Feld1<double, 50> ExtraVar{};      // type-dependent values, slots 1..50
    double zo = 0.0, zu = 0.0;         // top and bottom fibre (not stored)
    double BrandDehnung = 0.0;         // type 5: −e0 of its fire laws, from the system check (not stored)

    bool operator==(const TQuerschnitt&) const = default;
};

// The slots of ExtraVar by type (slot: types: meaning). Model files from version 110 hold all 50;
// files before version 105 lack slots 1-20, before 110 slots 21-50, and read them as 0. The shear
// mode and the shape code are taken by their names only (the room check fails on their numbers);
// a few files name a slot for themselves (GewichtSlot, Spannungsgrenze); tests may write the
// stored numbers as a file holds them.
//   2: 2, 3, 5, 6: shrinkage strain (mm/m), read through Schwinddehnung
//   3: 2, 3, 5, 6: creep coefficient
//   4: all: shear stiffness GA of library sections, 0 not given (BibliothekGA)
//   5: all: Schubmodus::Slot
//   6: 2, 3, 5, 6: reduction factor of the concrete tension
//   7: 2: prestrain (mm/m)
//   8: 5: division exponent of the ring radii
//   13, 14: 4: least and largest reinforcement ratio of the design
//   15: 1, 2, 4: QSForm::Slot (type 2 checked and built by StahlbetonForm); 5: SBForm
//   16-19, 21, 22: 1, 4 (type 2: 18, 19): shape values by shape code (widths, heights, radii,
//       wall, recess; code 5: A, As, I and section moduli)
//   17, 19: 3: distances of the top and bottom fibre of the file's section from its reference point
//   20: 1, 4: modulus of elasticity for the stresses of linear sections
//   24, 25: 1, 4: unit weight and the self-weight line load
//   26: 1: permissible stress
//   16, 26, 36: 6: steel material of bar layer 1, 2, 3 (positions in BaustoffListe); the layer's
//       bar diameter, bar count, edge distance, prestrain and area in 17-21, 27-31, 37-41
//   22, 32, 42, 34: 2, 6: materials of the own limit state when slot 33 is 1 (MaterialVerweise.h)
//   16-23, 26, 31-40: 5: the packed spun-concrete values (SchleuderbetonWerte.h)

// The shear slot ExtraVar[Schubmodus::Slot]: for library sections how the shear stiffness
// enters the bar; a linear section marks with LinearOhne that its shear deformation is left out.
namespace Schubmodus {
inline constexpr int Slot = 5;
inline constexpr int Ohne = 0;        // shear deformation ignored
inline constexpr int AusGA = 1;       // GA of ExtraVar[4]
inline constexpr int Abgemindert = 2; // GA reduced with the bending stiffness
inline constexpr int LinearOhne = 1;  // linear section: shear deformation left out (GA 1E12)
} // namespace Schubmodus

// Shear stiffness that stands for "not given" in ExtraVar[4].
inline constexpr double GAUnbegrenzt = 1e12;
// The imposed axis strain (mm/m) that follows the shrinkage history: ExtraVar[2], for spun
// concrete in fire the shift of its fire laws.
inline double Schwinddehnung(const TQuerschnitt& q)
{
    return q.Typ == QSTyp::SchleuderbetonTemp ? q.BrandDehnung : q.ExtraVar[2];
}
// The shear stiffness GA of a library section: ExtraVar[4], GAUnbegrenzt when 0.
inline double BibliothekGA(const TQuerschnitt& q) { return q.ExtraVar[4] != 0.0 ? q.ExtraVar[4] : GAUnbegrenzt; }

// Shape codes in ExtraVar[QSForm::Slot] of the linear, reinforced-concrete and design sections.
namespace QSForm {
inline constexpr int Slot = 15;
inline constexpr int Steifigkeiten = 0;     // stiffnesses only (type 2: counts as a rectangle)
inline constexpr int Rechteck = 1;          // rectangle or hollow box
inline constexpr int Kreis = 2;             // circle or tube
inline constexpr int Plattenbalken = 3;     // T-beam (type 1: three rectangles)
inline constexpr int Walzprofil = 4;        // rolled profile (type 1)
inline constexpr int Querschnittswerte = 5; // section values typed directly (type 1)
} // namespace QSForm

// The shape a reinforced-concrete section is built, checked and drawn with: its rounded shape
// code, where 0 (no shape code, as every file before version 105 gives it) is the rectangle;
// KeinePosition for a code that is no number in the Integer range. The record keeps its code.
inline int StahlbetonForm(const TQuerschnitt& q)
{
    const int form = PositionGerundet(q.ExtraVar[QSForm::Slot]);
    return form == QSForm::Steifigkeiten ? QSForm::Rechteck : form;
}

} // namespace rahmex
