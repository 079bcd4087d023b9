/*
 * Gives the bar calculation a millisecond clock and objects bound by reference to the global model
 * and run state, so that changes show on both sides.
 */
#include "rahmex/calc/StabUmgebung.h"

#include <chrono>

#include "rahmex/model/Globals.h"

namespace rahmex {

std::uint32_t Tickzahl()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // Keeps the low 32 bits: 4294967296 ms becomes 0.
    return static_cast<std::uint32_t>(ms.count());
}

Rechenlauf GlobalerRechenlauf()
{
    return Rechenlauf(RechenWarnungen, AktSektra2Nr, RechnungAbbrechen, RechnungStoppen);
}

StabUmgebung GlobaleStabUmgebung(Rechenlauf& lauf)
{
    return StabUmgebung{KnotenListe, QSListe, FederListe, LastfallListe, Berechnungsparameter,
                        IntEinstellungen, StabListe.Count(), lauf};
}

} // namespace rahmex
