#pragma once

#include <string>

#include "sektra2/engine/Punkttabelle.h"
#include "sektra2/engine/QuerschnittsListen.h"
#include "sektra2/engine/TMaterial.h"

// What a section file read for a calculation holds that the library cannot calculate with.
namespace sektra2 {

// Largest magnitude of a coordinate of a corner or a bar (m), as of a node of the frame: a
// section drawn that far from its origin still calculates as at the origin; far beyond it the
// section's moments lose their digits and its stiffness cannot be found.
inline constexpr double MaxDateiKoordinate = 1e6;
// Largest area of one bar (cm²): a square of 1 m. Far beyond every bar, it keeps one bar from
// outweighing the section so far that its iterations run for minutes without an answer.
inline constexpr double MaxStabflaeche = 1e4;
// Largest magnitude of a prestrain (mm/m) or a precurvature (mm/m per m) of a polygon or a
// reinforcement group, as of the frame program's prestrain loads.
inline constexpr double MaxVordehnung = 1e9;

// Why the library cannot integrate a material: an unknown law, a point table that is not sound,
// a value that its law or the concrete's tension stiffening reads that is no finite number.
TabellenBefund BaustoffBefund(const TMaterial& m);

// One line per material that a polygon or a reinforcement group builds with and that the library
// cannot integrate, naming the material; empty when there is none.
std::string Baustoffmaengel(const QuerschnittsListen& q);

// One line per value of the geometry that is no finite number or lies beyond its bound: the
// coordinates of every polygon corner and every point of a reinforcement group, the area of every
// such point, the prestrain plane of every polygon and group; empty when there is none.
std::string Geometriemaengel(const QuerschnittsListen& q);

} // namespace sektra2
