#pragma once

#include <string>
#include <vector>

#include "rahmex/input/Federschar.h"

// The spring list over FederListe: used marks, lines, new laws, delete and reorder with the
// law references of all bar loads renumbered, and the curves of its picture.
namespace rahmex {

struct TFeder;

// "Feder 01" … "Feder 09", "Feder 10" … for the given new number of laws (English "Spring").
std::string NeuerFederName(int anzahl);
// Recomputes Benutzt of every law from the springs and beddings of all bars.
void BerechneFederBenutzt();
// One line per law: number, used mark, kind, name.
std::vector<std::string> FederListenZeilen();

// Appends a new law ("Feder nn", zeroed table, Spiegeln 1, linear) and returns it.
TFeder& NeueFeder();
// Appends a copy of law k and returns it.
TFeder& KopiereFeder(int k);

// Deletes law k (undo step first); refused with the error box when the law is used. True
// when deleted.
bool LoescheFeder(int k);
// Exchanges laws k and j (neighbours) and the references to them, as one undo step.
void TauscheFedern(int k, int j);

// The curves of the picture of the selected laws (indices in list order) and their names.
std::vector<ScharKurve> FederBildKurven(const std::vector<int>& auswahl);

} // namespace rahmex
