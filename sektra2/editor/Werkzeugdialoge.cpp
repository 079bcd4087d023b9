/*
 * Forwards dialog requests by window and control name to the callbacks in the global
 * Dialogzugriff, so that editor code needs no window classes. Each wrapper tests its callback
 * first, because calling an empty std::function throws; queries then return false, an empty text
 * or the caller's default.
 */
#include "sektra2/editor/Werkzeugdialoge.h"

namespace sektra2 {

WerkzeugDialoge Dialogzugriff;

bool DialogGebaut(const std::string& fenster) { return Dialogzugriff.Gebaut && Dialogzugriff.Gebaut(fenster); }

void SetzeDialogText(const std::string& fenster, const std::string& feld, const std::string& text)
{
    if (Dialogzugriff.SetzeText) Dialogzugriff.SetzeText(fenster, feld, text);
}

std::string DialogText(const std::string& fenster, const std::string& feld)
{
    return Dialogzugriff.Text ? Dialogzugriff.Text(fenster, feld) : std::string();
}

void SetzeDialogHaken(const std::string& fenster, const std::string& feld, bool an)
{
    if (Dialogzugriff.SetzeHaken) Dialogzugriff.SetzeHaken(fenster, feld, an);
}

bool DialogHakenGesetzt(const std::string& fenster, const std::string& feld, bool sonst)
{
    // Both tests are needed: an unset callback cannot be called, and a window not yet built has no
    // check state, so the caller's default stands in for it.
    if (!Dialogzugriff.Haken || !DialogGebaut(fenster)) return sonst;
    return Dialogzugriff.Haken(fenster, feld);
}

bool KlickeDialog(const std::string& fenster, const std::string& knopf)
{
    return Dialogzugriff.Klicke && Dialogzugriff.Klicke(fenster, knopf);
}

void ZeigeDialogModal(const std::string& fenster)
{
    if (Dialogzugriff.ZeigeModal) Dialogzugriff.ZeigeModal(fenster);
}

void VersteckeDialog(const std::string& fenster)
{
    if (Dialogzugriff.Verstecke) Dialogzugriff.Verstecke(fenster);
}

} // namespace sektra2
