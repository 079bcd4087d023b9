/*
 * Looks up four dialogs by class name in the window register and attaches the window and, for
 * three of them, the language method; the counterpart removes the four windows.
 */
#include "rahmex/shell/gui/Hauptfensterdialoge.h"

#include "rahmex/input/gui/TSystemInfo.h"
#include "rahmex/shell/gui/Fensterliste.h"
#include "rahmex/shell/gui/TAnsicht.h"
#include "rahmex/shell/gui/TFrmSelect.h"
#include "rahmex/shell/gui/TInfoFrm.h"

namespace rahmex {

void RegistriereHauptfensterdialoge()
{
    // Without an entry the dialog is left out, and its accessor isn't called here.
    if (platform::Formular* f = Formulare().Suche("TAnsicht")) {
        f->SetzeFenster(&Ansicht(), false);
        f->Sprache = [] { Ansicht().WechselSprache(); };
    }
    if (platform::Formular* f = Formulare().Suche("TFrmSelect")) {
        f->SetzeFenster(&FrmSelect(), false);
        f->Sprache = [] { FrmSelect().WechselSprache(); };
    }
    if (platform::Formular* f = Formulare().Suche("TSystemInfo")) {
        f->SetzeFenster(&SystemInfo(), false);
        f->Sprache = [] { SystemInfo().WechselSprache(); };
    }
    // The about box has no language method.
    if (platform::Formular* f = Formulare().Suche("TInfoFrm")) f->SetzeFenster(&InfoFrm(), false);
}

// Leaves the register alone, so its entries have to be emptied before this call.
void EntferneHauptfensterdialoge()
{
    EntferneAnsicht();
    EntferneFrmSelect();
    EntferneSystemInfo();
    EntferneInfoFrm();
}

} // namespace rahmex
