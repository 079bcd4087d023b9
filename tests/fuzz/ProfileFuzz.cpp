// Rolled-section table "Profile.txt": the reader (there is no writer of a read table).
#include <cstdint>

#include "FuzzHilfen.h"
#include "sektra2/engine/ProfilTabelle.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::LeiteDialogeUm();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    sektra2::ProfilZeilen tabelle{};
    sektra2::LiesProfilText(fuzz::Text(daten, groesse), tabelle);
    return 0;
}
