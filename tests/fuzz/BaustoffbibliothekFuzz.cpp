// Material library (a section file of which only the materials count): the library reader
// on a file, then write → read → write of the materials.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzHilfen.h"
#include "sektra2/engine/Baustoffbibliothek.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace {

// The library file of the materials as the editor writes one: a section of materials only,
// with the strain limits of the file they came from (the check of a law depends on them).
std::vector<std::uint8_t> Bibliothek(const sektra2::BaustoffSammlung& baustoffe, std::array<double, 21> real)
{
    sektra2::QuerschnittsListen listen;
    for (const auto& m : baustoffe) listen.Material.Add(std::make_unique<sektra2::TMaterial>(*m));
    std::string titel = "Baustoffe";
    std::array<int, 21> ganz{};
    return sektra2::SchreibeQuerschnitt({listen, titel, real, ganz});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::LeiteDialogeUm();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string datei = fuzz::Arbeitsordner() + "Baustoffe.qsk";
    fuzz::SchreibeDatei(datei, {daten, groesse});
    const auto gelesen = sektra2::LeseBaustoffe(datei);
    if (gelesen->Leer()) return 0;
    const std::array<double, 21> grenzen = sektra2::DateiParameterReal;
    const std::vector<std::uint8_t> erste = Bibliothek(*gelesen, grenzen);
    fuzz::SchreibeDatei(datei, fuzz::Bytes(erste));
    const auto wieder = sektra2::LeseBaustoffe(datei);
    fuzz::Erwarte(wieder->Count() == gelesen->Count(), "a written library is read back whole");
    fuzz::Erwarte(Bibliothek(*wieder, grenzen) == erste, "write, read, write gives the same bytes");
    return 0;
}
