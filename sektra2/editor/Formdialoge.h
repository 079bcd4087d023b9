#pragma once

#include "sektra2/editor/Aussparungswerte.h"
#include "sektra2/editor/Sektra2Transformationen.h"

#include <string>
#include <vector>

// Cores of the rectangle dialog TRechteck and the circle dialog TKreisNeu.
namespace sektra2 {

// Mode buttons of both dialogs.
enum class Formmodus { Querschnitt = 0, Aussparung = 1, Bewehrung = 2 };

struct RechteckDialogEingabe {
    std::string Y1, Z1, Y2, Z2;
    Formmodus Modus = Formmodus::Querschnitt;
    std::string QueFlaeche = "0";
    int BewGr = 1;
    int MatNr = -1;
    bool VonMaus = false;   // started by the rectangle tool: refusals without a message
    Formwahl Gewaehlt{};    // what the user chose; a recess takes the rest from its solid polygon
    bool Wiederkehr = false; // a drawing the tool brings back refused: shown as it was, not afresh
};
// Value taken to the nearest 0.00001 (ties to even).
double AufFuenfStellen(double x);
// The four corners (y1, z1), (y2, z1), (y2, z2), (y1, z2).
std::vector<YZ> RechteckEcken(double y1, double z1, double y2, double z2);
std::vector<std::string> PruefeRechteck(const RechteckDialogEingabe& e);
// What a recess of the typed corners is offered (BieteAussparungswerteAn): e.MatNr and the
// prestrain values; nothing for another mode or corners that are no numbers.
void RechteckAnbieten(RechteckDialogEingabe& e);
// OK: check (faults in one box, a zero edge in its warning box unless from the mouse), the shape
// tried on a copy (what it would add to the check's faults, a duct over recesses or a recess
// outside every polygon, refused in its words), the questions, then one undo step and the shape;
// the duplicate-polygon check. True when made.
bool RechteckAnwenden(const RechteckDialogEingabe& e);

struct KreisDialogEingabe {
    std::string Y, Z;
    std::string Radius;
    std::string AnzPkt = "16";
    bool Flaechengleich = true;
    Formmodus Modus = Formmodus::Querschnitt;
    std::string QueFlaeche = "0";
    int BewGr = 1;
    int MatNr = -1;
    bool VonMaus = false;
    Formwahl Gewaehlt{};
    bool Wiederkehr = false;
};
// Corner radius: r·√(π / (n·sin(π/n)·cos(π/n))) for the polygon of equal area, else r.
double KreisEckradius(double r, int n, bool flaechengleich);
// Corners i = 1..n at 2π·i/n: (yc + R·sin, zc + R·cos).
std::vector<YZ> KreisEcken(double yc, double zc, double R, int n);
std::vector<std::string> PruefeKreis(const KreisDialogEingabe& e);
void KreisAnbieten(KreisDialogEingabe& e);
// The same for the circle.
bool KreisAnwenden(const KreisDialogEingabe& e);

// Radius and diameter texts (8 decimals, trimmed).
std::string DurchmesserAusRadius(const std::string& radius);
std::string RadiusAusDurchmesser(const std::string& durchmesser);

} // namespace sektra2
