#pragma once

#include <string>
#include <vector>

// The bar panel shared by the point, point-list, point-property, rectangle and circle dialogs:
// diameter (mm) and area (cm²) following each other, the two scroll bars, and the choice of the
// reinforcement group.
namespace sektra2 {

// Area text of a diameter: π·d²/400 with the sign of d, 6 decimals, trailing zeros removed.
std::string FlaecheAusDurchmesser(double d);
// Diameter text of an area: 20·√(|A|/π), a whole number when it is one to two decimals, with
// the sign of A, 6 decimals, trailing zeros removed.
std::string DurchmesserAusFlaeche(double a);
// Blue diameter: a whole standard bar diameter (6 .. 40 mm).
bool IstStandardDurchmesser(double d);

// A scroll bar of the panel (range −100..100) with its remembered position.
struct PanelRollbalken {
    int Position = 0;
    int Gemerkt = 0;
};
// Diameter after the bar moved to `position`: int(d) − (position − remembered), not below 0.
// Positions ±90 are put back to ±1.
double RolleDurchmesser(PanelRollbalken& r, int position, double d);
// Area after the bar moved: A − 0.1·(position − remembered); not below 0 when nichtNegativ.
double RolleFlaeche(PanelRollbalken& r, int position, double a, bool nichtNegativ);

// The group number n shown in a dialog: n equal to the number of groups appends a new group
// (no material, zero prestrain); the group becomes AktBewGr. With vordehnungKopieren its
// prestrain goes into VordehnungEps0/Ky/Kz. Returns the group's MatNr, or −2 when n is no
// group and cannot be made (below 0 or beyond the new one).
int WaehleBewehrungsgruppe(int n, bool vordehnungKopieren);

// The material a dialog shows for bars of group n: the group's own where the group exists and
// has one (an existing group keeps its material), else `wahl`, the material last chosen.
int StabMaterial(int n, int wahl);

// Material lines of every material combo: "n - Name", n counted from 1.
std::string MaterialZeile(int index);

} // namespace sektra2

namespace sektra2 {

// "Sie haben kein Material ausgewählt !" in the current language.
std::string KeinMaterialText();
// Shows the faults in one error box (lines ended by CR LF); true when there were any.
bool MeldeFehler(const std::vector<std::string>& fehler);
// A valid material index of BaustoffListe.
bool IstMaterial(int matNr);

} // namespace sektra2
