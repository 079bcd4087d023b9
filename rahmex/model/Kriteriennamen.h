#pragma once

#include <string>

#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

// The caption of one calculation criterion as the criteria dialog shows it beside its field,
// and its unit (with a leading blank, empty for counts).
struct Kriteriumsname {
    const char* de;
    const char* en;
    const char* einheit = "";

    std::string Text() const { return SprachText(de, en); }
    // The caption in quotes: a name within a sentence.
    std::string Zitat() const { return "\"" + Text() + "\""; }
};

// The criteria of Berechnungsparameter that the user edits, in the order of the dialog's pages.
// The dialog's faults and the checks' texts name them by these captions.
namespace KriterienNamen {
inline constexpr Kriteriumsname MinTeil{"minimale Stabteilung zu Beginn der Rechnung",
                                        "min. Subdivision of Beam at Begin of Calculation"};
inline constexpr Kriteriumsname LTeil{"max. anfängliche Größe der Stababschnitte", "max. Size of Beam-Sub-Elements",
                                      " m"};
inline constexpr Kriteriumsname MinTeilnachVerf{"min. Größe der Abschnitte nach Verfeinerung",
                                                "min Size of Sub-Elements after Subdivision", " m"};
inline constexpr Kriteriumsname VouteTeil{"Bei Voutung:  Sofortige Verfeinerung mit Faktor",
                                          "Haunch: additional Subdivision with Factor"};
inline constexpr Kriteriumsname Verf{"Bei Bedarf Verfeinerung der Teilung mit Faktor",
                                     "If needed, additional subdivision with Factor"};
inline constexpr Kriteriumsname Steigung{"Formel: m", "Formula: m"};
inline constexpr Kriteriumsname MaxVerfeinerung{"Formel: N", "Formula: N"};
inline constexpr Kriteriumsname AnzItUeb{"maximale Anzahl Stab-Iterationen", "max. Number of Beam-Iteration"};
inline constexpr Kriteriumsname KonvergenzUe{"konvergent für Abstand kleiner als", "convergent for Error smaller than",
                                             " m"};
inline constexpr Kriteriumsname AnzLastschritte{"Anzahl der Lastschritte", "Number of Loadsteps"};
inline constexpr Kriteriumsname AnzItLS{"Anzahl der Iterationen pro Laststufe", "Number of Iteration per Loadstep"};
inline constexpr Kriteriumsname KonvergenzFE1{"konvergent für Kraft kleiner als", "Convergent for Error smaller"};
inline constexpr Kriteriumsname KonvergenzFE2{"bei Zwischenerg. kleiner als", "For interim Result smaller than"};
inline constexpr Kriteriumsname Divergenz{"divergent für Kraft größer als", "Divergent for Error larger than"};
} // namespace KriterienNamen

} // namespace rahmex
