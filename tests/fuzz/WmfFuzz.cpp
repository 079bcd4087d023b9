// Old-style metafile "*.wmf" of the picture viewer: the reader, the replay, then
// write → read → write.
#include "MetaDateiFuzz.h"
#include "tavolo/MetaDatei.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::LeiteDialogeUm();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    return fuzz::PruefeMetaDatei(
        daten, groesse,
        [](std::span<const std::uint8_t> d, platform::Picture& b, std::string* f) { return tavolo::LiesWmf(d, b, f); },
        [](const platform::Picture& b) { return tavolo::SchreibeWmf(b); });
}
