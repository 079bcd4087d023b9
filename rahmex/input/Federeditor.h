#pragma once

#include <string>
#include <vector>

#include "rahmex/input/Federkennlinie.h"

namespace platform {
class Canvas;
}

// The spring-law editor without its window: the fields of one law, loading, storing,
// discarding a law created for the edit, and the picture of the law.
namespace rahmex {

struct TFeder;

// Position in FederListe of the law the editor edits; -1 none.
extern int AktFeder;

struct FederEditorEingabe {
    std::string Name, D, Z;      // texts as typed
    bool Spiegeln = true;        // "Zug- und Druckbereich identisch"
    bool LinearSeite = true;     // page "Lin.-Elast." active
    FederTabelle Tabelle;
};

FederEditorEingabe LadeFederEingabe(const TFeder& f);
// OK: undo step, then the fields into the law (the table in normal form for both kinds).
// False when the law has no stiffness; the information box has then been shown.
bool SpeichereFederEingabe(TFeder& f, const FederEditorEingabe& e);
// Cancel, or the window closed otherwise: a law created for this edit is removed.
void VerwirfFederEingabe(bool neueFeder);

// The points drawn for the law in the fields.
void FederBildPunkte(const FederEditorEingabe& e, std::vector<double>& w, std::vector<double>& f);
// Draws the law onto a canvas of the given size; `bildfeld` for the dialog's own paint box
// (font size 8 and its sunken frame).
void ZeichneFederkennlinie(platform::Canvas& c, const FederEditorEingabe& e, int breite, int hoehe, bool bildfeld);

} // namespace rahmex
