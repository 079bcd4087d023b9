#pragma once

#include "sektra2/engine/QuerschnittsListen.h"
#include "sektra2/engine/StabPolygone.h"

#include <string>
#include <vector>

// The reinforcement groups of the reports as the user entered them, each point with the values it
// calculates with: a recess (a point of negative area) those of the polygon it is a hole in.
namespace sektra2 {

struct Berichtspunkt {
    int Nr = 0;                           // index in the working section
    const TBewGr* Werte = nullptr;        // the group of the working section it calculates in (set)
    const TMaterial* Material = nullptr;  // that group's material
};

struct Berichtsgruppe {
    int Nr = 0;
    const TBewGr* Eingabe = nullptr;      // the group as entered
    const TMaterial* Material = nullptr;  // its material
    std::vector<Berichtspunkt> Punkte;
    // The polygons (from 0) whose material or prestrain its recesses take in place of the group's.
    std::vector<int> Polygone;
};

// The polygons (from 0, ascending) of q whose material or prestrain the recesses of group gr take
// in place of the group's; loch as Loecher finds them.
std::vector<int> FremdePolygone(const QuerschnittsListen& q, const std::vector<Loch>& loch, int gr);
// The groups 1 … of the edited section that hold a point, with the points of the working section
// (RPktF, RBewGrF, RMaterialF) made of it.
std::vector<Berichtsgruppe> Berichtsgruppen();
// "Aussparungen (negative Fläche) in Polygon Nr. 1, 3: Baustoff und Vordehnung des Polygons"
// after einzug and with CRLF, for the polygons (from 0) FremdePolygone names; empty for none.
std::string AussparungsHinweis(const std::vector<int>& polygone, const std::string& einzug);

} // namespace sektra2
