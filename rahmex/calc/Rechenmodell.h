#pragma once

#include "platform/core/Sammlung.h"
#include "rahmex/calc/StabUmgebung.h"
#include "rahmex/model/ErgebnisMaxima.h"
#include "rahmex/model/Ergebnisse.h"
#include "rahmex/model/TKnotenlast.h"
#include "rahmex/model/TLastverlauf.h"
#include "rahmex/model/TStab.h"

namespace rahmex {

// The model and result collections that one calculation run works on.
struct Rechenmodell {
    platform::Sammlung<TKnoten>& Knoten;
    platform::Sammlung<TStab>& Staebe;
    platform::Sammlung<TQuerschnitt>& Querschnitte;
    const platform::Sammlung<TKnotenlast>& Knotenlasten;
    platform::Sammlung<TLastfall>& Lastfaelle;
    const platform::Sammlung<TLastverlauf>& Lastverlaeufe;
    const platform::Sammlung<TFeder>& Federn;
    const TBerechnungsparameter& Parameter;
    const IntEinstellungsFeld& Einstellungen;
    platform::Sammlung<TErgVektor>& ErgVektoren;
    platform::Sammlung<TZwischenpunkt>& Zwischenpunkte;
    platform::Sammlung<TZwischenStab>& Zwischenstaebe;
    ErgebnisMaximaFeld& ErgebnisMaxima;
};

// The global model, criteria, settings and result collections.
Rechenmodell GlobalesRechenmodell();
// The environment of the bar element over the model of a run.
StabUmgebung StabUmgebungVon(Rechenmodell& m, Rechenlauf& lauf);

} // namespace rahmex
