#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sektra2/engine/Materialdiagramm.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Export.h"
#include "sektra2/engine/TMaterial.h"

// The material-law editor TNeuMaterial as a plain struct: showing a material, reading and
// checking the input into a material, the simplified definition, the moduli of the
// parabola-rectangle page, the value table and the point grid's clipboard texts. The language
// and the ultimate strains are those of the program that shows the dialog.
namespace sektra2 {

// Rows of the point grid.
inline constexpr int PunktZeilen = 100;

struct MaterialDialog {
    std::string Beschreibung;
    bool Stahl = false, Beton = false;  // radio buttons; neither chosen for a new material
    int Seite = Materialgesetz::Linear;  // law type of the active page: 1, 2, 4, 16
    std::string EModul;                           // linear page
    std::array<std::string, 16> PR;               // parabola-rectangle fields 1..5, 11..15 as PRL
    bool Vereinfacht = false;                     // "Vereinfachte Definition"
    std::array<std::string, PunktZeilen + 1> Eps, Sig;  // grid rows 1..100 (0 unused)
    bool Spline = true;
    std::string EC2_E, EC2_Sigma, EC2_Eps, EC2_SigmaZ, EC2_EpsZ, EC2_ExpZ;
    // Working values of the tension stiffening (MWB[1..4]); OK stores them with the material.
    double MWB1 = 2.5, MWB2 = 1.0, MWB3 = 0.0, MWB4 = 0.0;
    // The showing program: its language (texts and the German decimal comma) and the ultimate
    // strains with which a probe is prepared and the EC2 law checked.
    bool Englisch = false;
    Dehnungsgrenzen Grenzen;

    bool operator==(const MaterialDialog&) const = default;
};

// Fills the dialog from the material; a new material (type 0) shows the linear page with no
// kind chosen.
SEKTRA2_EXPORT void MaterialAusgabe(const TMaterial& m, MaterialDialog& d);

// Reads the dialog into m (signs normalised and written back into the fields, points sorted);
// the messages of the faults in order, each ending with its line break where it has one.
// Empty when the input is valid.
SEKTRA2_EXPORT std::vector<std::string> MaterialEinlesen(MaterialDialog& d, TMaterial& m);
// Text of the error box for the messages.
SEKTRA2_EXPORT std::string MaterialFehlertext(const std::vector<std::string>& fehler, bool englisch);
// Reads the dialog into a probe; an empty text when valid (the probe is then prepared),
// otherwise the error box text.
SEKTRA2_EXPORT std::string MaterialProbe(MaterialDialog& d, TMaterial& probe);
// OK on a material: reads a valid input into m with the working tension-stiffening values;
// m stays unchanged and the error box text comes back otherwise.
SEKTRA2_EXPORT std::string MaterialUebernehmen(MaterialDialog& d, TMaterial& m);

// Second branch and tension side derived from the compression parabola (while ticked).
SEKTRA2_EXPORT void VereinfachteDefinition(MaterialDialog& d);
// Moduli of a group of the parabola-rectangle page (zug: tension group): the modulus at the
// origin and that of the second branch, "nicht def." / "not def." where undefined.
SEKTRA2_EXPORT std::pair<std::string, std::string> PRModuln(const MaterialDialog& d, bool zug);

// One row of the value table: strain (mm/m), the engine's stress (kN/m², TMaterial::Sigma
// without the tension factor), tangent and secant modulus (N/mm², the secant 0 at eps = 0).
struct WertetabellenZeile {
    double Eps = 0.0, Sigma = 0.0, ETan = 0.0, E0 = 0.0;
};
// The rows of the value table of a prepared material: N + 1 rows from von to bis (both 0: the
// material's ultimate strains).
SEKTRA2_EXPORT std::vector<WertetabellenZeile> WertetabelleWerte(const TMaterial& m, double von, double bis, int n);
// Value table of a prepared material as text, one line per row of WertetabelleWerte.
SEKTRA2_EXPORT std::string Wertetabelle(const TMaterial& m, double von, double bis, int n, bool englisch);
inline const char* WertetabelleTitelDe() { return "Wertetabelle sigma - eps"; }
SEKTRA2_EXPORT std::string WertetabelleTitel(bool englisch);

// Pasted text into the grid: the first 100 lines, strain before the first blank, stress the
// rest. Returns false (grid unchanged) for an empty text.
SEKTRA2_EXPORT bool FuegePunkteEin(MaterialDialog& d, const std::string& text);
// Grid rows as tab-separated lines (decimal comma in German mode); empty when no row holds data.
SEKTRA2_EXPORT std::string KopierePunkte(const MaterialDialog& d);
SEKTRA2_EXPORT void LoeschePunkte(MaterialDialog& d);

// Row label of a field of the parabola-rectangle page, shared by the compression and the
// tension group; it is blue while the field has the focus. Empty for any other field.
SEKTRA2_EXPORT std::string_view ZeilenLabel(std::string_view feld);

// Help topic of the dialog: by page index (0 linear, 1 parabola-rectangle, 2 point table,
// 3 EC2) for the controls on the page; 28 for the dialog and its buttons (any other index).
SEKTRA2_EXPORT int NeuMaterialHilfethema(int seite);

// A number as the dialog shows it: ZahlZuText's free width with magnitudes below 1E-12 as 0
// and, in German, a decimal comma.
SEKTRA2_EXPORT std::string DialogZahl(int dezimalen, int kuerzen, double wert, bool englisch);
// The texts of the dialog's own messages.
inline std::string DialogText(bool englisch, const std::string& deutsch, const std::string& english)
{
    return englisch ? english : deutsch;
}

} // namespace sektra2
