/*
 * Forwards two main window calls to TLastfallFrm and TErgGlobalFrm, looked up in the register by
 * name; a missing entry or window makes the first call do nothing.
 */
#include "rahmex/shell/gui/GraphEingabe.h"

#include "rahmex/input/gui/TLastfallFrm.h"
#include "rahmex/output/gui/TErgGlobalFrm.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/gui/Fensterliste.h"

// The main window's calls into the windows of the rooms above the shell.
namespace rahmex {

void TGraphEingabe::AktualisiereLastfallFenster()
{
    if (platform::Formular* f = Formulare().Suche("TLastfallFrm"))
        if (auto* w = dynamic_cast<TLastfallFrm*>(f->Fenster())) w->AktualisiereLastfallFenster();
}

void TGraphEingabe::SetzeErgebnisseZurueck()
{
    if (platform::Formular* f = Formulare().Suche("TErgGlobalFrm"))
        if (auto* w = dynamic_cast<TErgGlobalFrm*>(f->Fenster())) {
            w->ErgebnisfensterZuruecksetzen();
            return;
        }
    // Without a TErgGlobalFrm to do the reset, the filter is reset directly in the global options.
    ErgebnisfilterZuruecksetzen(ErgebnisOptionen);
}

} // namespace rahmex
