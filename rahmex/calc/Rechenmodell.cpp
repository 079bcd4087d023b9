/*
 * Bundles the global collections and criteria into the references a run works on, and derives the
 * bar element's environment from them. Nothing is copied here, so results written through the
 * Rechenmodell land directly in the global lists.
 */
#include "rahmex/calc/Rechenmodell.h"

#include "rahmex/model/Globals.h"

namespace rahmex {

Rechenmodell GlobalesRechenmodell()
{
    return Rechenmodell{KnotenListe,          StabListe,          QSListe,          KnotenlastListe,
                        LastfallListe,        LastverlaufListe,   FederListe,       Berechnungsparameter,
                        IntEinstellungen,     ErgVektorListe,     ZwischenpunktListe, ZwischenStabListe,
                        ErgebnisMaxima};
}

StabUmgebung StabUmgebungVon(Rechenmodell& m, Rechenlauf& lauf)
{
    return StabUmgebung{m.Knoten,    m.Querschnitte, m.Federn, m.Lastfaelle, m.Parameter, m.Einstellungen,
                        m.Staebe.Count(), lauf};
}

} // namespace rahmex
