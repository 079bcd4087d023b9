#pragma once

#include <cstdint>
#include <functional>

// Where the identities of stored result sets come from: random numbers, or a source set for the
// process by a program that must write the same bytes on every run (the fuzz seed writer).
namespace rahmex {

// A new set identity, never 0.
std::uint64_t NeueSatzKennung();

// Gives the identities (a 0 taken as 1); an empty function brings back the random ones.
using SatzKennungsQuelle = std::function<std::uint64_t()>;
void SetzeSatzKennungsQuelle(SatzKennungsQuelle quelle);

// The identities 1, 2, 3, … for its lifetime.
class FesteSatzKennungen {
public:
    FesteSatzKennungen();
    ~FesteSatzKennungen() { SetzeSatzKennungsQuelle({}); }
    FesteSatzKennungen(const FesteSatzKennungen&) = delete;
    FesteSatzKennungen& operator=(const FesteSatzKennungen&) = delete;

private:
    std::uint64_t naechste_ = 1;
};

} // namespace rahmex
