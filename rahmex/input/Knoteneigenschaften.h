#pragma once

#include <array>
#include <string>
#include <vector>

#include "rahmex/input/Eigenschaftsfelder.h"
#include "rahmex/model/TKnoten.h"

// The node properties dialog and its support-width dialog without their windows.
namespace rahmex {

// Fields of "Knoteneigenschaften": coordinates, support type (Lagerart), the "fest" boxes
// (x, y, rotation), stiffness texts and the support angle.
struct KnotenEigenschaften {
    int Anzahl = 0;
    std::string Nummern;       // LabelKnNr
    std::string Verschiebung;  // LabelErg
    TFeld X, Y;
    TWahl Lagertyp;
    std::array<TWahl, 3> Fest;
    std::array<TFeld, 3> Steifigkeit;
    TFeld Winkel;

    bool GruppeFrei() const { return Lagertyp.Wert < 0 || Lagertyp.Wert == Lagerart::Benutzerdefiniert; }
    bool SteifigkeitFrei(int r) const { return Fest[static_cast<std::size_t>(r)].Wert != 1; }
    bool WinkelFrei() const { return !(Fest[0].Wert == 1 && Fest[1].Wert == 1); }
};

// Gathering from the selected nodes (common fields within 1e-6; support kinds exactly).
KnotenEigenschaften SammleKnoten();
// Choosing a support type: "Frei", "Fest" and "Gelenkig" preset boxes, stiffnesses and angle.
void WaehleLagertyp(KnotenEigenschaften& e, int typ);
// A click on the box of direction r ends its grey state: rigid "1E16" or "0".
void KlickeFest(KnotenEigenschaften& e, int r, bool fest);
// OK refuses a coordinate typed beyond the bound the calculation takes (Wertgrenzen::Koordinate),
// naming field and text.
std::vector<std::string> PruefeKnoten(const KnotenEigenschaften& e);
// OK: undo step, changed fields into every selected node, coincident nodes merged, bar lengths
// recomputed, refresh. A direction whose box and stiffness are untouched keeps its condition.
void SchreibeKnoten(const KnotenEigenschaften& e);

// The support-width dialog: row 0 for x (vertical bars), row 1 for y (horizontal bars).
struct AuflagerbreiteEingabe {
    std::array<std::string, 2> Staebe;
    std::array<std::string, 2> Breite;
    std::array<bool, 2> Gesetzt{};  // box ticked
    std::array<bool, 2> Frei{};     // box enabled
};
// "Auflagerbreite >>": the checks on the node dialog's fields as they stand; the first fault
// as its message (empty when the dialog may open), else the rows filled from the node.
std::string PruefeAuflagerbreite(const KnotenEigenschaften& e, AuflagerbreiteEingabe& a);
// OK of the support-width dialog: own undo step; both widths written (0 for a row not ticked).
void SchreibeAuflagerbreite(const AuflagerbreiteEingabe& a);
// The explanation text.
std::string AuflagerbreiteHilfe();

} // namespace rahmex
