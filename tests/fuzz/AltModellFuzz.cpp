// Model files of versions 100 to 110 with their annotation file: the reader with the repairs of
// old files and the model check, then write (as the current version) → read → write.
#include <cstdint>
#include <optional>

#include "AltModellFuzz.h"
#include "FuzzHilfen.h"
#include "platform/core/SchreiberLE.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/ModellSchreiber.h"

namespace {

struct Dateien {
    std::vector<std::uint8_t> Modell, Beschriftung;
    bool operator==(const Dateien&) const = default;
};

// As the model-file target: load cases read are shown, so a second read sets the same flag.
Dateien Schreibe(rahmex::GelesenesModell& g)
{
    for (auto& lf : g.Modell.Lastfaelle) lf->Anzeige = true;
    platform::SchreiberLE m, b;
    rahmex::SchreibeModell(m, g.Modell.Bezug(), g.Info.Bezeichnung);
    rahmex::SchreibeBeschriftungen(b, g.Modell.Beschriftungen);
    return {m.Daten(), b.Daten()};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::LeiteDialogeUm();
    rahmex::ErzeugeModellListen();
    rahmex::StandardEinstellungen(); // criteria of versions without them
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const fuzz::ModellMitBeschriftung e = fuzz::TeileAltModell({daten, groesse});
    rahmex::GelesenesModell g;
    std::optional<std::span<const std::uint8_t>> beschriftung;
    if (!e.Beschriftung.empty()) beschriftung = e.Beschriftung; // no annotation file
    if (!rahmex::LiesModellDaten(e.Modell, beschriftung, "fuzz.rxm", g)) return 0;
    const Dateien erste = Schreibe(g);
    rahmex::GelesenesModell wieder;
    fuzz::Erwarte(rahmex::LiesModellDaten(fuzz::Bytes(erste.Modell), fuzz::Bytes(erste.Beschriftung), "fuzz.rxm",
                                          wieder),
                  "a written model and annotation file are read back");
    fuzz::Erwarte(Schreibe(wieder) == erste, "write, read, write gives the same bytes");
    return 0;
}
