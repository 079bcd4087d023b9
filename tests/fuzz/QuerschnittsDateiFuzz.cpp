// Section file "*.qsk" (both formats): the reader with its index and table checks, then
// write → read → write in the current format.
#include <array>
#include <cstdint>
#include <string>

#include "FuzzHilfen.h"
#include "sektra2/engine/QuerschnittsDatei.h"

namespace {

// One section as the transfer globals hold it.
struct Querschnitt {
    sektra2::QuerschnittsListen Listen;
    std::string Titel;
    std::array<double, 21> Real{};
    std::array<int, 21> Int{};

    sektra2::DateiInhalt Ziel() { return {Listen, Titel, Real, Int}; }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::LeiteDialogeUm();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    Querschnitt q;
    if (sektra2::LiesQuerschnitt({daten, groesse}, q.Ziel()).Status != sektra2::LeseStatus::Ok) return 0;
    const std::vector<std::uint8_t> erste = sektra2::SchreibeQuerschnitt(q.Ziel());
    Querschnitt wieder;
    fuzz::Erwarte(sektra2::LiesQuerschnitt(fuzz::Bytes(erste), wieder.Ziel()).Status == sektra2::LeseStatus::Ok,
                  "a written section file is read back");
    fuzz::Erwarte(sektra2::SchreibeQuerschnitt(wieder.Ziel()) == erste, "write, read, write gives the same bytes");
    return 0;
}
