#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/TMaterial.h"

// The material dialog as a plain struct: showing a material, reading and checking the input
// into a material, the simplified definition, the moduli of the parabola-rectangle page, the
// value table and the point grid's clipboard texts.
namespace rahmex {

// Rows of the point grid.
inline constexpr int PunktZeilen = 100;

struct MaterialDialog {
    std::string Beschreibung;
    bool Stahl = false, Beton = false;  // radio buttons; neither chosen for a new material
    int Seite = sektra2::Materialgesetz::Linear;  // law type of the active page: 1, 2, 4, 16
    std::string EModul;                           // linear page
    std::array<std::string, 16> PR;               // parabola-rectangle fields 1..5, 11..15 as PRL
    bool Vereinfacht = false;                     // "Vereinfachte Definition"
    std::array<std::string, PunktZeilen + 1> Eps, Sig;  // grid rows 1..100 (0 unused)
    bool Spline = true;
    std::string EC2_E, EC2_Sigma, EC2_Eps, EC2_SigmaZ, EC2_EpsZ, EC2_ExpZ;
    // Working values of the tension stiffening (MWB[1..3]); OK stores them with the material.
    double MWB1 = 2.5, MWB2 = 1.0, MWB3 = 0.0;

    bool operator==(const MaterialDialog&) const = default;
};

// Fills the dialog from the material; a new material (type 0) shows the linear page with no
// kind chosen.
void MaterialAusgabe(const sektra2::TMaterial& m, MaterialDialog& d);

// Reads the dialog into m (signs normalised and written back into the fields, points sorted);
// the messages of the faults in order, each ending with its line break where it has one.
// Empty when the input is valid.
std::vector<std::string> MaterialEinlesen(MaterialDialog& d, sektra2::TMaterial& m);
// Text of the error box for the messages.
std::string MaterialFehlertext(const std::vector<std::string>& fehler);
// Reads the dialog into a probe; an empty text when valid (the probe is then prepared),
// otherwise the error box text.
std::string MaterialProbe(MaterialDialog& d, sektra2::TMaterial& probe);

// OK of the dialog: checks the input on a probe; only when it is valid records the undo step
// and writes the material at `position` of BaustoffListe (−1 appends a new one), with the
// working tension-stiffening values. Empty when stored, else the error box text.
std::string MaterialSpeichern(MaterialDialog& d, int position);

// Initial modulus of a law (shared with the section library).
using sektra2::AnfangsModul;

// Second branch and tension side derived from the compression parabola (while ticked).
void VereinfachteDefinition(MaterialDialog& d);
// Moduli of a group of the parabola-rectangle page (zug: tension group): the modulus at the
// origin and that of the second branch, "nicht def." / "not def." where undefined.
std::pair<std::string, std::string> PRModuln(const MaterialDialog& d, bool zug);

// One row of the value table: strain (mm/m), the engine's stress (kN/m², TMaterial::Sigma
// without the tension factor), tangent and secant modulus (N/mm², the secant 0 at eps = 0).
struct WertetabellenZeile {
    double Eps = 0.0, Sigma = 0.0, ETan = 0.0, E0 = 0.0;
};
// The rows of the value table of a prepared material: N + 1 rows from von to bis (both 0: the
// material's ultimate strains).
std::vector<WertetabellenZeile> WertetabelleWerte(const sektra2::TMaterial& m, double von, double bis, int n);
// Value table of a prepared material as text, one line per row of WertetabelleWerte.
std::string Wertetabelle(const sektra2::TMaterial& m, double von, double bis, int n);
inline const char* WertetabelleTitelDe() { return "Wertetabelle sigma - eps"; }
std::string WertetabelleTitel();

// Pasted text into the grid: the first 100 lines, strain before the first blank, stress the
// rest. Returns false (grid unchanged) for an empty text.
bool FuegePunkteEin(MaterialDialog& d, const std::string& text);
// Grid rows as tab-separated lines (decimal comma in German mode); empty when no row holds data.
std::string KopierePunkte(const MaterialDialog& d);
void LoeschePunkte(MaterialDialog& d);

// Row label of a field of the parabola-rectangle page, shared by the compression and the
// tension group; it is blue while the field has the focus. Empty for any other field.
std::string_view ZeilenLabel(std::string_view feld);

// Help topic of the dialog: by page index (0 linear, 1 parabola-rectangle, 2 point table,
// 3 EC2) for the controls on the page; 28 for the dialog and its buttons (any other index).
int NeuMaterialHilfethema(int seite);

} // namespace rahmex
