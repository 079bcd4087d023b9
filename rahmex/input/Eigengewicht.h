#pragma once

#include <string>
#include <vector>

// The dead-load assistant without its window: line loads from the weight per metre of the
// bars' sections, times a factor for x and one for y, on every bar of the model.
namespace platform {
class Canvas;
}

namespace rahmex {

struct TQuerschnitt;

// Weight per metre of a section (kN/m): the line-load value the section editor shows.
double GewichtProMeter(const TQuerschnitt& q);

// Line of the section list: "[1] =  2,0000 kN/m - name".
std::string EigengewichtZeile(int nummer, const TQuerschnitt& q);

// Fields of "Assistent für Eigengewicht".
struct EigengewichtEingabe {
    std::string X = "0";               // factor fx, positive to the left
    std::string Y = "1,0";             // factor fy, positive downwards
    std::vector<bool> Angehakt;        // per section of QSListe; missing entries count as unticked
    int LastfallEintrag = -1;          // entry of the load-case box, −1 none
};

enum class EigengewichtErgebnis {
    Nichts,     // both factors 0: the dialog just closes
    Fehler,     // no load case chosen: message shown, nothing changed
    Erzeugt,    // one undo step, the loads appended
};

// OK of the assistant: with both factors 0 nothing happens; without a user load case an error
// box and no change; otherwise one undo step and the loads, then the load scales, the screen
// positions, a redraw and the load-case window.
EigengewichtErgebnis ErzeugeEigengewicht(const EigengewichtEingabe& e);

// The dialog's picture in (0, 0)-(breite, hoehe): a frame with the positive directions of the
// two factors, x to the left and y downwards.
void ZeichneEigengewichtSkizze(platform::Canvas& c, int breite, int hoehe);

} // namespace rahmex
