/*
 * Hands out 64-bit identities: a source installed for the process is asked first, and random
 * numbers serve only while none is installed.
 */
#include "rahmex/model/SatzKennung.h"

#include <chrono>
#include <random>
#include <unistd.h>

namespace rahmex {

namespace {

SatzKennungsQuelle& Gesetzt()
{
    // Built on first use, so a call from another file's static initialiser already finds it.
    static SatzKennungsQuelle quelle;
    return quelle;
}

std::uint64_t Zufaellig()
{
    try {
        std::random_device zufall;
        return (static_cast<std::uint64_t>(zufall()) << 32) ^ zufall();
    } catch (...) {
        // Without a source of randomness: the clock and the process.
        return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) *
                   0x9E3779B97F4A7C15u ^
               static_cast<std::uint64_t>(::getpid());
    }
}

} // namespace

std::uint64_t NeueSatzKennung()
{
    const SatzKennungsQuelle& q = Gesetzt();
    const std::uint64_t k = q ? q() : Zufaellig();
    // A source that yields 0 and then 1 therefore gives 1 twice.
    return k != 0 ? k : 1;
}

void SetzeSatzKennungsQuelle(SatzKennungsQuelle quelle) { Gesetzt() = std::move(quelle); }

FesteSatzKennungen::FesteSatzKennungen()
{
    // The lambda holds this object's address, so the destructor has to remove the source again.
    SetzeSatzKennungsQuelle([this] { return naechste_++; });
}

} // namespace rahmex
