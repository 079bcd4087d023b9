#pragma once

#include <string>
#include <vector>

// Selecting objects of the global model by number: the actions and texts of the selection
// dialog. Only the flags named change; the caller redraws.
namespace rahmex {

enum class AuswahlSeite { Knoten, Staebe, Knotenlast, Stablast, Querschnitt };

// Caption of the dialog on a page, with the valid range of numbers.
std::string AuswahlTitel(AuswahlSeite seite);
// "0 bis " / "0 to " and the largest index of `anzahl` objects.
std::string AuswahlBereich(int anzahl);
// Entries of the load-case boxes ("LF 1" / "LC 1" … for the user load cases) and the entry
// preselected (that of AktLastfallNr, else the last; -1 without entries).
std::vector<std::string> AuswahlLastfaelle();
int AuswahlLastfallVorwahl();
// Entries of the section box: number (position + 1), " - ", name.
std::vector<std::string> AuswahlQuerschnitte();

// Nodes or bars named by the list: selected with `an`, else deselected. Nothing without a
// number in the text.
void MarkiereKnoten(const std::string& liste, bool an);
void MarkiereStaebe(const std::string& liste, bool an);
void MarkiereAlleKnoten(bool an);
void MarkiereAlleStaebe(bool an);
// Nodal loads of load case `lastfall` (1 and up) at the nodes of the list (all nodes when the
// list is null).
void MarkiereKnotenlasten(int lastfall, const std::string* liste, bool an);
// Loads of load case `lastfall` (1 and up) on the bars of the list (all bars when null).
void MarkiereStablasten(int lastfall, const std::string* liste, bool an);
// Bars whose start or end section is the section at position `querschnitt`.
void MarkiereNachQuerschnitt(int querschnitt, bool an);

} // namespace rahmex
