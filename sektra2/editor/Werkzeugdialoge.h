#pragma once

#include "platform/core/Canvas.h"

#include <functional>
#include <string>

// The dialogs that the mouse tools and the editor's commands fill, finish and show, reached by
// the names of the window and its controls (VonY of TSchieben, BtnOK, …); the window layer
// answers. An empty entry, or a window that is not built, does nothing.
namespace sektra2 {

struct WerkzeugDialoge {
    std::function<bool(const std::string& fenster)> Gebaut;
    std::function<void(const std::string& fenster, const std::string& feld, const std::string& text)> SetzeText;
    std::function<std::string(const std::string& fenster, const std::string& feld)> Text;
    std::function<void(const std::string& fenster, const std::string& feld, bool an)> SetzeHaken;
    std::function<bool(const std::string& fenster, const std::string& feld)> Haken;
    // Runs the handler of the button (BtnOK, BtnAnwenden); false when there is none.
    std::function<bool(const std::string& fenster, const std::string& knopf)> Klicke;
    std::function<void(const std::string& fenster)> ZeigeModal;
    std::function<void(const std::string& fenster)> Verstecke;
    // Self-erasing previews of the selection's working copies (the move, rotate and mirror
    // dialogs' routines): moved by (dy, dz) m, rotated or mirrored by the angle in radians about
    // the point of the dialog.
    std::function<void(platform::Canvas&, double dy, double dz)> VerschiebeVorschau;
    std::function<void(platform::Canvas&, double winkel)> RotiereVorschau;
    std::function<void(platform::Canvas&, double winkel)> SpiegleVorschau;
};
extern WerkzeugDialoge Dialogzugriff;

bool DialogGebaut(const std::string& fenster);
void SetzeDialogText(const std::string& fenster, const std::string& feld, const std::string& text);
std::string DialogText(const std::string& fenster, const std::string& feld);
void SetzeDialogHaken(const std::string& fenster, const std::string& feld, bool an);
// The check state, or `sonst` when the dialog cannot say.
bool DialogHakenGesetzt(const std::string& fenster, const std::string& feld, bool sonst);
bool KlickeDialog(const std::string& fenster, const std::string& knopf);
void ZeigeDialogModal(const std::string& fenster);
void VersteckeDialog(const std::string& fenster);

} // namespace sektra2
