#pragma once

#include <string>
#include <vector>

namespace rahmex {

// Whether a command of the main window (by the name of its menu item or button) may be chosen.
struct TFreigabe {
    std::string name;
    bool an = false;

    bool operator==(const TFreigabe&) const = default;
};

// The items of the Input menu, each time it opens: the parabola assistant needs cross
// sections; single load, line load and the three load assistants need bars, the springs
// also spring laws; nodal loads need a node; a bar chain two nodes and a cross section.
std::vector<TFreigabe> EingabeMenueFreigabe();

// The commands that follow the selection. N: a node or bar is selected; L: a load, spring or
// bedding of a displayed load case; A: an annotation.
struct TAuswahlFreigabe {
    std::vector<TFreigabe> befehle;
    bool annotationen = false;   // A: the Mini-CAD window's order buttons are enabled
    std::string stabErgebnisTitel; // caption of the popup item of bar results
    int ergebnis = 0;            // 1 with N or A, else 2 with L, else 0
};
TAuswahlFreigabe AuswahlFreigabe();

} // namespace rahmex
