#pragma once

#include "platform/core/Sammlung.h"
#include "rahmex/calc/StabUmgebung.h"
#include "rahmex/model/ErgebnisMaxima.h"
#include "rahmex/model/Ergebnisse.h"
#include "rahmex/model/TKnotenlast.h"
#include "rahmex/model/TLastverlauf.h"
#include "rahmex/model/TStab.h"

namespace rahmex {

// The calculation runs on a worker thread while the main thread may check the model, so its work
// functions take what they need by reference; in rahmex/calc only the run over the global model
// (RechneGlobalesModell in FEMLauf.cpp, Rechenmodell.cpp, StabUmgebung.cpp), the criteria dialog
// (KriterienEingabe.cpp), the load-history window (Laststufen.cpp), the system check
// (SystemPruefung*.cpp), the editor's bar operations (Staboperationen.cpp) and the languages of
// the run's texts and of the library (FEMTexte.cpp, Sektra2BibliothekAufbau.cpp) include Globals.h.
// A run reads the model and writes only results and the state of its run: a model saved after a
// run holds the same bytes as before it (tests/rahmex/calc/ModellUnberuehrtTest.cpp).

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
