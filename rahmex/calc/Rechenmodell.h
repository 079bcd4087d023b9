#pragma once

#include <array>

#include "platform/core/Sammlung.h"
#include "rahmex/calc/StabUmgebung.h"
#include "rahmex/model/Ergebnisse.h"
#include "rahmex/model/TKnotenlast.h"
#include "rahmex/model/TLastverlauf.h"
#include "rahmex/model/TStab.h"

namespace rahmex {

// Result maxima of the drawing: kinds 0..13 (Qz, GA, Nx, EA, E0, My, EI, kz, RG, EB, edge strains,
// concrete stresses, steel stresses, Astot) and the largest support reaction.
inline constexpr int AnzErgebnisMaxima = 15;
inline constexpr int MaxAuflagerkraftIndex = 14;
using ErgebnisMaximaFeld = std::array<double, AnzErgebnisMaxima>;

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
