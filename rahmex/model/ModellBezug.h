/*
 * Bundles references to the collections and criteria of one model, so that code which only reads
 * can work on the global model or on a freshly read buffer alike. It owns nothing: the collections
 * must outlive the view, and changes made to them elsewhere show through it.
 */
#pragma once

#include "platform/core/Sammlung.h"
#include "rahmex/model/Berechnungsparameter.h"
#include "rahmex/model/TBeschriftung.h"
#include "rahmex/model/TFeder.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TKnotenlast.h"
#include "rahmex/model/TLFKombi.h"
#include "rahmex/model/TLastfall.h"
#include "rahmex/model/TLastverlauf.h"
#include "rahmex/model/TQuerschnitt.h"
#include "rahmex/model/TStab.h"
#include "sektra2/engine/TMaterial.h"

namespace rahmex {

// Read-only view of the collections and criteria that make up one model.
struct ModellBezug {
    // References have to be bound when the view is created and cannot be pointed at another model
    // later.
    const platform::Sammlung<TKnoten>& Knoten;
    const platform::Sammlung<TStab>& Staebe;
    const platform::Sammlung<TQuerschnitt>& Querschnitte;
    const platform::Sammlung<TKnotenlast>& Knotenlasten;
    const platform::Sammlung<TLastfall>& Lastfaelle;
    const platform::Sammlung<TLFKombi>& LFKombis;
    const platform::Sammlung<TLastverlauf>& Lastverlaeufe;
    const platform::Sammlung<TFeder>& Federn;
    const platform::Sammlung<sektra2::TMaterial>& Baustoffe;
    const platform::Sammlung<TBeschriftung>& Beschriftungen;
    const TBerechnungsparameter& Parameter;
};

} // namespace rahmex
