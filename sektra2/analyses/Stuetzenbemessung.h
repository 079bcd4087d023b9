#pragma once

#include "sektra2/analyses/Modellstuetze.h"

#include <string>

// The two buttons of the model-column window: "Q + LF" (section and load case) and "Bemessung"
// (section and the design of its bars with the iteration of K2).
namespace sektra2 {

// The bar number below the arrangement's minimum: the message, else empty.
std::string PruefeStabanzahl(const ModellstuetzenEingabe& e);

// A recess d.i of the rectangle or the circle that does not lie in the core inside d.bü: the message
// in the current language naming the fields and the largest d.i, else empty.
std::string PruefeAussparung(const ModellstuetzenEingabe& e);

// "Q + LF": false (with the error box) when the bar number or the recess is refused; else one undo
// step, the section, its materials and the design forces in the current load case, result flags
// cleared. r is the computation the section was built from.
bool QuerschnittUndLastfall(const ModellstuetzenEingabe& e, const MSVBaustoffe& b, ModellstuetzenErgebnis& r);

// What "Bemessung" leaves for the window besides r.
struct MSVBemessung {
    bool Ausgefuehrt = false;
    bool Rot = false;            // LabelBewehrung in red (not enough capacity)
    double Faktor = 0, AsTot = 0;
    int Durchgaenge = 0;
    double K2 = 1.0;             // K2 of the last pass, paired with its moments
};

// "Bemessung": refused as "Q + LF" (not Ausgefuehrt); else one undo step, the section, then the
// design passes; the report of r is extended, the edits and labels of r that the design changes
// are set; the result is shown in the editor.
MSVBemessung BemesseStuetze(const ModellstuetzenEingabe& e, const MSVBaustoffe& b, ModellstuetzenErgebnis& r);

} // namespace sektra2
