// Annotation file "*.rxm_z" beside a sound model: the reader with the model check, then
// write → read → write of the annotations.
#include <cstdint>

#include "FuzzHilfen.h"
#include "Stahlrahmen.h"
#include "platform/core/SchreiberLE.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/ModellSchreiber.h"
#include "rahmex/model/NeuesModell.h"

namespace {

std::vector<std::uint8_t>& Modell()
{
    static std::vector<std::uint8_t> bytes;
    return bytes;
}

std::vector<std::uint8_t> Schreibe(const rahmex::GelesenesModell& g)
{
    platform::SchreiberLE w;
    rahmex::SchreibeBeschriftungen(w, g.Modell.Beschriftungen);
    return w.Daten();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::LeiteDialogeUm();
    rahmex::ErzeugeModellListen();
    rahmex::StandardEinstellungen();
    rahmex::NeuesModell();
    rahmex::beispiele::BaueStahlrahmen();
    platform::SchreiberLE w;
    rahmex::SchreibeModell(w, rahmex::GlobalesModell(), rahmex::SystemBezeichnung);
    Modell() = w.Daten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    rahmex::GelesenesModell g;
    const std::span<const std::uint8_t> beschriftung(daten, groesse);
    // Annotations that are not taken leave the model without them: nothing to write back.
    if (!rahmex::LiesModellDaten(fuzz::Bytes(Modell()), beschriftung, "fuzz.rxm", g)) return 0;
    if (!g.MitBeschriftungsdatei) return 0;
    const std::vector<std::uint8_t> erste = Schreibe(g);
    rahmex::GelesenesModell wieder;
    fuzz::Erwarte(rahmex::LiesModellDaten(fuzz::Bytes(Modell()), fuzz::Bytes(erste), "fuzz.rxm", wieder),
                  "a written annotation file is read back");
    fuzz::Erwarte(Schreibe(wieder) == erste, "write, read, write gives the same bytes");
    return 0;
}
