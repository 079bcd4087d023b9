// Model file "*.rxm": the reader with its model check, then write → read → write.
#include <cstdint>

#include "FuzzHilfen.h"
#include "platform/core/SchreiberLE.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/ModellSchreiber.h"

namespace {

// The reader shows every load case it reads, while the load cases that the occupation check
// appends for combinations start hidden: the flag is set as a second read would set it.
std::vector<std::uint8_t> Schreibe(rahmex::GelesenesModell& g)
{
    for (auto& lf : g.Modell.Lastfaelle) lf->Anzeige = true;
    platform::SchreiberLE w;
    rahmex::SchreibeModell(w, g.Modell.Bezug(), g.Info.Bezeichnung);
    return w.Daten();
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
    rahmex::GelesenesModell g;
    if (!rahmex::LiesModellDaten({daten, groesse}, std::nullopt, "fuzz.rxm", g)) return 0;
    const std::vector<std::uint8_t> erste = Schreibe(g);
    rahmex::GelesenesModell wieder;
    fuzz::Erwarte(rahmex::LiesModellDaten(fuzz::Bytes(erste), std::nullopt, "fuzz.rxm", wieder),
                  "a written model file is read back");
    fuzz::Erwarte(Schreibe(wieder) == erste, "write, read, write gives the same bytes");
    return 0;
}
