/*
 * Connects five assistant dialogs to entries of the window register that are looked up by name.
 * Each entry receives the dialog its accessor returns, and three of them also get a callback that
 * relabels the dialog on demand. The counterpart releases the dialogs through their own remove
 * functions.
 */
#include "rahmex/input/gui/Assistentenfenster.h"

#include "rahmex/input/gui/TEigengewichtFrm.h"
#include "rahmex/input/gui/TErddruckAssistentFrm.h"
#include "rahmex/input/gui/TErddruckFrm.h"
#include "rahmex/input/gui/TFrmKopiereLast.h"
#include "rahmex/input/gui/TParabel.h"
#include "rahmex/shell/gui/Fensterliste.h"

namespace rahmex {

void RegistriereAssistentenfenster()
{
    // The lookup result is dereferenced at once, so the names must be in the register before this
    // runs.
    platform::Formular& parabel = *Formulare().Suche("TParabel");
    parabel.SetzeFenster(&Parabel(), false);
    parabel.Sprache = [] { Parabel().WechselSprache(); };
    platform::Formular& linienlast = *Formulare().Suche("TErddruckFrm");
    linienlast.SetzeFenster(&ErddruckFrm(), false);
    linienlast.Sprache = [] { ErddruckFrm().WechselSprache(); };
    platform::Formular& eigengewicht = *Formulare().Suche("TEigengewichtFrm");
    eigengewicht.SetzeFenster(&EigengewichtFrm(), false);
    eigengewicht.Sprache = [] { EigengewichtFrm().WechselSprache(); };
    // These two entries get no language callback; Sprache keeps whatever it held before.
    Formulare().Suche("TFrmKopiereLast")->SetzeFenster(&FrmKopiereLast(), false);
    Formulare().Suche("TErddruckAssistentFrm")->SetzeFenster(&ErddruckAssistentFrm(), false);
}

void EntferneAssistentenfenster()
{
    EntferneParabel();
    EntferneErddruckFrm();
    EntferneEigengewichtFrm();
    EntferneFrmKopiereLast();
    EntferneErddruckAssistentFrm();
}

} // namespace rahmex
