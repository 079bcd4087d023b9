#pragma once

#include <array>
#include <string>

#include "rahmex/model/Lastarten.h"

// Placing springs and elastic bedding on bars with the mouse (modes 14 and 15), from the
// fields of the spring placement dialog.
namespace rahmex {

class TMausbearbeitung;
struct TBelastung;

// Buttons of the spring kind in the placement dialog.
namespace Federknopf {
inline constexpr int Weg = 0;   // translational spring
inline constexpr int Dreh = 1;  // rotational spring
} // namespace Federknopf

// Load kind of each spring button, in the order of Federknopf.
inline constexpr std::array<int, 2> FederknopfTyp{Lastart::Wegfeder, Lastart::Drehfeder};

// Fields of the placement dialog as the mouse modes read them.
struct FederPlatzierEingabe {
    int FederTyp = Federknopf::Weg;  // see Federknopf
    int Feder = 0;               // chosen law of the spring page (-1 none)
    std::string X = "0";         // position, m
    std::string Winkel = "0";    // global angle, °
    int FederA = 0, FederE = 0;  // laws of the bedding at start and end (-1 none)
    bool GleicheFeder = true;    // "gleiche Feder am Stabende"
    std::string Winkel2 = "0";
    std::string Gamma = "1,00";  // safety factor
    bool NaechsteFeder = false;  // "automatisch nächste Feder wählen"
};

extern FederPlatzierEingabe FederFelder;

// The arming buttons: a negative position becomes "0", a rotational spring's angle "0"; with
// no law chosen the mode is refused (false, nothing recorded), else the undo step is recorded
// and the mode set.
bool ArmiereFeder(FederPlatzierEingabe& e);
bool ArmiereBettung(FederPlatzierEingabe& e);
// "Nächste Feder" / "Vorherige Feder": both bedding laws one step, each within 0 … anzahl − 1.
void NaechsteBettungsfeder(FederPlatzierEingabe& e, int anzahl);
void VorherigeBettungsfeder(FederPlatzierEingabe& e);

// Mode 14 on bar `stab`: asks when a spring of the same kind already stands at the (clamped)
// position; the new load, or nullptr when declined.
TBelastung* PlatziereFeder(int stab, const FederPlatzierEingabe& e);
// Mode 15 on bar `stab`: replaces an existing bedding (with a message) and steps the laws on
// when asked to.
TBelastung& PlatziereBettung(int stab, FederPlatzierEingabe& e);

void SetzeFederModi(TMausbearbeitung& m);

} // namespace rahmex
