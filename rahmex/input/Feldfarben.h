#pragma once

#include <array>

// Background colours of the input fields of the p-y pages and the parabolic assistant, decided
// from the typed values; the windows only apply them. The hint colours reject nothing.
namespace rahmex {

enum class Feldfarbe {
    Fenster,   // the window colour
    Rosa,      // light pink (255, 223, 224): value out of its usual range
    Hellrot,   // light red (255, 160, 160): friction angle or shear strength out of range
    Berechnet, // grey (223, 223, 223): the computed one of w and C
    Gesperrt,  // light grey (240, 240, 240): disabled tension field
    Endwert,   // grey (238, 238, 238): end field that repeats its start field
};

// Red, green and blue of a colour; the window colour has none of its own and gives white.
std::array<int, 3> FeldfarbeRGB(Feldfarbe f);

// The p-y fields that carry a hint colour.
enum class PYFeld { Durchmesser, PhiCu, Gamma, TiefeAnfang, TiefeEnde, MaxW };

// The hint colour of a p-y field for the value typed (read as TextZuZahl reads it).
Feldfarbe PYHinweisfarbe(PYFeld feld, double wert, bool sand);

// An end field of the family page: the grey of a repeated start field while "Endwert" is
// unticked (the end depth is always free), otherwise its hint colour.
Feldfarbe PYEndfarbe(PYFeld feld, double wert, bool sand, bool endwert);

// The fields of a parabolic branch.
enum class ParabelFeld { F, W, C, N };

// Which of w and C is given after an event of a branch field: the one changed, clicked or
// entered last; events of F and n keep the current choice.
bool ParabelCGegeben(ParabelFeld quelle, bool cGegeben);

// The colour of a branch field; `gesperrt` for the tension branch while both branches are equal.
Feldfarbe ParabelFarbe(ParabelFeld feld, bool cGegeben, bool gesperrt);

} // namespace rahmex
