#pragma once

#include "sektra2/editor/Aussparungswerte.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

// Cores of the point dialog TNeuKnoten and the point-list dialog TNeuKnotenListe.
namespace sektra2 {

struct NeuKnotenEingabe {
    std::string PktY, PktZ;
    bool Bewehrung = false;   // "Bewehrungspunkt"
    std::string QueDurchm;    // mm
    std::string QueFlaeche;   // cm²
    int BewGr = 1;            // the number in BewGrTxt
    int MatNr = -1;           // item index of MatAusw
};
// Every fault of the input; a bar needs a diameter and an area above 0, and its point, tried on a
// copy, may add no fault of the check (its group takes the material given, a group of recesses too).
std::vector<std::string> PruefeNeuKnoten(const NeuKnotenEingabe& e);
// Another point within 1e-5 m in y and z.
bool PunktVorhanden(double y, double z);
// Apply: check, the duplicate question (No: nothing, no undo step), then one undo step and the
// new point. Returns its index, or −1 when nothing was made.
int NeuKnotenAnwenden(const NeuKnotenEingabe& e);

// What the points of the list become, in the order of the dialog's buttons.
enum class Punktlistenart { Polygonpunkte, NeuesPolygon, Bewehrungspunkte };
inline constexpr std::array Punktlistenarten{Punktlistenart::Polygonpunkte, Punktlistenart::NeuesPolygon,
                                             Punktlistenart::Bewehrungspunkte};

struct NeuKnotenListeEingabe {
    Punktlistenart Punktart = Punktlistenart::Polygonpunkte;
    bool Aussparung = false;  // "Aussparung" chosen, else "Querschnitt"
    bool FreieTabelle = true;
    std::string Text;                                           // free table
    std::vector<std::pair<std::string, std::string>> Zellen;    // grid rows (y, z)
    std::string QueDurchm;
    std::string QueFlaeche;
    int BewGr = 1;
    int MatNr = -1;
    Formwahl Gewaehlt{};   // what the user chose; a recess takes the rest from its solid polygon
};
// The material and prestrain a new recess polygon of the typed points is offered
// (BieteAussparungswerteAn): e.MatNr and the prestrain values; nothing for other points or a list
// with faults.
void NeuKnotenListeAnbieten(NeuKnotenListeEingabe& e);
// Every fault of the input, then what the points would add to the check's faults (a recess polygon
// over recesses, bars turning a group of recesses to another material), in its words.
std::vector<std::string> PruefeNeuKnotenListe(const NeuKnotenListeEingabe& e);
// The points the input gives, in order.
std::vector<std::pair<double, double>> LeseKnotenliste(const NeuKnotenListeEingabe& e);
// OK: check, one undo step, the points (and the polygon), results cleared. False when refused.
bool NeuKnotenListeAnwenden(const NeuKnotenListeEingabe& e);

} // namespace sektra2
