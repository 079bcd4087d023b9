/*
 * Resets a snapshot member by member; a collection added to TUndoSchritt needs its own line here,
 * or old entries stay.
 */
#include "rahmex/model/UndoSchritt.h"

namespace rahmex {

void TUndoSchritt::Leeren()
{
    Beschreibung.clear();
    Staebe.Clear();
    Knoten.Clear();
    Querschnitte.Clear();
    Knotenlasten.Clear();
    LFKombis.Clear();
    Lastfaelle.Clear();
    Lastverlaeufe.Clear();
    Federn.Clear();
    Baustoffe.Clear();
    Berechnungsparameter = {};
    Beschriftungen.Clear();
}

} // namespace rahmex
