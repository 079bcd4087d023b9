#pragma once

#include <string>
#include <vector>

// Cores of the new-polygon dialog TPolyNeu, the prestrain dialog TVordehnung and the group
// selection dialog TSelektieren.
namespace sektra2 {

std::vector<std::string> PruefePolyNeu(int matNr);
// Check, one undo step, an empty polygon of the material and kind (Polygonarten) with the
// prestrain values appended (AktGruppe), the polygon tool armed. False when refused (faults
// shown).
bool PolyNeuStarten(int matNr, int polygonart);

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
