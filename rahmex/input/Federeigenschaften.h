#pragma once

#include <string>
#include <vector>

#include "rahmex/input/Eigenschaftsfelder.h"
#include "rahmex/input/Federplatzierung.h"

// The placed-spring and bedding property dialogs without their windows.
namespace rahmex {

// Entries of a spring-law list: the leading entry (no change), then "n - name" per law.
std::vector<std::string> FederlistenEintraege(bool bettung);

// Fields of "Eigenschaften der Federn": list position (0 the leading entry, −1 no choice),
// kind button (Federknopf, −1 none), position, angle.
struct FederEigenschaften {
    int Anzahl = 0;
    TWahl Feder;
    TWahl Typ;
    TFeld X, Winkel;

    bool WinkelFrei() const { return Typ.Wert != Federknopf::Dreh; }
};

FederEigenschaften SammleFedern();
// OK refuses a position before the bar's start (PruefePositionen).
std::vector<std::string> PruefeFedern(const FederEigenschaften& e);
// OK: a chosen law, kind, position (xEnde as typed, xAnfg limited to the bar's length from its
// nodes, as placing stores it) and angle; a rotational spring's angle becomes 0.
void SchreibeFedern(const FederEigenschaften& e);

// Fields of "Elastische Bettung": spring laws at begin and end (list positions as above),
// "gleiche Feder am Stabende", angle, safety factor.
struct BettungEigenschaften {
    int Anzahl = 0;
    TWahl FederA, FederE;
    bool Gleich = false;
    TFeld Winkel, Gamma;
};

BettungEigenschaften SammleBettungen();
// The begin list chosen; the end list follows while "gleiche Feder am Stabende" is ticked.
void WaehleBettungAnfang(BettungEigenschaften& e, int position);
void SetzeGleicheBettung(BettungEigenschaften& e, bool an);
// OK: the chosen laws, angle and safety factor (stored as its magnitude).
void SchreibeBettungen(const BettungEigenschaften& e);
// The information text of the safety factor.
std::string BettungInfo();

} // namespace rahmex
