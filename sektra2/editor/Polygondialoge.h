#pragma once

#include "sektra2/editor/Aussparungswerte.h"
#include "sektra2/engine/TGruppe.h"

#include <string>
#include <vector>

// Cores of the new-polygon dialog TPolyNeu, the prestrain dialog TVordehnung and the group
// selection dialog TSelektieren.
namespace sektra2 {

// What the polygon dialog hands the polygon tool: what the user chose (a recess takes the rest
// from the solid polygon it is closed in) and, after a closing the check refused, the drawn corners
// (point numbers) with the material and kind they were closed with, which the dialog offers again.
struct PolyNeuEingabe {
    int MatNr = -1;
    int Polygonart = Polygonarten::Voll;
    Formwahl Gewaehlt{};
    std::vector<int> Ecken;
};

std::vector<std::string> PruefePolyNeu(int matNr);
// Check, one undo step, an empty polygon of the material and kind (Polygonarten) with the
// prestrain values appended (AktGruppe), the polygon tool armed. False when refused (faults
// shown). The choice goes to PolyNeuWerte for the closing.
bool PolyNeuStarten(int matNr, int polygonart, Formwahl wahl = {});
// The refused drawing (PolyNeuWerte.Ecken) made with the dialog's values: the values offered, the
// polygon tried on a copy and refused in the check's words (PolyNeuWerte keeps the values it was
// tried with), else one undo step and the polygon. True when made.
bool PolyNeuSchliessen(int matNr, int polygonart, Formwahl wahl);
// The corners of the refused drawing as the dialog names them ("…, 4 Ecken: Punkte 4, 5, 6, 7"),
// empty for none.
std::string GezeichneteEcken();

struct VordehnungEingabe {
    std::string Eps0, ky, kz;
    std::string y = "0", z = "0";
};
// The three plane fields: empty for the "differs" marker, else 8 decimals trimmed.
VordehnungEingabe VordehnungZeigen(VordehnungEingabe e);
std::string VordehnungTestText(const VordehnungEingabe& e);
// Every value of the plane beyond what a section may hold (Vordehnungsfehler), one text each; a
// blank field (the items keep their own values) is none.
std::vector<std::string> PruefeVordehnung(const VordehnungEingabe& e);
void VordehnungUebernehmen(const VordehnungEingabe& e);

// TSelektieren: lines of the two lists (the group counts recounted, trailing empty groups
// deleted while more than two exist).
std::vector<std::string> SelektierenPolygonZeilen();
std::vector<std::string> SelektierenGruppenZeilen();
void SelektierePolygone(const std::vector<bool>& gewaehlt);
void SelektiereGruppen(const std::vector<bool>& gewaehlt);
void SelektiereAlles();
void DeselektiereAlles();

} // namespace sektra2
