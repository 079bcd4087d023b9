// Settings file "Sektra2.INI": the editor's reader and the frame program's short reader with
// their clamps, then write → read → write of the settings text.
#include <cstdint>

#include "FuzzHilfen.h"
#include "sektra2/engine/Sektra2Einstellungen.h"
#include "sektra2/engine/Sektra2Globals.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::LeiteDialogeUm();
    sektra2::ProgrammPfad = fuzz::Arbeitsordner();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string ini = sektra2::EinstellungsDateiName();
    fuzz::SchreibeDatei(ini, {daten, groesse});
    sektra2::LeseEinstellungenKurz();
    sektra2::LeseEinstellungen();
    const std::string erste = sektra2::EinstellungsText();
    fuzz::SchreibeDatei(ini, fuzz::Bytes(erste));
    sektra2::LeseEinstellungen();
    fuzz::Erwarte(sektra2::EinstellungsText() == erste, "write, read, write gives the same text");
    return 0;
}
