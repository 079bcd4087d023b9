/*
 * Links the three load dialogs to their named entries in the window register, each with a callback
 * that fetches the dialog through its accessor and relabels it. The counterpart releases them one
 * by one.
 */
#include "rahmex/input/gui/Lastfenster.h"

#include "rahmex/input/gui/TNeuBelastung.h"
#include "rahmex/input/gui/TNeuKnotenlastFrm.h"
#include "rahmex/input/gui/TNeuLinienlast.h"
#include "rahmex/shell/gui/Fensterliste.h"

namespace rahmex {

void RegistriereLastfenster()
{
    // The entry has to be in the register beforehand, since the result is used without a test.
    platform::Formular& einzel = *Formulare().Suche("TNeuBelastung");
    einzel.SetzeFenster(&NeuBelastung(), false);
    einzel.Sprache = [] { NeuBelastung().WechselSprache(); };
    platform::Formular& linie = *Formulare().Suche("TNeuLinienlast");
    linie.SetzeFenster(&NeuLinienlast(), false);
    linie.Sprache = [] { NeuLinienlast().WechselSprache(); };
    platform::Formular& knoten = *Formulare().Suche("TNeuKnotenlastFrm");
    knoten.SetzeFenster(&NeuKnotenlastFrm(), false);
    knoten.Sprache = [] { NeuKnotenlastFrm().WechselSprache(); };
}

void EntferneLastfenster()
{
    EntferneNeuBelastung();
    EntferneNeuLinienlast();
    EntferneNeuKnotenlastFrm();
}

} // namespace rahmex
