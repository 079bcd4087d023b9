/*
 * Drops the current results in place; the stored sets in ErgSpeicherListe stay.
 */
#include "rahmex/model/ErgebnisseVerwerfen.h"

#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellFenster.h"

namespace rahmex {

void VerwirfErgebnisse()
{
    ErgebnisseVorhanden = false;
    ErgVektorListe.Clear();
    ZwischenpunktListe.Clear();
    ZwischenStabListe.Clear();
    Fenster().ErgebnisMenuesAus();
}

} // namespace rahmex
