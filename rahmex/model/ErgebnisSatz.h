#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Sammlung.h"
#include "rahmex/model/ErgebnisStrom.h"
#include "rahmex/model/Ergebnisse.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TStab.h"

// Header and set blocks of the results file, writers and readers side by side.
namespace rahmex {

namespace ErgebnisFormat {
constexpr std::size_t Titelfeld = 100;                  // string[100]
constexpr std::uint64_t KopfFest = 5 * 4;               // magic, version, bars, nodes, sets
constexpr std::uint64_t KopfJeSatz = 2 * (1 + Titelfeld); // title and time stamp
// A set's identity stands in the last bytes of its time stamp's field, behind the text, where
// readers that know none take no notice of it: a mark, the identity and a check sum. Time
// stamps longer than ZeitMitKennung bytes carry none.
constexpr std::size_t KennungBytes = 4 + 8 + 4;
constexpr std::size_t ZeitMitKennung = Titelfeld - KennungBytes;
constexpr int ArraysJeStab = 21;
constexpr int SummenJeStab = 17;
constexpr std::uint64_t SummenBytes = SummenJeStab * 6 * 8; // 816 per bar
constexpr int Extreme = 14;
constexpr std::uint64_t KnotenBytes = 6 * 8;              // 48 per node
} // namespace ErgebnisFormat

// The five numbers at the start of the file.
struct ErgebnisKopf {
    std::int32_t Magic = 0, Version = 0, Staebe = 0, Knoten = 0, Saetze = 0;
};

// The time stamp leaves room for an identity beside it in its field.
bool ZeitFasstKennung(const std::string& zeit);
// The set's title, time stamp and identity as the header holds them once written: the texts in
// Windows-1252 cut to their fields, the identity only where it fits.
TSavedErg WieImKopf(const TSavedErg& s);

// Reads the five numbers; false when the file is shorter.
bool LiesKopfZahlen(ErgebnisQuelle& q, ErgebnisKopf& k);
// Reads the titles and identities of k.Saetze sets (Gespeichert = 1, Aktiv = 0); false for a
// negative count, one the bytes left cannot hold, or a broken string.
bool LiesKopfTitel(ErgebnisQuelle& q, const ErgebnisKopf& k, std::vector<TSavedErg>& saetze);
// Header for the model's bar and node count with the given titles and identities.
void SchreibeErgebnisKopf(ErgebnisZiel& z, int staebe, int knoten, const std::vector<const TSavedErg*>& saetze);
// Reads the rest of the header (the titles) without keeping it.
bool UeberspringeErgebnisKopf(ErgebnisQuelle& q, const ErgebnisKopf& k);

// Reads past one set block; false when a count is negative or the bytes left cannot hold it.
bool UeberspringeErgebnisSatz(ErgebnisQuelle& q, int knoten, int staebe);
// Copies one set block from q to z through the buffer, checking every count as above.
bool KopiereErgebnisSatz(ErgebnisQuelle& q, ErgebnisZiel& z, ErgebnisPuffer& puffer, int knoten, int staebe);

// One set block read into memory.
struct ErgebnisSatz {
    std::vector<std::unique_ptr<TErgVektor>> Vektoren;           // per bar
    std::vector<std::array<TVektor6, ErgebnisFormat::SummenJeStab>> Summen; // per bar, in file order
    std::array<double, ErgebnisFormat::Extreme> Extreme{};
    std::vector<std::array<double, 6>> Knotenwerte;              // wX, wY, phiR, wX2, wY2, phiR2
};

bool LiesErgebnisSatz(ErgebnisQuelle& q, ErgebnisPuffer& puffer, int knoten, int staebe, ErgebnisSatz& s);
// Set block of the current results: one vector per bar (an empty one where ErgVektorListe has
// none), the bar summaries, the extremes 0..13 and the node values.
void SchreibeErgebnisSatz(ErgebnisZiel& z, const platform::Sammlung<TErgVektor>& vektoren,
                          const platform::Sammlung<TStab>& staebe, const std::array<double, 15>& maxima,
                          const platform::Sammlung<TKnoten>& knoten);

// Puts summaries read in file order into the bar.
void UebernehmeSummen(const std::array<TVektor6, ErgebnisFormat::SummenJeStab>& summen, TStab& s);

} // namespace rahmex
