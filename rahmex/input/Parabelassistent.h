#pragma once

#include <string>
#include <vector>

namespace platform {
class Canvas;
}

// The parabola assistant without its window: a chain of bars whose nodes lie on a parabola,
// both end nodes fixed, one cross section, optionally a line load in global y on every bar.
namespace rahmex {

// Fields of "Parabel erzeugen (Seilstruktur)".
struct ParabelEingabe {
    int Anzahl = 40;              // number of bars m (up-down 4 … 1000)
    std::string L;                // span
    std::string Stich;            // rise f of the end nodes above the vertex
    std::string X0 = "0", Y0 = "0";
    int Querschnitt = -1;         // entry of the section list, −1 none
    bool Last = true;             // "Belastung aufbringen"
    std::string Wert;             // q, kN/m
    bool Projiziert = false;      // per projected length (snow) instead of the true length
    int LastfallEintrag = -1;     // entry of the load-case box, −1 none
};

// A node of the chain.
struct ParabelPunkt {
    double x = 0.0, y = 0.0;
};

// The 2·(m div 2) + 1 nodes from the left end (t = −1) to the right end (t = 1):
// x = x0 + L/2·t, y = y0 + f·t²; m is first held to 4 … 1000.
std::vector<ParabelPunkt> PunkteAufParabel(int m, double l, double f, double x0, double y0);

// The collected faults of the fields (each line ended by CR LF, then an empty line and
// "Struktur kann nicht erzeugt werden!"), empty when the chain can be made. A load to be
// applied needs a user load case.
std::string PruefeParabel(const ParabelEingabe& e);

// The load that every bar gets: the value q, 0 when none is to be applied.
double ParabelLast(const ParabelEingabe& e);

// OK: checks the fields and shows every fault in one error box (nothing is changed, no undo
// step); otherwise records one undo step, appends the nodes, bars and loads to the model and
// redraws. True when the chain was made.
bool ErzeugeParabel(const ParabelEingabe& e);

// The section entry chosen when the dialog is shown: the previous one (a negative one becomes
// 0, at most the last) while AktQuerschnittNr names a section, otherwise none (−1).
int ParabelQuerschnittWahl(int bisher, int anzahlQuerschnitte, int aktQuerschnittNr);

// The dialog's picture in (0, 0)-(breite, hoehe): a hanging chain on the parabola between its
// fixed ends, with span L, rise f and the vertex x.0 / y.0.
void ZeichneParabelSkizze(platform::Canvas& c, int breite, int hoehe);

} // namespace rahmex
