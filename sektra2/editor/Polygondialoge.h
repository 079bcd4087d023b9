#pragma once

#include <string>
#include <vector>

// Cores of the new-polygon dialog TPolyNeu, the prestrain dialog TVordehnung and the group
// selection dialog TSelektieren.
namespace sektra2 {

// Material and kind of the polygon being drawn by the polygon tool (read when it is closed).
extern int PolyNeuMatNr;
extern int PolyNeuQuerschnitt;

std::vector<std::string> PruefePolyNeu(int matNr);
// Check, one undo step, an empty polygon with the prestrain values appended (AktGruppe),
// Werkzeug := 5. False when refused (faults shown).
bool PolyNeuStarten(int matNr, int polygonart);

struct VordehnungEingabe {
    std::string Eps0, ky, kz;
    std::string y = "0", z = "0";
};
// The three plane fields: empty for the "differs" marker, else 8 decimals trimmed.
VordehnungEingabe VordehnungZeigen(VordehnungEingabe e);
std::string VordehnungTestText(const VordehnungEingabe& e);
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
