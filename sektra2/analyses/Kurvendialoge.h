#pragma once

#include "sektra2/engine/KurvenAusgabe.h"

#include <functional>
#include <string>
#include <vector>

// The fields of the moment-curvature and N-strain dialogs, converted and handed to the engine's
// curve routines.
namespace sektra2 {

// A count as typed: a whole number, else false with the conversion message "'<text>' ist kein
// gültiger Integerwert".
bool LeseAnzahl(const std::string& text, int& n);

struct MkLinieEingabe {
    std::string Alpha = "0", N = "0", Anzahl = "400", MaxFehler = "0,1";
    bool Steifigkeit = false;
};
// One moment-curvature line; false (nothing computed) when the count is no whole number.
bool StarteMkLinie(const MkLinieEingabe& e, const Fortschritt& f = {});

struct MkNEingabe {
    std::string Alpha = "0", VonN = "-1000", BisN = "0";
    int TeilN = 21, TeilMk = 40;
    bool Nur2D = true;
};
void StarteMkNDiagramm(const MkNEingabe& e, const Fortschritt& f = {});

struct MkAlphaEingabe {
    std::string VonAlpha = "0", BisAlpha = "90", N = "0";
    int TeilAlpha = 11, TeilMk = 40;
};
void StarteMkAlphaDiagramm(const MkAlphaEingabe& e, const Fortschritt& f = {});

struct NEpsEingabe {
    std::string Alpha = "0", M = "0", Anzahl = "100", MaxFehler = "0,1";
};
// The N-strain line under |M|; false when the count is no whole number.
bool StarteNEpsLinie(const NEpsEingabe& e, const Fortschritt& f = {});

} // namespace sektra2

namespace sektra2 {

// The axial forces of the memo, one number per line as the memo holds its lines (a line break
// at the very end starts no line); a blank line is 0.
std::vector<double> LeseNormalkraefte(const std::string& memo);

struct MyMzEingabe {
    std::string N = "0", Anzahl = "72";
    bool Schar = false;
    std::string Memo;
};
// One M.y-M.z line, or one per axial force of the memo. False (nothing computed, the dialog
// stays) for a count that is no whole number or a set without forces; `maximum` gets the
// progress maximum, which `beginn` receives before the computation starts.
bool StarteMyMzLinie(const MyMzEingabe& e, int& maximum, const Fortschritt& f = {},
                     const std::function<void(int maximum)>& beginn = {});

struct MNEingabe {
    int Seite = 0;   // 0 curvature direction constant, 1 moment direction constant
    std::string Alpha = "0", Anzahl = "50";
    bool Optimierung = true, PosNeg1 = false, Viele = false;
    std::string Von = "0", Bis = "5";
    int AnzL = 11;
    std::string AlphaM = "0", AnzahlM = "50";
    bool PosNeg2 = false;
};
// The M-N line or set of lines of the chosen page; false for a count that is no whole number.
bool StarteMNLinie(const MNEingabe& e);

} // namespace sektra2
