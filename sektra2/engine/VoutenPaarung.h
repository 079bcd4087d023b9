#pragma once

#include "sektra2/engine/QuerschnittsListen.h"

#include <functional>
#include <string>

// How the blend of a haunch pairs the items of its two end sections (polygons, points, groups and
// materials by their numbers, DienstArbeitsquerschnitt.h), and where two ends do not pair so.
namespace sektra2 {

// Whether two materials are one: the same name and the same law by its input values.
bool GleicherBaustoff(const TMaterial& a, const TMaterial& b);

// Whether the polygons i and j of q carry one material (by value) and, within 1e-5 mm/m, one
// prestrain plane: they are of one class, whatever the numbers their materials stand under.
bool GleicheKlasse(const QuerschnittsListen& q, int i, int j);

// What an item (polygon or group) of material ma at the start a and mb at the end b calculates
// with at the end of the blend. The blend keeps the start's number ma and mixes the materials of
// that number, so at its end the item calculates with material ma of b: right where that is the
// end's own material mb by value.
enum class Baustoffpaar {
    Passt,             // the blend ends in the end's material
    AndererTyp,        // the laws differ in type (or one of the materials is missing)
    AndereNummer,      // one material by value, standing under other numbers in a and b
    AndererBaustoff,   // materials of one type but other values
};
Baustoffpaar VergleicheBaustoffe(const QuerschnittsListen& a, int ma, const QuerschnittsListen& b, int mb);

// One line of the haunch check, in German and English.
using Voutenzeile = std::function<void(const std::string& deutsch, const std::string& englisch)>;

// The lines of the polygons the blend, pairing them by number, would cross: a solid polygon
// paired with a recess, a polygon whose corners at the end are other points than the blend's or
// the same outline listed from another corner, and two polygons that lie wholly apart at both ends
// but in the opposite order at the end.
void VergleicheVoutenPolygone(const QuerschnittsListen& a, const QuerschnittsListen& b, const Voutenzeile& zeile);

} // namespace sektra2
