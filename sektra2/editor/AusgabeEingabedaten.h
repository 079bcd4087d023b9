#pragma once

#include <string>

namespace sektra2 {

// Replaces Text by the input data of the edited section: polygons, reinforcement groups,
// materials with their laws, load cases and strain limits.
void AusgabeEingabedaten(std::string& Text);

// Shared pieces of the reports.
std::string MaterialTypWort(bool beton);
// "   keine Vordehnung" or the prestrain plane (no line end); einzug before the words.
std::string VordehnungsZeile(double eps0, double ky, double kz, const std::string& einzug,
                             const std::string& ohneEn = "   no pre-strain", const std::string& mitEn = "   Pre-strain: eps = ");
// Corner or bar line start: running number and point number in their columns.
std::string PunktNummern(int lauf, int punkt, int einzug);
// Anzahl of every group of the edited section := number of its points.
void ZaehleGruppen();

} // namespace sektra2
