/*
 * Stores a material that the dialog has read in BaustoffListe, either appended or written over an
 * existing one, and makes it the current one through AktMaterial.
 */
#include "rahmex/sections/MaterialDialog.h"

#include <memory>

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/sections/Materialliste.h"

namespace rahmex {

bool SpeichereBaustoff(const sektra2::TMaterial& gelesen, int position)
{
    if (position >= 0 && !BaustoffListe.Gueltig(position)) return false;
    // Stands behind the position check, so a rejected call records no undo step.
    SystemGeaendert(SprachText("Baustoff erzeugen oder ändern", "Create or change material"));
    sektra2::TMaterial& m =
        position < 0 ? BaustoffListe.Add(std::make_unique<sektra2::TMaterial>(NeuesMaterial())) : BaustoffListe[position];
    m = gelesen;
    AktMaterial = &m;
    return true;
}

} // namespace rahmex
