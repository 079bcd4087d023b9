#pragma once

#include "sektra2/editor/Sektra2Transformationen.h"
#include "sektra2/engine/QuerschnittsListen.h"

#include <optional>
#include <vector>

// The material and prestrain a new recess polygon is offered: those of the solid polygon it is
// drawn in, unless the user chose them in the dialog.
namespace sektra2 {

// What the user chose in the dialog of a new polygon. Whoever gives the values (a caller, a file)
// chooses both; a dialog tells what its user touched.
struct Formwahl {
    bool Material = true;
    bool Vordehnung = true;
};

// Material and prestrain plane of a new polygon.
struct Formwerte {
    int MatNr = -1;
    double Eps0 = 0.0, ky = 0.0, kz = 0.0;
};

// The places of the points of q numbered punkte (a missing one at (0, 0)).
std::vector<YZ> PunktEcken(const QuerschnittsListen& q, const std::vector<int>& punkte);

// A point strictly inside the polygon of these corners (even-odd): the middle of the widest run of
// the line halfway between the two corner heights nearest the middle; none without an area.
std::optional<YZ> InnererPunkt(const std::vector<YZ>& ecken);

// The solid polygon of q whose material lies inside a new polygon of these corners: of the solid
// polygons covering its inner point (Polygonschichten::Deckende), the innermost by rank, only of the
// material matNr where it is one (≥ 0); −1 for none.
int VollpolygonUnter(const QuerschnittsListen& q, const std::vector<YZ>& ecken, int matNr = -1);

// The values a new recess of these corners takes in q: what the user did not choose comes from
// the solid polygon whose material lies inside it (of the chosen material where that was chosen);
// w as it is where none lies there.
Formwerte AussparungsWerte(const QuerschnittsListen& q, const std::vector<YZ>& ecken, Formwerte w, Formwahl wahl);

// The same for the editor's section with the dialogs' prestrain values (VordehnungEps0/Ky/Kz):
// matNr and those values written.
void BieteAussparungswerteAn(const std::vector<YZ>& ecken, int& matNr, Formwahl wahl);

// The material a dialog shows first: MaterialWahl where it is one, else that of the section's first
// solid polygon of a valid material, else the first material; −1 for an empty list.
int AngebotenesMaterial();

} // namespace sektra2
