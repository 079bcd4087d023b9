#pragma once

#include "sektra2/engine/Polygonschichten.h"
#include "sektra2/engine/QuerschnittsListen.h"
#include "sektra2/engine/Rechenkontext.h"

#include <optional>
#include <set>
#include <vector>

namespace sektra2 {

// Makes the editor's section the working section (materials prepared first).
void BereiteQuerschnittVor();
// Makes the section of the last file read (DPktF …) the working section.
void BereiteDateiQuerschnittVor();

// Copies points, polygons (closed), groups (BemFaktor 1) and materials of quelle into ziel,
// which holds nothing else afterwards; load cases are not touched.
void KopiereInArbeitsquerschnitt(const QuerschnittsListen& quelle, QuerschnittsListen& ziel);

// Whether the group has the polygon's material and, within 1e-5 mm/m, its prestrain plane: the
// group the net concrete area puts a recess of the polygon in.
bool HatPolygonwerte(const TBewGr& b, const TGruppe& g);
// Every point of negative area in q that is a recess (Loecher) takes the material and the
// prestrain of its polygon, whatever became of the polygon or of its group since the net area
// made it: a group that holds only recesses of polygons of one material and prestrain takes these
// in place (none changes where they agree within HatPolygonwerte); any other recess moves to a
// group appended with its polygon's values. For the working section only. schichten, where given:
// the layers of q, made here where the recesses need them and none are made yet, so that the
// caller's bars ask the same (BestimmeStabPolygone).
void AussparungenImPolygon(QuerschnittsListen& q, std::optional<Polygonschichten>* schichten = nullptr);

// The section as every working copy calculates it (KopiereInArbeitsquerschnitt, then
// AussparungenImPolygon): q itself where it holds no recess, else the copy made in kopie. Its
// points, polygons and materials keep the indices of q.
const QuerschnittsListen& WirksamerQuerschnitt(const QuerschnittsListen& q, QuerschnittsListen& kopie);

// The materials the reinforcement groups 1 … of q calculate with: those of the groups their points
// calculate in (a recess its polygon's, WirksamerQuerschnitt), and the own material of a group that
// holds no point.
std::set<int> Gruppenbaustoffe(const QuerschnittsListen& q);
// The same, where the caller holds w = WirksamerQuerschnitt(q, …) already.
std::set<int> Gruppenbaustoffe(const QuerschnittsListen& q, const QuerschnittsListen& w);

// The current items of the context on the last point, polygon, group and material.
void SetzeArbeitsZeiger(Rechenkontext& k);

// Largest √(y² + z²) over the points, 0 for none.
double MaxPunktAbstand(const platform::Sammlung<TPkt>& punkte);
double MaxPunktAbstand();

// Ascending indices of the concrete and of the steel points of q; both lists are sized to
// hold one entry per point, the counts tell how many are used. Sets MatNr of group 0 to −1.
void TeileStahlBeton(QuerschnittsListen& q, std::vector<int>& Beton, std::vector<int>& Stahl,
                     int& AnzStahl, int& AnzBeton);
// The same for the working section.
void TeileStahlBeton(std::vector<int>& Beton, std::vector<int>& Stahl, int& AnzStahl, int& AnzBeton);

} // namespace sektra2
