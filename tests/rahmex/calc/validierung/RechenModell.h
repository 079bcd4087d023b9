#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "../ModellBausteine.h"
#include "platform/core/Dialoge.h"
#include "rahmex/calc/Rechnung.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {

// Builders of frame models in the global model for whole calculation runs (load case 1 shown,
// default criteria and settings, German, the default linear load history over N steps).
namespace Rahmen {

enum class Lager { Frei, Eingespannt, Gelenk, RolleY, RolleX };

void NeuesModell(int anzLastschritte);
// A node with its support (rigid springs of 1E16).
int Knoten(double x, double y, Lager lager = Lager::Frei);
// A linear section (type 1, shape code 0); shear is negligible with the default GA.
int Linear(double EI, double EA = 1e8, double GA = 1e14);
using Bausteine::Knotenlast;
using Bausteine::Stab;
// A bar load over the whole bar unless positions are given.
TBelastung& Stablast(int stab, int typ, double w1, double w2 = 0.0, double xa = 0.0, double xe = -1.0, int lastfall = 1);
// A linear spring law (kN/m, kN/m², kNm/rad) in both directions.
int Feder(double k);
// Materials 0 and 1: parabola-rectangle concrete (17 N/mm², 2 ‰ / 3.5 ‰; with tension 2 N/mm²
// softening to 1 N/mm² at 1 mm/m) and bilinear steel yielding at 434.78 N/mm².
void Stahlbetonbaustoffe(bool mitZug);
// A type-2 rectangle b × h of materials 0 and 1, reinforcement As (top As2, else As) in cm²,
// 5 cm from the faces.
int Stahlbeton(double b, double h, double As, double As2 = -1.0);

// A new model of one cantilever column of 3 m of the section file datei in the folder ordner,
// 400 kN down and 20 kN across at its head (node 1).
void Sektra2Stuetze(const std::string& ordner, const std::string& datei);

} // namespace Rahmen

// Results of a run in the driver's units: node displacements (mm, mm, mrad), reactions of
// supported nodes (kN, kN, kNm), forces at every result point of every bar (x m, N, Q kN, M kNm).
struct Ergebnisse {
    std::string Status;
    std::vector<std::array<double, 3>> Knoten;
    std::map<int, std::array<double, 3>> Reaktionen;
    std::vector<std::vector<std::array<double, 4>>> Staebe;
    std::string Meldungen; // what the driver wrote to standard error

    // Forces (N, Q, M) of bar s at x, linear between result points (the last point at x wins).
    std::array<double, 3> Kraefte(int s, double x) const;
    std::array<double, 3> Reaktion(int k) const;
    // Sum of all reactions (Fx, Fy).
    std::array<double, 2> ReaktionsSumme() const;
    // Values of nodes, reactions and result points that are not finite numbers.
    int NichtEndliche() const;
};

// Runs check and calculation of the global model in the process, every message answered by
// its default; the messages are kept in `meldungen`, the progress goes to `anzeige`.
Ergebnisse RechneImProzess(std::vector<std::string>* meldungen = nullptr, Laufergebnis* lauf = nullptr,
                           Laufanzeige* anzeige = nullptr);
// Writes the global model to a model file and runs it through rxcalc.
Ergebnisse RechneMitRxcalc(const std::string& name, int* exitcode = nullptr, const std::string& optionen = "");
// Runs rxcalc on a model file with the options and reads its output.
Ergebnisse RufeRxcalc(const std::string& datei, const std::string& optionen, int* exitcode);
// The results of the global model as they stand (status from the run).
Ergebnisse ErgebnisseDesModells(const std::string& status);
// The number after the last `vor` in a run's log (its counts at the end), −1 without one.
int ZahlImProtokoll(const std::string& protokoll, const std::string& vor);
// A fresh empty folder for the files of one test.
std::string Testordner(const std::string& name);

} // namespace rahmex::test
