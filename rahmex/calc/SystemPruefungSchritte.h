#pragma once

#include <array>

#include "rahmex/calc/Pruefstatus.h"

// Steps of the system check over the global model, in the order CheckSystem runs them.
namespace rahmex {

class MarkierungsZiel;

// Run state and criteria repairs before the check.
void SetzeLaufZurueck();
void RepariereKriterien();

// Every reference and count of the model except the bars' sections (those are reported by
// PruefeStabQuerschnitte); a fault stops the check.
Pruefstatus PruefeVerweise();
// The loads that do not lie wholly on their bar, named in a warning with what the calculation
// does with them, as the opening of a file names them (Lastpositionshinweise); the check goes on.
Pruefstatus PruefeLastpositionen();
// Criteria from which no bar subdivision can be made.
Pruefstatus PruefeTeilung();
// Nodes with a free degree of freedom; marks them when the user asks.
Pruefstatus PruefeLagerung(MarkierungsZiel& markierung);
// The directions x and y in which a support, a spring, a bedding or a displacement load of a
// shown load case holds the system; a system of bars held in neither is refused.
std::array<bool, 2> GehalteneRichtungen();
Pruefstatus PruefeGesamtlagerung();
// Rotated supports with a support width; clears the support-width counters of the nodes.
Pruefstatus PruefeGedrehteAuflager();
// Bars without a cross section; marks them when the user asks (clearing older marks only
// when the check has found nothing before).
Pruefstatus PruefeStabQuerschnitte(MarkierungsZiel& markierung, bool bisherOk);
// Used linear sections that give no edge stresses; a warning, the calculation goes on.
Pruefstatus PruefeRandspannungen();
// Bars whose end nodes coincide.
Pruefstatus PruefeStablaengen();
// Bars so long against the criteria's segment size that they would start with more sub-steps
// than a run can integrate in reasonable time.
Pruefstatus PruefeTeilschritte();
// Loads entered twice in one load case; the user may go on.
Pruefstatus PruefeDoppelteLasten();
// Truss bars with loads, haunches or a non-linear section.
Pruefstatus PruefeFachwerkstaebe();
// Degrees of freedom with more than one imposed displacement, then the imposed-displacement marks.
Pruefstatus PruefeVorgabeWege();
void MarkiereVorgabeWege();
// The load histories the run needs.
void MarkiereLastverlaeufe();

// True when bar nr has both sections in the section list.
bool HatQuerschnitte(int stabNr);
// True when the end nodes of bar nr are valid and do not coincide.
bool HatLaenge(int stabNr);

} // namespace rahmex
