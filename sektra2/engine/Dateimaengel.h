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
// Largest magnitude of a prestrain (mm/m) of a polygon or a reinforcement group: 10 %, beyond the
// breaking strain of every steel and the crushing strain of every concrete, so that a larger one
// leaves its item without any stress, whatever the load.
inline constexpr double MaxVordehnung = 100.0;
// Largest magnitude of a precurvature (mm/m per m): the curvature that strains a section 0.1 m
// deep by the largest prestrain at its faces.
inline constexpr double MaxVorkruemmung = 1000.0;
// How far apart a bar and the recess behind it may lie (m) and their areas may differ (cm²).
inline constexpr double AussparungsToleranz = 1e-5;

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
// One line per point of a reinforcement group in a file whose area is negative without being the
// recess behind a bar (a bar at the same place whose area it cancels), the only negative area the
// editor makes; empty when there is none.
std::string Aussparungsmaengel(const QuerschnittsListen& q);

// What is refused after the faults of a section are named: the calculation of a file, the opening
// of a file, an analysis of the editor's section (whose recesses the editor made itself, so that
// Aussparungsmaengel is not asked).
enum class Maengelfolge { Berechnung, Oeffnen, Analyse };

// True when Baustoffmaengel, Geometriemaengel and, for a file, Aussparungsmaengel find no fault;
// otherwise false after one error box that names the file (without its folder), every faulty item
// and its value, and that the calculation cannot be performed or the file cannot be opened.
bool QuerschnittBerechenbar(const QuerschnittsListen& q, const std::string& datei, Maengelfolge folge);

} // namespace sektra2
