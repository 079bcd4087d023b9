#pragma once

#include <string>
#include <vector>

// The fire page's law plot ("Baustoffe") and its page of functions ("Faktoren etc."): the
// points of the chosen curve and the texts of their memos. Laws are built on local materials.
namespace rahmex {

struct EditorSeiten;

struct SBKurve {
    std::vector<double> X, Y;
    std::string Text;     // memo text: the law's report or the function table
    bool StahlWahl = false; // the law is a steel law ("nur Zug bis f.yk" applies)
};

// Curve of item `eintrag` of the law list (SBTemperaturListen): 0, 1 the layers' steel laws
// (nurZug: the tension branch up to (εy, fy) only), then all rings side by side when there is
// more than one ring, then ring by ring; compression positive for the rings. Empty for no item.
SBKurve SBBaustoffKurve(const EditorSeiten& s, int eintrag, bool nurZug);

// Items of the function list.
std::vector<std::string> SBFaktorTexte();
// The temperature of the function page: the typed value, at most 1200 and at least 20 °C.
double SBFaktorTemperatur(const std::string& text);
// Table and curve of function `eintrag` at the typed temperature.
SBKurve SBFaktoren(const EditorSeiten& s, int eintrag, const std::string& temperatur);

} // namespace rahmex
