#pragma once

#include <array>
#include <string>
#include <vector>

#include "rahmex/model/TKnoten.h"

// The node dialog without its window: the support settings of a page, one node from typed
// coordinates, and the nodes of a coordinate table.
namespace rahmex {

// The support controls of one page: type, the "fest" boxes and stiffness texts for x, y and
// rotation, the angle text.
// Support kind of each button of the node dialogs.
inline constexpr std::array Lagerarten{Lagerart::Frei, Lagerart::Fest, Lagerart::Gelenkig, Lagerart::Benutzerdefiniert};

struct LagerEingabe {
    int Lagertyp = Lagerart::Frei;
    std::array<bool, 3> Fest{};
    std::array<std::string, 3> Steifigkeit{"0", "0", "0"};
    std::string Winkel = "0";

    bool operator==(const LagerEingabe&) const = default;
};

// Choosing a support type: "Frei", "Fest" and "Gelenkig" set boxes, stiffness texts and angle;
// "Benutzerdefiniert" leaves them.
void SetzeLagertyp(LagerEingabe& l, int typ);
// Ticking (rigid, "1E16") or clearing ("0") the box of a direction (0 x, 1 y, 2 rotation).
void SetzeFest(LagerEingabe& l, int richtung, bool fest);
// The angle field is free unless both x and y are rigid (then its text becomes "0").
bool WinkelFrei(LagerEingabe& l);

// Writes type, conditions, stiffnesses and angle into a node. Page 1 keeps a negative
// stiffness (condition 0) and returns the warning lines; the table takes its absolute value.
std::string SetzeLager(TKnoten& k, const LagerEingabe& l, bool tabelle);

// The first node within 1e-6 m of (x, y) among the first `anzahl` nodes, −1 none.
int GleicherKnoten(double x, double y, int anzahl);

// Page 1 as the node mode reads it at every click: the coordinate texts (the mode writes
// the clicked point into them) and the support of page 1.
struct KnotenMausEingabe {
    std::string X, Y;
    LagerEingabe Lager;
};
extern KnotenMausEingabe KnotenMausFelder;

// "Anwenden": one node from the coordinate texts with the support of page 1; records its undo
// step, warns of negative stiffnesses, and asks before it overwrites a node at the same point.
// False when a node at the same point was found (the number of nodes stays).
bool ErzeugeEinzelknoten(const std::string& x, const std::string& y, const LagerEingabe& lager);

// The coordinates of the table lines (empty lines skipped).
std::vector<std::array<double, 2>> LiesKnotenTabelle(const std::vector<std::string>& zeilen);
// OK of the table page: the nodes of the table with the support of page 2; a node at the
// point of an existing one overwrites it. False (with a message) when the table is empty.
bool ErzeugeKnotenAusTabelle(const std::vector<std::string>& zeilen, const LagerEingabe& lager);

} // namespace rahmex
