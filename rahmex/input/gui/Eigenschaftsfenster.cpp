/*
 * Hooks the property dialogs into the window register through one template helper, which finds the
 * entry by name, hands it the dialog and installs the relabelling callback. The accessors in the
 * argument list supply the dialogs. Release goes through functions that work by group.
 */
#include "rahmex/input/gui/Eigenschaftsfenster.h"

#include "rahmex/input/gui/TEigenschaftenEinLastFrm.h"
#include "rahmex/input/gui/TEigenschaftenFedern.h"
#include "rahmex/input/gui/TEigenschaftenKnoten.h"
#include "rahmex/input/gui/TEigenschaftenLinLastFrm.h"
#include "rahmex/input/gui/TEigenschaftenStab.h"
#include "rahmex/shell/gui/Fensterliste.h"

namespace rahmex {

namespace {

// Fits any dialog class with a WechselSprache method. The callback holds the dialog by reference,
// so it may run only while that object lives.
template <class F>
void Trage(const char* name, F& fenster)
{
    platform::Formular& f = *Formulare().Suche(name);
    f.SetzeFenster(&fenster, false);
    f.Sprache = [&fenster] { fenster.WechselSprache(); };
}

} // namespace

void RegistriereEigenschaftsfenster()
{
    Trage("TEigenschaftenKnoten", EigenschaftenKnoten());
    Trage("TFrmAuflagerbreite", FrmAuflagerbreite());
    Trage("TEigenschaftenStab", EigenschaftenStab());
    Trage("TEigenschaftenLinLastFrm", EigenschaftenLinLastFrm());
    Trage("TEigenschaftenEinLastFrm", EigenschaftenEinLastFrm());
    Trage("TEigenschaftenTempFrm", EigenschaftenTempFrm());
    Trage("TEigenschaftenKnotenLast", EigenschaftenKnotenLast());
    Trage("TEigenschaftenKnotenWeg", EigenschaftenKnotenWeg());
    Trage("TEigenschaftenFedern", EigenschaftenFedern());
    Trage("TEigenschaftenElastBettung", EigenschaftenElastBettung());
}

// Five calls cover ten dialogs: EntferneEinzellastEigenschaften alone frees the point-load dialog
// and both nodal dialogs.
void EntferneEigenschaftsfenster()
{
    EntferneKnotenEigenschaftsfenster();
    EntferneEigenschaftenStab();
    EntferneLinienlastEigenschaften();
    EntferneEinzellastEigenschaften();
    EntferneFederEigenschaften();
}

} // namespace rahmex
