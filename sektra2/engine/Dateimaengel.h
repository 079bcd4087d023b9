#pragma once

#include <string>
#include <vector>

#include "sektra2/engine/Aussparungsbilanz.h"
#include "sektra2/engine/Punkttabelle.h"
#include "sektra2/engine/QuerschnittsListen.h"
#include "sektra2/engine/StabPolygone.h"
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

// "<name> = <value><unit> ist keine endliche Zahl" or "… liegt nicht zwischen -g und g<unit>" in the
// given language (a decimal comma in German), empty for a finite value within ±g: the words of the
// faults of a section file, for the dialogs that refuse such a value where it is typed.
std::string Grenzfehler(bool englisch, const std::string& name, const char* einheit, double w, double g);
// The same for a prestrain plane's three values (eps.0, k.y, k.z) in the current language, one
// text each.
std::vector<std::string> Vordehnungsfehler(double eps0, double ky, double kz);

// Why the library cannot integrate a material: an unknown law, a point table that is not sound,
// a value that its law or the concrete's tension stiffening reads that is no finite number.
TabellenBefund BaustoffBefund(const TMaterial& m);

// One line per material that a polygon or a reinforcement group builds with and that the library
// cannot integrate, naming the material; empty when there is none.
std::string Baustoffmaengel(const QuerschnittsListen& q);

// One line per value of the geometry that is no finite number or lies beyond its bound: the
// coordinates of every polygon corner and every point of a reinforcement group, the area of every
// such point, the prestrain plane of every polygon and of every group that holds a point; and per
// polygon of a kind neither solid nor recess; empty when there is none.
std::string Geometriemaengel(const QuerschnittsListen& q);
// "Stab (Punkt Nr. i): Fläche = a cm² ist nicht größer als 0 und …" in the given language: the
// words for a negative area that is no recess, lying where loch says (in a polygon: its group of
// neither concrete nor the polygon's material).
std::string KeineAussparung(bool englisch, int punkt, double flaeche, const Loch& loch);
// One line per recess polygon that does not lie wholly in solid polygons of its material and
// prestrain plane (it would take off what is not there: a point of that part lies farther than
// Lagetoleranz from its sides), naming a point well inside that part and what lies there; per
// solid polygon that the recess polygons of its values take off wholly, naming them; per point of
// a reinforcement group whose area is negative without being a recess; and per polygon whose
// recesses take off more than its area less what the recess polygons of its values take off it
// (Aussparungsbilanz); per recess polygon the balance leaves undecided (more than maxKreuzungen
// crossings of edges), asking to split what crosses so often; empty when there is none.
std::string Aussparungsmaengel(const QuerschnittsListen& q, std::int64_t maxKreuzungen = MaxKreuzungen);
// The points of negative area that Aussparungsmaengel refuses as lying in no polygon or inside a
// recess polygon (no material around them), ascending.
std::vector<int> AussparungenOhneBaustoff(const QuerschnittsListen& q);
// Baustoffmaengel, Geometriemaengel and Aussparungsmaengel: what nothing can be calculated with.
std::string Rechenmaengel(const QuerschnittsListen& q);
// One line per coordinate of a polygon corner or a point of a reinforcement group that is no
// finite number: a section the view cannot draw (one far beyond MaxDateiKoordinate it draws).
std::string Anzeigemaengel(const QuerschnittsListen& q);

// What follows when the faults of a section are named: the calculation of a file is refused, an
// analysis of the editor's section is refused, a file is opened in the editor all the same so
// that they can be corrected.
enum class Maengelfolge { Berechnung, Analyse, Geoeffnet };

// True when Rechenmaengel finds no fault; otherwise false after one box that names the file
// (without its folder), every faulty item and its value and what follows: an error box that the
// calculation cannot be performed, for a file or for the edited section, or a warning that the
// file is opened so that the values can be corrected.
bool QuerschnittBerechenbar(const QuerschnittsListen& q, const std::string& datei, Maengelfolge folge);
// True when Anzeigemaengel finds no fault; otherwise false after an error box that names the file,
// the coordinates and that the file cannot be opened.
bool QuerschnittDarstellbar(const QuerschnittsListen& q, const std::string& datei);

} // namespace sektra2
