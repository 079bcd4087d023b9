// Settings file "Rahmex.ini": the reader with its limits (it writes the file again through
// the menu update), then read → write once more gives the same text.
#include <cstdint>

#include "FuzzHilfen.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::LeiteDialogeUm();
    rahmex::ErzeugeModellListen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    rahmex::SetzeGlobalsZurueck();
    rahmex::ProgrammVerzeichnis = fuzz::Arbeitsordner();
    const std::string ini = fuzz::Arbeitsordner() + "Rahmex.ini";
    fuzz::SchreibeDatei(ini, {daten, groesse});
    rahmex::LeseEinstellungen();
    const std::string erste = fuzz::LiesDatei(ini);
    fuzz::Erwarte(!erste.empty(), "the reader writes the settings file");
    for (int pos : {51, 53, 54, 55, 57, 58})
        fuzz::Erwarte(rahmex::IntEinstellungen[pos] > 0, "criteria defaults keep their lower limits");
    rahmex::LeseEinstellungen();
    fuzz::Erwarte(fuzz::LiesDatei(ini) == erste, "read, write, read, write gives the same text");
    return 0;
}
