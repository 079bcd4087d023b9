#pragma once

#include <string>

#include "rahmex/input/Eigenschaftsfelder.h"
#include "rahmex/input/Stabdialog.h"

// The bar properties dialog without its window.
namespace rahmex {

// Fields of "Stabeigenschaften": bar type (0 to 2), hinge boxes (−1 grey, 0, 1), the start and
// end sections (positions in QSListe, −1 no choice), "Endquerschnitt wie Anfangsquerschnitt".
struct StabEigenschaften {
    int Anzahl = 0;
    std::string Nummern;  // LabelStabNr
    TWahl StabTyp;
    TWahl GelenkA, GelenkE;
    TWahl QNrA, QNrE;
    bool GleichesEnde = false;
    VoutenHinweis Hinweis;

    bool GelenkeFrei() const { return StabTyp.Wert != StabArt::NurZug && StabTyp.Wert != StabArt::NurDruck; }
    bool OKFrei() const { return !Hinweis.Sperren; }
};

// Gathering from the selected bars; a single bar's length is refreshed from its end nodes.
StabEigenschaften SammleStaebe();
// A bar type chosen: a truss bar ticks both hinge boxes.
void WaehleStabTyp(StabEigenschaften& e, int typ);
// A click on a hinge box (ende false: start).
void KlickeGelenk(StabEigenschaften& e, bool ende, bool an);
// A section chosen in the start list (ende false) or the end list; the start list's choice
// moves the end list with it while "Endquerschnitt wie Anfangsquerschnitt" is ticked.
void WaehleQuerschnitt(StabEigenschaften& e, bool ende, int position);
void SetzeGleichesEnde(StabEigenschaften& e, bool an);
// The note on the pair of sections.
void BerechneHinweis(StabEigenschaften& e);
// OK: undo step, translational connections set, changed fields into every selected bar, redraw.
void SchreibeStaebe(const StabEigenschaften& e);

} // namespace rahmex
