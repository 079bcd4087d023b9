/*
 * Gives four spring dialogs to their entries in the window register, each with a callback that
 * relabels it. The callbacks ask the accessor again on every call instead of keeping a reference
 * to the dialog. Release runs in the reverse order of registration.
 */
#include "rahmex/input/gui/Federfenster.h"

#include "rahmex/input/gui/TElastBettung.h"
#include "rahmex/input/gui/TFederFrm.h"
#include "rahmex/input/gui/TKurvenscharFrm.h"
#include "rahmex/input/gui/TNeuFeder.h"
#include "rahmex/shell/gui/Fensterliste.h"

namespace rahmex {

void RegistriereFederfenster()
{
    // The entry must already exist under this name, because the lookup result is dereferenced
    // directly.
    platform::Formular& liste = *Formulare().Suche("TFederFrm");
    liste.SetzeFenster(&FederFrm(), false);
    liste.Sprache = [] { FederFrm().WechselSprache(); };
    platform::Formular& editor = *Formulare().Suche("TElastBettung");
    editor.SetzeFenster(&ElastBettung(), false);
    editor.Sprache = [] { ElastBettung().WechselSprache(); };
    platform::Formular& schar = *Formulare().Suche("TKurvenscharFrm");
    schar.SetzeFenster(&KurvenscharFrm(), false);
    schar.Sprache = [] { KurvenscharFrm().WechselSprache(); };
    platform::Formular& neu = *Formulare().Suche("TNeuFeder");
    neu.SetzeFenster(&NeuFeder(), false);
    neu.Sprache = [] { NeuFeder().WechselSprache(); };
}

void EntferneFederfenster()
{
    EntferneNeuFeder();
    EntferneKurvenscharFrm();
    EntferneElastBettung();
    EntferneFederFrm();
}

} // namespace rahmex
