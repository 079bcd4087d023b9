#pragma once

#include "platform/core/Sammlung.h"
#include "rahmex/model/ModellBezug.h"
#include "rahmex/model/UndoSchritt.h"

namespace rahmex {

// Writable view of the collections and criteria that make up one model (the global model,
// an undo slot or a model being read).
struct ModellZiel {
    platform::Sammlung<TKnoten>& Knoten;
    platform::Sammlung<TStab>& Staebe;
    platform::Sammlung<TQuerschnitt>& Querschnitte;
    platform::Sammlung<TKnotenlast>& Knotenlasten;
    platform::Sammlung<TLastfall>& Lastfaelle;
    platform::Sammlung<TLFKombi>& LFKombis;
    platform::Sammlung<TLastverlauf>& Lastverlaeufe;
    platform::Sammlung<TFeder>& Federn;
    platform::Sammlung<sektra2::TMaterial>& Baustoffe;
    platform::Sammlung<TBeschriftung>& Beschriftungen;
    TBerechnungsparameter& Parameter;

    ModellBezug Bezug() const;
    // Empties every collection in place (the criteria stay).
    void Leeren() const;
};

// A model of its own collections: the target of the file reader before the model is taken over.
struct ModellPuffer {
    platform::Sammlung<TKnoten> Knoten;
    platform::Sammlung<TStab> Staebe;
    platform::Sammlung<TQuerschnitt> Querschnitte;
    platform::Sammlung<TKnotenlast> Knotenlasten;
    platform::Sammlung<TLastfall> Lastfaelle;
    platform::Sammlung<TLFKombi> LFKombis;
    platform::Sammlung<TLastverlauf> Lastverlaeufe;
    platform::Sammlung<TFeder> Federn;
    platform::Sammlung<sektra2::TMaterial> Baustoffe;
    platform::Sammlung<TBeschriftung> Beschriftungen;
    TBerechnungsparameter Parameter;

    ModellZiel Ziel();
    ModellBezug Bezug() const;
};

ModellZiel GlobalesModellZiel();
ModellZiel UndoSlotZiel(TUndoSchritt& slot);
ModellBezug UndoSlotBezug(const TUndoSchritt& slot);

// Empties the target's collections and moves every item of the buffer into them, in order;
// the criteria are copied. The buffer is left empty.
void UebertrageModell(ModellPuffer& quelle, const ModellZiel& ziel);

// After the global collections were refilled: AktKnoten and AktQuerschnitt none, AktLastfall,
// AktLastverlauf and AktMaterial on the last item of their list (none for an empty list).
void SetzeArbeitsbezuegeNachLaden();

} // namespace rahmex
