#pragma once

#include <string>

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

// Number of slots of the undo ring.
inline constexpr int UndoSlots = 32;

// One slot of the undo ring: a snapshot of the model under the description of the change
// that followed it. Its collections are created once and refilled in place.
struct TUndoSchritt {
    std::string Beschreibung;  // up to 100 characters
    platform::Sammlung<TStab> Staebe;
    platform::Sammlung<TKnoten> Knoten;
    platform::Sammlung<TQuerschnitt> Querschnitte;
    platform::Sammlung<TKnotenlast> Knotenlasten;
    platform::Sammlung<TLFKombi> LFKombis;
    platform::Sammlung<TLastfall> Lastfaelle;
    platform::Sammlung<TLastverlauf> Lastverlaeufe;
    platform::Sammlung<TFeder> Federn;
    platform::Sammlung<sektra2::TMaterial> Baustoffe;
    TBerechnungsparameter Berechnungsparameter;
    platform::Sammlung<TBeschriftung> Beschriftungen;

    // Empties the slot in place.
    void Leeren();
};

} // namespace rahmex
